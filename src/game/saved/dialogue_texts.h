/*
 * Holds the fixed wording of the save, continue and disk error dialogues. The numbers after a text
 * are the row and column where it is printed, counted from 1; the printing code passes them
 * itself, so a change of place has to be made there too.
 */
#pragma once

#include <string_view>

namespace darv::disk_texts {

// The save dialogue.
inline constexpr std::string_view kGameFilesOnDisk = "GAME FILES on this disk are:";  // 1, 1
inline constexpr std::string_view kEnterName = "Enter name <A> to <Z>";               // 12, 1
inline constexpr std::string_view kReturnToGame = "<ESC> - Return to game";           // 25, 1
// Ends with the opening quote, and kExistingFileEnd supplies the closing one, leaving room for a
// name between them.
inline constexpr std::string_view kExistingFile = "WARNING - Existing game file `";   // 16, 1
inline constexpr std::string_view kExistingFileEnd = "'";
inline constexpr std::string_view kWillBeReplaced = "will be REPLACED";                   // 17, 1
inline constexpr std::string_view kProceedOrRename = "<P>-Proceed or <R>-Rename";         // 19, 1
inline constexpr std::string_view kWriting = "Writing ";                                  // 25, 1
inline constexpr std::string_view kContinueOrQuit = "<C> - Continue game or <Q> - Quit";  // 2, 1

// The continue dialogue.
inline constexpr std::string_view kGamesAvailable = "GAME(S) AVAILABLE";                  // 1, 1
inline constexpr std::string_view kSelectGame = "Select game you want to continue";       // 15, 1
inline constexpr std::string_view kOrEscapeForNew = "or, <ESC> To start NEW game";        // 16, 1
// Reads on into kEscapeForNew on the row below.
inline constexpr std::string_view kInvalidSelection = "Invalid Selection, RE-ENTER or,";  // 20, 1
inline constexpr std::string_view kEscapeForNew = "Press <ESC> To start NEW game";        // 21, 1
// Must be at least as long as kInvalidSelection, which it erases: 39 blanks cover its 31
// characters.
inline constexpr std::string_view kSelectionBlanks =
    "                                       ";  // 39, at 20, 1

// The error trap.
inline constexpr std::string_view kNoGamesFound = "NO GAMES FOUND";                  // 1, 1
inline constexpr std::string_view kEnterForNew = "PRESS <ENTER> to start NEW game";  // 3, 1
inline constexpr std::string_view kOrRetry = "or,    <R> - Retry";                   // 5, 1
inline constexpr std::string_view kDiskError = "DISK ERROR";                         // 2, 1
// The keys named here and in kEscapeReturn are the ones AwaitDiskErrorAnswer tests for.
inline constexpr std::string_view kRetryOr = "PRESS <R> -   RETRY OR,";              // 16, 1
// Column 7 puts <ESC> right under the <R> of kRetryOr, which follows the six characters of "PRESS
// ".
inline constexpr std::string_view kEscapeReturn = "<ESC> - RETURN";                  // 17, 7

}  // namespace darv::disk_texts
