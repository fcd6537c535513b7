/*
 * Turns one line of a script into a ScriptCommand value without carrying it out. ParseScriptLine
 * trims the front of the line, looks the first word up in a table and hands the remainder to that
 * command's parser. A parser returns its command or a ScriptError that starts with the command's
 * name, while the helpers for numbers, cells, sticks and addresses return nullopt and leave the
 * wording to the parser. The lookup tables are constant, so no line affects how a later one is
 * read.
 */
#include "script/script_command.h"

#include <charconv>
#include <functional>
#include <map>

#include "platform/headless/headless_programs.h"
#include "platform/headless/key_names.h"
#include "platform/headless/virtual_clock.h"
#include "platform/pointer.h"

namespace darv {

namespace {

using Parsed = std::variant<ScriptCommand, ScriptError>;

ScriptError Error(std::string message) {
    return ScriptError{std::move(message)};
}

// The words of a line, split at blanks.
std::vector<std::string_view> Words(std::string_view text) {
    // The words are views into text and stay valid only as long as the characters behind it. Only
    // the blank divides words; a tab remains part of one.
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t start = text.find_first_not_of(' ', at);
        // Reached with trailing blanks, which therefore add no empty word: "a  b " gives two
        // words.
        if (start == std::string_view::npos) break;
        // After the last word find returns npos, which min turns into the end of the text.
        const std::size_t end = std::min(text.find(' ', start), text.size());
        words.push_back(text.substr(start, end - start));
        at = end;
    }
    return words;
}

std::optional<int> WholeNumber(std::string_view word, int low, int high) {
    int value = 0;
    const auto [rest, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be a number: "12x", "+5", an empty word and a value too large for int
    // all fail here. The limits low and high are both allowed.
    if (error != std::errc{} || rest != word.data() + word.size()) return std::nullopt;
    if (value < low || value > high) return std::nullopt;
    return value;
}

// A time of 0 up to the virtual clock's capacity, in seconds.
std::optional<double> Seconds(std::string_view word) {
    double value = 0;
    // No format is given, so exponents are accepted: "1e2" is 100 seconds.
    const auto [rest, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc{} || rest != word.data() + word.size()) return std::nullopt;
    // Written so that NaN fails too.
    if (!(value >= 0 && value <= static_cast<double>(kClockCapacitySeconds))) return std::nullopt;
    return value;
}

// Built from the same constant that Seconds tests, so the message and the check can't drift apart.
std::string SecondsRange() {
    return "from 0 to " + std::to_string(kClockCapacitySeconds);
}

std::optional<Stick> StickNamed(std::string_view word) {
    if (word == "A" || word == "a") return Stick::A;
    if (word == "B" || word == "b") return Stick::B;
    return std::nullopt;
}

// ROW COL at the front of the arguments: rows 1..25, columns 1..80.
struct Cell {
    int row;
    int column;
};
std::optional<Cell> CellOf(std::string_view rowWord, std::string_view columnWord) {
    const auto row = WholeNumber(rowWord, 1, 25);
    const auto column = WholeNumber(columnWord, 1, 80);
    if (!row || !column) return std::nullopt;
    return Cell{*row, *column};
}

// The text is kept exactly as written after the one blank that follows the command, so "type  a"
// with two blanks types a blank and then a.
Parsed ParseType(std::string_view rest) {
    if (rest.empty()) return Error("type: no text to type");
    return script::Type{std::string(rest)};
}

Parsed ParseKey(std::string_view rest) {
    const auto names = Words(rest);
    if (names.empty()) return Error("key: no key named");
    script::Key command;
    for (const std::string_view name : names) {
        auto key = KeyForName(name);
        // One unknown name refuses the whole line; the keys gathered before it are dropped with
        // the command.
        if (!key) return Error("key: unknown key name \"" + std::string(name) + "\"");
        command.keys.push_back(std::move(*key));
    }
    return command;
}

Parsed ParseWait(std::string_view rest) {
    const auto words = Words(rest);
    // A bare "wait" leaves the limit absent, which differs from "wait 0", where a limit of zero is
    // given.
    if (words.empty()) return script::Wait{};
    // A wrong number of words becomes nullopt as well, so it ends in the same message as a bad
    // number.
    const auto limit = words.size() == 1 ? Seconds(words[0]) : std::nullopt;
    if (!limit) return Error("wait: expected nothing or a limit in seconds " + SecondsRange());
    return script::Wait{limit};
}

Parsed ParseRun(std::string_view rest) {
    const auto words = Words(rest);
    const auto seconds = words.size() == 1 ? Seconds(words[0]) : std::nullopt;
    if (!seconds) return Error("run: expected SECONDS " + SecondsRange());
    return script::Run{*seconds};
}

Parsed ParseScreen(std::string_view rest) {
    // Tested through Words and not rest.empty(), so that trailing blanks after the command do no
    // harm.
    if (!Words(rest).empty()) return Error("screen: takes no arguments");
    return script::Screen{};
}

Parsed ParseText(std::string_view rest) {
    const auto words = Words(rest);
    if (words.size() == 3) {
        const auto cell = CellOf(words[0], words[1]);
        const auto count = WholeNumber(words[2], 0, 80);
        if (cell && count) return script::Text{cell->row, cell->column, *count};
    }
    return Error("text: expected ROW (1..25) COL (1..80) N (0..80)");
}

Parsed ParseExpect(std::string_view rest) {
    // ROW and COL are single blanks apart; the text is everything after the
    // blank that follows COL, so that leading and trailing blanks count.
    const std::size_t afterRow = rest.find(' ');
    // For "3 10  OK" the blanks found are at 1 and 4: the row is "3", the column is "10" and the
    // text is " OK" with its leading blank. A second blank between ROW and COL would make the
    // column word empty, which CellOf refuses.
    const std::size_t afterColumn =
        afterRow == std::string_view::npos ? afterRow : rest.find(' ', afterRow + 1);
    // At least one character must follow the blank after COL; a single further blank is enough to
    // count as text.
    if (afterColumn != std::string_view::npos && afterColumn + 1 < rest.size()) {
        const auto cell =
            CellOf(rest.substr(0, afterRow), rest.substr(afterRow + 1, afterColumn - afterRow - 1));
        if (cell)
            return script::Expect{cell->row, cell->column,
                                  std::string(rest.substr(afterColumn + 1))};
    }
    return Error("expect: expected ROW (1..25) COL (1..80) TEXT");
}

Parsed ParsePng(std::string_view rest) {
    if (rest.empty()) return Error("png: no file named");
    // The whole remainder is the path, so a file name may contain blanks, and trailing ones belong
    // to it.
    return script::Png{std::filesystem::path(rest)};
}

Parsed ParseStick(std::string_view rest) {
    const auto words = Words(rest);
    // The count is tested before the words are indexed, since Words may return fewer than three.
    if (words.size() == 3) {
        const auto stick = StickNamed(words[0]);
        const auto horizontal = WholeNumber(words[1], 0, 255);
        const auto vertical = WholeNumber(words[2], 0, 255);
        if (stick && horizontal && vertical)
            return script::SetStick{*stick, *horizontal, *vertical};
    }
    return Error("stick: expected A or B and two readings 0..255");
}

Parsed ParsePress(std::string_view rest) {
    const auto words = Words(rest);
    const auto stick = words.size() == 1 ? StickNamed(words[0]) : std::nullopt;
    if (!stick) return Error("press: expected A or B");
    return script::Press{*stick};
}

// "click ROW COL" at the centre of a text cell, "click pixel X Y" on a pixel of
// the picture (640 wide in 80 columns).
Parsed ParseClick(std::string_view rest) {
    const auto words = Words(rest);
    // The number of words decides the form. Both end in the same Click, which holds x before y in
    // pixels, whereas a cell is written row first.
    if (words.size() == 2) {
        if (const auto cell = CellOf(words[0], words[1])) {
            const Point centre = CellCentre(cell->row, cell->column);
            return script::Click{centre.x, centre.y};
        }
    } else if (words.size() == 3 && UpperCaseName(words[0]) == "PIXEL") {
        const auto x = WholeNumber(words[1], 0, 639);
        const auto y = WholeNumber(words[2], 0, 199);
        if (x && y) return script::Click{*x, *y};
    }
    return Error("click: expected ROW (1..25) COL (1..80), or pixel X (0..639) Y (0..199)");
}

Parsed ParseSounds(std::string_view rest) {
    if (!Words(rest).empty()) return Error("sounds: takes no arguments");
    return script::Sounds{};
}

Parsed ParsePrinter(std::string_view rest) {
    // std::less<> lets find take a string_view without building a std::string for the lookup.
    static const std::map<std::string, PrinterStatus, std::less<>> kStatuses{
        {"ok", PrinterStatus::Ok},
        {"timeout", PrinterStatus::TimeOut},
        {"fault", PrinterStatus::DeviceFault},
        {"paper", PrinterStatus::OutOfPaper},
    };
    const auto words = Words(rest);
    if (words.size() == 1) {
        // Compared exactly as written: unlike the command word, the status must be in lower case.
        if (const auto found = kStatuses.find(words[0]); found != kStatuses.end()) {
            return script::SetPrinter{found->second};
        }
    }
    return Error("printer: expected ok, timeout, fault or paper");
}

Parsed ParseDisk(std::string_view rest) {
    // "ok" is an entry like the failures, standing for DiskError::None, so it needs no branch of
    // its own.
    static const std::map<std::string, DiskError, std::less<>> kFailures{
        {"ok", DiskError::None},           {"protected", DiskError::WriteProtected},
        {"notready", DiskError::NotReady}, {"media", DiskError::MediaError},
        {"full", DiskError::DiskFull},
    };
    const auto words = Words(rest);
    if (words.size() == 1) {
        if (const auto found = kFailures.find(words[0]); found != kFailures.end()) {
            return script::SetDisk{found->second};
        }
    }
    return Error("disk: expected ok, protected, notready, media or full");
}

Parsed ParseClose(std::string_view rest) {
    if (!Words(rest).empty()) return Error("close: takes no arguments");
    return script::Close{};
}

// An address of the PC's memory in hex ("4F0", "4F0h" or "0x4F0"), below 1 MiB.
std::optional<std::uint32_t> Address(std::string_view word) {
    // Either the prefix or the suffix is removed, so "0x4F0h" fails on the leftover h.
    if (word.starts_with("0x") || word.starts_with("0X")) {
        word.remove_prefix(2);
    } else if (word.ends_with('h') || word.ends_with('H')) {
        word.remove_suffix(1);
    }
    // Being unsigned, the value admits no minus sign, so no lower bound has to be tested.
    std::uint32_t value = 0;
    const auto [rest, error] = std::from_chars(word.data(), word.data() + word.size(), value, 16);
    if (word.empty() || error != std::errc{} || rest != word.data() + word.size()) {
        return std::nullopt;
    }
    // The highest address accepted is FFFFF, the last byte of the first 1 MiB.
    if (value > 0xFFFFF) return std::nullopt;
    return value;
}

Parsed ParsePeek(std::string_view rest) {
    const auto words = Words(rest);
    if (words.size() == 1 || words.size() == 2) {
        const auto address = Address(words[0]);
        // Without a second word the count is 1; a bad second word leaves it empty and leads to the
        // error.
        const auto count = words.size() == 2 ? WholeNumber(words[1], 1, 16) : 1;
        if (address && count) return script::Peek{*address, *count};
    }
    return Error("peek: expected a hex ADDRESS and a COUNT of 1..16");
}

Parsed ParseSync(std::string_view rest) {
    if (!Words(rest).empty()) return Error("sync: takes no arguments");
    return script::Sync{};
}

Parsed ParsePgn(std::string_view rest) {
    if (!Words(rest).empty()) return Error("pgn: takes no arguments");
    return script::Pgn{};
}

Parsed ParseQuit(std::string_view rest) {
    if (!Words(rest).empty()) return Error("quit: takes no arguments");
    return script::Quit{};
}

}  // namespace

std::variant<ScriptCommand, ScriptError> ParseScriptLine(std::string_view line) {
    // Lines ending in CR LF may arrive with the CR still on. It goes first, so that a line holding
    // nothing else counts as blank and no text or file name ends in it.
    if (line.ends_with('\r')) line.remove_suffix(1);
    const std::size_t start = line.find_first_not_of(" \t");
    // '#' opens a comment only as the first character after the indentation; in "type #1" it is
    // text.
    if (start == std::string_view::npos || line[start] == '#') return script::Blank{};
    line.remove_prefix(start);

    // The command word ends at a blank, not at a tab, so "key" followed by a tab is an unknown
    // command.
    const std::size_t wordEnd = std::min(line.find(' '), line.size());
    const std::string word = UpperCaseName(line.substr(0, wordEnd));
    // Exactly one blank is removed. Any further ones stay in rest, because type, expect and png
    // take them as part of their argument.
    const std::string_view rest = wordEnd < line.size() ? line.substr(wordEnd + 1) : "";

    using Parser = Parsed (*)(std::string_view);
    // Built on the first call and then reused. The keys are in upper case to match word, so a new
    // command needs an upper-case entry here and a parser of this signature.
    static const std::map<std::string, Parser, std::less<>> kParsers{
        {"TYPE", ParseType},       {"KEY", ParseKey},       {"WAIT", ParseWait},
        {"RUN", ParseRun},         {"SCREEN", ParseScreen}, {"TEXT", ParseText},
        {"EXPECT", ParseExpect},   {"PNG", ParsePng},       {"STICK", ParseStick},
        {"PRESS", ParsePress},     {"CLICK", ParseClick},   {"SOUNDS", ParseSounds},
        {"PRINTER", ParsePrinter}, {"DISK", ParseDisk},     {"CLOSE", ParseClose},
        {"PEEK", ParsePeek},       {"SYNC", ParseSync},     {"QUIT", ParseQuit},
        {"PGN", ParsePgn},
    };
    const auto parser = kParsers.find(word);
    if (parser == kParsers.end()) {
        // Quotes the word as the script has it, not in its upper-case form.
        return Error("unknown command \"" + std::string(line.substr(0, wordEnd)) + "\"");
    }
    // rest still points into the caller's line, so a parser has to copy the text it keeps, as
    // ParseType does with its std::string.
    return parser->second(rest);
}

}  // namespace darv
