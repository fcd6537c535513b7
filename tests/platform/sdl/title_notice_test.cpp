/*
 * Feeds a title notice hand-picked times in seconds, checking that it expires and reports this
 * once.
 */
#include "platform/sdl/title_notice.h"

#include <gtest/gtest.h>

namespace darv {
namespace {

TEST(TitleNotice, ShownForAFewSecondsThenTheTitleIsWrittenOnceMore) {
    TitleNotice notice;
    EXPECT_FALSE(notice.Current(0.0));
    EXPECT_FALSE(notice.TakeExpiry(100.0));

    notice.Show("screenshot /tmp/a.png", 10.0);
    EXPECT_EQ(notice.Current(10.0), "screenshot /tmp/a.png");
    EXPECT_EQ(notice.Current(10.0 + TitleNotice::kShownSeconds - 0.01), "screenshot /tmp/a.png");
    EXPECT_FALSE(notice.TakeExpiry(12.0));

    const double after = 10.0 + TitleNotice::kShownSeconds;
    EXPECT_FALSE(notice.Current(after));
    EXPECT_TRUE(notice.TakeExpiry(after));
    EXPECT_FALSE(notice.TakeExpiry(after + 1.0));

    // A second screenshot while the first notice shows starts the time again.
    notice.Show("one", 20.0);
    // Expiry after 26.0 but by 27.0 means over 3 and at most 4 seconds. Counted from 20.0, the
    // notice would be gone by 24.0.
    notice.Show("two", 23.0);
    EXPECT_EQ(notice.Current(25.0), "two");
    EXPECT_FALSE(notice.TakeExpiry(26.0));
    EXPECT_TRUE(notice.TakeExpiry(27.0));
}

}  // namespace
}  // namespace darv
