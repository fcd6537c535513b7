/*
 * Checks the stop score and the random draws of each level with a fixed source, then the seeded
 * generator itself.
 */
#include "opponent/levels.h"

#include <gtest/gtest.h>

#include <set>

#include "opponent/test_support.h"

namespace darv {
namespace {

TEST(Levels, StopScoreTable) {
    struct Row {
        int level;
        float stopScore;
        int draws;
    };
    for (const Row& row :
         {Row{1, 1.25f, 1}, Row{2, 2.0f, 1}, Row{3, 999.0f, 0}, Row{4, 999.0f, 0}}) {
        // A fresh source for each row keeps the draw count to one SetLevel call; levels 3 and 4
        // must draw nothing.
        testing::FixedRandom half(0.5f);
        OpponentSettings state;
        SetLevel(state, row.level, half);
        EXPECT_EQ(state.level, row.level);
        EXPECT_FLOAT_EQ(state.stopScore, row.stopScore);
        EXPECT_EQ(half.draws, row.draws);
    }
}

TEST(Random, EachSeedIsOneRepeatableSequenceInTheUnitInterval) {
    std::set<float> firsts;
    for (int seed = 0; seed < 256; ++seed) {
        SeededRandom a = SeedRandom(static_cast<std::uint8_t>(seed));
        SeededRandom b = SeedRandom(static_cast<std::uint8_t>(seed));
        firsts.insert(a.NextUniform());
        // Drops b's first value, since a has already given one to the set; otherwise the two would
        // be compared one step apart.
        b.NextUniform();
        for (int i = 0; i < 1000; ++i) {
            const float value = a.NextUniform();
            ASSERT_EQ(value, b.NextUniform());
            ASSERT_GE(value, 0.0f);
            ASSERT_LT(value, 1.0f);
        }
    }
    EXPECT_GT(firsts.size(), 250u) << "the seeds give different sequences";
}

}  // namespace
}  // namespace darv
