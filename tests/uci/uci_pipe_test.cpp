// darvuci itself over pipes, driven as a chess program drives it, while its answers are written
// from two threads: the one reading the commands and the one of a count or mate search.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <regex>
#include <string>
#include <variant>
#include <vector>

#include "tests/uci/engine_process.h"
#include "tools/darvuci/perft_divide.h"

namespace darv {
namespace {

using namespace std::chrono_literals;

// Long enough for the build with the thread sanitizer; an answer that comes at all comes within
// milliseconds.
constexpr std::chrono::milliseconds kPatience = 10s;

const std::string kMateInOne = "position fen 6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1\n";
const std::string kKiwipete =
    "position fen r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1\n";
const std::string kMateStopped = "info string mate search stopped; the opponent's own move";

std::string Repeated(const std::string& text, int times) {
    std::string repeated;
    for (int i = 0; i < times; ++i) repeated += text;
    return repeated;
}

// What darvuci answers to go perft depth, from the counting of the library.
std::vector<std::string> PerftAnswer(const std::string& fen, int depth) {
    const auto position = ParseFenPosition(fen);
    const PerftReport report = PerftDivide(std::get<UciPosition>(position), depth);
    std::vector<std::string> lines;
    for (const PerftLine& line : report.lines) {
        lines.push_back(line.move + ": " + std::to_string(line.nodes));
    }
    lines.insert(lines.end(), {"", "Nodes searched: " + std::to_string(report.total), ""});
    return lines;
}

// The answer to go perft: the lines through the total and the blank line after it.
std::optional<std::vector<std::string>> ReadCount(EngineProcess& engine) {
    std::optional<std::vector<std::string>> lines = engine.ReadThrough("Nodes searched", kPatience);
    if (!lines) return std::nullopt;
    const std::optional<std::vector<std::string>> last = engine.ReadThrough("", kPatience);
    if (!last) return std::nullopt;
    lines->insert(lines->end(), last->begin(), last->end());
    return lines;
}

// Counts the answers to "go mate 1" in the mate-in-one position: the mate with its line, or,
// for a search that a command cut short, the opponent's own move, which mates as well. Fails at
// the first line that is neither.
int CountMateAnswers(const std::vector<std::string>& lines) {
    static const std::regex mate("info depth 1 score mate 1 nodes \\d+ nps \\d+ time \\d+ pv a1a8");
    static const std::regex own("info depth 2 score mate 1 nodes \\d+ nps \\d+ time \\d+ pv a1a8");
    int answers = 0;
    std::size_t i = 0;
    while (i < lines.size()) {
        const bool stopped = lines[i] == kMateStopped;
        if (stopped) ++i;
        const bool answered = i + 1 < lines.size() &&
                              std::regex_match(lines[i], stopped ? own : mate) &&
                              lines[i + 1] == "bestmove a1a8";
        if (!answered) {
            ADD_FAILURE() << "line " << i + 1 << " is no answer: '"
                          << (i < lines.size() ? lines[i] : "") << "'";
            return answers;
        }
        i += 2;
        ++answers;
    }
    return answers;
}

// A script that sends everything at once: every search is answered once, whole, whatever cut
// into it, and so is every isready that comes while a search writes its answer.
TEST(UciPipe, FloodOfMateSearchesIsAnsweredOnceEach) {
    constexpr int kSearches = 2000;
    constexpr int kReadies = 4;  // after each search
    EngineProcess engine(DARVUCI_PATH);
    engine.Send(Repeated(kMateInOne + "go mate 1\n" + Repeated("isready\n", kReadies), kSearches));
    engine.CloseInput();
    std::optional<std::vector<std::string>> lines = engine.ReadToEnd(120s);
    ASSERT_TRUE(lines);
    const auto ready = std::remove(lines->begin(), lines->end(), "readyok");
    EXPECT_EQ(lines->end() - ready, kSearches * kReadies);
    lines->erase(ready, lines->end());
    EXPECT_EQ(CountMateAnswers(*lines), kSearches);
    EXPECT_EQ(engine.Wait(), 0);
}

// A chess program's pace: it waits for every answer, then asks isready. Mate searches and
// counts alternate, and nothing is doubled, split or lost.
TEST(UciPipe, AnswersAtAGuisPaceComeWholeAndOnce) {
    constexpr int kRounds = 1000;
    const std::vector<std::string> mateInOne = {kMateInOne.substr(13, kMateInOne.size() - 14)};
    const std::vector<std::string> count = PerftAnswer(mateInOne.front(), 1);
    EngineProcess engine(DARVUCI_PATH);
    engine.Send(kMateInOne);
    for (int round = 0; round < kRounds; ++round) {
        engine.Send("go mate 1\n");
        const std::optional<std::vector<std::string>> mate =
            engine.ReadThrough("bestmove", kPatience);
        ASSERT_TRUE(mate) << "round " << round;
        EXPECT_EQ(CountMateAnswers(*mate), 1) << "round " << round;
        engine.Send("isready\n");
        EXPECT_EQ(engine.ReadThrough("readyok", kPatience), std::vector<std::string>{"readyok"});
        engine.Send("go perft 1\n");
        ASSERT_EQ(ReadCount(engine), count) << "round " << round;
        engine.Send("isready\n");
        EXPECT_EQ(engine.ReadThrough("readyok", kPatience), std::vector<std::string>{"readyok"});
    }
    engine.Send("quit\n");
    EXPECT_EQ(engine.ReadToEnd(kPatience), std::vector<std::string>{});
    EXPECT_EQ(engine.Wait(), 0);
}

// Each count is sent once the total of the one before has come, while that one is still ending.
TEST(UciPipe, BackToBackCountsEachGiveTheirOwnLines) {
    constexpr int kPairs = 50;
    const std::string first = "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1";
    const std::string second = "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8";
    const std::vector<std::string> firstCount = PerftAnswer(first, 3);
    const std::vector<std::string> secondCount = PerftAnswer(second, 3);
    ASSERT_EQ(firstCount[firstCount.size() - 2], "Nodes searched: 9467");
    ASSERT_EQ(secondCount[secondCount.size() - 2], "Nodes searched: 62379");
    EngineProcess engine(DARVUCI_PATH);
    for (int pair = 0; pair < kPairs; ++pair) {
        engine.Send("position fen " + first + "\ngo perft 3\n");
        ASSERT_EQ(ReadCount(engine), firstCount) << "pair " << pair;
        engine.Send("position fen " + second + "\ngo perft 3\n");
        ASSERT_EQ(ReadCount(engine), secondCount) << "pair " << pair;
    }
}

// Commands that come while a count or mate search runs are obeyed at once.
TEST(UciPipe, CommandsCutIntoARunningSearchAtOnce) {
    EngineProcess engine(DARVUCI_PATH);
    engine.Send(kKiwipete + "go mate 20\nisready\n");
    EXPECT_EQ(engine.ReadThrough("readyok", kPatience), std::vector<std::string>{"readyok"});
    engine.Send("ucinewgame\nisready\n");
    std::optional<std::vector<std::string>> lines = engine.ReadThrough("readyok", kPatience);
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->size(), 4u);
    EXPECT_EQ((*lines)[0], kMateStopped);
    EXPECT_EQ((*lines)[2].rfind("bestmove ", 0), 0u);

    engine.Send("go perft 7\nisready\n");
    EXPECT_EQ(engine.ReadThrough("readyok", kPatience), std::vector<std::string>{"readyok"});
    engine.Send(kKiwipete + "isready\n");
    EXPECT_EQ(engine.ReadThrough("readyok", kPatience),
              (std::vector<std::string>{"info string perft stopped", "readyok"}));

    // go infinite keeps the move of a mate found until stop.
    engine.Send(kMateInOne + "go infinite mate 1\n");
    lines = engine.ReadThrough("info", kPatience);
    ASSERT_TRUE(lines);
    EXPECT_EQ(CountMateAnswers({lines->front(), "bestmove a1a8"}), 1);
    engine.Send("isready\n");
    EXPECT_EQ(engine.ReadThrough("readyok", kPatience), std::vector<std::string>{"readyok"});
    engine.Send("stop\n");
    EXPECT_EQ(engine.ReadThrough("bestmove", kPatience), std::vector<std::string>{"bestmove a1a8"});

    // A ponderhit that comes while the mate search runs lets its answer out as soon as it ends.
    engine.Send(
        "position fen r1bqr1k1/ppp2pp1/3p4/4n1NQ/2B1PN2/8/P4PPP/b4RK1 w - - 0 1\n"
        "go ponder mate 3\nponderhit\n");
    lines = engine.ReadThrough("bestmove", 60s);  // seconds of search with the sanitizers
    ASSERT_TRUE(lines);
    EXPECT_EQ(lines->back(), "bestmove h5f7 ponder e5f7");
    // The info line, once, or twice when the search ended before the ponderhit came.
    EXPECT_LE(lines->size(), 3u);
    for (std::size_t i = 0; i + 1 < lines->size(); ++i) {
        EXPECT_EQ((*lines)[i].rfind("info depth 5 score mate 3 ", 0), 0u) << (*lines)[i];
    }

    engine.Send("quit\n");
    EXPECT_EQ(engine.ReadToEnd(kPatience), std::vector<std::string>{});
    EXPECT_EQ(engine.Wait(), 0);
}

// The end of the input is quit: a count or search still running ends, and so does the program.
TEST(UciPipe, EndOfInputEndsTheProgramAtOnce) {
    for (const char* go :
         {"go mate 20\n", "go perft 7\n", "go infinite mate 20\n", "go ponder\n"}) {
        EngineProcess engine(DARVUCI_PATH);
        const auto started = std::chrono::steady_clock::now();
        engine.Send(kKiwipete + go);
        engine.CloseInput();
        EXPECT_TRUE(engine.ReadToEnd(kPatience)) << go;
        EXPECT_EQ(engine.Wait(), 0) << go;
        EXPECT_LT(std::chrono::steady_clock::now() - started, kPatience) << go;
    }
}

}  // namespace
}  // namespace darv
