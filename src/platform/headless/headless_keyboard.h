#pragma once

#include <deque>
#include <string>

#include "platform/headless/pacer.h"
#include "platform/keyboard.h"
#include "platform/pointer.h"

namespace darv {

// Keys and clicks queued by the driver, taken one by one by the program's polls.
class HeadlessKeyboard final : public Keyboard, public Pointer {
public:
    explicit HeadlessKeyboard(Pacer& pacer) : pacer_(pacer) {}

    std::string Poll() override;
    // A closed window is never waited on: the program goes on to its end.
    void Idle() override { pacer_.Idle(!queued_.empty() || !clicks_.empty() || closed_); }
    bool Closed() const override { return closed_; }
    std::optional<Point> TakeClick() override;

    void Push(std::string key) { queued_.push_back(std::move(key)); }
    void PushClick(Point pixel) { clicks_.push_back(pixel); }
    // The driver closes the window.
    void Close() { closed_ = true; }

private:
    Pacer& pacer_;
    std::deque<std::string> queued_;
    std::deque<Point> clicks_;
    bool closed_ = false;
};

}  // namespace darv
