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
    void Idle() override { pacer_.Idle(!queued_.empty()); }

    void Push(std::string key) { queued_.push_back(std::move(key)); }
    bool Empty() const { return queued_.empty(); }

private:
    Pacer& pacer_;
    std::deque<std::string> queued_;
};

}  // namespace darv
