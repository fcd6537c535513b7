/*
 * Drives HeadlessSession from outside and checks what a program leaves on its screen, disk,
 * printer, speaker and virtual clock. A test starts a program, either from TinyRegistry or a
 * lambda given by name, and the program gets to run when the test calls Wait or Run. Between those
 * calls it stands still, so the test can queue keys, change device states and read results without
 * a race. The lambdas write into locals of the test through references, so those locals are
 * declared before the session and outlive it.
 */
#include "platform/headless/session.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "script/script_runner.h"
#include "tiny_programs.h"

namespace darv {
namespace {

using testing::TinyRegistry;
using testing::WaitKey;

// Opened in binary so that "\r\n" is compared byte for byte. A file that cannot be opened gives an
// empty string, not an error.
std::string FileContents(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream contents;
    contents << file.rdbuf();
    return contents.str();
}

// Runs TINY up to its first key wait.
class TinySession : public ::testing::Test {
protected:
    // Starting happens in the constructor, so a derived fixture can influence the run only through
    // the options it passes here.
    explicit TinySession(HeadlessOptions options = {})
        : session(std::move(options), TinyRegistry()) {
        // The registry holds the name as TINY, so this also checks that case does not matter.
        // EXPECT is used because the ASSERT macros return from the function, which a constructor
        // does not allow.
        EXPECT_TRUE(session.Start("tiny"));
        EXPECT_EQ(session.Wait(), WaitResult::Waiting);
    }
    HeadlessSession session;
};

TEST_F(TinySession, WaitsForAKeyAndShowsWhatItGot) {
    EXPECT_EQ(session.Text(1, 1, 5), "HELLO");
    // Still blank: the text for row 2 is built from WaitKey's result, so nothing is printed there
    // until a key comes.
    EXPECT_EQ(session.Text(2, 1, 3), "   ");

    // One key carries TINY through the pause, the tone and the disk write up to its second key
    // wait, so all of these are done when Wait returns.
    session.Type("e");
    EXPECT_EQ(session.Wait(), WaitResult::Waiting);
    EXPECT_EQ(session.Text(2, 1, 5), "GOT e");
    EXPECT_EQ(session.Text(3, 1, 5), "WROTE");
    EXPECT_EQ(FileContents(session.DiskDir() / "NOTE.TXT"), "written\r\n");
    EXPECT_EQ(session.Screen().size(), 25u);
    // Rows are padded to the full width of the 40-column mode: 5 letters and 35 spaces.
    EXPECT_EQ(session.Screen()[0], "HELLO" + std::string(35, ' '));
}

TEST_F(TinySession, NamedKeysArriveInTheKeyboardsForm) {
    EXPECT_TRUE(session.Key("f10"));
    // A refused name must queue nothing; only the F10 before it reaches the program.
    EXPECT_FALSE(session.Key("F11"));
    session.Wait();
    // F10 arrives as two bytes, 0 and 68, which TINY shows as "<0,68>".
    EXPECT_EQ(session.Text(2, 1, 10), "GOT <0,68>");
}

TEST_F(TinySession, ClockMovesOnlyByThePauseAndTheToneItSounds) {
    // Reaching the first key wait costs no virtual time, so the sums below start from zero.
    EXPECT_EQ(session.Seconds(), 0.0);
    session.Type("x");
    session.Wait();
    // Pause(4000) is a tenth of a second; the tone lasts 2 ticks of 1/18.2 s.
    EXPECT_NEAR(session.Seconds(), 0.1 + 2 / 18.2, 1e-6);
    ASSERT_EQ(session.Sounds().size(), 1u);
    EXPECT_EQ(session.Sounds()[0].frequencyHz, 500);
    // Much tighter than the check on the clock: rounding 2 / 18.2 to 109,890 whole microseconds
    // would be off by about 1e-7 and fail here, so the recorded length must stay unrounded.
    EXPECT_NEAR(session.Sounds()[0].seconds, 2 / 18.2, 1e-12);
    // Waiting again with nothing typed lets no time pass.
    const double before = session.Seconds();
    EXPECT_EQ(session.Wait(), WaitResult::Waiting);
    EXPECT_EQ(session.Seconds(), before);
}

TEST_F(TinySession, StartedProgramGoesOnWithTheSameHandoffBlockAndScreen) {
    // The keys answer TINY's three waits in turn. After the c it starts NEXT, which runs on within
    // the same Wait until its own key wait.
    session.Type("abc");
    EXPECT_EQ(session.Wait(), WaitResult::Waiting);
    // TINY asks for "next", but the session reports the name in the registry's capitals.
    EXPECT_EQ(session.CurrentProgram(), "NEXT");
    // The launcher's defaults 1,45 and the joystick byte TINY wrote.
    EXPECT_EQ(session.Text(6, 1, 11), "NEXT 1,45,1");
    // NEXT sets no text mode, so what TINY printed must still be there.
    EXPECT_EQ(session.Text(1, 1, 5), "HELLO");
    session.Type("z");
    EXPECT_EQ(session.Wait(), WaitResult::Ended);
    // The 7 is what NextProgram returns; TinyProgram's own return value would be 3.
    EXPECT_EQ(session.ExitStatus(), 7);
    // Waiting on an ended session is allowed and gives the same answer again.
    EXPECT_EQ(session.Wait(), WaitResult::Ended);
}

TEST_F(TinySession, PrinterBytesAreKeptAndFailuresReported) {
    session.Type("ab");
    // Set after the keys are queued but before Wait lets the program go on, so the status is in
    // force when the b brings TINY to its printer write.
    session.SetPrinterStatus(PrinterStatus::TimeOut);
    session.Wait();
    EXPECT_EQ(session.Text(4, 1, 8), "TIME-OUT");
    // A write that fails must not leave its bytes among those printed.
    EXPECT_EQ(session.PrinterBytes(), "");
}

class MissingNextSession : public TinySession {
protected:
    // The base constructor already runs the program, so the missing name has to be in the options
    // by then. "Next" differs in case from both the registry's name and the one TINY asks for, and
    // must match all the same.
    MissingNextSession() : TinySession(HeadlessOptions{.missingPrograms = {"Next"}}) {}
};

TEST_F(MissingNextSession, StartOfAMissingProgramReturnsNotFound) {
    session.Type("abc");
    EXPECT_EQ(session.Wait(), WaitResult::Waiting);
    // The failed start returns to TINY, which prints its message and waits for a fourth key. The q
    // lets it end with its own status, 3.
    EXPECT_EQ(session.CurrentProgram(), "TINY");
    EXPECT_EQ(session.Text(5, 1, 9), "NOT FOUND");
    session.Type("q");
    EXPECT_EQ(session.Wait(), WaitResult::Ended);
    EXPECT_EQ(session.ExitStatus(), 3);
}

TEST(HeadlessSessionFiles, PrinterFileAndDiskFolderHoldWhatTheProgramSent) {
    // The name is fixed, so leftovers of a run that broke off are removed first. That also means
    // the session has to create both the disk folder and the place for the printer file.
    const auto folder = std::filesystem::temp_directory_path() / "darv_headless_files_test";
    std::filesystem::remove_all(folder);
    {
        HeadlessSession session(
            HeadlessOptions{.diskDir = folder / "disk", .printerFile = folder / "printer.out"},
            TinyRegistry());
        session.Start("TINY");
        session.Type("ab");
        session.Wait();
        EXPECT_EQ(session.Text(4, 1, 7), "PRINTED");
        EXPECT_EQ(session.PrinterBytes(), "LINE\r\n");
    }
    // Read only after the inner scope has closed the session, so that nothing is still held back
    // in it. A disk folder chosen by the caller outlives the session, unlike the temporary one in
    // the next test.
    EXPECT_EQ(FileContents(folder / "printer.out"), "LINE\r\n");
    EXPECT_EQ(FileContents(folder / "disk" / "NOTE.TXT"), "written\r\n");
    std::filesystem::remove_all(folder);
}

TEST(HeadlessSessionFiles, TemporaryDiskGoesWithTheSession) {
    std::filesystem::path folder;
    {
        HeadlessSession session({}, TinyRegistry());
        // Copied out, because the path is needed after the session is gone.
        folder = session.DiskDir();
        EXPECT_TRUE(std::filesystem::is_directory(folder));
    }
    EXPECT_FALSE(std::filesystem::exists(folder));
}

// Disk failures as a diskette shows them: a protected or full disk still
// lists and reads, a drive that is not ready fails everything.
TEST(HeadlessDiskFailures, EachFailureHitsTheOperationsItWould) {
    struct Case {
        DiskError failure;
        bool readFails;
    };
    for (const Case c : {Case{DiskError::WriteProtected, false}, Case{DiskError::DiskFull, false},
                         Case{DiskError::NotReady, true}, Case{DiskError::MediaError, true}}) {
        // Adds the error's number to a failure message, since all four cases run through the same
        // lines.
        SCOPED_TRACE(static_cast<int>(c.failure));
        // The results start as successes and the write as None, so a case that expects an error
        // cannot pass on a starting value.
        DiskResult<std::string> read = std::string{};
        DiskResult<std::vector<std::string>> listed = std::vector<std::string>{};
        DiskError written = DiskError::None;
        HeadlessSession session({}, {{"DISK", [&](Platform& p) {
                                          // Written while the disk still works, so that the later
                                          // Read and List have a file to find.
                                          p.disk.Write("A.TXT", "a");
                                          WaitKey(p);
                                          written = p.disk.Write("B.TXT", "b");
                                          read = p.disk.Read("A.TXT", 64);
                                          listed = p.disk.List("?.TXT");
                                          return 0;
                                      }}});
        session.Start("DISK");
        session.Wait();
        // The program is suspended in its key wait here, so the error hits the second write, the
        // read and the listing, but not the first write.
        session.SetDiskError(c.failure);
        session.Type(" ");
        EXPECT_EQ(session.Wait(), WaitResult::Ended);
        EXPECT_EQ(written, c.failure);
        // Looks at the host folder directly, past the simulated error, to see that the failed
        // write left no file.
        EXPECT_FALSE(std::filesystem::exists(session.DiskDir() / "B.TXT"));
        EXPECT_EQ(std::holds_alternative<DiskError>(read), c.readFails);
        EXPECT_EQ(std::holds_alternative<DiskError>(listed), c.readFails);
    }
}

// A program whose idle loop shows the clock, as the move clock does.
int ClockWatcher(Platform& p) {
    p.display.SetTextMode(40);
    for (;;) {
        // Printed before the poll and the idle call, so the screen is up to date whenever the
        // program is suspended in Idle.
        p.display.PrintAt(1, 1, p.clock.TimeOfDay());
        // The two spaces wipe digits left by a longer number: after "250", a bare "85" would read
        // "850".
        p.display.PrintAt(2, 1, std::to_string(p.clock.TickCount() & 0xFF) + "  ");
        if (!p.keyboard.Poll().empty()) return 0;
        p.keyboard.Idle();
    }
}

TEST(HeadlessClock, RunLetsTheIdleLoopSeeTimePass) {
    HeadlessSession session({.tickLowByte = 250, .startSecondOfDay = 23 * 3600 + 59 * 60 + 58},
                            {{"WATCH", ClockWatcher}});
    session.Start("WATCH");
    EXPECT_EQ(session.Wait(), WaitResult::Waiting);
    EXPECT_EQ(session.Text(1, 1, 8), "23:59:58");
    EXPECT_EQ(session.Text(2, 1, 3), "250");

    // Run uses up the whole five seconds although the program is only waiting for a key, where
    // Wait returned at once. From 23:59:58 that leads past midnight to 00:00:03.
    session.Run(5.0);
    EXPECT_NEAR(session.Seconds(), 5.0, 1e-9);
    EXPECT_EQ(session.Text(1, 1, 8), "00:00:03");
    // 5 s are 91 ticks: 250 + 91 wraps to 85.
    EXPECT_EQ(session.Text(2, 1, 3), "85 ");

    session.Key("ENTER");
    EXPECT_EQ(session.Wait(), WaitResult::Ended);
}

TEST(HeadlessClock, PollingAloneLetsNoTimePass) {
    int polls = 0;
    HeadlessSession session({}, {{"POLL", [&](Platform& p) {
                                      while (p.keyboard.Poll().empty()) ++polls;
                                      return 0;
                                  }}});
    session.Start("POLL");
    session.Type("k");
    EXPECT_EQ(session.Wait(), WaitResult::Ended);
    // The k was queued before Wait, so the very first Poll finds it. A count of 0 also shows that
    // Start by itself does not run the program as far as its loop.
    EXPECT_EQ(polls, 0);
    EXPECT_EQ(session.Seconds(), 0.0);
}

TEST(HeadlessClock, SleepLongerThanRunResumesItsRestLater) {
    HeadlessSession session({}, {{"SLEEP", [](Platform& p) {
                                      p.clock.Sleep(10.0);
                                      p.display.PrintAt(1, 1, "AWAKE");
                                      WaitKey(p);
                                      return 0;
                                  }}});
    session.Start("SLEEP");
    // Stops in the middle of the ten-second sleep, with the clock at exactly the time asked for.
    session.Run(4.0);
    EXPECT_NEAR(session.Seconds(), 4.0, 1e-9);
    EXPECT_EQ(session.Text(1, 1, 5), "     ");
    // Wait passes the remaining 6 s, not another 10, and then goes on to the key wait.
    EXPECT_EQ(session.Wait(), WaitResult::Waiting);
    EXPECT_NEAR(session.Seconds(), 10.0, 1e-9);
    EXPECT_EQ(session.Text(1, 1, 5), "AWAKE");
}

TEST(HeadlessClock, WaitGivesUpOnAProgramThatNeverWaits) {
    HeadlessSession session({}, {{"BUSY", [](Platform& p) {
                                      // Passes time without ever waiting for a key, so only the
                                      // limit can bring control back to the test.
                                      for (;;) p.clock.Pause(4000);
                                      return 0;
                                  }}});
    session.Start("BUSY");
    EXPECT_EQ(session.Wait(), WaitResult::Running);
    EXPECT_NEAR(session.Seconds(), HeadlessSession::kDefaultWaitLimitSeconds, 1e-6);
    // The limit counts from the call, not from the start of the program, so the clock goes 2 s
    // further.
    EXPECT_EQ(session.Wait(2.0), WaitResult::Running);
    EXPECT_NEAR(session.Seconds(), HeadlessSession::kDefaultWaitLimitSeconds + 2, 1e-6);
}

TEST(HeadlessClock, ScriptIsRefusedTimeBeyondTheClocksCapacity) {
    HeadlessSession session({}, {{"SLEEP", [](Platform& p) {
                                      // Longer than the clock's whole capacity of 1000000000 s, so
                                      // the program stays asleep throughout the script.
                                      p.clock.Sleep(2e9);
                                      return 0;
                                  }}});
    session.Start("SLEEP");
    // The first two commands leave 1000000000 - 999999999.5 = 0.5 s. The third asks for 2 s and is
    // refused before any time passes, and the fourth is not carried out, as the output of only two
    // lines shows.
    std::istringstream script("run 999999999\nwait 0.5\nwait 2\nrun 1\n");
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunScriptCommands(session, script, out, err), 1);
    EXPECT_EQ(out.str(), "ok\nrunning\n");
    // Only the first line of the error text is compared, so whatever follows it may change freely.
    EXPECT_EQ(err.str().substr(0, err.str().find('\n')),
              "darvscript: line 3: wait: 2 seconds is more than the virtual clock has left (0.5 "
              "of its 1000000000)");
    // Exact comparison works because a double holds 999999999.5 without rounding.
    EXPECT_EQ(session.Seconds(), 999999999.5);
    EXPECT_EQ(session.SecondsLeft(), 0.5);
}

TEST(HeadlessSpeaker, ForegroundSoundWaitsForTheQueuedNotes) {
    HeadlessSession session({}, {{"MUSIC", [](Platform& p) {
                                      // Notes passed true are queued and let the program go on.
                                      // The last one is passed false, so it waits for the 0.5 +
                                      // 0.25 s ahead of it and then for its own 0.25 s, 1 s in
                                      // all.
                                      p.speaker.Note(440, 0.5, true);
                                      p.speaker.Note(0, 0.25, true);
                                      p.display.PrintAt(1, 1, "QUEUED");
                                      p.speaker.Note(880, 0.25, false);
                                      return 0;
                                  }}});
    session.Start("MUSIC");
    // Running for no time still lets the program do everything that needs no time, here up to the
    // foreground note.
    session.Run(0.0);
    EXPECT_EQ(session.Text(1, 1, 6), "QUEUED");
    EXPECT_EQ(session.Seconds(), 0.0);
    EXPECT_EQ(session.Wait(), WaitResult::Ended);
    EXPECT_NEAR(session.Seconds(), 1.0, 1e-9);
    // The note of frequency 0 is recorded with its length like the others.
    const std::vector<PlayedSound> expected{{440, 0.5}, {0, 0.25}, {880, 0.25}};
    EXPECT_EQ(session.TakeNewSounds(), expected);
    // Taking the sounds uses them up, so a second call without new ones gives nothing.
    EXPECT_TRUE(session.TakeNewSounds().empty());
}

TEST(HeadlessJoystick, ButtonPressCountsOnlyWhileLatching) {
    std::vector<bool> seen;
    StickReading readingA, readingB;
    HeadlessSession session({}, {{"STICK", [&](Platform& p) {
                                      readingA = p.joystick.Read(Stick::A);
                                      readingB = p.joystick.Read(Stick::B);
                                      WaitKey(p);
                                      seen.push_back(p.joystick.ButtonPressed(Stick::A));
                                      p.joystick.SetButtonLatching(true);
                                      WaitKey(p);
                                      seen.push_back(p.joystick.ButtonPressed(Stick::B));
                                      seen.push_back(p.joystick.ButtonPressed(Stick::A));
                                      seen.push_back(p.joystick.ButtonPressed(Stick::A));
                                      return 0;
                                  }}});
    // Set before the start, because the program reads the sticks before its first key wait.
    session.SetStick(Stick::A, 50, 60);
    session.Start("STICK");
    session.Wait();
    session.PressButton(Stick::A);  // dropped: not latching yet
    session.Type(" ");
    session.Wait();
    // Latching was switched on before the second key wait, so this press is kept until it is asked
    // for.
    session.PressButton(Stick::A);
    session.Type(" ");
    session.Wait();
    EXPECT_EQ(readingA.horizontal, 50);
    EXPECT_EQ(readingA.vertical, 60);
    EXPECT_EQ(readingB.horizontal, 0);  // never set: absent
    // In order: A before latching, B which was not pressed, A with its latched press, and A again,
    // false because the previous query used the press up.
    EXPECT_EQ(seen, (std::vector<bool>{false, false, true, false}));
}

TEST(HeadlessSessionLifetime, ClosingUnwindsASuspendedProgram) {
    bool unwound = false;
    struct Guard {
        bool& flag;
        ~Guard() { flag = true; }
    };
    {
        HeadlessSession session({}, {{"HOLD", [&](Platform& p) {
                                          // Its destructor sets the flag, which can only happen if
                                          // the program's stack is unwound; simply dropping the
                                          // suspended program would leave the flag false.
                                          Guard guard{unwound};
                                          WaitKey(p);
                                          return 0;
                                      }}});
        session.Start("HOLD");
        EXPECT_EQ(session.Wait(), WaitResult::Waiting);
    }
    EXPECT_TRUE(unwound);
}

TEST(HeadlessSessionLifetime, FailureInsideTheProgramReachesTheDriver) {
    // Return type int is spelled out because a lambda that only throws would be deduced as
    // returning void. The exception must surface in Wait, on the driver's side, and leave the
    // session ended.
    HeadlessSession session(
        {}, {{"FAIL", [](Platform&) -> int { throw std::runtime_error("broken invariant"); }}});
    session.Start("FAIL");
    EXPECT_THROW(session.Wait(), std::runtime_error);
    EXPECT_TRUE(session.Ended());
}

TEST(HeadlessMemory, EquipmentByteAndDisplayMemoryAreAsChosen) {
    HeadlessSession session({.equipmentByte = 0x31, .displayMemoryAnswers = false}, TinyRegistry());
    // Memory can be used without starting a program, which makes the session's options visible on
    // their own.
    Memory& memory = session.Memory();
    EXPECT_EQ(memory.Peek(address::kEquipmentByte), 0x31);
    // With display memory not answering, the byte written must not read back. What is read instead
    // is left open.
    memory.Poke(address::kDisplayMemory, 0xAA);
    EXPECT_NE(memory.Peek(address::kDisplayMemory), 0xAA);
}

}  // namespace
}  // namespace darv
