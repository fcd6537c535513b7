#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/adapter/adapter.h"
#include "platform/disk.h"
#include "platform/headless/baton.h"
#include "platform/headless/headless_options.h"
#include "platform/headless/headless_speaker.h"
#include "platform/joystick.h"
#include "platform/memory.h"
#include "platform/printer.h"
#include "platform/program_entry.h"

namespace darv {

// How a run until the program waits came back.
enum class WaitResult {
    Waiting,  // the program waits for a key and none is left
    Ended,    // the program (and any it started) has finished
    Running,  // the program kept going for the whole time limit
};

// A program of the installation running on the headless machine, driven
// step by step by a test or a script:
//
//   HeadlessSession session(options, AllPrograms());
//   session.Start("DARV1");
//   session.Wait();
//   session.Key("SPACE");
//   EXPECT_EQ(session.Wait(), WaitResult::Waiting);
//   EXPECT_EQ(session.Text(2, 1, 20), "Enter LEVEL of play ");
//
// Programs must let two exceptions pass through them: ProgramSwitch (a
// program started by name) and HeadlessShutdown (the session closing while
// the program waits); a handler that catches everything has to rethrow, and
// no destructor or noexcept function may wait for keys or time.
//
// The program runs on its own thread, but only while the driver waits in
// Wait or Run, so every run is repeatable. Its clock is virtual: it moves
// only while the program sleeps, sounds a note in the foreground or idles
// during Run. Closing the session unwinds a program that has not ended.
class HeadlessSession {
public:
    // The limit of virtual time for Wait when none is given, so that a
    // program that never waits (the computer playing itself) cannot hang.
    static constexpr double kDefaultWaitLimitSeconds = 600.0;

    HeadlessSession(HeadlessOptions options, ProgramRegistry programs);
    ~HeadlessSession();
    HeadlessSession(const HeadlessSession&) = delete;
    HeadlessSession& operator=(const HeadlessSession&) = delete;

    // Readies the named program (any letter case); it first runs in Wait or
    // Run. False when the registry does not have it.
    bool Start(std::string_view name);

    // Input, taken by the program when it next polls.
    void Type(std::string_view text);  // each character one key
    bool Key(std::string_view name);   // false for an unknown key name
    void PushKey(std::string key);     // one key in the keyboard's form
    void SetStick(Stick stick, int horizontal, int vertical);
    void PressButton(Stick stick);  // press and release
    // A click on a pixel of the picture, which the program reads as the keys
    // that its screen shows there when it next looks for a key.
    void Click(Point pixel);
    void CloseWindow();  // as the user closes a program's window

    // Running, for 0 to SecondsLeft() seconds of virtual time. A failure that
    // escapes the program is rethrown here.
    WaitResult Wait(double limitSeconds = kDefaultWaitLimitSeconds);
    void Run(double seconds);
    double SecondsLeft() const;  // what is left of the clock's capacity
    bool Ended() const;
    std::optional<int> ExitStatus() const;  // once ended
    std::string CurrentProgram() const;     // upper case; changes on a switch
    double Seconds() const;                 // virtual seconds since the start

    // What the program shows and sends.
    std::string Text(int row, int column, int count) const;
    std::vector<std::string> Screen() const;  // every row, as wide as the mode
    int PixelAt(int x, int y) const;
    bool Png(const std::filesystem::path& file) const;
    const std::vector<PlayedSound>& Sounds() const;
    std::vector<PlayedSound> TakeNewSounds();  // those since the last call
    const std::string& PrinterBytes() const;
    // False when the options named a printer file that could not be opened.
    bool PrinterFileOpen() const;
    // The record of the game in progress as the program keeps it; empty when there is none.
    const std::string& GameRecord() const;
    // Empty when the folder could not be made.
    const std::filesystem::path& DiskDir() const;
    const Adapter& Display() const;
    darv::Memory& Memory();

    // What the next printer and disk operations report, until changed.
    void SetPrinterStatus(PrinterStatus status);
    void SetDiskError(DiskError failure);

private:
    struct Machine;
    void ProgramThread(std::string name);
    std::int64_t MicrosWithinTheClock(double seconds) const;
    // Lets the program run until it hands back; rethrows what escaped it.
    HandBack Resume();

    ProgramRegistry programs_;
    std::filesystem::path diskDir_;
    bool temporaryDiskDir_ = false;
    bool removeDiskDir_ = false;  // with its files; else only when empty
    std::unique_ptr<Machine> machine_;
    std::size_t soundsTaken_ = 0;
};

}  // namespace darv
