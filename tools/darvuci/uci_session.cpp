/*
 * Reads commands line by line and keeps the game between them: the position, its history, the
 * options and the random numbers. The ordinary search runs within the call that handles "go",
 * while mate searches and perft run as a job on their own copy of the position. Each "go" other
 * than perft opens bestMove_ once and gives it one answer, even when there is nothing to search. A
 * new game, position or "go" first ends what is running. An empty position_ means the last
 * "position" was refused, and the commands that need one check for it.
 */
#include "tools/darvuci/uci_session.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>

#include "opponent/levels.h"
#include "tools/darvuci/board_text.h"
#include "tools/darvuci/engine_score.h"
#include "tools/darvuci/mate_search.h"
#include "tools/darvuci/perft_divide.h"
#include "tools/darvuci/text_excerpt.h"

namespace darv {

namespace {

// The constructor sets this level and Identify announces it, so the two agree.
constexpr int kDefaultLevel = 4;
// With AvoidRepetition on, the side at least this far ahead, in the opponent's units (a pawn is
// 2), plays for a position not seen before.
constexpr int kRepetitionLead = 2;

// The words are views into line, so they are valid only as long as its text is.
std::vector<std::string_view> SplitWords(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t pos = 0;
    while (true) {
        pos = line.find_first_not_of(" \t\r\n", pos);
        if (pos == std::string_view::npos) break;
        // For the last word the search finds no blank and returns npos, which min turns into the
        // end of the line.
        const std::size_t end = std::min(line.find_first_of(" \t\r\n", pos), line.size());
        words.push_back(line.substr(pos, end - pos));
        pos = end;
    }
    return words;
}

// The whole text has to be a number within the range: "4x", "+4", an empty text and a value too
// large for int are all refused.
std::optional<int> ParseInt(std::string_view text, int minimum, int maximum) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    if (value < minimum || value > maximum) return std::nullopt;
    return value;
}

// Passing both ends to std::equal makes words of different lengths unequal. The casts are needed
// because std::tolower is undefined for negative char values.
bool SameWordIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

// Runs of blanks in the input come out as one space, and an empty range gives an empty text.
std::string Join(std::vector<std::string_view>::const_iterator begin,
                 std::vector<std::string_view>::const_iterator end) {
    std::string text;
    for (auto it = begin; it != end; ++it) {
        if (!text.empty()) text += ' ';
        text += *it;
    }
    return text;
}

// At most 45 characters: 40 of the text, three dots and two quotes.
std::string Quoted(std::string_view text) {
    std::string quoted(1, '\'');
    quoted += Excerpt(text);
    quoted += '\'';
    return quoted;
}

// HandleLine looks for the first of these words in a line. One listed here without a branch there
// is accepted silently.
constexpr std::string_view kCommands[] = {"uci",       "isready", "ucinewgame", "position",
                                          "go",        "stop",    "ponderhit",  "quit",
                                          "setoption", "d",       "debug",      "register"};

bool IsCommand(std::string_view word) {
    return std::find(std::begin(kCommands), std::end(kCommands), word) != std::end(kCommands);
}

// The words that can follow "go". They mark where the move list of searchmoves ends, so a word
// left out here would be read as a move.
constexpr std::string_view kGoWords[] = {
    "searchmoves", "ponder", "wtime", "btime",    "winc",     "binc",  "movestogo",
    "depth",       "nodes",  "mate",  "movetime", "infinite", "perft",
};

bool IsGoWord(std::string_view word) {
    return std::find(std::begin(kGoWords), std::end(kGoWords), word) != std::end(kGoWords);
}

bool HasWord(const std::vector<std::string_view>& words, std::string_view word) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

std::string InfoLine(int depth, const std::string& score, std::uint64_t nodes,
                     std::chrono::microseconds elapsed, const std::string& line) {
    // Raised to at least 1 so that the division for nps never divides by zero. With 20000 nodes in
    // 4000 microseconds the line says nps 5000000 and time 4; below one millisecond it says time
    // 0.
    const auto micros = static_cast<std::uint64_t>(std::max<std::int64_t>(elapsed.count(), 1));
    return "info depth " + std::to_string(depth) + " score " + score + " nodes " +
           std::to_string(nodes) + " nps " + std::to_string(nodes * 1'000'000 / micros) + " time " +
           std::to_string(elapsed.count() / 1000) + " pv " + line;
}

}  // namespace

// The seed 0 given to random_ is only a placeholder until Reseed at the end of the body. The level
// must be set before that call, because Reseed hands it to SetLevel.
UciSession::UciSession(std::ostream& out, SeedSource clockSeed)
    : out_(out),
      clockSeed_(std::move(clockSeed)),
      random_(0),
      position_(StartPosition()),
      bestMove_(out_) {
    settings_.level = kDefaultLevel;
    history_.Reset(*position_);
    Reseed();
}

// Returns false only for "quit", which tells the caller to read no more. Errors are reported and
// the session goes on.
bool UciSession::HandleLine(std::string_view line) {
    Words words = SplitWords(line);
    if (words.empty()) return true;
    // Unknown words before a command are skipped, as the interface asks.
    const auto command = std::find_if(words.begin(), words.end(), IsCommand);
    if (command == words.end()) {
        Error("unknown command " + Quoted(line));
        return true;
    }
    // With the skipped words gone, the command is words[0] and its arguments start at words[1],
    // which SetPosition relies on.
    words.erase(words.begin(), command);

    const std::string_view name = words.front();
    if (name == "quit") {
        job_.Stop();
        return false;
    }
    if (name == "uci") {
        Identify();
    } else if (name == "isready") {
        // Answered without StopSearch, so a mate search or perft goes on while the program checks
        // that the engine is alive.
        out_.Line("readyok");
    } else if (name == "ucinewgame") {
        StopSearch();
        NewGame();
    } else if (name == "position") {
        StopSearch();
        SetPosition(words);
    } else if (name == "go") {
        StopSearch();
        Go(words);
    } else if (name == "stop") {
        StopSearch();
    } else if (name == "ponderhit") {
        // Releases the answer without stopping the job, so a mate search begun under "go ponder"
        // carries on.
        bestMove_.Release(/*repeatInfo=*/true);
    } else if (name == "setoption") {
        // Options can change while a job runs: the jobs work on copies of what they need and read
        // neither settings_ nor random_.
        SetOption(words);
    } else if (name == "d") {
        ShowBoard();
    }
    // "debug" and "register" need no answer.
    return true;
}

// For input that ends without "quit", which stops the job itself.
void UciSession::FinishInput() {
    job_.Stop();
}

void UciSession::WaitForSearch() {
    job_.Wait();
}

// A command of a new game, position or search ends the one before, as stop does, rather than
// keep the program waiting, which it would take for a hung engine.
void UciSession::StopSearch() {
    job_.Stop();
    bestMove_.Release(/*repeatInfo=*/false);
}

void UciSession::Identify() {
    out_.Line("id name darvuci 1.1");
    out_.Line("id author the darvolt developers");
    out_.Line("option name Level type spin default " + std::to_string(kDefaultLevel) +
              " min 1 max 4");
    out_.Line("option name Seed type string default random");
    out_.Line("option name AvoidRepetition type check default false");
    // Programs ponder only with an engine that offers it; the answer is the same either way.
    out_.Line("option name Ponder type check default false");
    out_.Line("uciok");
}

// The options stay as they are. Without a fixed seed Reseed asks the clock again, so each new game
// gets its own random numbers.
void UciSession::NewGame() {
    Reseed();
    position_ = StartPosition();
    history_.Reset(*position_);
    openingReplyPending_ = false;
}

// The random numbers start again from the seed, and the level draws its threshold from them, so
// a game depends only on the seed, the level and the moves, whatever order the options came in.
void UciSession::Reseed() {
    // The generator is replaced before SetLevel draws from it; the other way round the threshold
    // would depend on earlier play.
    random_ = SeededRandom(fixedSeed_ ? *fixedSeed_ : clockSeed_());
    SetLevel(settings_, settings_.level, random_);
}

// The starting position is built aside and stored only once it is known to be good. A bad start
// leaves no position at all, while a bad move later in the line keeps the moves before it.
void UciSession::SetPosition(const Words& words) {
    const auto movesWord = std::find(words.begin(), words.end(), "moves");
    UciPosition start;
    bool fromStart = false;
    if (words.size() >= 2 && words[1] == "startpos") {
        if (words.size() > 2 && words[2] != "moves") {
            RefusePosition("position startpos takes only 'moves' after it");
            return;
        }
        start = StartPosition();
        fromStart = true;
    } else if (words.size() >= 2 && words[1] == "fen") {
        // The FEN is everything between "fen" and "moves", or up to the end of the line when no
        // moves follow. Joining puts back the spaces between its fields.
        const std::string fen = Join(words.begin() + 2, movesWord);
        auto parsed = ParseFenPosition(fen);
        if (const UciError* error = std::get_if<UciError>(&parsed)) {
            RefusePosition("bad FEN " + Quoted(fen) + ": " + error->message);
            return;
        }
        start = std::get<UciPosition>(parsed);
    } else {
        RefusePosition("position needs 'startpos' or 'fen'");
        return;
    }

    // As other engines do, the moves up to a refused one stand.
    position_ = start;
    // The history starts at the given position and takes in each position reached, so it must be
    // reset before the first move is played.
    history_.Reset(start);
    int played = 0;
    if (movesWord != words.end()) {
        for (auto it = movesWord + 1; it != words.end(); ++it) {
            const auto found = FindUciMove(*position_, *it);
            if (const UciError* error = std::get_if<UciError>(&found)) {
                // If the third move is refused, the message names move 3 and says the position
                // stands after move 2.
                Error(error->message + " " + Quoted(*it) + " (move " + std::to_string(played + 1) +
                      "); the position stands after move " + std::to_string(played));
                break;
            }
            PlayHumanMove(*position_, std::get<HumanMove>(found));
            history_.Add(*position_);
            ++played;
        }
    }
    // True after "startpos moves e2e4", false once a reply follows or when the start came from a
    // FEN. As played counts only accepted moves, a refused second move leaves it true.
    openingReplyPending_ = fromStart && played == 1;
}

// Dropping the old position keeps a later "go" from answering for a game the program has already
// left.
void UciSession::RefusePosition(const std::string& message) {
    position_.reset();
    openingReplyPending_ = false;
    Error(message + "; no position until the next good 'position'");
}

void UciSession::Go(const Words& words) {
    // Handled before bestMove_ is opened, because perft ends with a count and not with a best
    // move.
    const auto perftWord = std::find(words.begin(), words.end(), "perft");
    if (perftWord != words.end()) {
        if (perftWord + 1 == words.end()) {
            Error("go perft needs a depth");
            return;
        }
        Perft(*(perftWord + 1));
        return;
    }

    // From here on every path must lead to one Answer, either below or in the job SearchMate
    // starts, or the program would wait for its bestmove. "infinite" and "ponder" ask for the
    // answer to be held back.
    bestMove_.Open(/*hold=*/HasWord(words, "infinite") || HasWord(words, "ponder"));
    AllowedMoves allowed;
    const auto searchWord = std::find(words.begin(), words.end(), "searchmoves");
    // An empty list means that any move is allowed. This flag tells that case from a searchmoves
    // whose moves were all refused, which must not turn into a search of everything.
    bool restricted = false;
    if (position_ && searchWord != words.end()) {
        restricted = true;
        // In "go searchmoves e2e4 d2d4 depth 5" the list ends at "depth" and holds two moves.
        for (auto it = searchWord + 1; it != words.end() && !IsGoWord(*it); ++it) {
            const auto found = FindUciMove(*position_, *it);
            if (const UciError* error = std::get_if<UciError>(&found)) {
                Error("searchmoves: " + error->message + " " + Quoted(*it) + " left out");
                continue;
            }
            allowed.push_back(UciMoveOf(*position_, std::get<HumanMove>(found)));
        }
    }
    std::optional<int> mateMoves;
    if (const auto mateWord = std::find(words.begin(), words.end(), "mate");
        mateWord != words.end()) {
        // A missing number, or one outside 1 to 20, leaves mateMoves empty, so after the error the
        // ordinary answer is given.
        mateMoves = mateWord + 1 == words.end() ? std::nullopt : ParseInt(*(mateWord + 1), 1, 20);
        if (!mateMoves) Error("go mate needs a number of moves, 1 to 20; searching as for go");
    }

    if (!position_) {
        Error("no position to search: the last 'position' was refused");
        // "0000" is the interface's null move; it closes the "go" although there is no move to
        // give.
        bestMove_.Answer("", "0000");
        return;
    }
    if (restricted && allowed.empty()) {
        Error("searchmoves names no legal move");
        bestMove_.Answer("", "0000");
        return;
    }
    // Done for "go mate" as well: it supplies the answer to fall back on, and it moves random_ on
    // just as a plain "go" does. An answer of "0000" means no legal move, so no mate is looked
    // for.
    Answer answer = Search(allowed);
    if (mateMoves && answer.bestMove != "0000") {
        SearchMate(*mateMoves, allowed, std::move(answer));
        return;
    }
    bestMove_.Answer(answer.info, answer.bestMove);
}

UciSession::Answer UciSession::Search(const AllowedMoves& allowed) {
    const UciPosition& position = *position_;
    const auto started = std::chrono::steady_clock::now();
    // Kept so that a second choice starts from the same random numbers as the first. Without it, a
    // rejected move would shift the numbers for the rest of the game.
    const SeededRandom before = random_;
    EngineReply reply =
        ChooseEngineMove(position, settings_, random_, openingReplyPending_, allowed);
    // The second choice is made only when the side to move is ahead by at least 2 and its first
    // choice invites a repetition.
    if (avoidRepetition_ && reply.move && MaterialBalance(position) >= kRepetitionLead &&
        MoveInvitesRepetition(position, *reply.move, history_)) {
        const AllowedMoves fresh = MovesAvoidingRepetition(position, history_, allowed);
        // When every move invites a repetition the first choice stands. Passing the empty list on
        // would allow all moves again.
        if (!fresh.empty()) {
            random_ = before;
            reply = ChooseEngineMove(position, settings_, random_, false, fresh);
        }
    }
    // Measured before the reply is guessed below, so the reported time covers only the choice of
    // the move.
    const auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - started);
    // Cleared after use, so a second "go" without a new "position" is no longer treated as the
    // opening reply.
    openingReplyPending_ = false;

    if (!reply.move) {
        // No legal move: the score of a mated side, or of a draw.
        const bool mated = reply.verdict == SearchVerdict::Mated;
        return Answer{std::string("info depth 0 score ") + (mated ? "mate 0" : "cp 0"), "0000"};
    }

    // The move the opponent would answer with, from a copy of the random numbers, so that
    // guessing it changes nothing of the game to come.
    const std::string move = FormatUciMove(*reply.move);
    UciPosition after = position;
    PlayUciMove(after, move);
    SeededRandom guessRandom = random_;
    const EngineReply guess = ChooseEngineMove(after, settings_, guessRandom, false);
    // Empty when the move leaves the other side no legal reply; the pv and the best move then
    // stand without a second move.
    const std::string ponder = guess.move ? FormatUciMove(*guess.move) : "";

    const EngineScore score = ScoreOfMove(position, *reply.move, reply.moveScore);
    const int depth = settings_.level == 4 ? 2 : 1;
    // With a guess the two texts end in "pv e2e4 e7e5" and "e2e4 ponder e7e5".
    return Answer{
        InfoLine(depth, score.mates ? "mate 1" : "cp " + std::to_string(score.centipawns),
                 reply.stats.evaluations, elapsed, ponder.empty() ? move : move + " " + ponder),
        ponder.empty() ? move : move + " ponder " + ponder};
}

// The mate is looked for beside the input, so that stop can end it; without one found the answer
// is the opponent's own.
void UciSession::SearchMate(int moves, const AllowedMoves& allowed, Answer usual) {
    // The job owns copies of the position, the allowed moves and the usual answer, so later
    // commands cannot change them under it. It reaches out_ and bestMove_ through this, so the
    // session must outlive the job.
    job_.Start([this, position = *position_, moves, allowed,
                usual = std::move(usual)](const std::atomic<bool>& stop) {
        const auto started = std::chrono::steady_clock::now();
        const std::optional<ForcedMate> mate = FindForcedMate(position, moves, allowed, stop);
        const auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(
            std::chrono::steady_clock::now() - started);
        // No mate within the limit and a stopped search both give an empty result; the stop flag
        // decides only which message is sent.
        if (!mate) {
            out_.Line(stop.load() ? "info string mate search stopped; the opponent's own move"
                                  : "info string no mate in " + std::to_string(moves) +
                                        " found; the opponent's own move");
            bestMove_.Answer(usual.info, usual.bestMove);
            return;
        }
        std::string line;
        for (const UciMove& move : mate->line) {
            if (!line.empty()) line += ' ';
            line += FormatUciMove(move);
        }
        // The second move of the line is the reply to expect. A mate in one has a line of one move
        // and so nothing to ponder on.
        const std::string ponder =
            mate->line.size() > 1 ? " ponder " + FormatUciMove(mate->line[1]) : "";
        // Depth is counted in plies: a mate in 3 takes three own moves and two replies, 2 * 3 - 1
        // = 5.
        bestMove_.Answer(InfoLine(2 * mate->moves - 1, "mate " + std::to_string(mate->moves),
                                  mate->nodes, elapsed, line),
                         FormatUciMove(mate->line.front()) + ponder);
    });
}

// Depth 0 is accepted and gives only the total, 1. Both checks come before the job starts, so a
// refused request sends just its error.
void UciSession::Perft(std::string_view depthText) {
    const std::optional<int> depth = ParseInt(depthText, 0, 20);
    if (!depth) {
        Error("bad perft depth " + Quoted(depthText));
        return;
    }
    if (!position_) {
        Error("no position to count: the last 'position' was refused");
        return;
    }
    job_.Start([this, position = *position_, depth = *depth](const std::atomic<bool>& stop) {
        const std::optional<std::uint64_t> total =
            PerftDivide(position, depth, stop, [this](const PerftLine& line) {
                // Each line is sent from the job as its count becomes known, so lines already sent
                // stand even if the count is stopped later.
                out_.Line(line.move + ": " + std::to_string(line.nodes));
            });
        if (!total) {
            out_.Line("info string perft stopped");
            return;
        }
        // The total with its blank lines in one piece, so that no other answer comes between.
        out_.Line("\nNodes searched: " + std::to_string(*total) + "\n");
    });
}

void UciSession::SetOption(const Words& words) {
    const auto nameWord = std::find(words.begin(), words.end(), "name");
    const auto valueWord = std::find(words.begin(), words.end(), "value");
    // Without "value" valueWord is the end of the line and the name runs up to there. A "value"
    // that comes before "name" is refused, since Join would otherwise be given a reversed range.
    if (nameWord == words.end() || nameWord > valueWord) {
        Error("setoption needs 'name'");
        return;
    }
    const std::string name = Join(nameWord + 1, valueWord);
    // A missing value becomes an empty text, which each of the known options refuses with its own
    // error.
    const std::string value =
        valueWord == words.end() ? std::string() : Join(valueWord + 1, words.end());

    if (SameWordIgnoringCase(name, "Level")) {
        const std::optional<int> level = ParseInt(value, 1, 4);
        if (!level) {
            Error("Level must be 1 to 4, not " + Quoted(value));
            return;
        }
        settings_.level = static_cast<std::int16_t>(*level);
        // Also restarts the random numbers, in the middle of a game too, because the level's
        // threshold is drawn from them.
        Reseed();
    } else if (SameWordIgnoringCase(name, "Seed")) {
        const std::optional<int> seed = ParseInt(value, 0, 255);
        if (!seed && !SameWordIgnoringCase(value, "random")) {
            Error("Seed must be random or 0 to 255, not " + Quoted(value));
            return;
        }
        // "random" clears the fixed seed, and Reseed then takes one from the clock.
        fixedSeed_ =
            seed ? std::optional<std::uint8_t>(static_cast<std::uint8_t>(*seed)) : std::nullopt;
        Reseed();
    } else if (SameWordIgnoringCase(name, "AvoidRepetition")) {
        if (value != "true" && value != "false") {
            Error("AvoidRepetition must be true or false, not " + Quoted(value));
            return;
        }
        avoidRepetition_ = value == "true";
    } else if (SameWordIgnoringCase(name, "Ponder")) {
        // The value is checked but not stored.
        if (value != "true" && value != "false") {
            Error("Ponder must be true or false, not " + Quoted(value));
        }
    } else {
        Error("unknown option " + Quoted(name));
    }
}

void UciSession::ShowBoard() {
    if (!position_) {
        Error("no position: the last 'position' was refused");
        return;
    }
    std::string text = BoardText(*position_);
    text.pop_back();  // UciOutput ends the last line
    out_.Line(text);
}

// Sent as an "info string", which the interface reserves for free text, so it cannot be taken for
// an answer.
void UciSession::Error(const std::string& message) {
    out_.Line("info string error " + message);
}

// Handles each line before reading the next, so a long ordinary search delays the commands behind
// it. After "quit" it returns at once; at the end of the input FinishInput still has to stop the
// job.
void RunUciSession(std::istream& in, std::ostream& out, SeedSource clockSeed) {
    UciSession session(out, std::move(clockSeed));
    std::string line;
    while (std::getline(in, line)) {
        if (!session.HandleLine(line)) return;
    }
    session.FinishInput();
}

}  // namespace darv
