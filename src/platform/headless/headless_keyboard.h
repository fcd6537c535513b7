#pragma once

#include <deque>
#include <string>

#include "platform/headless/pacer.h"
#include "platform/keyboard.h"

namespace darv {

// Keys queued by the driver, taken one by one by the program's polls.
class HeadlessKeyboard final : public Keyboard {
public:
    explicit HeadlessKeyboard(Pacer& pacer) : pacer_(pacer) {}

    std::string Poll() override;
    // A closed window is never waited on: the program goes on to its end.
    void Idle() override { pacer_.Idle(!queued_.empty() || closed_); }
    bool Closed() const override { return closed_; }

    void Push(std::string key) { queued_.push_back(std::move(key)); }
    bool Empty() const { return queued_.empty(); }
    // The driver closes the window.
    void Close() { closed_ = true; }

private:
    Pacer& pacer_;
    std::deque<std::string> queued_;
    bool closed_ = false;
};

}  // namespace darv
