/*
 * Writes go to the page's file system first and then to the browser's storage, and a disk write
 * counts as done only when both steps worked.
 */
#include "platform/web/web_files.h"

#include <fstream>

#include "platform/web/page_bridge.h"

namespace darv {

// A failed write keeps its own error and skips the sync; a failed sync turns a good write into
// NotReady.
DiskError WebDisk::Stored(DiskError written) {
    if (written != DiskError::None) return written;
    return page::SyncDisk() ? DiskError::None : DiskError::NotReady;
}

DiskError WebDisk::Write(std::string_view name, std::string_view contents) {
    return Stored(files_.Write(name, contents));
}

DiskError WebDisk::Append(std::string_view name, std::string_view contents) {
    return Stored(files_.Append(name, contents));
}

PrinterStatus WebPrinter::Write(std::string_view bytes) {
    // Closing before the test flushes the buffer, so an error that shows only at the flush also
    // gives Other.
    std::ofstream out(file_, std::ios::binary | std::ios::app);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) return PrinterStatus::Other;
    // A log that the browser cannot keep is still there to download.
    page::SyncDisk();
    return PrinterStatus::Ok;
}

}  // namespace darv
