#pragma once

#include <string_view>

namespace darv {

// Fixed texts of the game screen's frame and of the commands that print on it.
namespace texts {

// Nine blanks: the width of one field of the message panel.
inline constexpr std::string_view blankField = "         ";

inline constexpr std::string_view kCheckWord = "CHECK";

// Full texts of row 25.
inline constexpr std::string_view kSelfPlayLegend = "1-SND  3-SLF(OFF)  5-PRT      ";
inline constexpr std::string_view kFileLabels = " A   B   C   D  E   F   G   H ";
inline constexpr std::string_view kLevelIs = "DIFFICULTY LEVEL IS";
inline constexpr std::string_view kPressEnter = ", PRESS <ENTER>";
inline constexpr std::string_view kLevelChoice = "ENTER 1-4 TO CHANGE ELSE <ENTER>      ";
inline constexpr std::string_view kEndKeys = "<CTRL+R>-RESTART  <CTRL+E>-END";
inline constexpr std::string_view kLegendBlanks = "                              ";  // 30
inline constexpr std::string_view kLevelDialogueBlanks =
    "                                       ";  // 39

// Switch states, row 17 of the message panel.
inline constexpr std::string_view kSoundOn = "SND=ON ";
inline constexpr std::string_view kSoundOff = "SND=OFF";
inline constexpr std::string_view kSelfPlayOn = "SLF=ON ";
inline constexpr std::string_view kSelfPlayOff = "SLF=OFF";
inline constexpr std::string_view kPrinterOn = "PRT=ON ";
inline constexpr std::string_view kPrinterOff = "PRT=OFF";

// The diskette prompt of the SAV command, on the text screen.
inline constexpr std::string_view kInsertDiskette = "Insert Game Diskette,";
inline constexpr std::string_view kPressAnyKey = "Press any key when ready";

}  // namespace texts
}  // namespace darv
