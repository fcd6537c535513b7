#include "platform/headless/headless_printer.h"

namespace darv {

HeadlessPrinter::HeadlessPrinter(const std::optional<std::filesystem::path>& file)
    : fileGiven_(file.has_value()) {
    if (file) file_.open(*file, std::ios::binary | std::ios::trunc);
}

PrinterStatus HeadlessPrinter::Write(std::string_view bytes) {
    if (status_ != PrinterStatus::Ok) return status_;
    bytes_.append(bytes);
    if (file_.is_open()) {
        file_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        file_.flush();
        if (!file_) return PrinterStatus::Other;
    }
    return PrinterStatus::Ok;
}

}  // namespace darv
