#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/session.h"
#include "position_program.h"
#include "screen/display_setup.h"

namespace darv {

inline constexpr std::string_view kEndKeys = "<CTRL+R>-RESTART  <CTRL+E>-END";

// DARV1 on the headless machine, started in a set position, with the random
// numbers seeded from tick 7 so that the computer's moves are always the same.
class Darv1PositionTest : public ::testing::Test {
protected:
    // The colours of the game screen on the colour display the machine reports.
    static const ScreenColours kColours;

    // Starts the program in the position and runs it until it waits. The
    // named keys of keysFirst ("F5 F3") are pushed before, so the program
    // reads them from its first poll on.
    WaitResult StartAt(const SetPosition& position, std::string_view keysFirst = {});

    WaitResult Type(std::string_view keys);
    WaitResult Press(std::string_view name);

    std::string Text(int row, int column, int count) const;
    // The nine columns of the message panel.
    std::string Panel(int row) const { return Text(row, 32, 9); }
    std::string EndMessage() const { return Text(12, 11, 9); }
    std::string LegendRow() const { return Text(25, 1, 30); }

    // Whether the square shows the piece (a letter of BoardPicture, '.' for
    // none) in its side's colour, drawn exactly as a new game draws that piece
    // on a square of that shade.
    bool Shows(int row, int file, char letter) const;

    // The move lines of the printer log, as "p E2-E4" (lower case for White).
    std::vector<std::string> LoggedMoves() const;
    // The last diagram of the printer log, row 8 first, each row as 8 letters ('-' empty).
    std::vector<std::string> LastDiagram() const;

    // Whether a tone of the frequency (and, unless 0, the length in clock
    // ticks) has sounded since the last look.
    bool HeardSinceLastLook(double frequencyHz, double durationTicks = 0);
    void ForgetSounds();
    // The tones and the notes of the tunes since the last look.
    std::vector<PlayedSound> TakeSounds();

private:
    std::unique_ptr<HeadlessSession> session_;
    int humanColour_ = +1;
};

}  // namespace darv
