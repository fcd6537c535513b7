#pragma once

#include <chrono>
#include <string_view>

namespace darv {

// Writes every byte to a descriptor opened without blocking (O_NONBLOCK),
// going on after short writes and interruptions, and waiting in poll while
// the descriptor takes nothing, until the deadline. The errno of the
// failure, ETIMEDOUT when the deadline came first, 0 when all was written.
int WriteWithin(int fd, std::string_view bytes, std::chrono::steady_clock::time_point deadline);

}  // namespace darv
