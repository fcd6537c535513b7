#include "tools/darvuci/uci_session.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "opponent/levels.h"
#include "tools/darvuci/board_text.h"
#include "tools/darvuci/engine_move.h"
#include "tools/darvuci/perft_divide.h"

namespace darv {

namespace {

constexpr int kDefaultLevel = 4;

std::vector<std::string_view> SplitWords(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t pos = 0;
    while (true) {
        pos = line.find_first_not_of(" \t\r\n", pos);
        if (pos == std::string_view::npos) break;
        const std::size_t end = std::min(line.find_first_of(" \t\r\n", pos), line.size());
        words.push_back(line.substr(pos, end - pos));
        pos = end;
    }
    return words;
}

std::optional<int> ParseInt(std::string_view text, int minimum, int maximum) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    if (value < minimum || value > maximum) return std::nullopt;
    return value;
}

bool SameWordIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

std::string Join(std::vector<std::string_view>::const_iterator begin,
                 std::vector<std::string_view>::const_iterator end) {
    std::string text;
    for (auto it = begin; it != end; ++it) {
        if (!text.empty()) text += ' ';
        text += *it;
    }
    return text;
}

void Error(std::ostream& out, std::string_view message) {
    out << "info string error " << message << std::endl;
}

constexpr std::string_view kCommands[] = {"uci",       "isready", "ucinewgame", "position",
                                          "go",        "stop",    "ponderhit",  "quit",
                                          "setoption", "d",       "debug",      "register"};

bool IsCommand(std::string_view word) {
    return std::find(std::begin(kCommands), std::end(kCommands), word) != std::end(kCommands);
}

}  // namespace

UciSession::UciSession(std::uint8_t seed) : seed_(seed), random_(seed), position_(StartPosition()) {
    settings_.level = kDefaultLevel;
    Reseed();
}

bool UciSession::HandleLine(std::string_view line, std::ostream& out) {
    Words words = SplitWords(line);
    if (words.empty()) return true;
    // Unknown words before a command are skipped, as the interface asks.
    const auto command = std::find_if(words.begin(), words.end(), IsCommand);
    if (command == words.end()) {
        Error(out, "unknown command '" + Join(words.begin(), words.end()) + "'");
        return true;
    }
    words.erase(words.begin(), command);

    const std::string_view name = words.front();
    if (name == "quit") return false;
    if (name == "uci") {
        Identify(out);
    } else if (name == "isready") {
        out << "readyok" << std::endl;
    } else if (name == "ucinewgame") {
        FlushHeldBestMove(out);
        NewGame();
    } else if (name == "position") {
        SetPosition(words, out);
    } else if (name == "go") {
        FlushHeldBestMove(out);
        Go(words, out);
    } else if (name == "stop" || name == "ponderhit") {
        FlushHeldBestMove(out);
    } else if (name == "setoption") {
        SetOption(words, out);
    } else if (name == "d") {
        out << BoardText(position_) << std::flush;
    }
    // "debug" and "register" need no answer.
    return true;
}

void UciSession::Identify(std::ostream& out) const {
    out << "id name darvuci 1.1\n"
        << "id author the darvolt developers\n"
        << "option name Level type spin default " << kDefaultLevel << " min 1 max 4\n"
        << "option name Seed type spin default " << static_cast<int>(seed_) << " min 0 max 255\n"
        << "uciok" << std::endl;
}

void UciSession::NewGame() {
    Reseed();
    position_ = StartPosition();
    openingReplyPending_ = false;
}

// The random numbers start again from the seed, and the level draws its threshold from them, so
// a game depends only on the seed, the level and the moves, whatever order the options came in.
void UciSession::Reseed() {
    random_ = SeededRandom(seed_);
    SetLevel(settings_, settings_.level, random_);
}

void UciSession::SetPosition(const Words& words, std::ostream& out) {
    const auto movesWord = std::find(words.begin(), words.end(), "moves");
    UciPosition next;
    bool fromStart = false;
    if (words.size() >= 2 && words[1] == "startpos") {
        if (words.size() > 2 && words[2] != "moves") {
            Error(out, "position startpos takes only 'moves' after it");
            return;
        }
        next = StartPosition();
        fromStart = true;
    } else if (words.size() >= 2 && words[1] == "fen") {
        const std::string fen = Join(words.begin() + 2, movesWord);
        auto parsed = ParseFenPosition(fen);
        if (const UciError* error = std::get_if<UciError>(&parsed)) {
            Error(out, "bad FEN '" + fen + "': " + error->message);
            return;
        }
        next = std::get<UciPosition>(parsed);
    } else {
        Error(out, "position needs 'startpos' or 'fen'");
        return;
    }

    int played = 0;
    if (movesWord != words.end()) {
        for (auto it = movesWord + 1; it != words.end(); ++it) {
            if (std::optional<UciError> error = PlayUciMove(next, *it)) {
                Error(out, error->message + " after " + std::to_string(played) +
                               " moves; the position is unchanged");
                return;
            }
            ++played;
        }
    }
    position_ = next;
    openingReplyPending_ = fromStart && played == 1;
}

void UciSession::Go(const Words& words, std::ostream& out) {
    const auto perftWord = std::find(words.begin(), words.end(), "perft");
    if (perftWord != words.end()) {
        if (perftWord + 1 == words.end()) {
            Error(out, "go perft needs a depth");
            return;
        }
        Perft(*(perftWord + 1), out);
        return;
    }

    const EngineReply reply = ChooseEngineMove(position_, settings_, random_, openingReplyPending_);
    openingReplyPending_ = false;
    std::string bestMove = "0000";
    if (reply.move) {
        out << "info depth " << (settings_.level == 4 ? 2 : 1) << " nodes "
            << reply.stats.evaluations << std::endl;
        bestMove = FormatUciMove(*reply.move);
    } else {
        // No legal move: the score of a mated side, or of a draw.
        const bool mated = reply.verdict == SearchVerdict::Mated;
        out << "info depth 0 score " << (mated ? "mate 0" : "cp 0") << std::endl;
    }

    const bool waitForStop = std::find_if(words.begin(), words.end(), [](std::string_view word) {
                                 return word == "infinite" || word == "ponder";
                             }) != words.end();
    heldBestMove_ = bestMove;
    if (!waitForStop) FlushHeldBestMove(out);
}

void UciSession::Perft(std::string_view depthText, std::ostream& out) const {
    const std::optional<int> depth = ParseInt(depthText, 0, 20);
    if (!depth) {
        Error(out, "bad perft depth '" + std::string(depthText) + "'");
        return;
    }
    const PerftReport report = PerftDivide(position_, *depth);
    for (const PerftLine& line : report.lines) out << line.move << ": " << line.nodes << '\n';
    out << "\nNodes searched: " << report.total << "\n" << std::endl;
}

void UciSession::SetOption(const Words& words, std::ostream& out) {
    const auto nameWord = std::find(words.begin(), words.end(), "name");
    const auto valueWord = std::find(words.begin(), words.end(), "value");
    if (nameWord == words.end() || nameWord > valueWord) {
        Error(out, "setoption needs 'name'");
        return;
    }
    const std::string name = Join(nameWord + 1, valueWord);
    const std::string value =
        valueWord == words.end() ? std::string() : Join(valueWord + 1, words.end());

    if (SameWordIgnoringCase(name, "Level")) {
        const std::optional<int> level = ParseInt(value, 1, 4);
        if (!level) {
            Error(out, "Level must be 1 to 4, not '" + value + "'");
            return;
        }
        settings_.level = static_cast<std::int16_t>(*level);
        Reseed();
    } else if (SameWordIgnoringCase(name, "Seed")) {
        const std::optional<int> seed = ParseInt(value, 0, 255);
        if (!seed) {
            Error(out, "Seed must be 0 to 255, not '" + value + "'");
            return;
        }
        seed_ = static_cast<std::uint8_t>(*seed);
        Reseed();
    } else {
        Error(out, "unknown option '" + name + "'");
    }
}

void UciSession::FlushHeldBestMove(std::ostream& out) {
    if (!heldBestMove_) return;
    out << "bestmove " << *heldBestMove_ << std::endl;
    heldBestMove_.reset();
}

void RunUciSession(std::istream& in, std::ostream& out, std::uint8_t seed) {
    UciSession session(seed);
    std::string line;
    while (std::getline(in, line)) {
        if (!session.HandleLine(line, out)) return;
    }
}

}  // namespace darv
