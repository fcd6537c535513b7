/*
 * Turns an extended key's scan code into a table slot and runs the command there.
 */
#include "input/function_keys.h"

namespace darv {

CommandResult DispatchFunctionKey(KeyReader& keys, const FunctionKeyTable& table) {
    // Scan code 59 gives index 1, slot 0; 68 gives slot 9.
    const int index = keys.TakeScanCode() - 58;
    if (index < 1 || index > 10) return CommandResult::Resume();
    const FunctionKeyCommand& command = table[index - 1];
    return command ? command() : CommandResult::Resume();
}

}  // namespace darv
