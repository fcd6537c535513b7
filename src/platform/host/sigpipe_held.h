#pragma once

#include <signal.h>

namespace darv {

// While it lives, a write to a pipe whose reader has gone fails with EPIPE
// in this thread instead of raising SIGPIPE, which would end the program.
// The signal such a write raises is taken back before the mask is restored.
class SigpipeHeld {
public:
    SigpipeHeld();
    SigpipeHeld(const SigpipeHeld&) = delete;
    SigpipeHeld& operator=(const SigpipeHeld&) = delete;
    ~SigpipeHeld();

private:
    sigset_t sigpipe_{};
    sigset_t previousMask_{};
    bool pendingBefore_ = false;  // one raised before is left for its owner
};

}  // namespace darv
