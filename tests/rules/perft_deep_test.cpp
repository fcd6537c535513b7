// The deepest counts of the perft table, on the rules compiled with optimisation and without
// the sanitizers; the shallower counts, with their per-move split, run instrumented in the perft
// table test.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "rules/fen.h"
#include "rules/perft.h"
#include "tests/rules/perft_table.h"

namespace darv {
namespace {

class DeepPerft : public ::testing::TestWithParam<PerftCase> {};

TEST_P(DeepPerft, MatchesPublishedCount) {
    const PerftCase& c = GetParam();
    const std::optional<FenPosition> position = BoardFromFen(c.fen);
    ASSERT_TRUE(position.has_value());
    const std::uint64_t total = Perft(position->board, position->mover, position->other, c.depth);
    EXPECT_EQ(total, c.nodes);
}

INSTANTIATE_TEST_SUITE_P(Published, DeepPerft, ::testing::ValuesIn(DeepPerftCases()),
                         [](const ::testing::TestParamInfo<PerftCase>& param) {
                             return std::string(param.param.name) + "Depth" +
                                    std::to_string(param.param.depth);
                         });

}  // namespace
}  // namespace darv
