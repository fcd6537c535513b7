#include "platform/host/sigpipe_held.h"

#include <pthread.h>

#include <ctime>

namespace darv {

SigpipeHeld::SigpipeHeld() {
    sigemptyset(&sigpipe_);
    sigaddset(&sigpipe_, SIGPIPE);
    sigset_t pending;
    sigemptyset(&pending);
    pendingBefore_ = sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE) == 1;
    pthread_sigmask(SIG_BLOCK, &sigpipe_, &previousMask_);
}

SigpipeHeld::~SigpipeHeld() {
    if (!pendingBefore_) {
        // A write raises SIGPIPE at most once while it is pending; this takes
        // it without waiting.
        const timespec now{};
        sigtimedwait(&sigpipe_, nullptr, &now);
    }
    pthread_sigmask(SIG_SETMASK, &previousMask_, nullptr);
}

}  // namespace darv
