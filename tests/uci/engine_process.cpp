/*
 * Runs a program as a child process and talks to it by lines over two pipes. Output enters through
 * ReadMore alone, which appends it to buffer_, and TakeLine cuts whole lines from there for the
 * two reading methods. The end of the output is kept in outputEnded_, which stops their loops and
 * decides whether Wait kills the child. A normal run sends, closes the input, reads to the end and
 * then waits.
 */
#include "tests/uci/engine_process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <stdexcept>

// POSIX leaves it to the program to declare environ; it is passed on so that the child gets the
// test's environment.
extern char** environ;

namespace darv {

namespace {

using Clock = std::chrono::steady_clock;

// Without O_CLOEXEC the child would also inherit the writing end of its own input, and would then
// never see that input end.
std::array<int, 2> Pipe() {
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::runtime_error("pipe2 failed");
    return ends;
}

// Never negative, because poll takes a negative timeout as no limit at all.
int MillisecondsLeft(Clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
}

}  // namespace

EngineProcess::EngineProcess(const std::string& path) {
    // A program that has died must fail the test, not kill it.
    std::signal(SIGPIPE, SIG_IGN);
    const std::array<int, 2> toProgram = Pipe();
    const std::array<int, 2> fromProgram = Pipe();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copies made by dup2 lose the close-on-exec flag, so the child keeps these two ends while
    // the original descriptors close when it starts.
    posix_spawn_file_actions_adddup2(&actions, toProgram[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromProgram[1], STDOUT_FILENO);
    char* const argv[] = {const_cast<char*>(path.c_str()), nullptr};
    const int failed = posix_spawn(&pid_, path.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // The child's ends must be closed here: while this process held the writing end of the output,
    // reading would never reach its end.
    close(toProgram[0]);
    close(fromProgram[1]);
    input_ = toProgram[1];
    output_ = fromProgram[0];
    if (failed != 0) throw std::runtime_error("cannot start " + path);
    // Writes never block: Send reads the answers while the program's input is full.
    fcntl(input_, F_SETFL, fcntl(input_, F_GETFL) | O_NONBLOCK);
}

EngineProcess::~EngineProcess() {
    CloseInput();
    if (output_ >= 0) close(output_);
    // After Wait pid_ is -1, and kill with -1 would address every process the user may signal.
    // SIGKILL cannot be caught, and waitpid then removes the ended child.
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
}

void EngineProcess::Send(std::string_view text) {
    while (!text.empty()) {
        std::array<pollfd, 2> fds = {pollfd{input_, POLLOUT, 0}, pollfd{output_, POLLIN, 0}};
        // Once the output has ended only the input is polled, since a closed pipe reports itself
        // at once each time and the loop would spin.
        if (poll(fds.data(), outputEnded_ ? 1 : 2, -1) < 0) throw std::runtime_error("poll failed");
        // Reading comes before the test for a lost program, so that output already waiting reaches
        // buffer_ before the throw.
        if (fds[1].revents != 0) ReadMore(std::chrono::milliseconds(0));
        if (fds[0].revents & (POLLERR | POLLHUP)) throw std::runtime_error("the program left");
        if (fds[0].revents & POLLOUT) {
            const ssize_t written = write(input_, text.data(), text.size());
            // A write may take only part of the text, and one that fails takes nothing; the rest
            // goes round the loop again.
            if (written > 0) text.remove_prefix(static_cast<std::size_t>(written));
        }
    }
}

void EngineProcess::CloseInput() {
    if (input_ < 0) return;
    close(input_);
    input_ = -1;
}

bool EngineProcess::ReadMore(std::chrono::milliseconds timeout) {
    if (outputEnded_) return false;
    pollfd fd{output_, POLLIN, 0};
    if (poll(&fd, 1, static_cast<int>(timeout.count())) <= 0) return false;
    std::array<char, 65536> chunk{};
    const ssize_t got = read(output_, chunk.data(), chunk.size());
    // A read error counts as the end of the output too. Callers tell the end from a mere timeout
    // by outputEnded_, as both return false.
    if (got <= 0) {
        outputEnded_ = true;
        return false;
    }
    buffer_.append(chunk.data(), static_cast<std::size_t>(got));
    return true;
}

std::optional<std::string> EngineProcess::TakeLine() {
    const std::size_t end = buffer_.find('\n');
    if (end == std::string::npos) return std::nullopt;
    std::string line = buffer_.substr(0, end);
    buffer_.erase(0, end + 1);
    return line;
}

std::optional<std::vector<std::string>> EngineProcess::ReadThrough(
    std::string_view prefix, std::chrono::milliseconds timeout) {
    const Clock::time_point deadline = Clock::now() + timeout;
    std::vector<std::string> lines;
    while (true) {
        // Buffered lines are looked at before the clock, so a line that has already come is found
        // even with a zero timeout.
        while (std::optional<std::string> line = TakeLine()) {
            lines.push_back(std::move(*line));
            if (lines.back().rfind(prefix, 0) == 0) return lines;
        }
        if (outputEnded_ || Clock::now() >= deadline) break;
        ReadMore(std::chrono::milliseconds(MillisecondsLeft(deadline)));
    }
    // Kept for ReadToEnd, which shows what came instead.
    std::string unread;
    // The lines go back in front of the unfinished one: with a and b taken and c still without its
    // newline, buffer_ becomes a, b, c again in that order.
    for (const std::string& line : lines) unread += line + '\n';
    buffer_.insert(0, unread);
    return std::nullopt;
}

std::optional<std::vector<std::string>> EngineProcess::ReadToEnd(
    std::chrono::milliseconds timeout) {
    const Clock::time_point deadline = Clock::now() + timeout;
    while (!outputEnded_) {
        // No line has been taken yet, so after a timeout the output stays in buffer_ for a later
        // call.
        if (Clock::now() >= deadline) return std::nullopt;
        ReadMore(std::chrono::milliseconds(MillisecondsLeft(deadline)));
    }
    std::vector<std::string> lines;
    while (std::optional<std::string> line = TakeLine()) lines.push_back(std::move(*line));
    if (!buffer_.empty()) lines.push_back(std::move(buffer_));
    buffer_.clear();
    return lines;
}

int EngineProcess::Wait() {
    // outputEnded_ is set only by a read that met the end, so read to the end first if the
    // program's own exit status is wanted. Otherwise the kill can give 128 + 9 = 137.
    if (!outputEnded_) kill(pid_, SIGKILL);  // a program that has not ended is not waited for
    int status = 0;
    if (waitpid(pid_, &status, 0) != pid_) throw std::runtime_error("waitpid failed");
    pid_ = -1;
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return WEXITSTATUS(status);
}

}  // namespace darv
