#pragma once

#include <span>
#include <string_view>

#include "screen/display_setup.h"
#include "screen/sounds.h"

namespace darv {

// The function-key legend of row 25.
struct LegendTexts {
    std::string_view firstPage;
    std::string_view secondPage;
    std::string_view editorLegend;
};

// What the two game programs show and play differently; everything else on
// the game screen is shared.
struct ScreenProfile {
    LegendTexts legends;
    // Music strings played one after the other when a game ends in MATE.
    std::span<const std::string_view> mateTune;
    SyncPolicy syncPolicy;
};

namespace profiles {
inline constexpr std::string_view kOnePlayerMateTune[] = {sounds::endTune};
inline constexpr std::string_view kTwoPlayerMateTune[] = {sounds::kEndTuneFirstHalf,
                                                          sounds::kEndTuneSecondHalf};

inline constexpr ScreenProfile kOnePlayer{
    .legends = {.firstPage = "1-SND 2-KEY 3-SLF 4-MOD 5-PRT ",
                .secondPage = "6-XCH 7-LVL 8-NUM 9-SAV 10-INP",
                .editorLegend = "3-CLR 4-R>C 8-KEYS/GRID 10-R>P "},
    .mateTune = kOnePlayerMateTune,
    .syncPolicy = SyncPolicy::FortyColumnsFirst,
};

inline constexpr ScreenProfile kTwoPlayer{
    .legends = {.firstPage = "1-SND 2-KEY 4-MOD 5-PRT 8-NUM ",
                .secondPage = "9-SAV 10-INP                  ",
                .editorLegend = "3-CLR 4-R>B 8-KEYS/GRID 10-R>W "},
    .mateTune = kTwoPlayerMateTune,
    .syncPolicy = SyncPolicy::RegisterOnly,
};
}  // namespace profiles

}  // namespace darv
