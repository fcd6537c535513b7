#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace darv {

// An engine program run as a chess program runs it: its standard input and output are pipes,
// its standard error is the test's.
//
//   EngineProcess engine(DARVUCI_PATH);
//   engine.Send("isready\n");
//   std::optional<std::vector<std::string>> lines = engine.ReadThrough("readyok", 5s);
//   engine.CloseInput();
//   std::optional<std::vector<std::string>> rest = engine.ReadToEnd(5s);
//   int status = engine.Wait();
class EngineProcess {
public:
    explicit EngineProcess(const std::string& path);
    EngineProcess(const EngineProcess&) = delete;
    EngineProcess& operator=(const EngineProcess&) = delete;
    // Kills the program if it still runs.
    ~EngineProcess();

    // Writes all of text, reading the answers meanwhile, so that neither side waits on a full
    // pipe.
    void Send(std::string_view text);
    // The end of the program's input.
    void CloseInput();
    // The lines up to and including the first that starts with prefix; none when the output ends
    // or timeout passes first, and then the lines stay for ReadToEnd.
    std::optional<std::vector<std::string>> ReadThrough(std::string_view prefix,
                                                        std::chrono::milliseconds timeout);
    // Every line up to the end of the output (a last line without its newline included); none
    // when the output has not ended within timeout.
    std::optional<std::vector<std::string>> ReadToEnd(std::chrono::milliseconds timeout);
    // The exit status once the program has ended (128 + the signal when a signal ended it); a
    // program whose output has not ended is killed first.
    int Wait();

private:
    // Waits up to timeout for output and adds what came to buffer_; false when none came.
    bool ReadMore(std::chrono::milliseconds timeout);
    std::optional<std::string> TakeLine();

    pid_t pid_ = -1;
    int input_ = -1;   // the program's standard input
    int output_ = -1;  // its standard output
    std::string buffer_;
    bool outputEnded_ = false;
};

}  // namespace darv
