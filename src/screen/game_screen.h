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

    // +1 while tunes and tones play; the warning tone plays regardless.
    int soundOn = +1;
    // +1 while row 25 shows the first legend page, -1 the second.
    int legendPage = +1;
    // 1 while the coordinate labels are shown; row 25 then holds the file
    // letters and the legend routines leave it alone.
    int coordinatesShown = 0;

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
    void ShowLegendPage();
    void ShowEditorLegend();
    void ShowSelfPlayLegend();
    void ShowEndKeys();
    void ShowLevelQuestion(int level);
    void ShowLevelChoice();
    void ClearLevelDialogue();
    // Shows the row and file labels, or removes them and puts back the
    // square corners and the legend page shown before.
    void ToggleCoordinates();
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

    // Tunes and tones; each is silent while soundOn is -1 unless noted.
    void PlayTone(double frequencyHz, double durationTicks);
    void PlayMateTune();
    void PlayEndSweeps();
    void PlayCheckTune();
    void PlayMoveTone();
    void PlayPromotionTone();
    void PlayRefusalTone();
    void PlayWarningTone();  // whatever soundOn is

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
};

}  // namespace darv
