#include <gtest/gtest.h>

#include <string>

#include "opponent/search.h"
#include "opponent/test_support.h"
#include "rules/diagram.h"
#include "rules/position.h"

namespace darv {
namespace {

using testing::BoardFromDiagram;
using testing::FixedRandom;

MoveScore ScoreOn(const Board& start, const Move& move, float random = 0.0f) {
    Board board = start;
    SearchRecord state;
    FindHumanKing(board, state.humanKingFile, state.humanKingRow);
    FixedRandom fixed(random);
    const MoveScore score = ScoreComputerMove(board, state, fixed, move);
    EXPECT_EQ(board, start) << "the candidate move is taken back";
    return score;
}

TEST(Evaluation, KnightFromTheStart) {
    Board board;
    SetUpInitialPosition(board);
    const float r = 0.6f;
    const MoveScore score = ScoreOn(board, Move{2, 8, 3, 6}, r);
    EXPECT_EQ(score.capturedCode, 1);
    EXPECT_EQ(score.threatScore, 0);
    const float placeTerm = 1.0f / 4.0f + 1.0f / 12.0f + r / 15.0f;
    EXPECT_FLOAT_EQ(score.placeTerm, placeTerm);
    EXPECT_FLOAT_EQ(score.moveScore, 1.0f + placeTerm);
    EXPECT_FALSE(score.leavesKingAttacked);
}

TEST(Evaluation, OnlyKnightsBishopsAndRooksDrawTheRandomTerm) {
    Board board;
    SetUpInitialPosition(board);
    SearchRecord state;
    FindHumanKing(board, state.humanKingFile, state.humanKingRow);
    FixedRandom fixed(0.5f);
    ScoreComputerMove(board, state, fixed, Move{5, 7, 5, 5});  // pawn
    EXPECT_EQ(fixed.draws, 0);
    ScoreComputerMove(board, state, fixed, Move{7, 8, 6, 6});  // knight
    EXPECT_EQ(fixed.draws, 1);
}

struct AttackCase {
    std::string name;
    const char* diagram;
    int threatScore;
    friend void PrintTo(const AttackCase& c, std::ostream* os) { *os << c.name; }
};

class AttackOnRook : public ::testing::TestWithParam<AttackCase> {};

// The computer's king steps from file 8 row 8 to row 7; the rook on file 4 row 5 is attacked
// from file 2 row 3, with or without the pawn of file 5 row 6 defending it.
TEST_P(AttackOnRook, LowersTheThreatScore) {
    const AttackCase& c = GetParam();
    EXPECT_EQ(ScoreOn(BoardFromDiagram(c.diagram), Move{8, 8, 8, 7}).threatScore, c.threatScore);
}

// clang-format off
const AttackCase kAttackCases[] = {
    {"BishopUndefended", ".......k" "........" "........" "...r...." "........" ".B......" "........" "K.......", -7},
    {"BishopDefended",   ".......k" "........" "....p..." "...r...." "........" ".B......" "........" "K.......", -7},
    {"QueenUndefended",  ".......k" "........" "........" "...r...." "........" ".Q......" "........" "K.......", -7},
    {"QueenDefended",    ".......k" "........" "....p..." "...r...." "........" ".Q......" "........" "K.......", 0},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Evaluation, AttackOnRook, ::testing::ValuesIn(kAttackCases),
                         [](const auto& param) { return param.param.name; });

class ThreatOrder : public ::testing::TestWithParam<AttackCase> {};

// One running value takes the computer's +1 for a hit on the person's king and the person's
// minimum for an attack on a rook, in board order; the computer's king steps from file 8 row 8
// to row 7 in every case.
TEST_P(ThreatOrder, FollowsTheScanOrder) {
    const AttackCase& c = GetParam();
    EXPECT_EQ(ScoreOn(BoardFromDiagram(c.diagram), Move{8, 8, 8, 7}).threatScore, c.threatScore);
}

// clang-format off
const AttackCase kThreatOrderCases[] = {
    // The rook of file 1 hits the king first (1), then the bishop of file 7 attacks the rook of
    // file 5: the minimum leaves -7.
    {"HitThenAttack",         ".......k" "........" "........" "....r..." "........" "......B." "........" "r.K.....", -7},
    // The bishop of file 1 attacks first (-7), then the rook of file 8 adds its hit: -6.
    {"AttackThenHit",         ".......k" "........" "........" "........" "...r...." "........" "........" "B....K.r", -6},
    // A queen attacking a rook that a pawn defends sets 0 and wipes out the hit counted before.
    {"DefendedAttackWipesHit", ".......k" "........" ".....p.." "....r..." "........" "......Q." "........" "r.K.....", 0},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Evaluation, ThreatOrder, ::testing::ValuesIn(kThreatOrderCases),
                         [](const auto& param) { return param.param.name; });

TEST(Evaluation, AMoveIntoAttackScoresFromMinusTwenty) {
    // The person's rook of file 1 is scanned first; the computer's pawn of file 6 then adds its
    // step to row 1.
    const Board board = BoardFromDiagram(
        ".k......"
        "........"
        "........"
        "........"
        "........"
        "........"
        ".....p.."
        "R......K");
    const MoveScore score = ScoreOn(board, Move{2, 8, 1, 8});
    EXPECT_TRUE(score.leavesKingAttacked);
    EXPECT_EQ(score.threatScore, -19);
    EXPECT_FLOAT_EQ(score.moveScore, -19.0f + 1.0f + 0.125f);
}

TEST(Evaluation, APawnReachingRowOneEarnsThreeAndItsStep) {
    const Board board = BoardFromDiagram(
        "........"
        "...k...."
        "........"
        "........"
        "........"
        ".......K"
        ".p......"
        "........");
    const MoveScore score = ScoreOn(board, Move{2, 2, 2, 1});
    EXPECT_EQ(score.threatScore, 3);
    EXPECT_FLOAT_EQ(score.moveScore, 3.0f + 1.0f + 1.0f / 7.0f);
}

}  // namespace
}  // namespace darv
