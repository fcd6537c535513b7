// The computer's minimum thinking time, on the virtual clock: a search that
// ends sooner goes on "thinking" until the minimum has passed, with the
// thinking figure shown, the move clock running and the keys read as the
// search reads them.

#include <gtest/gtest.h>

#include <cctype>

#include "common/printed_log.h"
#include "darv1_session.h"

namespace darv {
namespace {

constexpr double kThinkSeconds = 2.5;

// A point of the thinking figure (its first stroke, in the message panel).
constexpr int kFigureX = 266;
constexpr int kFigureY = 90;

class Darv1ThinkingTest : public Darv1Test {
protected:
    explicit Darv1ThinkingTest(double thinkSeconds = kThinkSeconds)
        : Darv1Test(WithThinking(thinkSeconds)) {}

    static HeadlessOptions WithThinking(double thinkSeconds) {
        HeadlessOptions options = Options();
        options.minimumThinkingSeconds = thinkSeconds;
        return options;
    }

    bool FigureShown() const { return session_.PixelAt(kFigureX, kFigureY) != 0; }
    bool AwaitsMove() const { return Panel(8) == "ENTER    " && Panel(10) == "MOVE     "; }

    // The virtual seconds from typing the person's move to the next key wait.
    double SecondsToAnswer(std::string_view move) {
        const double typed = session_.Seconds();
        EXPECT_EQ(Type(move), WaitResult::Waiting) << move;
        return session_.Seconds() - typed;
    }
};

class Darv1NoThinkingTest : public Darv1ThinkingTest {
protected:
    Darv1NoThinkingTest() : Darv1ThinkingTest(0.0) {}
};

TEST_F(Darv1ThinkingTest, TheMoveWaitsForTheMinimumWithTheFigureAndTheClockShown) {
    StartGame('3', 'y');
    ASSERT_EQ(Press("F5"), WaitResult::Waiting);
    session_.Type("d2d4");
    session_.Run(kThinkSeconds - 0.05);
    // The search has long ended, but no move is made or logged yet.
    EXPECT_TRUE(FigureShown());
    EXPECT_EQ(LoggedMoves(), std::vector<std::string>{"p D2-D4"});
    // The computer's clock runs meanwhile.
    EXPECT_EQ(Clock(22), "00:02");
    ASSERT_EQ(session_.Wait(), WaitResult::Waiting);
    EXPECT_TRUE(AwaitsMove());
    EXPECT_FALSE(FigureShown());
    EXPECT_EQ(LoggedMoves().size(), 2u);
}

// Each computer move takes exactly the minimum longer than it takes without
// one: the search itself takes no virtual time.
TEST_F(Darv1ThinkingTest, EveryComputerMoveTakesTheMinimumLonger) {
    HeadlessSession plain(Options(), AllPrograms());
    ASSERT_TRUE(plain.Start("DARV1"));
    ASSERT_EQ(plain.Wait(), WaitResult::Waiting);
    for (HeadlessSession* session : {&session_, &plain}) {
        for (std::string_view key : {" ", "3", "y"}) {
            session->Type(key);
            ASSERT_EQ(session->Wait(), WaitResult::Waiting);
        }
        session->Key("F5");
        ASSERT_EQ(session->Wait(), WaitResult::Waiting);
    }
    for (std::string_view move : {"d2d4", "g1f3", "e2e3"}) {
        const double thinking = SecondsToAnswer(move);
        const double typed = plain.Seconds();
        plain.Type(move);
        ASSERT_EQ(plain.Wait(), WaitResult::Waiting);
        EXPECT_NEAR(thinking - (plain.Seconds() - typed), kThinkSeconds, 1e-6) << move;
    }
    // The same moves were made: the wait changes nothing but the time.
    EXPECT_EQ(LoggedMoves(), testing::LoggedMoves(plain.PrinterBytes()));
    EXPECT_EQ(LoggedMoves().size(), 6u);
}

TEST_F(Darv1ThinkingTest, EscapeWhileTheComputerThinksTakesThePersonsMoveBack) {
    StartGame('3', 'y');
    ASSERT_EQ(Press("F5"), WaitResult::Waiting);
    session_.Type("d2d4");
    session_.Run(1.0);
    ASSERT_EQ(Press("ESC"), WaitResult::Waiting);
    EXPECT_TRUE(AwaitsMove());
    // Only the person's move was logged: the computer made none.
    EXPECT_EQ(LoggedMoves(), std::vector<std::string>{"p D2-D4"});
    ASSERT_EQ(Type("e2e3"), WaitResult::Waiting);
    const std::vector<std::string> diagram = LastDiagram();
    ASSERT_EQ(diagram.size(), 8u);
    EXPECT_EQ(diagram[4], "--------");  // row 4: the pawn has gone back
    EXPECT_EQ(diagram[6], "pppp-ppp");  // row 2: the pawn of file 4 is back
}

TEST_F(Darv1ThinkingTest, F3WhileTheComputerPlaysItselfStopsAfterThatMove) {
    StartGame('3', 'y');
    ASSERT_EQ(Press("F5"), WaitResult::Waiting);
    // Self-play begins with the engine moving the person's side.
    const double started = session_.Seconds();
    session_.Key("F3");
    session_.Run(1.0);
    EXPECT_TRUE(FigureShown());
    // Escape is swallowed while the computer plays itself; F3 stops it once
    // the move in progress is made.
    session_.Key("ESC");
    session_.Key("F3");
    ASSERT_EQ(session_.Wait(), WaitResult::Waiting);
    EXPECT_GE(session_.Seconds() - started, kThinkSeconds);
    EXPECT_TRUE(AwaitsMove());
    const std::vector<std::string> moves = LoggedMoves();
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_TRUE(std::islower(static_cast<unsigned char>(moves[0][0]))) << moves[0];
}

// Without a minimum the computer answers as soon as its search ends: an
// Escape a moment after the move finds the computer's reply already made.
TEST_F(Darv1NoThinkingTest, TheComputerAnswersAtOnce) {
    StartGame('3', 'y');
    ASSERT_EQ(Press("F5"), WaitResult::Waiting);
    session_.Type("d2d4");
    session_.Run(1.0);
    // The figure has gone and the moved piece blinks with its tone.
    EXPECT_FALSE(FigureShown());
    EXPECT_TRUE(Heard(500));
    ASSERT_EQ(Press("ESC"), WaitResult::Waiting);
    EXPECT_TRUE(AwaitsMove());
    EXPECT_EQ(LoggedMoves().size(), 2u);
}

}  // namespace
}  // namespace darv
