/*
 * Runs a program on its own thread against a simulated PC, while the caller, the driver, feeds it
 * input and looks at the results. Start creates the thread but leaves it blocked; Wait and Run
 * grant virtual time and resume it until it hands control back. All other calls work directly on
 * the shared machine, without a lock, because the program stands still between those two calls.
 * Closing the session unwinds the program, joins its thread and then clears away a temporary disk
 * folder.
 */
#include "platform/headless/session.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <exception>
#include <set>
#include <thread>
#include <utility>

#include "platform/adapter/png.h"
#include "platform/headless/baton.h"
#include "platform/headless/headless_clock.h"
#include "platform/headless/headless_disk.h"
#include "platform/headless/headless_joystick.h"
#include "platform/headless/headless_keyboard.h"
#include "platform/headless/headless_printer.h"
#include "platform/headless/headless_programs.h"
#include "platform/headless/key_names.h"
#include "platform/headless/pacer.h"
#include "platform/headless/virtual_clock.h"
#include "platform/host/posix_disk.h"
#include "platform/low_memory/low_memory.h"

namespace darv {

namespace {

// mkdtemp makes the folder itself under a name not yet taken, so sessions running side by side do
// not share one. An empty path reports failure.
std::filesystem::path MakeTemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "darvscript-XXXXXX").string();
    // mkdtemp fills in the X's in place.
    if (::mkdtemp(pattern.data()) == nullptr) return {};
    return pattern;
}

// The game record as the program last showed it, for the script's pgn command.
struct KeptGameRecord final : GameRecordView {
    void ShowGameRecord(std::string_view pgn) override { text = pgn; }
    std::string text;
};

}  // namespace

// Everything of the headless PC; the program's thread and the driver share
// it in strict alternation through the baton.
struct HeadlessSession::Machine {
    Machine(const HeadlessOptions& options, const ProgramRegistry& programs,
            const std::filesystem::path& diskDir)
        : clock(options.startSecondOfDay, options.tickLowByte),
          pacer(clock, baton),
          programClock(clock, pacer),
          memory(display, programClock,
                 LowMemorySettings{options.equipmentByte, options.handoff,
                                   options.displayMemoryAnswers}),
          keyboard(pacer),
          speaker(clock, pacer),
          printer(options.printerFile),
          folder(diskDir, options.fileCalls ? *options.fileCalls : HostFileCalls()),
          disk(folder),
          starter(programs, options.missingPrograms),
          platform{display, keyboard, joystick, programClock, speaker,
                   printer, disk,     starter,  memory} {
        platform.recordView = &record;
        // The same object serves keys and clicks, so its Idle sees input waiting in either queue.
        platform.pointer = &keyboard;
        platform.minimumThinkingSeconds = options.minimumThinkingSeconds;
        platform.settings = options.settings;
        platform.snapshots = options.snapshots;
    }

    // Members are built in the order declared here, not in that of the initializer list, so each
    // one stands below those it is handed: clock and baton before pacer, folder before disk, and
    // platform after all the devices it refers to.
    VirtualClock clock;
    Baton baton;
    Pacer pacer;
    HeadlessClock programClock;
    Adapter display;
    LowMemory memory;
    HeadlessKeyboard keyboard;
    HeadlessJoystick joystick;
    HeadlessSpeaker speaker;
    HeadlessPrinter printer;
    PosixDisk folder;
    HeadlessDisk disk;
    HeadlessPrograms starter;
    KeptGameRecord record;
    Platform platform;

    // Written by the program's thread during its turns, read by the driver
    // during its own.
    std::string currentProgram;
    // Stays empty while the program runs, and also when it was shut down or left by an exception.
    std::optional<int> exitStatus;
    std::exception_ptr escaped;
    bool ended = false;
    // Has to be joined before the machine is destroyed: destroying a joinable std::thread ends the
    // process.
    std::thread thread;
};

HeadlessSession::HeadlessSession(HeadlessOptions options, ProgramRegistry programs)
    : programs_(std::move(programs)) {
    if (options.diskDir) {
        diskDir_ = *options.diskDir;
        std::error_code error;
        std::filesystem::create_directories(diskDir_, error);
        // An empty path stands for a folder that could not be made, here as in the temporary case.
        if (error) diskDir_.clear();
    } else {
        diskDir_ = MakeTemporaryFolder();
        temporaryDiskDir_ = true;
        removeDiskDir_ = !options.keepTemporaryDisk;
    }
    // HeadlessPrograms compares upper-case names with this set, so names given in another case
    // would otherwise never match.
    std::set<std::string, std::less<>> missing;
    for (const std::string& name : options.missingPrograms) missing.insert(UpperCaseName(name));
    options.missingPrograms = std::move(missing);
    // The machine keeps a reference to programs_, not a copy, so it gets the member and not the
    // constructor's argument.
    machine_ = std::make_unique<Machine>(options, programs_, diskDir_);
}

HeadlessSession::~HeadlessSession() {
    if (machine_->thread.joinable()) {
        // Between driver calls the turn is the driver's, as the baton demands. A program that has
        // already ended ignores the request, and the join returns at once.
        machine_->baton.RequestShutdown();
        machine_->thread.join();
    }
    // The machine goes before the folder, because its disk works in there.
    machine_.reset();
    if (temporaryDiskDir_ && !diskDir_.empty()) {
        // Takes the error of a failed removal, which would otherwise be thrown out of the
        // destructor.
        std::error_code ignored;
        if (removeDiskDir_) {
            std::filesystem::remove_all(diskDir_, ignored);
        } else {
            std::filesystem::remove(diskDir_, ignored);  // only when nothing was written there
        }
    }
}

// False leaves the session untouched, so another name can be tried. After true the program has not
// run a step yet; it begins with the first Wait or Run.
bool HeadlessSession::Start(std::string_view name) {
    assert(!machine_->thread.joinable() && "one program start per session");
    std::string upper = UpperCaseName(name);
    if (!programs_.contains(upper)) return false;
    // Set before the thread exists, so that CurrentProgram answers even before the first turn.
    machine_->currentProgram = upper;
    machine_->thread = std::thread([this, upper] { ProgramThread(upper); });
    return true;
}

void HeadlessSession::ProgramThread(std::string name) {
    Machine& m = *machine_;
    try {
        m.baton.AwaitFirstTurn();
        for (;;) {
            m.currentProgram = name;
            try {
                // The lookup cannot miss: the name was checked against the registry either by the
                // session's Start or by HeadlessPrograms::Start. When DARVOLT starts DARV1, the
                // latter throws, name becomes DARV1, and the next round calls that entry with the
                // same platform.
                m.exitStatus = programs_.find(name)->second(m.platform);
                break;
            } catch (const ProgramSwitch& started) {
                // The started program replaces the running one on the same
                // machine: memory, hand-off block, screen and disk stay.
                name = started.name;
            }
        }
    } catch (const HeadlessShutdown&) {
        // The session closed while the program was suspended.
    } catch (...) {
        // An exception leaving a thread's function would end the process, so it is kept for Resume
        // to throw on the driver's side.
        m.escaped = std::current_exception();
    }
    // Must come before Finish, which gives the turn away: after that the driver may read the flag
    // at any time.
    m.ended = true;
    m.baton.Finish();
}

HandBack HeadlessSession::Resume() {
    assert(machine_->thread.joinable() && "Start a program first");
    const HandBack reason = machine_->baton.Resume();
    // The exchange clears the stored exception, so it is thrown once; later calls return Ended.
    if (machine_->escaped) std::rethrow_exception(std::exchange(machine_->escaped, nullptr));
    return reason;
}

void HeadlessSession::Type(std::string_view text) {
    // Each character becomes a key of its own, so one poll takes one character. Keys with a
    // two-character form have to come through Key or PushKey.
    for (const char c : text) machine_->keyboard.Push(std::string(1, c));
}

bool HeadlessSession::Key(std::string_view name) {
    auto key = KeyForName(name);
    if (!key) return false;
    machine_->keyboard.Push(std::move(*key));
    return true;
}

void HeadlessSession::CloseWindow() {
    machine_->keyboard.Close();
}

void HeadlessSession::PushKey(std::string key) {
    machine_->keyboard.Push(std::move(key));
}

void HeadlessSession::Click(Point pixel) {
    machine_->keyboard.PushClick(pixel);
}

void HeadlessSession::SetStick(Stick stick, int horizontal, int vertical) {
    machine_->joystick.SetReading(stick, StickReading{horizontal, vertical});
}

void HeadlessSession::PressButton(Stick stick) {
    machine_->joystick.Press(stick);
}

// The limit counts virtual time. Control comes back only when the program sleeps, sounds a note,
// idles or ends, so a loop that does none of these keeps this call from returning.
WaitResult HeadlessSession::Wait(double limitSeconds) {
    machine_->pacer.GrantUntilWaiting(MicrosWithinTheClock(limitSeconds));
    switch (Resume()) {
        case HandBack::Waiting:
            return WaitResult::Waiting;
        case HandBack::Ended:
            return WaitResult::Ended;
        case HandBack::TimeLimit:
        // Comes only from a granted span, so it does not occur here; the case completes the
        // switch.
        case HandBack::BudgetUsed:
            break;
    }
    return WaitResult::Running;
}

std::int64_t HeadlessSession::MicrosWithinTheClock(double seconds) const {
    // Going past the end is a caller's error caught only by this assertion, so compare with
    // SecondsLeft first.
    assert(seconds <= SecondsLeft());
    // Keeps a rounding in the last microsecond from passing the capacity.
    return std::min(ToMicros(seconds), machine_->clock.MicrosLeft());
}

// When the program ends early, the rest of the span does not pass, and Seconds shows the time at
// which it ended.
void HeadlessSession::Run(double seconds) {
    machine_->pacer.GrantSpan(MicrosWithinTheClock(seconds));
    Resume();
}

// This and the other queries need no lock: the driver calls them during its own turn, after the
// baton's mutex has made the program's writes visible.
bool HeadlessSession::Ended() const {
    return machine_->ended;
}
std::optional<int> HeadlessSession::ExitStatus() const {
    return machine_->exitStatus;
}
std::string HeadlessSession::CurrentProgram() const {
    return machine_->currentProgram;
}
double HeadlessSession::Seconds() const {
    return machine_->clock.ElapsedSeconds();
}
double HeadlessSession::SecondsLeft() const {
    return static_cast<double>(machine_->clock.MicrosLeft()) / kMicrosPerSecond;
}

std::string HeadlessSession::Text(int row, int column, int count) const {
    const Adapter& display = machine_->display;
    std::string text;
    // Columns count from 1 and the right edge cuts the text short: column 78 with a count of 5
    // gives three characters on an 80-column screen.
    for (int c = column; c < column + count && c <= display.Columns(); ++c) {
        text.push_back(static_cast<char>(display.CharacterAt(row, c)));
    }
    return text;
}

std::vector<std::string> HeadlessSession::Screen() const {
    std::vector<std::string> rows;
    // The width is asked anew for each row, so the strings are as long as the current mode is
    // wide.
    for (int row = 1; row <= kTextRows; ++row) rows.push_back(Text(row, 1, Display().Columns()));
    return rows;
}

int HeadlessSession::PixelAt(int x, int y) const {
    return machine_->display.PixelAt(x, y);
}

bool HeadlessSession::Png(const std::filesystem::path& file) const {
    return WriteScreenshot(file.string(), machine_->display);
}

const std::vector<PlayedSound>& HeadlessSession::Sounds() const {
    return machine_->speaker.Played();
}

std::vector<PlayedSound> HeadlessSession::TakeNewSounds() {
    const auto& played = machine_->speaker.Played();
    // The record of sounds only grows, so a count is enough to mark the place: with three already
    // taken and five played, this copies the last two. Sounds does not move the mark.
    std::vector<PlayedSound> fresh(played.begin() + static_cast<std::ptrdiff_t>(soundsTaken_),
                                   played.end());
    soundsTaken_ = played.size();
    return fresh;
}

// The program replaces this text in its later turns; copy it to compare an earlier state.
const std::string& HeadlessSession::GameRecord() const {
    return machine_->record.text;
}

const std::string& HeadlessSession::PrinterBytes() const {
    return machine_->printer.Bytes();
}
bool HeadlessSession::PrinterFileOpen() const {
    return machine_->printer.FileOpen();
}
const std::filesystem::path& HeadlessSession::DiskDir() const {
    return diskDir_;
}
const Adapter& HeadlessSession::Display() const {
    return machine_->display;
}
// The type needs its namespace here, because inside the class the plain name means this method.
darv::Memory& HeadlessSession::Memory() {
    return machine_->memory;
}

void HeadlessSession::SetPrinterStatus(PrinterStatus status) {
    machine_->printer.SetStatus(status);
}
// Holds for each disk call from now on, until DiskError::None is set.
void HeadlessSession::SetDiskError(DiskError failure) {
    machine_->disk.SetFailure(failure);
}

}  // namespace darv
