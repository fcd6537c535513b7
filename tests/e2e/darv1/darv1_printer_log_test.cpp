// The printer log of a short scripted game, compared byte for byte.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "darv1_session.h"
#include "platform/host/file_descriptor.h"
#include "platform/host/file_size_limit.h"
#include "platform/host/scratch_directory.h"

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

std::string Drain(int fd) {
    std::string bytes;
    char buffer[4096];
    ssize_t got = 0;
    while ((got = ::read(fd, buffer, sizeof buffer)) > 0) bytes.append(buffer, std::size_t(got));
    return bytes;
}

// The log on a named pipe (mkfifo F, then the printer on F): without a
// reader the printer dialogue comes after the printer's time-out, instead of
// the game waiting for one for good.
TEST(Darv1PrinterPipe, WithoutAReaderTheDialogueComesAndARetryReachesTheReader) {
    const testing::ScratchDirectory dir;
    const std::filesystem::path fifo = dir.path() / "F";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    HeadlessSession session({.tickLowByte = 7, .printerFile = fifo}, AllPrograms());
    ASSERT_TRUE(session.Start("DARV1"));
    ASSERT_EQ(session.Wait(), WaitResult::Waiting);
    for (const char* keys : {" ", "1", "y"}) {
        session.Type(keys);
        ASSERT_EQ(session.Wait(), WaitResult::Waiting);
    }
    session.Key("F5");
    ASSERT_EQ(session.Wait(), WaitResult::Waiting);

    session.Type("e2e4");
    ASSERT_EQ(session.Wait(), WaitResult::Waiting);
    EXPECT_EQ(session.Text(8, 33, 5), "CHECK");
    EXPECT_EQ(session.Text(15, 32, 8), "OR,<ESC>");
    EXPECT_EQ(session.PrinterBytes(), "");

    // A reader comes, the person retries: the entry arrives once, and the
    // computer's reply after it.
    const FileDescriptor reader{::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    ASSERT_TRUE(reader.IsOpen());
    session.Type("r");
    ASSERT_EQ(session.Wait(), WaitResult::Waiting);
    const std::string received = Drain(reader.get());
    EXPECT_EQ(received, session.PrinterBytes());
    EXPECT_EQ(received.find("\r\n  `p' FROM  E 2  TO  E 4 "), 0u) << received;
    EXPECT_EQ(received.find("`p' FROM", 5), std::string::npos) << "the entry once";
    EXPECT_NE(received.find("`N' FROM  B 8  TO  C 6 "), std::string::npos) << received;
}

// The log on a disk that fills up during the computer's entry: the dialogue
// comes, the file keeps the person's entry only, and after room is made the
// retry adds the computer's entry once.
TEST(Darv1PrinterFile, AFullDiskKeepsWholeEntriesAndTheRetryAddsTheEntryOnce) {
    const testing::ScratchDirectory dir;
    const std::filesystem::path log = dir.path() / "DARVOLT.LOG";
    HeadlessSession session({.tickLowByte = 7, .printerFile = log}, AllPrograms());
    ASSERT_TRUE(session.Start("DARV1"));
    ASSERT_EQ(session.Wait(), WaitResult::Waiting);
    for (const char* keys : {" ", "1", "y"}) {
        session.Type(keys);
        ASSERT_EQ(session.Wait(), WaitResult::Waiting);
    }
    session.Key("F5");
    ASSERT_EQ(session.Wait(), WaitResult::Waiting);
    {
        const testing::FileSizeLimit roomForOneEntry{400};
        session.Type("e2e4");
        ASSERT_EQ(session.Wait(), WaitResult::Waiting);
        EXPECT_EQ(session.Text(8, 33, 5), "CHECK");
        EXPECT_EQ(dir.ReadFile("DARVOLT.LOG"), session.PrinterBytes()) << "no torn entry";
        EXPECT_EQ(session.PrinterBytes().find("`p' FROM  E 2  TO  E 4 "), 4u);
        EXPECT_EQ(session.PrinterBytes().find("FROM", 20), std::string::npos);
    }
    session.Type("r");
    ASSERT_EQ(session.Wait(), WaitResult::Waiting);
    const std::string logged = dir.ReadFile("DARVOLT.LOG");
    EXPECT_EQ(logged, session.PrinterBytes());
    EXPECT_EQ(logged.find("`N' FROM  B 8  TO  C 6 "), logged.rfind('`')) << logged;
    EXPECT_EQ(logged.find("`N' FROM"), logged.rfind("`N' FROM")) << "the reply's entry once";
}

}  // namespace
}  // namespace darv
