#pragma once

#include <string_view>

namespace darv {

// The tunes and tones of the game programs.
namespace sounds {

// Played when a game ends in MATE. The lengthless "C" after "F8" and the final
// "C.." take the default length in force, which the check tune leaves at 8.
inline constexpr std::string_view endTune =
    "T140MBO2C8F8A8O3C8C16C16C8O2A8A16A16A8F8A8F8CMBO2C8F8A8O3C4O2A8O3C..";
// The same notes as the two strings the two-player program plays in turn.
inline constexpr std::string_view kEndTuneFirstHalf =
    "T140MBO2C8F8A8O3C8C16C16C8O2A8A16A16A8F8A8F8C";
inline constexpr std::string_view kEndTuneSecondHalf = "MBO2C8F8A8O3C4O2A8O3C..";

inline constexpr std::string_view kCheckTune = "MB T45;O3;L32;DGB;O4;D;P30;O3;B;O4;L8;D";

struct ToneSpec {
    double frequencyHz;
    double durationTicks;
};

// Before the computer's move blinks.
inline constexpr ToneSpec kMoveTone{500, 2};
// The promotion prompt.
inline constexpr ToneSpec kPromotionTone{450, 3};
// INVALID, RE-ENTER and ILLEGAL MOVE.
inline constexpr ToneSpec kRefusalTone{37, 10};
// An existing saved game would be replaced: heard even with the sound off.
inline constexpr ToneSpec kWarningTone{80, 5};

// STALEMATE and DRAW: four rising sweeps of 100, 200, ..., 3000 Hz.
inline constexpr int kSweepCount = 4;
inline constexpr int kSweepStepHz = 100;
inline constexpr int kSweepTopHz = 3000;
inline constexpr double kSweepToneTicks = 0.35;

}  // namespace sounds
}  // namespace darv
