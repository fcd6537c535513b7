#pragma once

#include <array>
#include <functional>

#include "input/entry_outcome.h"
#include "input/key_reader.h"

namespace darv {

// What a function-key command does to the key wait it interrupted: the wait
// goes on, typed entry goes back to its square entry (the board editor's
// commands), or move entry ends with an outcome.
struct CommandResult {
    enum class Kind { Resume, RestartSquareEntry, EndEntry };
    Kind kind = Kind::Resume;
    EntryOutcome outcome = EntryOutcome::EnterAgain;  // read only for EndEntry

    static constexpr CommandResult Resume() { return {}; }
    static constexpr CommandResult RestartSquareEntry() { return {Kind::RestartSquareEntry}; }
    static constexpr CommandResult EndEntry(EntryOutcome outcome) {
        return {Kind::EndEntry, outcome};
    }
};

using FunctionKeyCommand = std::function<CommandResult()>;

// Commands of F1..F10; an empty entry starts nothing.
using FunctionKeyTable = std::array<FunctionKeyCommand, 10>;

// The slot of a function key in a table: F1 is 0.
constexpr int FunctionKeySlot(int number) {
    return number - 1;
}

// TakeScanCode, then the table's command for scanCode - 58. Extended keys
// outside F1..F10 (cursor keys, Alt combinations, F11 and above) and keys
// without a command resume the wait.
CommandResult DispatchFunctionKey(KeyReader& keys, const FunctionKeyTable& table);

}  // namespace darv
