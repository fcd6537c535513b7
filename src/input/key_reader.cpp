/*
 * Turns typed keys and clicks into one stream of keys, held one at a time in lastKey_. Poll fills
 * it, first from the rest of an earlier click, then from the keyboard, then from a new click; the
 * other methods wait for, change or consume that key.
 */
#include "input/key_reader.h"

#include <iterator>
#include <utility>
#include <vector>

#include "input/pointer_keys.h"
#include "input/program_closed.h"
#include "input/screen_text.h"

namespace darv {

const std::string& KeyReader::Poll() {
    if (keyboard_.Closed()) throw ProgramClosed{};
    // The rest of a click comes before the keyboard, so a typed key cannot fall between a square's
    // letter and its digit, such as E and 2.
    if (!pointed_.empty()) {
        lastKey_ = std::move(pointed_.front());
        pointed_.pop_front();
        return lastKey_;
    }
    lastKey_ = keyboard_.Poll();
    if (lastKey_.empty()) lastKey_ = TakePointedKey();
    return lastKey_;
}

std::string KeyReader::TakePointedKey() {
    if (pointer_ == nullptr) return "";
    // Each click is read against the screen as it stands when the program next looks for a
    // key: the screen that the person pointed at.
    while (const auto pixel = pointer_->TakeClick()) {
        std::vector<std::string> keys = KeysForPointer(ScreenText::Of(*display_), *pixel);
        if (keys.empty()) continue;
        pointed_.assign(std::make_move_iterator(keys.begin() + 1),
                        std::make_move_iterator(keys.end()));
        return std::move(keys.front());
    }
    return "";
}

const std::string& KeyReader::WaitKey() {
    while (Poll().empty()) keyboard_.Idle();
    UpperCaseKey();
    return lastKey_;
}

void KeyReader::UpperCaseKey() {
    if (lastKey_.size() == 1 && lastKey_[0] >= 'a' && lastKey_[0] <= 'z') lastKey_[0] -= 32;
}

int KeyReader::TakeScanCode() {
    // The cast keeps codes above 127 positive. Clearing the key afterwards makes a second call
    // give 0.
    scanCode_ = lastKey_.empty() ? 0 : static_cast<unsigned char>(lastKey_.back());
    lastKey_.clear();
    return scanCode_;
}

int KeyReader::FirstCode() const {
    return lastKey_.empty() ? 0 : static_cast<unsigned char>(lastKey_[0]);
}

}  // namespace darv
