#include "input/key_reader.h"

#include "input/program_closed.h"

namespace darv {

const std::string& KeyReader::Poll() {
    if (keyboard_.Closed()) throw ProgramClosed{};
    lastKey_ = keyboard_.Poll();
    return lastKey_;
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
    scanCode_ = lastKey_.empty() ? 0 : static_cast<unsigned char>(lastKey_.back());
    lastKey_.clear();
    return scanCode_;
}

int KeyReader::FirstCode() const {
    return lastKey_.empty() ? 0 : static_cast<unsigned char>(lastKey_[0]);
}

}  // namespace darv
