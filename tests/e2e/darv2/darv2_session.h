#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "apps/all_programs.h"
#include "common/printed_log.h"
#include "platform/headless/session.h"

namespace darv {

// A board drawn as eight rows, row 8 first: K Q R B N P White's pieces,
// k q r b n p Black's, '.' an empty square; blanks are for the eye.
using Picture = std::array<std::string_view, 8>;

// DARV2 on the headless machine, at its opening screen.
class Darv2Test : public ::testing::Test {
protected:
    Darv2Test() : Darv2Test(HeadlessOptions{}) {}
    explicit Darv2Test(HeadlessOptions options) : session_(std::move(options), AllPrograms()) {}

    void SetUp() override {
        ASSERT_TRUE(session_.Start("DARV2"));
        ASSERT_EQ(session_.Wait(), WaitResult::Waiting);
    }

    WaitResult Type(std::string_view keys) {
        session_.Type(keys);
        return session_.Wait();
    }
    WaitResult Press(std::string_view name) {
        EXPECT_TRUE(session_.Key(name)) << name;
        return session_.Wait();
    }
    // Space at the opening screen: a new game, White to move.
    void StartGame() { ASSERT_EQ(Type(" "), WaitResult::Waiting); }
    // The moves one after the other ("e2e4 e7e5"), White first or as it is.
    void Play(std::string_view moves) {
        while (!moves.empty()) {
            const std::size_t end = moves.find(' ');
            ASSERT_EQ(Type(moves.substr(0, end)), WaitResult::Waiting) << moves;
            moves = end == std::string_view::npos ? "" : moves.substr(end + 1);
        }
    }
    // A new game whose position is set up in the board editor (CLR, then
    // every piece), left with White (F10, R>W) or Black (F4, R>B) to move.
    void StartAt(const Picture& picture, bool blackToMove = false);

    std::string Text(int row, int column, int count) const {
        return session_.Text(row, column, count);
    }
    std::string Panel(int row) const { return Text(row, 32, 9); }
    std::string EndMessage() const { return Text(12, 11, 9); }
    std::vector<std::string> LoggedMoves() const {
        return testing::LoggedMoves(session_.PrinterBytes());
    }
    std::vector<std::string> LastDiagram() const {
        return testing::LastDiagram(session_.PrinterBytes());
    }

    HeadlessSession session_;
};

}  // namespace darv
