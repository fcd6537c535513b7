/*
 * Checks that writing to a pipe without a reader returns EPIPE while a SigpipeHeld exists, and
 * that afterwards no SIGPIPE is pending and the signal mask is as before.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

#include "platform/host/file_descriptor.h"
#include "platform/host/sigpipe_held.h"
#include "platform/host/write_within.h"

namespace darv {
namespace {

bool SigpipePending() {
    sigset_t pending;
    sigpending(&pending);
    return sigismember(&pending, SIGPIPE) == 1;
}

bool SigpipeBlocked() {
    sigset_t mask;
    // With a null new set the first argument has no effect, so this only reads the calling
    // thread's mask.
    pthread_sigmask(SIG_SETMASK, nullptr, &mask);
    return sigismember(&mask, SIGPIPE) == 1;
}

TEST(SigpipeHeld, APipeWhoseReaderHasGoneFailsTheWriteInsteadOfEndingTheProgram) {
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    FileDescriptor writer{ends[1]};
    ::close(ends[0]);
    // Were SIGPIPE blocked from the start, the last check could not tell whether the mask was
    // restored.
    ASSERT_FALSE(SigpipeBlocked());
    {
        const SigpipeHeld held;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        EXPECT_EQ(WriteWithin(writer.get(), "entry", deadline), EPIPE);
    }
    EXPECT_FALSE(SigpipePending()) << "the signal was taken back";
    EXPECT_FALSE(SigpipeBlocked()) << "the mask is as it was";
}

}  // namespace
}  // namespace darv
