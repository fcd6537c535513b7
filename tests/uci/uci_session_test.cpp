/*
 * Feeds command text to a UciSession and compares the lines it writes. Transcript waits for the
 * search after each command, so that answers come out complete and in a fixed order; Unwaited
 * passes the whole input to RunUciSession, so that later commands cut into a running search.
 * SplitLines cuts the output into lines, and Untimed removes speed, time and board rows where
 * whole transcripts are compared. The table of exchanges pins complete answers, and the tests
 * after it cover score ranges, seeds, held moves, perft, interruption and bad input.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tools/darvuci/uci_session.h"

namespace darv {
namespace {

// Blank lines are kept as empty strings, which the perft answer relies on, while the newline that
// ends the text adds no entry.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream written(text);
    for (std::string line; std::getline(written, line);) lines.push_back(line);
    return lines;
}

// Feeds the lines to a fresh session whose clock seed is seed, waiting for every count and mate
// search to end as a chess program waits for the answer, and returns its output.
std::vector<std::string> Transcript(const std::string& input, std::uint8_t seed = 0) {
    std::istringstream in(input);
    std::ostringstream out;
    {
        // The session writes to out, so it gets a block of its own and is gone before the text is
        // read.
        UciSession session(out, [seed] { return seed; });
        for (std::string line; std::getline(in, line);) {
            // HandleLine returns false at quit, and the lines after it are then not fed: "quit",
            // "isready" gives no readyok.
            if (!session.HandleLine(line)) break;
            // The wait covers the search, not a held move: after "go infinite" the loop goes on to
            // feed isready and stop, and the bestmove comes only with the stop.
            session.WaitForSearch();
        }
        session.FinishInput();
    }
    return SplitLines(out.str());
}

// Feeds the lines as fast as the session reads them, each command cutting into a search still
// running.
std::vector<std::string> Unwaited(const std::string& input) {
    std::istringstream in(input);
    std::ostringstream out;
    // The clock seed is fixed at 0, so the moves chosen do not vary between runs.
    RunUciSession(in, out, [] { return std::uint8_t{0}; });
    return SplitLines(out.str());
}

// The transcript without what changes from run to run (the search's speed and time) and without
// the eight rows of the board picture of "d".
std::vector<std::string> Untimed(const std::vector<std::string>& lines) {
    // "nodes 465 nps 9000 time 3 pv e2e4" becomes "nodes 465 pv e2e4"; the node count stays
    // because it is the same in each run.
    static const std::regex timing(" nps \\d+ time \\d+");
    static const std::regex boardRow("([.a-zA-Z] ){7}[.a-zA-Z]");
    std::vector<std::string> kept;
    for (const std::string& line : lines) {
        // regex_match needs the whole line to fit, so only rows of exactly eight single characters
        // with spaces between them go; the "Fen:" line under the board stays.
        if (!std::regex_match(line, boardRow)) kept.push_back(std::regex_replace(line, timing, ""));
    }
    return kept;
}

std::vector<std::string> LinesStartingWith(const std::vector<std::string>& lines,
                                           const std::string& prefix) {
    std::vector<std::string> found;
    for (const std::string& line : lines) {
        // Searching backwards from index 0 can match only at the start of the line, so a prefix
        // found further in does not count.
        if (line.rfind(prefix, 0) == 0) found.push_back(line);
    }
    return found;
}

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

TEST(UciSession, IdentifiesItselfWithTheSameDefaultsAfterOptionsAreSet) {
    // The second uci must list the same defaults, Level 4 and Seed random, although both options
    // were changed. Successful setoption lines write nothing, so the expected output is identity,
    // readyok, identity.
    const std::vector<std::string> lines = Transcript(
        "uci\nisready\nsetoption name Seed value 7\nsetoption name Level value 2\nuci\n");
    const std::vector<std::string> identity = {
        "id name darvuci 1.1",
        "id author the darvolt developers",
        "option name Level type spin default 4 min 1 max 4",
        "option name Seed type string default random",
        "option name AvoidRepetition type check default false",
        "option name Ponder type check default false",
        "uciok",
    };
    std::vector<std::string> expected = identity;
    expected.push_back("readyok");
    expected.insert(expected.end(), identity.begin(), identity.end());
    EXPECT_EQ(lines, expected);
}

// One row of the table below. The name becomes part of a GoogleTest test name, so it must be
// unique and made of letters, digits or underscores.
struct Exchange {
    const char* name;
    const char* input;
    std::vector<std::string> output;  // as Untimed gives it
    // GoogleTest finds this by argument-dependent lookup and shows the name in its messages;
    // without it the struct would be printed as raw bytes.
    friend void PrintTo(const Exchange& exchange, std::ostream* out) { *out << exchange.name; }
};

// What a chess program meets: each input, from a fresh session with seed 0, and every answer.
const Exchange kExchanges[] = {
    {"RefusedMoveKeepsTheMovesBeforeIt",
     "position startpos moves d2d4 d7d5\nposition startpos moves e2e4 e7e5 e1e3\nd\ngo\n",
     {"info string error illegal move 'e1e3' (move 3); the position stands after move 2",
      "Fen: rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 0 2",
      "info depth 2 score cp 10 nodes 811 pv d1h5 f8d6", "bestmove d1h5 ponder f8d6"}},
    {"BadMoveTextIsNamed",
     "position startpos moves e2e4 e7e5 g1f3 b8c6 zz\nd\n",
     {"info string error bad move text 'zz' (move 5); the position stands after move 4",
      "Fen: r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3"}},
    {"CapitalPromotionLetter",
     "position fen 8/4P2k/8/8/8/8/8/K7 w - - 0 1 moves e7e8Q\nd\n"
     "position fen 8/4P2k/8/8/8/8/8/K7 w - - 0 1 moves e7e8N\nd\n",
     {"Fen: 4Q3/7k/8/8/8/8/8/K7 b - - 0 1", "Fen: 4N3/7k/8/8/8/8/8/K7 b - - 0 1"}},
    {"FullmoveZeroAndFourFields",
     "position fen 4k3/8/8/8/8/8/8/4K3 w - - 0 0\nd\n"
     "position fen 4k3/8/8/8/8/8/8/4K3 b - - moves e8d8\nd\n",
     {"Fen: 4k3/8/8/8/8/8/8/4K3 w - - 0 1", "Fen: 3k4/8/8/8/8/8/8/4K3 w - - 1 2"}},
    {"KingTakingItsRookCastles",
     "position fen r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1 moves e1h1 e8a8\nd\n"
     "position fen 4k3/8/8/8/8/8/8/r3K2R w K - 0 1 moves e1h1\nd\n",
     {"Fen: 2kr3r/8/8/8/8/8/8/R4RK1 w - - 2 2",
      "info string error castling not allowed 'e1h1' (move 1); the position stands after move 0",
      "Fen: 4k3/8/8/8/8/8/8/r3K2R w K - 0 1"}},
    {"RefusedStartLeavesNoPositionToAnswerFor",
     "position startpos moves e2e4\nposition fen 8/8/8 w - - 0 1\ngo\nd\ngo perft 1\n"
     "position startpos e2e4\ngo infinite\nstop\nposition nowhere\nucinewgame\nd\n",
     {"info string error bad FEN '8/8/8 w - - 0 1': bad piece placement; no position until the "
      "next good 'position'",
      "info string error no position to search: the last 'position' was refused", "bestmove 0000",
      "info string error no position: the last 'position' was refused",
      "info string error no position to count: the last 'position' was refused",
      "info string error position startpos takes only 'moves' after it; no position until the "
      "next good 'position'",
      "info string error no position to search: the last 'position' was refused", "bestmove 0000",
      "info string error position needs 'startpos' or 'fen'; no position until the next good "
      "'position'",
      "Fen: rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"}},
    {"SearchMovesRestrictTheCandidates",
     "go searchmoves a2a3\ngo searchmoves h2h3 b1a3 wtime 1000\n",
     {"info depth 2 score cp 8 nodes 39 pv a2a3 d7d5", "bestmove a2a3 ponder d7d5",
      "info depth 2 score cp 13 nodes 59 pv b1a3 d7d5", "bestmove b1a3 ponder d7d5"}},
    {"SearchMovesTheOpponentNeverPlaysAreStillPlayed",
     "position fen r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1\ngo searchmoves e1g1\n"
     "position fen 8/4P2k/8/8/8/8/8/K7 w - - 0 1\ngo searchmoves e7e8n\n",
     {"info depth 2 score cp 0 nodes 24 pv e1g1 a8d8", "bestmove e1g1 ponder a8d8",
      "info depth 2 score cp 100 nodes 4 pv e7e8n h7g6", "bestmove e7e8n ponder h7g6"}},
    {"SearchMovesWithoutALegalMove",
     "go searchmoves e2e5 zz\n",
     {"info string error searchmoves: illegal move 'e2e5' left out",
      "info string error searchmoves: bad move text 'zz' left out",
      "info string error searchmoves names no legal move", "bestmove 0000"}},
    {"MateIsScored",
     "position fen k7/8/1K6/8/8/8/8/7R w - - 0 1\ngo searchmoves h1h8\n",
     {"info depth 2 score mate 1 nodes 44 pv h1h8", "bestmove h1h8"}},
    {"GoMateFindsTheMateOrGivesTheOpponentsOwnMove",
     "position fen kbK5/pp6/1P6/8/8/8/8/R7 w - - 0 1\ngo mate 2\ngo mate 1\n"
     "position startpos\ngo mate 1\ngo mate x\n",
     {"info depth 3 score mate 2 nodes 502 pv a1a6 b8c7 a6a7", "bestmove a1a6 ponder b8c7",
      "info string no mate in 1 found; the opponent's own move",
      "info depth 2 score cp 157 nodes 54 pv b6a7 b8e5", "bestmove b6a7 ponder b8e5",
      "info string no mate in 1 found; the opponent's own move",
      "info depth 2 score cp 25 nodes 465 pv e2e4 g8f6", "bestmove e2e4 ponder g8f6",
      "info string error go mate needs a number of moves, 1 to 20; searching as for go",
      "info depth 2 score cp 25 nodes 465 pv e2e4 g8f6", "bestmove e2e4 ponder g8f6"}},
    // The held move goes out at stop or ponderhit, and after ponderhit with its info line again,
    // so that the program shows the score; a new game, position or search releases it as well.
    {"HeldMoveGoesOutAtStopOrPonderhit",
     "setoption name Ponder value true\ngo ponder\nisready\nponderhit\ngo infinite\nstop\n"
     "go ponder\nposition startpos moves e2e4\ngo infinite\nucinewgame\ngo ponder\ngo searchmoves "
     "a2a3\n",
     {"info depth 2 score cp 25 nodes 465 pv e2e4 g8f6", "readyok",
      "info depth 2 score cp 25 nodes 465 pv e2e4 g8f6", "bestmove e2e4 ponder g8f6",
      "info depth 2 score cp 25 nodes 465 pv e2e4 g8f6", "bestmove e2e4 ponder g8f6",
      "info depth 2 score cp 25 nodes 465 pv e2e4 g8f6", "bestmove e2e4 ponder g8f6",
      "info depth 2 score cp 18 nodes 0 pv b8c6 d2d4", "bestmove b8c6 ponder d2d4",
      "info depth 2 score cp 25 nodes 465 pv e2e4 g8f6", "bestmove e2e4 ponder g8f6",
      "info depth 2 score cp 8 nodes 39 pv a2a3 d7d5", "bestmove a2a3 ponder d7d5"}},
    {"MateSearchOfInfiniteAndPonderHoldsItsMove",
     "position fen 6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1\ngo infinite mate 1\nisready\nstop\n"
     "go ponder mate 1\nisready\nponderhit\n",
     {"info depth 1 score mate 1 nodes 12 pv a1a8", "readyok", "bestmove a1a8",
      "info depth 1 score mate 1 nodes 12 pv a1a8", "readyok",
      "info depth 1 score mate 1 nodes 12 pv a1a8", "bestmove a1a8"}},
    // The queen's shuttle a2-b2 has been played once; only the side ahead avoids repeating it,
    // and only when asked to.
    {"RepetitionPlayedByDefault",
     "position fen 4k3/8/8/8/8/8/Q7/4K3 w - - 0 1 moves a2b2 e8d8 b2a2 d8e8\n"
     "go searchmoves a2b2 a2a3\n",
     {"info depth 2 score cp 458 nodes 80 pv a2b2 e8d7", "bestmove a2b2 ponder e8d7"}},
    {"RepetitionAvoidedByTheSideAhead",
     "setoption name AvoidRepetition value true\n"
     "position fen 4k3/8/8/8/8/8/Q7/4K3 w - - 0 1 moves a2b2 e8d8 b2a2 d8e8\n"
     "go searchmoves a2b2 a2a3\n"
     "position fen 4k3/8/8/8/8/8/q7/4K3 w - - 0 1 moves e1d1 a2b2 d1e1 b2a2\n"
     "go searchmoves e1d1 e1f1\n",
     {"info depth 2 score cp 458 nodes 52 pv a2a3 e8d7", "bestmove a2a3 ponder e8d7",
      "info depth 2 score cp -440 nodes 15 pv e1d1 a2d5", "bestmove e1d1 ponder a2d5"}},
    // After b2-a2 the king stepped aside, so Qb2 is new, but the king's step back to d8 would
    // repeat: the side ahead keeps clear of that too.
    {"RepetitionTheReplyCouldMakeIsAvoided",
     "position fen 4k3/8/8/8/8/8/Q7/4K3 w - - 0 1 moves a2b2 e8d8 b2a2 d8d7\n"
     "go searchmoves a2b2 a2a3\nsetoption name AvoidRepetition value true\n"
     "go searchmoves a2b2 a2a3\n",
     {"info depth 2 score cp 458 nodes 80 pv a2b2 d7d6", "bestmove a2b2 ponder d7d6",
      "info depth 2 score cp 458 nodes 52 pv a2a3 d7e6", "bestmove a2a3 ponder d7e6"}},
};

class UciExchange : public ::testing::TestWithParam<Exchange> {};

TEST_P(UciExchange, AnswersAsExpected) {
    // A fresh session per row keeps options such as Ponder or AvoidRepetition from reaching the
    // next row. The whole output is compared, so an extra or missing line fails as well.
    EXPECT_EQ(Untimed(Transcript(GetParam().input)), GetParam().output);
}

INSTANTIATE_TEST_SUITE_P(Table, UciExchange, ::testing::ValuesIn(kExchanges),
                         [](const ::testing::TestParamInfo<Exchange>& param) {
                             return std::string(param.param.name);
                         });

TEST(UciSession, PlaysALegalMoveAndExpectsALegalReply) {
    const std::vector<std::string> lines = Transcript(
        "uci\nucinewgame\nposition startpos moves d2d4 d7d5 c2c4\ngo wtime 1000 btime 1000\n"
        "position startpos moves d2d4 d7d5 c2c4 e7e6\ngo movetime 50\nquit\n");
    const std::vector<std::string> answers = LinesStartingWith(lines, "bestmove ");
    ASSERT_EQ(answers.size(), 2u);
    // Check the answers, and the replies expected to them, by giving them back as moves.
    const std::vector<std::string> first = Words(answers[0]);
    const std::vector<std::string> second = Words(answers[1]);
    ASSERT_EQ(first.size(), 4u);
    ASSERT_EQ(second.size(), 4u);
    EXPECT_EQ(first[2], "ponder");
    // Accepted position commands write nothing, while an illegal move writes an error line. An
    // empty transcript therefore proves both moves and both replies legal.
    const std::vector<std::string> check = Transcript(
        "position startpos moves d2d4 d7d5 c2c4 " + first[1] + " " + first[3] +
        "\nposition startpos moves d2d4 d7d5 c2c4 e7e6 " + second[1] + " " + second[3] + "\n");
    EXPECT_TRUE(check.empty()) << check.front();
}

// The info line a chess program parses: every field present, in order, with sound values; the
// line starts with the move played and the reply expected to it.
TEST(UciSession, InfoLineReadsBackAsTheAnswer) {
    struct Case {
        const char* position;
        int minimumCentipawns;  // the material balance, give or take the move
        int maximumCentipawns;
    };
    for (const Case& c : {
             // Scores are from the side to move: in the fourth case Black moves and White has the
             // extra rook, so the range is negative. "startpos moves e2e4" would not do here,
             // because its answer is made without a search and reports 0 nodes, which the check on
             // the node count refuses.
             Case{"startpos", -100, 100}, Case{"startpos moves e2e4 c7c5 g1f3", -100, 100},
             Case{"fen r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", -200,
                  200},
             Case{"fen 6k1/5ppp/8/8/8/8/5PPP/3R2K1 b - - 0 1", -450, -250},  // a rook down
             Case{"fen 3qk3/8/8/8/8/8/8/4K3 w - - 0 1", -600, -300},         // a queen down
         }) {
        for (int level = 1; level <= 4; ++level) {
            const std::vector<std::string> lines =
                Transcript("setoption name Level value " + std::to_string(level) + "\nposition " +
                           c.position + "\ngo\n");
            ASSERT_EQ(lines.size(), 2u) << c.position;
            const std::vector<std::string> info = Words(lines[0]);
            const std::vector<std::string> best = Words(lines[1]);
            // Thirteen words run from info to pv, and the two moves make 15. The count must be
            // asserted first, since the fixed indexes below would otherwise read past the end.
            ASSERT_EQ(info.size(), 15u) << lines[0];
            const std::vector<std::string> keys = {info[0], info[1], info[3],  info[4],
                                                   info[6], info[8], info[10], info[12]};
            EXPECT_EQ(keys, (std::vector<std::string>{"info", "depth", "score", "cp", "nodes",
                                                      "nps", "time", "pv"}))
                << lines[0];
            // Level 4, the default, searches two plies and the lower levels one.
            EXPECT_EQ(info[2], level == 4 ? "2" : "1");
            const int centipawns = std::stoi(info[5]);
            EXPECT_GE(centipawns, c.minimumCentipawns) << lines[0];
            EXPECT_LE(centipawns, c.maximumCentipawns) << lines[0];
            // At least one node must have been searched, but speed and time may be 0 for a search
            // too short to measure.
            EXPECT_GT(std::stoll(info[7]), 0) << lines[0];
            EXPECT_GE(std::stoll(info[9]), 0) << lines[0];
            EXPECT_GE(std::stoll(info[11]), 0) << lines[0];
            // The line is the move played and the reply expected to it.
            ASSERT_EQ(best.size(), 4u) << lines[1];
            EXPECT_EQ(info[13], best[1]);
            EXPECT_EQ(info[14], best[3]);
        }
    }
}

TEST(UciSession, AnswersWhiteOpeningWithTheKingsPawnFromTheStartOnly) {
    const std::vector<std::string> fromStart = Transcript("position startpos moves e2e4\ngo\n");
    ASSERT_EQ(fromStart.size(), 2u);
    EXPECT_EQ(Words(fromStart[1])[1], "b8c6");
    // Word 7 of the info line is the node count.
    EXPECT_EQ(Words(fromStart[0])[7], "0") << "made without a search";
    // The same board and side to move, but given as a FEN instead of a move from the start, so the
    // ready reply must not be used and a search must run.
    const std::vector<std::string> fromFen = Transcript(
        "position fen rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1\ngo\n");
    ASSERT_EQ(fromFen.size(), 2u);
    EXPECT_NE(Words(fromFen[0])[7], "0");
}

TEST(UciSession, SameSeedAndLevelPlayTheSameGame) {
    const std::string game =
        "setoption name Level value 1\nsetoption name Seed value 9\nposition startpos\ngo\n"
        "position startpos moves g1f3\ngo\nposition startpos moves g1f3 b8c6 b1c3\ngo\n";
    // The two clocks give different seeds, 1 and 200, so equal output shows that the Seed option
    // replaces the clock's value. Untimed is needed because speed and time differ even between
    // equal games.
    EXPECT_EQ(Untimed(Transcript(game, 1)), Untimed(Transcript(game, 200)));
}

// While Seed is random, every new game draws its seed from the clock; a number fixes it.
TEST(UciSession, RandomSeedIsDrawnForEveryGame) {
    std::istringstream in(
        "setoption name Level value 1\nucinewgame\ngo\nucinewgame\ngo\n"
        "setoption name Seed value 5\nucinewgame\ngo\n"
        "setoption name Seed value Random\nucinewgame\ngo\n");
    std::ostringstream out;
    int draws = 0;
    // Counting the calls shows when a seed is drawn. The values are 41, 82 and so on up to 6 * 41
    // = 246, which still fits in eight bits; a seventh draw would wrap to 31.
    RunUciSession(in, out, [&draws] { return static_cast<std::uint8_t>(++draws * 41); });
    // Drawn at the start, for the Level and at each new game while random.
    EXPECT_EQ(draws, 6);
    EXPECT_EQ(LinesStartingWith(SplitLines(out.str()), "bestmove").size(), 4u);
}

TEST(UciSession, NoLegalMoveAnswersTheNullMove) {
    // Black has no legal move in either position. With the queen on b7 the king is in check, which
    // is mate 0; with the queen on b6 it is not, which is cp 0. Both still get a bestmove line, so
    // a waiting program is not left without an answer. These info lines carry no timing and need
    // no Untimed.
    const std::vector<std::string> mated =
        Transcript("position fen k7/1Q6/1K6/8/8/8/8/8 b - - 0 1\ngo\n");
    EXPECT_EQ(mated, (std::vector<std::string>{"info depth 0 score mate 0", "bestmove 0000"}));
    const std::vector<std::string> stalemated =
        Transcript("position fen k7/8/1QK5/8/8/8/8/8 b - - 0 1\ngo\n");
    EXPECT_EQ(stalemated, (std::vector<std::string>{"info depth 0 score cp 0", "bestmove 0000"}));
}

TEST(UciSession, InfiniteSearchHoldsItsMoveUntilStop) {
    const std::vector<std::string> lines = Transcript("go infinite\nisready\nstop\nstop\n");
    // The info line, readyok and one bestmove: the move waits past isready, and the second stop
    // finds nothing held and adds no line.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], "readyok");
    EXPECT_EQ(lines[2].rfind("bestmove ", 0), 0u);
}

TEST(UciSession, PerftListsMovesAndTheTotal) {
    const std::vector<std::string> lines =
        Transcript("position fen 8/P6k/8/8/8/8/8/K7 w - - 0 1\ngo perft 2\n");
    // From h7 the black king has five moves. A queen or rook on a8 takes g8 and h8 from it and
    // leaves three, so the total is 5 * 5 + 2 * 3 = 31. The empty strings are the blank lines
    // before and after the total.
    const std::vector<std::string> expected = {
        "a1a2: 5",  "a1b1: 5",  "a1b2: 5", "a7a8b: 5",           "a7a8n: 5",
        "a7a8q: 3", "a7a8r: 3", "",        "Nodes searched: 31", "",
    };
    EXPECT_EQ(lines, expected);
}

// A count or mate search of minutes answers isready at once, and stop, quit, the end of the input
// and every command of a new game, position or search end it within moments, each with the
// answer stop gives.
TEST(UciSession, LongSearchAnswersIsreadyAndEndsAtTheNextCommand) {
    const std::string stopped = "info string perft stopped";
    const std::string mateStopped = "info string mate search stopped; the opponent's own move";
    // The answer of an ordinary search from the start position, which a stopped mate search gives
    // after its notice.
    const std::string usual = "info depth 2 score cp 25 nodes 465 pv e2e4 g8f6";
    const std::string best = "bestmove e2e4 ponder g8f6";
    struct Case {
        const char* input;
        std::vector<std::string> output;  // as Untimed gives it
    };
    for (const Case& c : {
             // The order of the output is part of the check: readyok comes before the notice when
             // isready arrives during the search, and after it when ucinewgame or position has
             // ended the search first. Inputs without a stop or quit show that the end of the
             // input stops the search too.
             Case{"go perft 7\nisready\nstop\nisready\n", {"readyok", stopped, "readyok"}},
             Case{"go perft 7\nisready\nquit\nisready\n", {"readyok", stopped}},
             Case{"go perft 7\n", {stopped}},
             Case{"go perft 7\nucinewgame\nisready\n", {stopped, "readyok"}},
             Case{"go perft 7\nposition fen 8/8/8/8/8/8/8/K1k5 w - - 0 1\nd\n",
                  {stopped, "Fen: 8/8/8/8/8/8/8/K1k5 w - - 0 1"}},
             Case{"go perft 7\ngo perft 0\n", {stopped, "", "Nodes searched: 1", ""}},
             Case{"go mate 20\nisready\nstop\n", {"readyok", mateStopped, usual, best}},
             Case{"go mate 20\n", {mateStopped, usual, best}},
             Case{"go mate 20\nucinewgame\nisready\n", {mateStopped, usual, best, "readyok"}},
             Case{"go mate 20\ngo\n", {mateStopped, usual, best, usual, best}},
             Case{"go infinite mate 20\nposition startpos\nisready\n",
                  {mateStopped, usual, best, "readyok"}},
         }) {
        const auto started = std::chrono::steady_clock::now();
        // Transcript would not do here: it waits after each line, so the count would run to its
        // end before the next command was read.
        const std::vector<std::string> lines = Untimed(Unwaited(c.input));
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
        // The bound is loose on purpose: it tells a search that was cut short from one that ran
        // for minutes, without failing on a slow machine.
        EXPECT_LT(elapsed.count(), 10.0) << c.input;
        EXPECT_EQ(lines, c.output) << c.input;
    }
}

TEST(UciSession, BoardCommandShowsThePositionAfterTheMoves) {
    const std::vector<std::string> lines = Transcript("position startpos moves e2e4 c7c5\nd\n");
    // Eight rows from rank 8 down and the FEN line. Row i shows rank 8 - i, so c5 is in row 3 and
    // e4 in row 4. Untimed would drop these rows, so the plain transcript is used.
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[3], ". . p . . . . .");
    EXPECT_EQ(lines[4], ". . . . P . . .");
    EXPECT_EQ(lines[8], "Fen: rnbqkbnr/pp1ppppp/8/2p5/4P3/8/PPPP1PPP/RNBQKBNR w KQkq c6 0 2");
}

// Each bad line other than a position gets one error line, the position stays, and the session
// goes on.
TEST(UciSession, BadInputIsAnsweredAndSurvived) {
    const std::string keep = "position startpos moves e2e4\n";
    // Some values lie just outside their range: Level 5 is one above the maximum of 4, and Seed
    // 256 is the first number that does not fit in eight bits.
    for (const char* bad : {
             "hello world",
             "go perft",
             "go perft many",
             "go perft 21",
             "setoption name Level value 5",
             "setoption name Level value four",
             "setoption name Seed value 256",
             "setoption name Seed value -1",
             "setoption name AvoidRepetition value yes",
             "setoption name Colour value white",
             "setoption value 3",
         }) {
        const std::vector<std::string> lines = Transcript(keep + bad + "\nd\nisready\n");
        // One error line, nine lines for d and readyok make 11, which puts the FEN at index 9.
        // That FEN still shows e2e4 played, so the bad line did not touch the position.
        ASSERT_EQ(lines.size(), 11u) << bad;
        EXPECT_EQ(lines[0].rfind("info string error ", 0), 0u) << bad;
        EXPECT_EQ(lines[9], "Fen: rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1")
            << bad;
        EXPECT_EQ(lines[10], "readyok") << bad;
    }
}

// An error quotes a short, printable excerpt of the input, whatever the input holds.
TEST(UciSession, ErrorsQuoteAShortPrintableExcerpt) {
    const std::string huge(1 << 20, 'x');
    // Holds control bytes and bytes above 0x7f, which must not reach the output as they are.
    const std::string escape = "\x1b[2J\x1b]0;title\x07\xc3\xa9";
    for (const std::string& bad : {
             // The long and the unprintable text are each placed where a different message would
             // quote them: as a command, a FEN, a move, an option value and an option name.
             huge,
             "position fen " + huge,
             "position startpos moves e2e4 " + escape,
             "setoption name Level value " + escape,
             "setoption name " + huge + " value 1",
             escape,
         }) {
        const std::vector<std::string> lines = Transcript(bad + "\n");
        ASSERT_EQ(lines.size(), 1u);
        // The input can be over a million characters long, so the line stays this short only if
        // the quoted part is cut.
        EXPECT_LE(lines[0].size(), 200u) << lines[0];
        EXPECT_EQ(lines[0].rfind("info string error ", 0), 0u) << lines[0];
        // Only printable ASCII passes. A byte above 0x7f fails the first comparison where char is
        // signed and the second where it is unsigned.
        for (const char c : lines[0]) EXPECT_TRUE(c >= ' ' && c <= '~') << lines[0];
    }
    // The control byte turns into a question mark, while the printable characters after it are
    // quoted unchanged.
    EXPECT_EQ(Transcript("position startpos moves \x1b[2J\n"),
              std::vector<std::string>{"info string error bad move text '?[2J' (move 1); the "
                                       "position stands after move 0"});
}

TEST(UciSession, UnknownWordsBeforeACommandAreSkipped) {
    // The word joho is passed over because a known command follows it; "hello world", with no
    // command in it, gets an error in the test of bad input. Blank lines and debug on write
    // nothing, and the isready after quit is not answered, which leaves a single readyok.
    EXPECT_EQ(Transcript("joho isready\n\n   \ndebug on\nquit\nisready\n"),
              std::vector<std::string>{"readyok"});
}

}  // namespace
}  // namespace darv
