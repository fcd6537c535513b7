#include "platform/headless/headless_keyboard.h"

namespace darv {

std::string HeadlessKeyboard::Poll() {
    if (queued_.empty()) return {};
    std::string key = std::move(queued_.front());
    queued_.pop_front();
    return key;
}

}  // namespace darv
