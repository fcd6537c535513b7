/*
 * Writes pictures to a temporary folder and reads them back to check that size and colours survive
 * and that failures come back as a false or empty result. The fixture gives each test an empty
 * folder named after it and deletes that folder afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/adapter/adapter.h"
#include "platform/adapter/png.h"

namespace darv {
namespace {

namespace fs = std::filesystem;

class PngTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("darv_png_" +
                  std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted run may have left, since TearDown would not have run then; a
        // folder that does not exist is no error here.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    fs::path folder;
};

TEST_F(PngTest, AScreenshotReadsBackPixelForPixel) {
    Adapter adapter;
    adapter.SetGraphicsMode();
    adapter.Circle(160, 100, 40, 2);
    adapter.Fill(160, 100, 1, 2);
    adapter.PrintAt(1, 1, "PNG");
    const std::string path = (folder / "shot.png").string();
    ASSERT_TRUE(WriteScreenshot(path, adapter));
    const auto frame = ReadPng(path);
    ASSERT_TRUE(frame.has_value());
    const Frame expected = adapter.Render();
    EXPECT_EQ(frame->width, expected.width);
    EXPECT_EQ(frame->height, expected.height);
    EXPECT_EQ(frame->rgb, expected.rgb);
    // No temporary file may remain beside the picture after a successful write.
    EXPECT_FALSE(fs::exists(path + ".tmp"));
}

TEST_F(PngTest, ReplacesAnExistingPicture) {
    const std::string path = (folder / "shot.png").string();
    { std::ofstream(path) << "old"; }
    Frame frame{2, 1, {0x123456, 0xABCDEF}};
    ASSERT_TRUE(WritePng(path, frame));
    EXPECT_EQ(ReadPng(path)->rgb, frame.rgb);
}

TEST_F(PngTest, FailuresAreReportedNotThrown) {
    EXPECT_FALSE(WritePng((folder / "missing" / "shot.png").string(), Frame{1, 1, {0}}));
    // A 2 by 2 frame needs four pixels but this one has a single entry, so it must be refused
    // before a file appears under that name.
    EXPECT_FALSE(WritePng((folder / "bad.png").string(), Frame{2, 2, {0}}));
    EXPECT_FALSE(fs::exists(folder / "bad.png"));
    { std::ofstream(folder / "text.png") << "not a picture"; }
    EXPECT_FALSE(ReadPng((folder / "text.png").string()).has_value());
    EXPECT_FALSE(ReadPng((folder / "none.png").string()).has_value());
}

}  // namespace
}  // namespace darv
