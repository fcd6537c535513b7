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

// The refusal of a move and its reasons.
namespace refusal {

struct PlacedText {
    int row;
    int column;
    std::string_view text;
};

inline constexpr PlacedText kIllegalMessage[] = {
    {8, 32, "ILLEGAL"}, {9, 34, "MOVE"}, {11, 32, "HIT ANY"}, {12, 34, "KEY"}};
inline constexpr PlacedText kKingInCheckHint{14, 32, "K -> C"};
inline constexpr PlacedText kPieceMoved[] = {
    {14, 33, "KING/"}, {15, 33, "ROOK"}, {16, 34, "WAS"}, {17, 33, "MOVED"}};
inline constexpr PlacedText kThroughCheck[] = {
    {14, 32, "KING IN/"}, {15, 33, "MOVING"}, {16, 34, "THRU"}, {17, 34, "CHECK"}};

}  // namespace refusal
}  // namespace darv
