// En passant and promotion on the way through the whole program: what the
// person is asked, what the board and the screen show, and in which order the
// move is shown, recorded and turned into a queen.

#include <gtest/gtest.h>

#include "position_session.h"

namespace darv {
namespace {

// The person's bishop on D3 checks the computer's king on H7 through F5; the
// rook on A8, the knight on E6 and the pawn on G5 guard every other square, so
// the computer's one legal move is the two-square step F7-F5. The person's
// pawn on G5 stands beside it.
constexpr BoardPicture kTwoSquareStepForced = {
    "R . . . . . . .",  //
    ". . . . . p . k",  //
    ". . . . N . . .",  //
    ". . . . . . P .",  //
    ". . . . . . . .",  //
    ". . . B . . . .",  //
    ". . . . . . . .",  //
    ". K . . . . . .",  //
};

using EnPassantTest = Darv1PositionTest;

TEST_F(EnPassantTest, CaptureRightAfterTheTwoSquareStepTakesThePawnOffBoardAndScreen) {
    ASSERT_EQ(StartAt({.picture = kTwoSquareStepForced, .first = Darv1State::ComputerTurn}),
              WaitResult::Waiting);
    ASSERT_TRUE(Shows(5, 6, 'p')) << "the computer has stepped F7-F5";
    ASSERT_EQ(Press("F5"), WaitResult::Waiting);
    ASSERT_EQ(Type("g5f6"), WaitResult::Waiting);
    EXPECT_TRUE(Shows(6, 6, 'P'));
    EXPECT_TRUE(Shows(5, 7, '.'));
    EXPECT_TRUE(Shows(5, 6, '.'));
    const std::vector<std::string> moves = LoggedMoves();
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[0], "p G5-F6");
    // The diagram of the computer's reply shows the pawn gone from row 5.
    const std::vector<std::string> diagram = LastDiagram();
    ASSERT_EQ(diagram.size(), 8u);
    EXPECT_EQ(diagram[3], "--------");
}

TEST_F(EnPassantTest, CaptureOneMoveLaterIsRefused) {
    ASSERT_EQ(StartAt({.picture = kTwoSquareStepForced, .first = Darv1State::ComputerTurn}),
              WaitResult::Waiting);
    ASSERT_TRUE(Shows(5, 6, 'p'));
    // The king steps aside; the computer's one reply is its king to G6.
    ASSERT_EQ(Type("b1a1"), WaitResult::Waiting);
    ASSERT_TRUE(Shows(6, 7, 'k'));
    ASSERT_EQ(Type("g5f6"), WaitResult::Waiting);
    EXPECT_EQ(Panel(8), "ILLEGAL  ");
    EXPECT_EQ(Panel(11), "HIT ANY  ");
    EXPECT_TRUE(Shows(5, 6, 'p'));
    EXPECT_TRUE(Shows(5, 7, 'P'));
    EXPECT_TRUE(Shows(6, 6, '.'));
}

// The person's pawn on B7 promotes on B8; the computer's king is far away.
constexpr BoardPicture kPersonPromotes = {
    ". . . . . . . .",  //
    ". P . . . . . p",  //
    ". . . . . . . k",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . K . . .",  //
};

struct PromotionChoice {
    std::string_view key;
    char piece;
    friend void PrintTo(const PromotionChoice& choice, std::ostream* out) { *out << choice.key; }
};

class PromotionPromptTest : public Darv1PositionTest,
                            public ::testing::WithParamInterface<PromotionChoice> {};

TEST_P(PromotionPromptTest, AsksWithItsToneAndPlacesOnlyTheChosenPiece) {
    ASSERT_EQ(StartAt({.picture = kPersonPromotes}), WaitResult::Waiting);
    ASSERT_EQ(Press("F5"), WaitResult::Waiting);
    ForgetSounds();
    ASSERT_EQ(Type("b7b8"), WaitResult::Waiting);
    EXPECT_EQ(Text(8, 32, 7), "PROMOTE");
    EXPECT_EQ(Text(10, 33, 4), "PAWN");
    EXPECT_EQ(Text(12, 33, 5), "ENTER");
    EXPECT_EQ(Text(14, 33, 5), "N,B,R");
    EXPECT_EQ(Text(16, 33, 4), "OR Q");
    EXPECT_TRUE(HeardSinceLastLook(450, 3));
    // The pawn has been moved, recorded as a pawn, and waits for its choice.
    EXPECT_TRUE(Shows(8, 2, 'P'));
    EXPECT_TRUE(Shows(7, 2, '.'));
    EXPECT_EQ(LoggedMoves(), std::vector<std::string>{"p B7-B8"});

    ASSERT_EQ(Type("xk1\r "), WaitResult::Waiting);
    EXPECT_EQ(Text(8, 32, 7), "PROMOTE") << "only Q, R, B and N choose";
    EXPECT_TRUE(Shows(8, 2, 'P'));

    ASSERT_EQ(Type(GetParam().key), WaitResult::Waiting);
    EXPECT_TRUE(Shows(8, 2, GetParam().piece));
    EXPECT_EQ(Panel(8), "ENTER    ") << "the computer has replied; the person's entry waits";
    const std::vector<std::string> diagram = LastDiagram();
    ASSERT_EQ(diagram.size(), 8u);
    // The log writes the person's White pieces in lower case.
    EXPECT_EQ(diagram[0][1], std::tolower(GetParam().piece));
}

INSTANTIATE_TEST_SUITE_P(Darv1Positions, PromotionPromptTest,
                         ::testing::Values(PromotionChoice{"q", 'Q'}, PromotionChoice{"R", 'R'},
                                           PromotionChoice{"b", 'B'}, PromotionChoice{"n", 'N'}));

// The computer's one legal move is B2-B1: its king on H8 is shut in by the
// person's rook on G1 and knight on F6. The new queen checks the person's king
// along row 1.
constexpr BoardPicture kComputerPromotes = {
    ". . . . . . . k",  //
    ". . . . . . . .",  //
    ". . . . . N . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". p . . . . . .",  //
    ". . . . K . R .",  //
};

class ComputerPromotionTest : public Darv1PositionTest {
protected:
    // B2-B1 has been shown, recorded as a pawn's move, and the pawn then
    // queened with check; the person's entry waits. row1 is the recorded row 1.
    void ExpectQueenedAfterTheRecord(std::string_view row1) {
        ASSERT_FALSE(LoggedMoves().empty());
        EXPECT_EQ(LoggedMoves().back(), "P B2-B1");
        const std::vector<std::string> diagram = LastDiagram();
        ASSERT_EQ(diagram.size(), 8u);
        EXPECT_EQ(diagram[7], row1) << "recorded while still a pawn";
        EXPECT_TRUE(Shows(1, 2, 'q'));
        EXPECT_TRUE(Shows(2, 2, '.'));
        EXPECT_EQ(Text(1, 33, 5), "CHECK");
        EXPECT_EQ(Panel(8), "ENTER    ");
    }
};

TEST_F(ComputerPromotionTest, PawnIsShownAndRecordedThenBecomesAQueenThatGivesCheck) {
    ASSERT_EQ(StartAt({.picture = kComputerPromotes}), WaitResult::Waiting);
    ASSERT_EQ(Press("F5"), WaitResult::Waiting);
    ForgetSounds();
    // The rook keeps the G-file.
    ASSERT_EQ(Type("g1g2"), WaitResult::Waiting);
    EXPECT_TRUE(HeardSinceLastLook(500, 2)) << "the computer's move is shown";
    EXPECT_EQ(LoggedMoves().front(), "r G1-G2");
    ExpectQueenedAfterTheRecord("-P--k---");
    // The queen is a queen for the rules too: a move that ignores its check is refused.
    ASSERT_EQ(Type("g2g3"), WaitResult::Waiting);
    EXPECT_EQ(Text(14, 32, 6), "K -> C");
}

TEST_F(ComputerPromotionTest, InSelfPlayTheComputersPawnIsQueenedTheSameWay) {
    // The printer is switched on and self-play off during the search, so
    // that the person gets the move after it.
    ASSERT_EQ(
        StartAt({.picture = kComputerPromotes, .selfPlay = true, .first = Darv1State::ComputerTurn},
                "F5 F3"),
        WaitResult::Waiting);
    EXPECT_EQ(LoggedMoves().size(), 1u);
    ExpectQueenedAfterTheRecord("-P--k-r-");
}

// The person's side has one legal move, G7-G8: its king on A1 is shut in by
// the computer's pawn on A3 and knight on D2. The new queen checks the
// computer's king along row 8.
constexpr BoardPicture kPersonsSidePromotes = {
    ". . . . k . . .",  //
    ". . . . . . P .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    "p . . . . . . .",  //
    "P . . n . . . .",  //
    "K . . . . . . .",  //
};

using SelfPlayPromotionTest = Darv1PositionTest;

TEST_F(SelfPlayPromotionTest, PersonsPawnBecomesAQueenOfThePersonsSide) {
    // As above, with the engine moving the person's side first.
    ASSERT_EQ(StartAt({.picture = kPersonsSidePromotes,
                       .selfPlay = true,
                       .first = Darv1State::AfterComputerMove},
                      "F5 F3"),
              WaitResult::Waiting);
    EXPECT_EQ(LoggedMoves(), std::vector<std::string>{"p G7-G8"});
    const std::vector<std::string> diagram = LastDiagram();
    ASSERT_EQ(diagram.size(), 8u);
    EXPECT_EQ(diagram[0], "----K-p-") << "recorded while still a pawn";
    EXPECT_TRUE(Shows(8, 7, 'Q'));
    EXPECT_TRUE(Shows(7, 7, '.'));
    EXPECT_EQ(Text(1, 33, 5), "CHECK");
    // The person moves his own side again, and the new queen is his.
    EXPECT_EQ(Panel(8), "ENTER    ");
    EXPECT_EQ(LegendRow(), "1-SND 2-KEY 3-SLF 4-MOD 5-PRT ");
    ASSERT_EQ(Type("g8g5"), WaitResult::Waiting);
    EXPECT_TRUE(Shows(5, 7, 'Q'));
    EXPECT_EQ(LoggedMoves()[1], "q G8-G5");
}

// The fixed reply to the king's pawn, pending as after the answer Y (in a game
// where self-play began at the first move and has since been switched off),
// when B8-C6 is no move the computer can make: the computer searches instead.
struct FixedReplyCase {
    const char* name;
    BoardPicture picture;
    const char* personsMove;
    friend void PrintTo(const FixedReplyCase& test, std::ostream* out) { *out << test.name; }
};

class ImpossibleFixedReplyTest : public Darv1PositionTest,
                                 public ::testing::WithParamInterface<FixedReplyCase> {};

TEST_P(ImpossibleFixedReplyTest, LeavesTheComputersTurnToTheSearch) {
    ASSERT_EQ(StartAt({.picture = GetParam().picture, .openingReplyPending = true}, "F5"),
              WaitResult::Waiting);
    ASSERT_EQ(Type(GetParam().personsMove), WaitResult::Waiting);
    const std::vector<std::string> moves = LoggedMoves();
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_NE(moves[1].substr(2), "B8-C6");
    EXPECT_EQ(Panel(10), "MOVE     ");
}

INSTANTIATE_TEST_SUITE_P(Darv1Positions, ImpossibleFixedReplyTest,
                         ::testing::Values(FixedReplyCase{"KnightGoneAndC6Taken",
                                                          {
                                                              "r . b q k b n r",  //
                                                              "p p . p p p p p",  //
                                                              "n . p . . . . .",  //
                                                              ". . . . . . . .",  //
                                                              ". . . . P . . .",  //
                                                              ". . . . . . . .",  //
                                                              "P P P P . P P P",  //
                                                              "R N B Q K B N R",  //
                                                          },
                                                          "h2h3"},
                                           FixedReplyCase{"KnightShieldsItsKing",
                                                          {
                                                              "k n . . . . . R",  //
                                                              "p p . . . . . .",  //
                                                              ". . . . . . . .",  //
                                                              ". . . . . . . .",  //
                                                              ". . . . P . . .",  //
                                                              ". . . . . . . .",  //
                                                              ". . . . . . . .",  //
                                                              ". . . . K . . .",  //
                                                          },
                                                          "e1d2"}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace darv
