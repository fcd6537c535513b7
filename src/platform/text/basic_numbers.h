#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace darv {

// Numeric output as the programs write numbers to files and to the printer:
// a minus sign or a blank, the digits, one trailing blank (" 7 ", "-1 ").
std::string FormatInteger(int value);

// The same for a single-precision number: up to seven significant digits, no
// decimal point when whole, no zero before the point (" 1.5 ", " .5 "), and E
// notation ("1.234568E+07", "1E-08") where the plain form would need more than
// seven digits.
std::string FormatSingle(float value);

// Numbers separated by blanks, commas or line ends, as numeric input reads
// them from a file. nullopt when any item is not a number.
std::optional<std::vector<double>> ParseNumbers(std::string_view text);

// The first count numbers of text, as numeric input reads that many items
// from a file and closes it: nullopt when the text ends before count numbers
// or one of them is not a number; whatever follows them is never looked at.
std::optional<std::vector<double>> ParseLeadingNumbers(std::string_view text, std::size_t count);

}  // namespace darv
