/*
 * Compares PerftDivide with a table of known node counts and with small fixed cases. Table cases
 * go from FEN through ParseFenPosition to a count at the case's depth; the fixed tests pin the
 * order of the move lines, the promotion letters and depth zero.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <variant>

#include "tests/rules/perft_table.h"
#include "tools/darvuci/perft_divide.h"

namespace darv {
namespace {

class PerftTable : public ::testing::TestWithParam<PerftCase> {};

TEST_P(PerftTable, MatchesPublishedCount) {
    const PerftCase& c = GetParam();
    const auto position = ParseFenPosition(c.fen);
    ASSERT_TRUE(std::holds_alternative<UciPosition>(position));
    const PerftReport report = PerftDivide(std::get<UciPosition>(position), c.depth);
    EXPECT_EQ(report.total, c.nodes);

    // Lines and total agree only from depth 1 up: at depth 0 the total is 1 with no lines, so such
    // a table case would fail here.
    std::uint64_t sum = 0;
    for (const PerftLine& line : report.lines) sum += line.nodes;
    EXPECT_EQ(sum, report.total);
}

// The counts of a million and more run in the optimised perft test.
INSTANTIATE_TEST_SUITE_P(Published, PerftTable, ::testing::ValuesIn(ShallowPerftCases()),
                         [](const ::testing::TestParamInfo<PerftCase>& param) {
                             return std::string(param.param.name) + "Depth" +
                                    std::to_string(param.param.depth);
                         });

TEST(PerftDivide, ListsEachMoveWithItsSubtreeSorted) {
    const PerftReport report = PerftDivide(StartPosition(), 2);
    ASSERT_EQ(report.lines.size(), 20u);
    EXPECT_EQ(report.lines.front().move, "a2a3");
    // Black has 20 replies to each of White's 20 first moves: 20 * 20 = 400.
    EXPECT_EQ(report.lines.front().nodes, 20u);
    EXPECT_EQ(report.lines.back().move, "h2h4");
    EXPECT_EQ(report.total, 400u);
}

TEST(PerftDivide, PromotionsAreFourMovesWithTheirLetters) {
    const auto position = ParseFenPosition("8/P6k/8/8/8/8/8/K7 w - - 0 1");
    ASSERT_TRUE(std::holds_alternative<UciPosition>(position));
    const PerftReport report = PerftDivide(std::get<UciPosition>(position), 1);
    std::string moves;
    for (const PerftLine& line : report.lines) moves += line.move + ' ';
    // Sorting is by text, which puts the letters in the order b, n, q, r.
    EXPECT_EQ(moves, "a1a2 a1b1 a1b2 a7a8b a7a8n a7a8q a7a8r ");
}

TEST(PerftDivide, DepthZeroCountsThePositionItself) {
    const PerftReport report = PerftDivide(StartPosition(), 0);
    EXPECT_TRUE(report.lines.empty());
    EXPECT_EQ(report.total, 1u);
}

}  // namespace
}  // namespace darv
