/*
 * Turns darvsoak's command line into a SoakArguments, or into one message about the first thing
 * wrong. Arguments are taken in pairs of option and value, and the first bad pair ends the parse.
 * WholeNumber reads the numbers strictly and Expected words the messages, so all range errors read
 * alike. Options left out keep the defaults of SoakArguments.
 */
#include "soak_arguments.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <limits>
#include <string_view>

namespace darv {

namespace {

constexpr std::string_view kUsage =
    "usage: darvsoak [--keys N] [--seed S] [--program DARVOLT|DARV1|DARV2]... [--trace DIR]";
constexpr long kMaxKeys = 1'000'000'000;
constexpr std::array<std::string_view, 3> kPrograms = {"DARVOLT", "DARV1", "DARV2"};

// The whole text as a number of type T, or nothing: no sign, no spaces, nothing after it.
template <typename T>
std::optional<T> WholeNumber(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data(), end, value);
    // from_chars takes a minus for signed types, so the sign is tested here. It stops at the first
    // character that does not fit: "12x" yields 12 with rest before end and is refused. A number
    // too large for T sets error.
    if (text.empty() || text.front() == '-' || error != std::errc{} || rest != end) {
        return std::nullopt;
    }
    return value;
}

SoakArgumentError Expected(const std::string& option, const std::string& what,
                           const std::string& given) {
    return {option + ": expected " + what + ", got \"" + given + "\""};
}

}  // namespace

std::variant<SoakArguments, SoakArgumentError> ParseSoakArguments(
    const std::vector<std::string>& arguments) {
    SoakArguments parsed;
    for (std::size_t i = 0; i < arguments.size(); i += 2) {
        const std::string& option = arguments[i];
        // The name is tested before the value, so an unknown option at the end is reported as
        // unknown, not as lacking a value.
        if (option != "--keys" && option != "--seed" && option != "--program" &&
            option != "--trace") {
            return SoakArgumentError{"unknown option \"" + option + "\" (" + std::string(kUsage) +
                                     ")"};
        }
        if (i + 1 >= arguments.size()) return SoakArgumentError{option + ": expected a value"};
        const std::string& value = arguments[i + 1];
        if (option == "--keys") {
            const auto keys = WholeNumber<long>(value);
            if (!keys || *keys < 1 || *keys > kMaxKeys) {
                return Expected(option, "1.." + std::to_string(kMaxKeys), value);
            }
            parsed.keys = *keys;
        } else if (option == "--seed") {
            const auto seed = WholeNumber<std::uint64_t>(value);
            if (!seed) {
                return Expected(option,
                                "0.." + std::to_string(std::numeric_limits<std::uint64_t>::max()),
                                value);
            }
            parsed.seed = *seed;
        } else if (option == "--program") {
            std::string name = value;
            // The character goes through unsigned char because toupper is undefined for negative
            // values other than EOF. "darv1" is stored as "DARV1".
            std::transform(name.begin(), name.end(), name.begin(),
                           [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
            if (std::find(kPrograms.begin(), kPrograms.end(), name) == kPrograms.end()) {
                return Expected(option, "DARVOLT, DARV1 or DARV2", value);
            }
            // Programs add up in the order given, while a repeated --keys, --seed or --trace
            // replaces the earlier value.
            parsed.programs.push_back(name);
        } else {
            if (value.empty()) return Expected(option, "a folder", value);
            parsed.traceDir = value;
        }
    }
    // The full list is filled in only after the loop; as a default it would be added to by
    // --program.
    if (parsed.programs.empty()) parsed.programs.assign(kPrograms.begin(), kPrograms.end());
    return parsed;
}

}  // namespace darv
