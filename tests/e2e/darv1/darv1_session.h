#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

#include "apps/all_programs.h"
#include "platform/headless/session.h"

namespace darv {

// DARV1 on the headless machine with the random numbers seeded from tick 7,
// so that the computer's replies to a scripted game are always the same.
class Darv1Test : public ::testing::Test {
protected:
    static constexpr std::uint8_t kSeed = 7;

    Darv1Test() : Darv1Test(Options()) {}
    explicit Darv1Test(HeadlessOptions options) : session_(std::move(options), AllPrograms()) {}

    static HeadlessOptions Options() {
        HeadlessOptions options;
        options.tickLowByte = kSeed;
        return options;
    }

    void SetUp() override {
        ASSERT_TRUE(session_.Start("DARV1"));
        ASSERT_EQ(session_.Wait(), WaitResult::Waiting);
    }

    // Types the keys (each character one key) and runs until the program waits.
    WaitResult Type(std::string_view keys) {
        session_.Type(keys);
        return session_.Wait();
    }
    // A named key ("ESC", "F3", "CTRL+R") and a run until the program waits.
    WaitResult Press(std::string_view name) {
        EXPECT_TRUE(session_.Key(name)) << name;
        return session_.Wait();
    }

    // Space at the title, the level, and Y or N for the colour.
    void StartGame(char level, char white) {
        ASSERT_EQ(Type(" "), WaitResult::Waiting);
        ASSERT_EQ(Type(std::string(1, level)), WaitResult::Waiting);
        ASSERT_EQ(Type(std::string(1, white)), WaitResult::Waiting);
    }

    // Plays the moves one after the other ("e2e4 d1h5"), each answered by the computer.
    void Play(std::string_view moves) {
        while (!moves.empty()) {
            const std::size_t end = moves.find(' ');
            ASSERT_EQ(Type(moves.substr(0, end)), WaitResult::Waiting) << moves;
            moves = end == std::string_view::npos ? "" : moves.substr(end + 1);
        }
    }

    std::string Text(int row, int column, int count) const {
        return session_.Text(row, column, count);
    }
    std::string Row(int row) const { return session_.Text(row, 1, 40); }
    // The nine columns of the message panel.
    std::string Panel(int row) const { return session_.Text(row, 32, 9); }
    std::string Clock(int row) const { return session_.Text(row, 34, 5); }

    // The move lines of the printer log, as "p E2-E4".
    std::vector<std::string> LoggedMoves() const;
    // The last diagram of the printer log, row 8 first, each as 8 letters.
    std::vector<std::string> LastDiagram() const;

    bool Heard(double frequencyHz) const;

    HeadlessSession session_;
};

}  // namespace darv
