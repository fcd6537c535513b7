/*
 * Hands out keys and clicks from two separate queues, oldest first; an empty queue answers at once
 * with an empty string or nullopt instead of waiting.
 */
#include "platform/headless/headless_keyboard.h"

namespace darv {

std::string HeadlessKeyboard::Poll() {
    if (queued_.empty()) return {};
    std::string key = std::move(queued_.front());
    queued_.pop_front();
    return key;
}

std::optional<Point> HeadlessKeyboard::TakeClick() {
    if (clicks_.empty()) return std::nullopt;
    const Point pixel = clicks_.front();
    clicks_.pop_front();
    return pixel;
}

}  // namespace darv
