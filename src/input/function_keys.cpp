#include "input/function_keys.h"

namespace darv {

void DispatchFunctionKey(KeyReader& keys, const FunctionKeyTable& table) {
    const int index = keys.TakeScanCode() - 58;
    if (index < 1 || index > 10) return;
    const FunctionKeyCommand& command = table[index - 1];
    if (command) command();
}

}  // namespace darv
