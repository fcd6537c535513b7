#pragma once

#include <string_view>

namespace darv {

enum class PrinterStatus { Ok, TimeOut, DeviceFault, OutOfPaper, Other };

class Printer {
public:
    virtual ~Printer() = default;
    // Sends the bytes as they are (no line-end translation).
    virtual PrinterStatus Write(std::string_view bytes) = 0;
};

}  // namespace darv
