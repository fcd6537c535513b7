/*
 * Keeps one title message until its deadline: text shown at 10.0 s is gone from Current at 14.0 s,
 * and TakeExpiry then reports that once.
 */
#include "platform/sdl/title_notice.h"

namespace darv {

void TitleNotice::Show(std::string text, double nowSeconds) {
    text_ = std::move(text);
    untilSeconds_ = nowSeconds + kShownSeconds;
    pending_ = true;
}

std::optional<std::string> TitleNotice::Current(double nowSeconds) const {
    if (!pending_ || nowSeconds >= untilSeconds_) return std::nullopt;
    return text_;
}

bool TitleNotice::TakeExpiry(double nowSeconds) {
    if (!pending_ || nowSeconds < untilSeconds_) return false;
    pending_ = false;
    return true;
}

}  // namespace darv
