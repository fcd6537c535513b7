#pragma once

#include <cctype>
#include <cstddef>
#include <optional>
#include <string_view>

namespace darv {

// Reads the drawing and music command strings: upper-case command letters
// (lower case is taken as upper), decimal counts, blanks between them.
class CommandCursor {
public:
    explicit CommandCursor(std::string_view text) : text_(text) {}

    bool AtEnd() const { return position_ >= text_.size(); }
    char Next() { return Upper(text_[position_++]); }

    void SkipBlanks() {
        while (!AtEnd() && text_[position_] == ' ') ++position_;
    }

    // A decimal count, nullopt when none follows. Counts beyond any the
    // strings use stop growing, so a stray long number cannot overflow.
    std::optional<int> Number() {
        SkipBlanks();
        if (AtEnd() || !IsDigit(text_[position_])) return {};
        int value = 0;
        while (!AtEnd() && IsDigit(text_[position_])) {
            if (value < kLargestCount) value = value * 10 + (text_[position_] - '0');
            ++position_;
        }
        return value;
    }

    // Takes the character c (in either case) when it comes next.
    bool Accept(char c) {
        SkipBlanks();
        if (AtEnd() || Upper(text_[position_]) != c) return false;
        ++position_;
        return true;
    }

    // Up to the next ';' or the end: the name of a stored string.
    std::string_view Name() {
        const std::size_t start = position_;
        while (!AtEnd() && text_[position_] != ';') ++position_;
        return text_.substr(start, position_ - start);
    }

private:
    static constexpr int kLargestCount = 99999;

    static char Upper(char c) {
        return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    static bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

    std::string_view text_;
    std::size_t position_ = 0;
};

}  // namespace darv
