#include "platform/text/basic_numbers.h"

#include <algorithm>
#include <cassert>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace darv {
namespace {

constexpr int kSingleDigits = 7;

// Digits of |value| rounded to seven significant places, trailing zeros
// dropped, and the decimal exponent of the first digit: value = 0.digits x 10^pointPosition.
struct Decimal {
    std::string digits;
    int pointPosition = 0;
};

Decimal ToDecimal(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.*e", kSingleDigits - 1,
                  std::fabs(static_cast<double>(value)));
    // buffer reads d.dddddde[+-]xx
    const std::string_view text{buffer};
    const std::size_t e = text.find('e');
    Decimal decimal;
    for (char c : text.substr(0, e)) {
        if (c != '.') decimal.digits += c;
    }
    while (decimal.digits.size() > 1 && decimal.digits.back() == '0') decimal.digits.pop_back();
    decimal.pointPosition = std::atoi(buffer + e + 1) + 1;
    return decimal;
}

std::string Unscaled(const Decimal& d) {
    const int count = static_cast<int>(d.digits.size());
    if (d.pointPosition <= 0) {
        std::string text(1, '.');
        text.append(-d.pointPosition, '0');
        return text + d.digits;
    }
    if (d.pointPosition >= count) return d.digits + std::string(d.pointPosition - count, '0');
    return d.digits.substr(0, d.pointPosition) + "." + d.digits.substr(d.pointPosition);
}

std::string Scaled(const Decimal& d) {
    std::string text = d.digits.substr(0, 1);
    if (d.digits.size() > 1) text.append(1, '.').append(d.digits, 1);
    const int exponent = d.pointPosition - 1;
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return text + buffer;
}

// The plain form is used when it needs no more than seven digits, counting
// the zeros between the point and the first digit and those before the point.
int UnscaledDigitCount(const Decimal& d) {
    const int count = static_cast<int>(d.digits.size());
    if (d.pointPosition <= 0) return count - d.pointPosition;
    return std::max(count, d.pointPosition);
}

bool IsSeparator(char c) {
    return c == ' ' || c == ',' || c == '\r' || c == '\n' || c == '\t';
}

// sign? digits* (. digits*)? ([EeDd] sign? digits+)?, with at least one mantissa digit.
bool IsNumber(std::string_view token) {
    std::size_t i = 0;
    auto digitsFrom = [&]() {
        const std::size_t start = i;
        while (i < token.size() && std::isdigit(static_cast<unsigned char>(token[i]))) ++i;
        return i - start;
    };
    if (i < token.size() && (token[i] == '+' || token[i] == '-')) ++i;
    std::size_t mantissa = digitsFrom();
    if (i < token.size() && token[i] == '.') {
        ++i;
        mantissa += digitsFrom();
    }
    if (mantissa == 0) return false;
    if (i < token.size() && std::strchr("EeDd", token[i]) != nullptr) {
        ++i;
        if (i < token.size() && (token[i] == '+' || token[i] == '-')) ++i;
        if (digitsFrom() == 0) return false;
    }
    return i == token.size();
}

std::optional<double> ToDouble(std::string_view token) {
    if (!IsNumber(token)) return std::nullopt;
    std::string normal{token.front() == '+' ? token.substr(1) : token};
    for (char& c : normal) {
        if (c == 'D' || c == 'd') c = 'E';
    }
    // strtod in the program's "C" locale: not every standard library reads floating point with
    // from_chars (the browser's does not). The token is already known to be a number.
    errno = 0;
    char* end = nullptr;
    const double value = std::strtod(normal.c_str(), &end);
    if (errno == ERANGE || end != normal.c_str() + normal.size()) return std::nullopt;
    return value;
}

// Reads items until the text ends or limit numbers have been read.
std::optional<std::vector<double>> ReadNumbers(std::string_view text, std::size_t limit) {
    // A DOS end-of-file mark ends the text.
    if (const std::size_t end = text.find('\x1A'); end != std::string_view::npos) {
        text = text.substr(0, end);
    }
    std::vector<double> numbers;
    std::size_t i = 0;
    while (i < text.size() && numbers.size() < limit) {
        if (IsSeparator(text[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && !IsSeparator(text[end])) ++end;
        const std::optional<double> number = ToDouble(text.substr(i, end - i));
        if (!number) return std::nullopt;
        numbers.push_back(*number);
        i = end;
    }
    return numbers;
}

}  // namespace

std::string FormatInteger(int value) {
    const std::string digits = std::to_string(value < 0 ? -static_cast<long long>(value) : value);
    return (value < 0 ? "-" : " ") + digits + " ";
}

std::string FormatSingle(float value) {
    assert(std::isfinite(value));
    const char* sign = std::signbit(value) && value != 0 ? "-" : " ";
    if (value == 0) return " 0 ";
    const Decimal decimal = ToDecimal(value);
    const std::string body =
        UnscaledDigitCount(decimal) <= kSingleDigits ? Unscaled(decimal) : Scaled(decimal);
    return sign + body + " ";
}

std::optional<std::vector<double>> ParseNumbers(std::string_view text) {
    return ReadNumbers(text, text.size());
}

std::optional<std::vector<double>> ParseLeadingNumbers(std::string_view text, std::size_t count) {
    std::optional<std::vector<double>> numbers = ReadNumbers(text, count);
    if (numbers && numbers->size() < count) return std::nullopt;
    return numbers;
}

}  // namespace darv
