#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tools/darvuci/uci_session.h"

namespace darv {
namespace {

// Feeds the lines to a fresh session and returns its output split into lines.
std::vector<std::string> Transcript(const std::string& input, std::uint8_t seed = 0) {
    std::istringstream in(input);
    std::ostringstream out;
    RunUciSession(in, out, seed);
    std::vector<std::string> lines;
    std::istringstream written(out.str());
    for (std::string line; std::getline(written, line);) lines.push_back(line);
    return lines;
}

std::vector<std::string> LinesStartingWith(const std::vector<std::string>& lines,
                                           const std::string& prefix) {
    std::vector<std::string> found;
    for (const std::string& line : lines) {
        if (line.rfind(prefix, 0) == 0) found.push_back(line);
    }
    return found;
}

TEST(UciSession, IdentifiesItselfWithItsOptions) {
    const std::vector<std::string> lines = Transcript("uci\nisready\n", 42);
    const std::vector<std::string> expected = {
        "id name darvuci 1.1",
        "id author the darvolt developers",
        "option name Level type spin default 4 min 1 max 4",
        "option name Seed type spin default 42 min 0 max 255",
        "uciok",
        "readyok",
    };
    EXPECT_EQ(lines, expected);
}

TEST(UciSession, PlaysALegalMoveInTheGivenPosition) {
    const std::vector<std::string> lines = Transcript(
        "uci\nucinewgame\nposition startpos moves d2d4 d7d5 c2c4\ngo wtime 1000 btime 1000\n"
        "position startpos moves d2d4 d7d5 c2c4 e7e6\ngo movetime 50\nquit\n");
    const std::vector<std::string> moves = LinesStartingWith(lines, "bestmove ");
    ASSERT_EQ(moves.size(), 2u);
    // Check the answers by giving them back as moves of the position.
    const std::vector<std::string> check =
        Transcript("position startpos moves d2d4 d7d5 c2c4 " + moves[0].substr(9) +
                   "\nposition startpos moves d2d4 d7d5 c2c4 e7e6 " + moves[1].substr(9) + "\n");
    EXPECT_TRUE(check.empty()) << check.front();
}

TEST(UciSession, AnswersWhiteOpeningWithTheKingsPawnFromTheStartOnly) {
    EXPECT_EQ(LinesStartingWith(Transcript("position startpos moves e2e4\ngo\n"), "bestmove"),
              std::vector<std::string>{"bestmove b8c6"});
    const std::vector<std::string> fromFen = Transcript(
        "position fen rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1\ngo\n");
    EXPECT_EQ(LinesStartingWith(fromFen, "info depth 2").size(), 1u);
}

TEST(UciSession, SameSeedAndLevelPlayTheSameGame) {
    const std::string game =
        "setoption name Level value 1\nsetoption name Seed value 9\nposition startpos\ngo\n"
        "position startpos moves g1f3\ngo\nposition startpos moves g1f3 b8c6 b1c3\ngo\n";
    EXPECT_EQ(Transcript(game, 1), Transcript(game, 200));
}

TEST(UciSession, NoLegalMoveAnswersTheNullMove) {
    const std::vector<std::string> mated =
        Transcript("position fen k7/1Q6/1K6/8/8/8/8/8 b - - 0 1\ngo\n");
    EXPECT_EQ(mated, (std::vector<std::string>{"info depth 0 score mate 0", "bestmove 0000"}));
    const std::vector<std::string> stalemated =
        Transcript("position fen k7/8/1QK5/8/8/8/8/8 b - - 0 1\ngo\n");
    EXPECT_EQ(stalemated, (std::vector<std::string>{"info depth 0 score cp 0", "bestmove 0000"}));
}

TEST(UciSession, InfiniteSearchHoldsItsMoveUntilStop) {
    const std::vector<std::string> lines = Transcript("go infinite\nisready\nstop\nstop\n");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], "readyok");
    EXPECT_EQ(lines[2].rfind("bestmove ", 0), 0u);
}

TEST(UciSession, PerftListsMovesAndTheTotal) {
    const std::vector<std::string> lines =
        Transcript("position fen 8/P6k/8/8/8/8/8/K7 w - - 0 1\ngo perft 2\n");
    const std::vector<std::string> expected = {
        "a1a2: 5",  "a1b1: 5",  "a1b2: 5", "a7a8b: 5",           "a7a8n: 5",
        "a7a8q: 3", "a7a8r: 3", "",        "Nodes searched: 31", "",
    };
    EXPECT_EQ(lines, expected);
}

TEST(UciSession, BoardCommandShowsThePositionAfterTheMoves) {
    const std::vector<std::string> lines = Transcript("position startpos moves e2e4 c7c5\nd\n");
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[3], ". . p . . . . .");
    EXPECT_EQ(lines[4], ". . . . P . . .");
    EXPECT_EQ(lines[8], "Fen: rnbqkbnr/pp1ppppp/8/2p5/4P3/8/PPPP1PPP/RNBQKBNR w KQkq c6 0 2");
}

// Each bad line gets one error line, the position stays, and the session goes on.
TEST(UciSession, BadInputIsAnsweredAndSurvived) {
    const std::string keep = "position startpos moves e2e4\n";
    for (const char* bad : {
             "hello world",
             "position",
             "position nowhere",
             "position startpos e2e4",
             "position fen garbage",
             "position fen rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1 x moves e2e4",
             "position fen 8/8/8/8/8/8/8/8 w - - 0 1",
             "position startpos moves e2e4 e7e5 e1e3",
             "position startpos moves e2e4 e7e5 g1f3 b8c6 zz",
             "go perft",
             "go perft many",
             "setoption name Level value 5",
             "setoption name Level value four",
             "setoption name Seed value 256",
             "setoption name Colour value white",
             "setoption value 3",
         }) {
        const std::vector<std::string> lines = Transcript(keep + bad + "\nd\nisready\n");
        ASSERT_EQ(lines.size(), 11u) << bad;
        EXPECT_EQ(lines[0].rfind("info string error ", 0), 0u) << bad;
        EXPECT_EQ(lines[9], "Fen: rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1")
            << bad;
        EXPECT_EQ(lines[10], "readyok") << bad;
    }
}

TEST(UciSession, UnknownWordsBeforeACommandAreSkipped) {
    EXPECT_EQ(Transcript("joho isready\n\n   \ndebug on\nquit\nisready\n"),
              std::vector<std::string>{"readyok"});
}

}  // namespace
}  // namespace darv
