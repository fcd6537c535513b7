#include "opponent/search.h"

#include <gtest/gtest.h>

#include "opponent/test_support.h"
#include "rules/diagram.h"
#include "rules/position.h"

namespace darv {
namespace {

using testing::BoardFromDiagram;
using testing::CountingHooks;
using testing::FixedRandom;

struct Searched {
    SearchResult result;
    OpponentSettings settings;
    SearchRecord record;
    CountingHooks hooks;
};

Searched SearchOn(const Board& start, int level, float stopScore = 999.0f, float random = 0.0f,
                  int answerAt = -1, SearchPoll answer = SearchPoll::Nothing) {
    Searched searched;
    searched.settings = {.level = static_cast<std::int16_t>(level), .stopScore = stopScore};
    FindHumanKing(start, searched.record.humanKingFile, searched.record.humanKingRow);
    searched.hooks.answerAt = answerAt;
    searched.hooks.answer = answer;
    Board board = start;
    FixedRandom fixed(random);
    searched.result =
        ChooseComputerMove(board, searched.settings, 0, searched.record, fixed, searched.hooks);
    EXPECT_EQ(board, start) << "the search leaves the board as it found it";
    return searched;
}

Board Start() {
    Board board;
    SetUpInitialPosition(board);
    return board;
}

TEST(Search, EqualScoresKeepTheFirstMoveGenerated) {
    // King steps to file 4 row 7 and file 5 row 7 score exactly alike.
    const Searched s = SearchOn(BoardFromDiagram("...k...."
                                                 "........"
                                                 "........"
                                                 "........"
                                                 "........"
                                                 "........"
                                                 "........"
                                                 "....K..."),
                                3);
    EXPECT_EQ(s.result.verdict, SearchVerdict::MoveChosen);
    EXPECT_EQ(s.record.bestMove, (Move{4, 8, 4, 7}));
    EXPECT_FLOAT_EQ(s.record.bestScore, 1.25f);
}

TEST(Search, NeverTakesTheKingWhereAPositionOffersIt) {
    // The person's king stands attacked by the computer's rook, as a board set up by hand may
    // have it; taking it would score 20 above everything, yet it is never chosen.
    for (int level = 1; level <= 4; ++level) {
        SCOPED_TRACE(level);
        const Searched s = SearchOn(BoardFromDiagram("k...r..."
                                                     "........"
                                                     "........"
                                                     "........"
                                                     "........"
                                                     "........"
                                                     "........"
                                                     "....K..."),
                                    level);
        EXPECT_EQ(s.result.verdict, SearchVerdict::MoveChosen);
        EXPECT_NE(s.record.bestMove, (Move{5, 8, 5, 1}));
    }
}

TEST(Search, LevelOneStopsAtTheFirstSquareThatReachesStopScore) {
    // File 1: the pawn of row 7 reaches 1.2 with its double step.
    const Searched low = SearchOn(Start(), 1, 1.1f);
    EXPECT_EQ(low.hooks.polls, 7);
    EXPECT_EQ(low.record.bestMove, (Move{1, 7, 1, 5}));
    EXPECT_FLOAT_EQ(low.record.bestScore, 1.2f);

    const Searched skipped = SearchOn(Start(), 1, 1.1f, 0.0f, 7, SearchPoll::SkipEarlyStop);
    EXPECT_EQ(skipped.hooks.polls, 8) << "a dispatched key skips the stop test of its square";

    const Searched full = SearchOn(Start(), 3, 999.0f);
    EXPECT_EQ(full.hooks.polls, 64);
    EXPECT_GT(full.hooks.ticks, 0);
}

TEST(Search, TakeBackAbandonsTheSearch) {
    const Searched s = SearchOn(Start(), 3, 999.0f, 0.0f, 20, SearchPoll::TakeBack);
    EXPECT_EQ(s.result.verdict, SearchVerdict::TakeBack);
    EXPECT_EQ(s.hooks.polls, 20);
}

TEST(Search, LevelFourSeesAQueenForAPawnOnRowOne) {
    const Board board = BoardFromDiagram(
        ".......R"
        "...k...."
        "........"
        "........"
        "........"
        ".......K"
        "p......."
        "........");
    const Searched s = SearchOn(board, 4);
    ASSERT_EQ(s.result.verdict, SearchVerdict::MoveChosen);
    EXPECT_EQ(s.record.bestMove, (Move{1, 2, 1, 1}));

    // The pair score: the step to row 1, plus half of the queen's capture on file 8 row 8.
    const SearchRecord record = s.record;
    FixedRandom zero(0.0f);
    Board work = board;
    const float first = ScoreComputerMove(work, record, zero, Move{1, 2, 1, 1}).moveScore;
    Board queened = board;
    queened.At(2, 1) = 1;
    queened.At(1, 1) = -9;
    const float capture = ScoreComputerMove(queened, record, zero, Move{1, 1, 8, 8}).moveScore;
    EXPECT_FLOAT_EQ(first, 3.0f + 1.0f + 0.125f);
    EXPECT_FLOAT_EQ(s.record.bestScore, first + 0.5f * capture);

    const Searched shallow = SearchOn(board, 3);
    EXPECT_FLOAT_EQ(shallow.record.bestScore, first);
}

TEST(Search, LevelFourKeepsHalfOfTheLastFollowUpAboveTheHalvedValue) {
    // The computer's king on file 8 row 8 is in check from the rook of file 8 row 1. After its
    // step to file 7 row 7 the follow-ups run 1.25, 1.2, 1+1/6, 1.2, 1+1/7 and then three steps
    // back into the rook's file scoring about -19: each of the first five is above half of the
    // one before, none of the last three, so half of 1+1/7 stays (not half of the best 1.25, and
    // not half of the last).
    const Board board = BoardFromDiagram(
        ".......k"
        "........"
        "........"
        "........"
        "........"
        "........"
        "........"
        "K......R");
    const Searched s = SearchOn(board, 4);
    ASSERT_EQ(s.result.verdict, SearchVerdict::MoveChosen);
    EXPECT_EQ(s.record.bestMove, (Move{8, 8, 7, 7}));
    const float first = 1.0f + 1.0f / 6.0f;
    EXPECT_FLOAT_EQ(s.record.bestScore, first + 0.5f * (1.0f + 1.0f / 7.0f));
}

TEST(Search, NeverChoosesTheBestScoringMoveWhenItLeavesTheKingAttacked) {
    // In check from the queen of file 1 row 8; the bishop's capture of the queen on file 2
    // row 3 scores best of all moves but leaves the check standing.
    const Board board = BoardFromDiagram(
        "Q......."
        ".....NKR"
        "k......."
        ".Bb....."
        "p....qP."
        ".Q.Rn..."
        "b...p..."
        "...Q.R..");
    const Move capture{1, 2, 2, 3};
    Board work = board;
    SearchRecord record;
    FindHumanKing(board, record.humanKingFile, record.humanKingRow);
    FixedRandom zero(0.0f);
    const MoveScore illegal = ScoreComputerMove(work, record, zero, capture);
    ASSERT_TRUE(illegal.leavesKingAttacked);

    const Searched s = SearchOn(board, 3);
    ASSERT_EQ(s.result.verdict, SearchVerdict::MoveChosen);
    EXPECT_NE(s.record.bestMove, capture);
    EXPECT_LT(s.record.bestScore, illegal.moveScore) << "the capture is the top score";
    work = board;
    EXPECT_FALSE(ScoreComputerMove(work, record, zero, s.record.bestMove).leavesKingAttacked);
}

TEST(Search, StalemateAndMateAreDecidedOnLegalMoves) {
    const Board stalemate = BoardFromDiagram(
        "k......."
        "........"
        ".Q......"
        "........"
        "........"
        "........"
        "........"
        ".......K");
    for (int level : {1, 3, 4}) {
        EXPECT_EQ(SearchOn(stalemate, level).result.verdict, SearchVerdict::Stalemate) << level;
    }
    const Board mate = BoardFromDiagram(
        "k......."
        ".Q......"
        "..K....."
        "........"
        "........"
        "........"
        "........"
        "........");
    EXPECT_EQ(SearchOn(mate, 3).result.verdict, SearchVerdict::Mated);
}

TEST(Search, PlaysEnPassantWhenItIsTheOnlyLegalMove) {
    // Turned, the computer's king on file 1 row 5 is checked by the pawn that has just stepped
    // to file 2 row 4.
    Board board = BoardFromDiagram(
        "k......."
        "........"
        "........"
        "......pP"
        ".......K"
        "........"
        "........"
        ".....br.");
    ShownBoard shown;
    RotateBoard(board, shown);
    Searched s;
    s.settings = {.level = 3, .stopScore = 999.0f};
    const int humanDoubleStepFile = 2;
    FixedRandom zero(0.0f);
    ASSERT_EQ(
        ChooseComputerMove(board, s.settings, humanDoubleStepFile, s.record, zero, s.hooks).verdict,
        SearchVerdict::MoveChosen);
    EXPECT_EQ(s.record.bestMove, (Move{1, 4, 2, 3}));
    EXPECT_TRUE(s.record.bestMoveEnPassant);
}

TEST(Search, CountsVisits) {
    const Searched s = SearchOn(Start(), 4);
    EXPECT_GT(s.result.stats.evaluations, 20u * 20u);
    EXPECT_GT(s.result.stats.visits, s.result.stats.evaluations);
}

}  // namespace
}  // namespace darv
