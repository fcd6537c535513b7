#pragma once

#include <cstdint>
#include <string_view>

#include "platform/adapter/adapter.h"
#include "platform/clock.h"
#include "platform/memory.h"
#include "platform/platform.h"
#include "platform/speaker.h"
#include "rules/board.h"
#include "screen/display_setup.h"
#include "screen/drawing_interpreter.h"
#include "screen/music_interpreter.h"
#include "screen/screen_profile.h"

namespace darv {

enum class LegendPage { First, Second };

// Which switch the message panel's row 17 reports.
enum class Switch { Sound, SelfPlay, Printer };

// The game screen and its sounds for one run of a game program: the colours,
// the drawing and music interpreters with their lasting state, the saved
// label corners and the legend state. The game layer owns it and builds it
// afresh when the program restarts. It knows no rules and reads no keys.
class GameScreen {
public:
    GameScreen(Adapter& display, Clock& clock, Speaker& speaker, Memory& memory,
               const ScreenProfile& profile, int colourDisplay, std::uint8_t horizontalSync);
    GameScreen(Platform& platform, const ScreenProfile& profile, int colourDisplay,
               std::uint8_t horizontalSync);

    // Tunes and tones play while sound is on; the warning tone plays regardless.
    bool SoundOn() const { return soundOn_; }
    void SetSoundOn(bool on) { soundOn_ = on; }
    // Which page of the function-key legend row 25 shows (or showed last,
    // while the coordinate labels hold the row).
    LegendPage CurrentLegendPage() const { return legendPage_; }
    // While the coordinate labels are shown, row 25 holds the file letters
    // and the legend routines leave it alone.
    bool CoordinatesShown() const { return coordinatesShown_; }

    const ScreenColours& Colours() const { return colours_; }
    const ScreenProfile& Profile() const { return profile_; }
    Adapter& Display() { return display_; }

    // Set-up.
    void ResetDisplay();
    void SetHorizontalSync();

    // The command-string interpreters.
    void RunDrawing(std::string_view commands) { drawing_.Run(commands); }
    void PlayMusic(std::string_view commands) { music_.Play(commands); }
    const MusicInterpreter& Music() const { return music_; }
    const DrawingInterpreter& Drawing() const { return drawing_; }

    // Board and pieces. humanColour is +1 while the person plays White.
    void DrawBoardScreen(const Board& board, ShownBoard& shown, int humanColour);
    void RedrawAllSquares(const Board& board, ShownBoard& shown, int humanColour);
    void DrawSquare(const Board& board, int row, int file, int humanColour);
    void DrawClockPanel(int humanColour);
    // In whitePieceColour while the computer thinks; colour 0 erases it.
    void DrawThinkingFigure(int colour);
    void SaveLabelCorners();
    void RestoreLabelCorners();
    int PieceColour(PieceCode code, int humanColour) const;

    // Message panel, fields and row 25.
    void ClearMessagePanel();
    void ClearLegendLine();
    // KEY: the other legend page (nothing while the labels are shown).
    void ShowOtherLegendPage();
    // The page shown last, again; while the labels are shown the row stays
    // as it is, but the page to come back to turns all the same (kept as the
    // original program behaves).
    void ShowCurrentLegendPage();
    void ShowEditorLegend();
    void ShowSelfPlayLegend();
    void ShowEndKeys();
    void ShowLevelQuestion(int level);
    void ShowLevelChoice();
    void ClearLevelDialogue();
    // true draws the row and file labels; false removes them, puts back the
    // square corners and shows the legend page again. Either acts whatever
    // is on the screen now (the level dialogue draws labels over labels).
    void SetCoordinatesShown(bool shown);
    // NUM: the labels on when they are off, off when they are on.
    void ToggleCoordinates() { SetCoordinatesShown(!coordinatesShown_); }
    void ShowSwitchState(Switch which, bool on);
    void ClearCheckField();
    void ShowCheckWord();
    // The check tune (with sound on) and "CHECK" flashed five times, then left.
    void AnnounceCheck();
    // endMessage flashed seven times over the board, then left standing.
    void FlashEndMessage(std::string_view endMessage);
    // The text screen asking for the game diskette before a save.
    void ShowDiskettePrompt();

    // The busy pause between showing and blanking a flashing text.
    void Pause();

    // Tunes and tones; each is silent while sound is off unless noted.
    void PlayTone(double frequencyHz, double durationTicks);
    void PlayMateTune();
    void PlayEndSweeps();
    void PlayCheckTune();
    void PlayMoveTone();
    void PlayPromotionTone();
    void PlayRefusalTone();
    void PlayWarningTone();  // whatever the sound switch says

private:
    void ClearSquare(Point square);
    void PaintSquares();

    Adapter& display_;
    Clock& clock_;
    Speaker& speaker_;
    Memory& memory_;
    ScreenProfile profile_;
    ScreenColours colours_;
    std::uint8_t horizontalSync_;
    DrawingInterpreter drawing_;
    MusicInterpreter music_;
    PixelBlock darkLabelCorner_;
    PixelBlock lightLabelCorner_;
    bool soundOn_ = true;
    LegendPage legendPage_ = LegendPage::First;
    bool coordinatesShown_ = false;
};

}  // namespace darv
