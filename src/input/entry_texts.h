#pragma once

#include <string_view>

namespace darv {

// Texts and places of move entry in the message panel (columns 32 to 40).
namespace entry {

inline constexpr int kPanelColumn = 32;
inline constexpr int kPromptRow = 8;       // ENTER, INVALID, ILLEGAL, LOCATE
inline constexpr int kPromptWordRow = 10;  // MOVE / CHANGE, RE-ENTER, `FROM' / `TO'
inline constexpr int kSquaresRow = 12;     // the typed squares, SQUARE
inline constexpr int kMarkerRow = 13;      // the upward arrow under the next character
inline constexpr int kDeviceRow = 19;      // INP-> KBD / JSK
inline constexpr int kDeviceColumn = 37;

// Characters of the display's own set.
inline constexpr char kUpArrow = 24;
inline constexpr char kRightArrow = 26;

inline constexpr std::string_view kInputLabel = "INP-> ";
inline constexpr std::string_view kKeyboard = "KBD";
inline constexpr std::string_view kJoystick = "JSK";
inline constexpr std::string_view kEnter = "ENTER   ";
inline constexpr std::string_view kMovePrompt = "MOVE    ";
inline constexpr std::string_view kChangePrompt = "CHANGE  ";
inline constexpr std::string_view kInvalid = "INVALID,";
inline constexpr std::string_view kReEnter = "RE-ENTER";

inline constexpr std::string_view kLocate = "LOCATE";
inline constexpr std::string_view kFromWord = "`FROM'";
inline constexpr std::string_view kToWord = " `TO' ";
inline constexpr std::string_view kSquare = "SQUARE";

}  // namespace entry

// The board editor's piece entry on row 12: "= ", the colour letter, the
// piece letter.
namespace editor {

inline constexpr int kEqualsColumn = 35;
inline constexpr std::string_view kEquals = "= ";
inline constexpr int kColourColumn = 36;
inline constexpr int kColourMarker = 4;  // the marker under column 36
inline constexpr int kPieceColumn = 38;
inline constexpr int kPieceMarker = 6;  // the marker under column 38

}  // namespace editor
}  // namespace darv
