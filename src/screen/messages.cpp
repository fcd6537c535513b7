/*
 * Prints the game screen's changing texts: the message panel, the legend row, the check word, the
 * end message and the diskette prompt. The legend functions share legendPage_, the page in force,
 * and coordinatesShown_, which is set while the file labels occupy the legend row and makes
 * clearing and page turning return early. Nothing under a text is kept, so a text goes away by
 * being overprinted with blanks or with its successor. The two flashing functions run all their
 * rounds before they return and leave the text standing.
 */
#include <string>

#include "platform/text/basic_numbers.h"
#include "screen/game_screen.h"
#include "screen/layout.h"
#include "screen/texts.h"

namespace darv {

namespace {

constexpr int kCheckFlashes = 5;
constexpr int kEndMessageFlashes = 7;

}  // namespace

void GameScreen::ClearMessagePanel() {
    for (int row = layout::kPanelFirstRow; row <= layout::kPanelLastRow; ++row) {
        display_.PrintAt(row, layout::kPanelColumn, texts::blankField);
    }
}

void GameScreen::ClearLegendLine() {
    // The file labels stand in this same row, so blanking it now would wipe them out.
    if (coordinatesShown_) return;
    display_.PrintAt(layout::kLegendRow, layout::kLegendColumn, texts::kLegendBlanks);
}

void GameScreen::ShowOtherLegendPage() {
    // Returning before the turn keeps legendPage_ as it was while the labels are up.
    if (coordinatesShown_) return;
    legendPage_ = legendPage_ == LegendPage::First ? LegendPage::Second : LegendPage::First;
    const LegendTexts& legends = profile_.legends;
    display_.PrintAt(layout::kLegendRow, layout::kLegendColumn,
                     legendPage_ == LegendPage::First ? legends.firstPage : legends.secondPage);
}

void GameScreen::ShowCurrentLegendPage() {
    // The page is turned first so that showing "the other page" shows this
    // one; with the labels up, nothing is shown and the page stays turned.
    legendPage_ = legendPage_ == LegendPage::First ? LegendPage::Second : LegendPage::First;
    ShowOtherLegendPage();
}

// Prints whether or not the labels are up and leaves legendPage_ alone, so ShowCurrentLegendPage
// can bring the former page back.
void GameScreen::ShowEditorLegend() {
    display_.PrintAt(layout::kLegendRow, layout::kLegendColumn, profile_.legends.editorLegend);
}

void GameScreen::ShowSelfPlayLegend() {
    display_.PrintAt(layout::kLegendRow, layout::kLegendColumn, texts::kSelfPlayLegend);
}

void GameScreen::ShowEndKeys() {
    display_.PrintAt(layout::kLegendRow, layout::kLegendColumn, texts::kEndKeys);
}

void GameScreen::ShowLevelQuestion(int level) {
    // Neither text has a blank next to the number, so any space around it comes from
    // FormatInteger.
    display_.PrintAt(
        layout::kLegendRow, layout::kLegendColumn,
        std::string(texts::kLevelIs) + FormatInteger(level) + std::string(texts::kPressEnter));
}

void GameScreen::ShowLevelChoice() {
    display_.PrintAt(layout::kLegendRow, layout::kLegendColumn, texts::kLevelChoice);
}

// The level texts run past the 30 columns of kLegendBlanks (the choice is 38 long), so the 39
// blanks are needed to remove their tails.
void GameScreen::ClearLevelDialogue() {
    display_.PrintAt(layout::kLegendRow, layout::kLegendColumn, texts::kLevelDialogueBlanks);
}

void GameScreen::SetCoordinatesShown(bool shown) {
    // Set first, because ShowCurrentLegendPage below prints nothing while the flag is still true.
    coordinatesShown_ = shown;
    if (!shown) {
        RestoreLabelCorners();
        display_.PrintAt(layout::kLegendRow, layout::kLegendColumn, texts::kLegendBlanks);
        ShowCurrentLegendPage();
        return;
    }
    for (int i = 1; i <= 8; ++i) {
        // Rank labels run from the top down, three text rows a square: i = 1 puts '8' in row 1, i
        // = 8 puts '1' in row 22.
        display_.PrintAt(3 * i - 2, layout::kRowLabelColumn, std::string(1, char('0' + 9 - i)));
    }
    display_.PrintAt(layout::kLegendRow, layout::kLegendColumn, texts::kFileLabels);
}

void GameScreen::ShowSwitchState(Switch which, bool on) {
    std::string_view text;
    switch (which) {
        case Switch::Sound:
            // The ON texts end in a blank to match the seven characters of OFF, so either state
            // fully covers the other.
            text = on ? texts::kSoundOn : texts::kSoundOff;
            break;
        case Switch::SelfPlay:
            text = on ? texts::kSelfPlayOn : texts::kSelfPlayOff;
            break;
        case Switch::Printer:
            text = on ? texts::kPrinterOn : texts::kPrinterOff;
            break;
    }
    display_.PrintAt(layout::kSwitchStateRow, layout::kPanelColumn, text);
}

void GameScreen::ClearCheckField() {
    display_.PrintAt(layout::kCheckRow, layout::kCheckFieldColumn, texts::blankField);
}

void GameScreen::ShowCheckWord() {
    display_.PrintAt(layout::kCheckRow, layout::kCheckWordColumn, texts::kCheckWord);
}

// The tune's own "MB" puts it in the background. With the sound off the word flashes just the
// same, and a sixth print leaves it standing.
void GameScreen::AnnounceCheck() {
    PlayCheckTune();  // in the background: the flashing starts at once
    for (int i = 0; i < kCheckFlashes; ++i) {
        ShowCheckWord();
        Pause();
        ClearCheckField();
        Pause();
    }
    ShowCheckWord();
}

// The off phase prints nine blanks, so characters of endMessage beyond the ninth would not blink.
// After seven rounds an eighth print leaves the message up.
void GameScreen::FlashEndMessage(std::string_view endMessage) {
    for (int i = 0; i < kEndMessageFlashes; ++i) {
        display_.PrintAt(layout::kEndMessageRow, layout::kEndMessageColumn, endMessage);
        Pause();
        display_.PrintAt(layout::kEndMessageRow, layout::kEndMessageColumn, texts::blankField);
        Pause();
    }
    display_.PrintAt(layout::kEndMessageRow, layout::kEndMessageColumn, endMessage);
}

void GameScreen::ShowDiskettePrompt() {
    // The 40-column mode is set before the two lines are printed. Waiting for the key is left to
    // the caller.
    display_.SetTextMode(40);
    display_.SetColourBurst(false);
    SetHorizontalSync();
    display_.SetCursorVisible(false);
    display_.PrintAt(1, 1, texts::kInsertDiskette);
    display_.PrintAt(3, 1, texts::kPressAnyKey);
}

}  // namespace darv
