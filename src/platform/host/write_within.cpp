#include "platform/host/write_within.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <thread>

namespace darv {
namespace {

using Clock = std::chrono::steady_clock;

// Some printer drivers (the parallel port's among them) answer poll with
// "ready" whether or not they would take a byte; after such an answer the
// next try waits this long instead of spinning on poll.
constexpr std::chrono::milliseconds kPauseAfterFalseReady{20};

// Whole milliseconds for poll, rounded up so that it never returns early.
int PollMillis(Clock::duration left) {
    const auto millis = std::chrono::ceil<std::chrono::milliseconds>(left).count();
    return static_cast<int>(std::clamp<decltype(millis)>(millis, 1, 60'000));
}

}  // namespace

int WriteWithin(int fd, std::string_view bytes, Clock::time_point deadline) {
    bool saidReady = false;  // the last poll answered ready
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written >= 0) {
            bytes.remove_prefix(static_cast<std::size_t>(written));
            saidReady = false;
            continue;
        }
        if (errno == EINTR) continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK) return errno;
        const Clock::duration left = deadline - Clock::now();
        if (left <= Clock::duration::zero()) return ETIMEDOUT;
        if (saidReady) {
            std::this_thread::sleep_for(std::min<Clock::duration>(kPauseAfterFalseReady, left));
            continue;
        }
        pollfd writable{fd, POLLOUT, 0};
        const int ready = ::poll(&writable, 1, PollMillis(left));
        if (ready == 0) return ETIMEDOUT;
        if (ready < 0 && errno != EINTR) return errno;
        saidReady = ready > 0;
    }
    return 0;
}

}  // namespace darv
