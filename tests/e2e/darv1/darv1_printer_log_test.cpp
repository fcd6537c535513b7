// The printer log of a short scripted game, compared byte for byte.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "darv1_session.h"

namespace darv {
namespace {

std::string ReadFixture(const char* name) {
    std::ifstream in(std::string(DARV_FIXTURES_DIR) + "/game/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

using Darv1PrinterLogTest = Darv1Test;

// Seven entries: the fixed reply, a form feed after the fifth entry and the mate.
TEST_F(Darv1PrinterLogTest, ScholarsMateIsLoggedAsItWasPlayed) {
    StartGame('1', 'y');
    ASSERT_EQ(Press("F5"), WaitResult::Waiting);
    Play("e2e4 d1h5 f1c4 h5f7");
    ASSERT_EQ(Text(12, 11, 9), "   MATE  ");
    const std::string expected = ReadFixture("scholars_mate.prn");
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(session_.PrinterBytes(), expected);
}

}  // namespace
}  // namespace darv
