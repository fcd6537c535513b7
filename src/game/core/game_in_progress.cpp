/*
 * Keeps the running game on disk as a snapshot text and takes it up again from there. Keep gathers
 * the snapshot from the Game and from the display, and writes it when the text has changed;
 * ReadGameInProgress parses and checks the file, and RestoreGame puts the result into a newly
 * built Game. lastText_ ties these together: it holds the text last written, and TakeWrittenMark
 * compares the file with it to learn whether the record has meanwhile been marked as written.
 * Finish empties the file before the recorder ends the game.
 */
#include "game/core/game_in_progress.h"

#include <algorithm>
#include <iostream>

#include "game/core/game.h"
#include "screen/layout.h"

namespace darv {

namespace {

constexpr int kFieldWidth = 9;
// SnapshotOf joins two clock fields of this width and RestoreGame splits them at it, so both must
// use the same number.
constexpr int kClockWidth = 5;

std::string TextAt(const Adapter& display, int row, int column, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += static_cast<char>(display.CharacterAt(row, column + i));
    }
    return text;
}

// Leaves program, turn and programValues unset; Keep fills them in before the text is made.
GameSnapshot SnapshotOf(Game& game, const SnapshotState& programState) {
    const Adapter& display = game.platform.display;
    GameSnapshot snapshot;
    snapshot.handoff = game.handoff;
    snapshot.board = game.board;
    snapshot.shown = game.shown;
    snapshot.state = programState;
    // The game's own colour and turn replace whatever programState carried for them.
    snapshot.state.humanColour = game.humanColour;
    snapshot.state.turn = game.turn;
    snapshot.takeBackAllowed = game.TakeBackAllowed();
    snapshot.moveMinutes = game.clock.moveMinutes;
    snapshot.moveSeconds = game.clock.moveSeconds;
    snapshot.clockRow = game.clock.ClockRow();
    const MoveClock::Between between = game.clock.SinceUpdate();
    snapshot.uncountedSeconds = between.uncountedSeconds;
    snapshot.ticksSinceUpdate = between.ticksSinceUpdate;
    // The fields are read back from the display as characters, so RestoreGame can print them again
    // without working out what they said.
    snapshot.checkField =
        TextAt(display, layout::kCheckRow, layout::kCheckFieldColumn, kFieldWidth);
    snapshot.switchField =
        TextAt(display, layout::kSwitchStateRow, layout::kPanelColumn, kFieldWidth);
    snapshot.clockFields =
        TextAt(display, layout::kComputerClockRow, layout::kClockColumn, kClockWidth) +
        TextAt(display, layout::kHumanClockRow, layout::kClockColumn, kClockWidth);
    snapshot.soundOn = game.screen.SoundOn();
    snapshot.secondLegendPage = game.screen.CurrentLegendPage() == LegendPage::Second;
    snapshot.coordinatesShown = game.screen.CoordinatesShown();
    snapshot.joystickInput = game.entry.JoystickInput();
    snapshot.printerOn = game.printer.PrinterOn();
    snapshot.movesOnPage = game.printer.movesOnPage;
    // Without a current record the field stays unset, and RestoreGame then leaves the recorder as
    // it was built.
    if (const GameRecord* record = game.recorder.Current()) snapshot.record = *record;
    snapshot.recordWritten = game.recorder.Written();
    return snapshot;
}

// The snapshot's text without what the page added: the record as written.
std::string_view Body(std::string_view text) {
    // The leading newline lets only the start of a later line match, and written + 1 keeps that
    // newline: "a\nwritten 5" gives "a\n", equal to the text before the mark was added.
    const std::size_t written = text.find("\nwritten ");
    return written == std::string_view::npos ? text : text.substr(0, written + 1);
}

}  // namespace

void GameInProgress::Keep(Game& game, std::string_view program, std::string_view turn,
                          std::vector<long long> programValues, const SnapshotState& programState) {
    if (!keep_) return;
    // Must come before SnapshotOf, which copies the recorder's mark, and before the write, which
    // replaces the file the mark is read from.
    TakeWrittenMark(game);
    GameSnapshot snapshot = SnapshotOf(game, programState);
    snapshot.program = program;
    snapshot.turn = turn;
    snapshot.programValues = std::move(programValues);
    std::string text = SnapshotText(snapshot);
    if (text == lastText_) return;
    // lastText_ changes only when the write succeeds, so after a failure the next call tries again
    // even if the game has not moved on.
    if (disk_.Write(kSnapshotFileName, text) == DiskError::None) {
        lastText_ = std::move(text);
    } else if (!failureTold_) {
        failureTold_ = true;
        std::cerr << kSnapshotFileName << ": the game in progress was not kept" << std::endl;
    }
}

void GameInProgress::Finish(Game& game, GameEnd end) {
    // With lastText_ empty this game has nothing of its own in the file, which is then left alone;
    // the recorder finishes either way.
    if (keep_ && !lastText_.empty()) {
        // Needs lastText_ still filled, as it returns at once on an empty one, and must reach the
        // recorder before its Finish.
        TakeWrittenMark(game);
        // Emptied first: the page, which may write the unfinished game whenever the program
        // waits (for the disk too), must not find it once the record file has the whole game.
        lastText_.clear();
        disk_.Write(kSnapshotFileName, "");
    }
    game.recorder.Finish(end);
}

void GameInProgress::TakeWrittenMark(Game& game) {
    if (lastText_.empty() || game.recorder.Current() == nullptr) return;
    const DiskResult<std::string> file = disk_.Read(kSnapshotFileName, kSnapshotMaxBytes);
    const std::string* text = std::get_if<std::string>(&file);
    // The mark counts only if the file differs from lastText_ in nothing but the written line; a
    // file with another body belongs to another state of the game.
    if (text == nullptr || *text == lastText_ || Body(*text) != Body(lastText_)) return;
    const std::optional<GameSnapshot> marked = ParseSnapshot(*text);
    // Only the mark is taken over; the rest of the parsed snapshot is dropped, and the game in
    // memory stands.
    if (marked && marked->recordWritten) game.recorder.MarkWritten(*marked->recordWritten);
}

std::optional<SnapshotFound> ReadGameInProgress(Disk& disk, std::string_view program,
                                                const std::vector<std::string_view>& turns,
                                                const ProgramValuesCheck& valuesFit) {
    const DiskResult<std::string> file = disk.Read(kSnapshotFileName, kSnapshotMaxBytes);
    const std::string* text = std::get_if<std::string>(&file);
    // An empty file is what Finish leaves behind, so it means no game and gets no message.
    if (text == nullptr || text->empty()) return std::nullopt;
    std::optional<GameSnapshot> snapshot = ParseSnapshot(*text);
    // The checks run in this order and stop at the first failure, so valuesFit sees only values
    // from a snapshot of this program with a known turn.
    if (!snapshot || snapshot->program != program ||
        std::find(turns.begin(), turns.end(), snapshot->turn) == turns.end() ||
        !valuesFit(snapshot->programValues)) {
        std::cerr << kSnapshotFileName << ": not a game in progress of " << program
                  << "; a new game starts" << std::endl;
        // Forgotten, so that the page does not offer it again.
        disk.Write(kSnapshotFileName, "");
        return std::nullopt;
    }
    // The text goes along with the snapshot because RestoreGame hands it to Resumed.
    return SnapshotFound{std::move(*snapshot), *text};
}

// The snapshot's handoff is not applied here: the Game's constructor has already read those bytes,
// so they must be in memory before it is built. The programValues are likewise left to the caller.
void RestoreGame(Game& game, const SnapshotFound& found) {
    const GameSnapshot& snapshot = found.snapshot;
    GameScreen& screen = game.screen;
    Adapter& display = game.platform.display;
    game.TakeUpSavedPosition(snapshot.board, snapshot.state.humanColour);
    game.turn = snapshot.state.turn;
    if (snapshot.takeBackAllowed) {
        game.AllowTakeBack();
    } else {
        game.ForbidTakeBack();
    }

    screen.SetSoundOn(snapshot.soundOn);
    screen.ResetDisplay();
    screen.DrawBoardScreen(game.board, game.shown, game.humanColour);
    // Drawing the board settles the take-back copy on it; the game's own comes after.
    game.shown = snapshot.shown;
    if (snapshot.secondLegendPage) {
        screen.ShowOtherLegendPage();
    } else {
        screen.ShowCurrentLegendPage();
    }
    // Coordinates are only switched on here; a snapshot without them relies on the screen not
    // showing them yet.
    if (snapshot.coordinatesShown) screen.SetCoordinatesShown(true);
    display.PrintAt(layout::kCheckRow, layout::kCheckFieldColumn, snapshot.checkField);
    display.PrintAt(layout::kSwitchStateRow, layout::kPanelColumn, snapshot.switchField);
    // Characters 0 to 4 are the computer's clock and those from 5 on the person's, in the order
    // SnapshotOf joined them.
    const std::string_view clocks = snapshot.clockFields;
    display.PrintAt(layout::kComputerClockRow, layout::kClockColumn, clocks.substr(0, kClockWidth));
    display.PrintAt(layout::kHumanClockRow, layout::kClockColumn, clocks.substr(kClockWidth));

    game.clock.moveMinutes = snapshot.moveMinutes;
    game.clock.moveSeconds = snapshot.moveSeconds;
    game.clock.ShowOnRow(snapshot.clockRow);
    // Hands back the time that had passed since the clock's last update, which moveMinutes and
    // moveSeconds do not yet include.
    game.clock.GoOnFrom({snapshot.uncountedSeconds, snapshot.ticksSinceUpdate});
    game.entry.SetJoystickInput(snapshot.joystickInput);
    game.printer.SwitchLog(snapshot.printerOn);
    game.printer.movesOnPage = snapshot.movesOnPage;
    if (snapshot.record) game.recorder.Resume(*snapshot.record, snapshot.recordWritten);
    game.inProgress.Resumed(found.text);
}

}  // namespace darv
