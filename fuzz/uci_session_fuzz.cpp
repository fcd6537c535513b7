// darvuci reads whatever a chess program sends. The input is a whole session,
// one command a line. Perft and mate searches are kept shallow, so that one
// input cannot take minutes; every other line goes in as it stands.
#include <cctype>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "tools/darvuci/uci_session.h"

namespace {

constexpr int kDeepestPerft = 2;
constexpr int kLongestMate = 2;

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// Whether the word after "perft" or "mate" asks for more work than a fuzz
// input may take; words that are not numbers are kept, they are errors.
bool TooDeep(std::string_view word, int deepest) {
    if (!word.empty() && word.front() == '+') word.remove_prefix(1);
    long value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error == std::errc::result_out_of_range) return true;
    return error == std::errc{} && end == word.data() + word.size() && value > deepest;
}

bool Costly(std::string_view line) {
    std::string_view previous;
    while (!line.empty()) {
        while (!line.empty() && IsBlank(line.front())) line.remove_prefix(1);
        std::size_t length = 0;
        while (length < line.size() && !IsBlank(line[length])) ++length;
        const std::string_view word = line.substr(0, length);
        if (previous == "perft" && TooDeep(word, kDeepestPerft)) return true;
        if (previous == "mate" && TooDeep(word, kLongestMate)) return true;
        previous = word;
        line.remove_prefix(length);
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text{reinterpret_cast<const char*>(data), size};
    // The answers are not looked at; a fixed seed keeps every run alike.
    std::ostringstream answers;
    darv::UciSession session(answers, [] { return std::uint8_t{7}; });
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        if (!Costly(line) && !session.HandleLine(line)) break;
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    session.FinishInput();
    return 0;
}
