#pragma once

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/file_calls.h"

namespace darv {

// The host's file calls with one step of a write made to fail, as a disk
// fails: the temporary file not made, its mode not set, the Nth write call,
// the flush to the disk, the close, the rename; or a disk that fills up part
// way through the contents. Writes take at most chunkBytes at a time, so that
// a file is written in several calls.
class FailingFileCalls : public FileCalls {
public:
    enum class Step { None, MakeTemporary, ChangeMode, Write, Sync, Close, Rename };

    struct Failure {
        Step step = Step::None;
        int error = EIO;
        int writeNumber = 1;                   // which write call fails, from 1
        std::optional<std::size_t> roomBytes;  // a disk with this much room left
        std::size_t chunkBytes = 64;
    };

    void Fail(const Failure& failure) { failure_ = failure; }

    // Each file starts the count of write calls and bytes afresh: a failed
    // file is removed, and gives its room back.
    int MakeTemporary(std::string& pattern, int& fd) override {
        writes_ = 0;
        written_ = 0;
        if (failure_.step == Step::MakeTemporary) return failure_.error;
        return FileCalls::MakeTemporary(pattern, fd);
    }
    int ChangeMode(int fd, mode_t mode) override {
        if (failure_.step == Step::ChangeMode) return failure_.error;
        return FileCalls::ChangeMode(fd, mode);
    }
    int WriteSome(int fd, std::string_view bytes, std::size_t& written) override {
        ++writes_;
        if (failure_.step == Step::Write && writes_ == failure_.writeNumber) return failure_.error;
        std::size_t take = std::min(bytes.size(), failure_.chunkBytes);
        if (failure_.roomBytes) {
            if (written_ >= *failure_.roomBytes) return ENOSPC;
            take = std::min(take, *failure_.roomBytes - written_);
        }
        const int error = FileCalls::WriteSome(fd, bytes.substr(0, take), written);
        written_ += written;
        return error;
    }
    int Sync(int fd) override {
        if (failure_.step == Step::Sync) return failure_.error;
        return FileCalls::Sync(fd);
    }
    int Close(int fd) override {
        // A failed close has closed the descriptor all the same.
        const int error = FileCalls::Close(fd);
        return failure_.step == Step::Close ? failure_.error : error;
    }
    int Rename(const std::string& from, const std::string& to) override {
        if (failure_.step == Step::Rename) return failure_.error;
        return FileCalls::Rename(from, to);
    }

private:
    Failure failure_;
    int writes_ = 0;
    std::size_t written_ = 0;
};

// The step failing with the error; for a write, the writeNumber-th call of a file.
inline FailingFileCalls::Failure FailAt(FailingFileCalls::Step step, int error,
                                        int writeNumber = 1) {
    FailingFileCalls::Failure failure;
    failure.step = step;
    failure.error = error;
    failure.writeNumber = writeNumber;
    return failure;
}

// A disk that fills up once a file has taken roomBytes.
inline FailingFileCalls::Failure DiskFullAfter(std::size_t roomBytes) {
    FailingFileCalls::Failure failure;
    failure.roomBytes = roomBytes;
    return failure;
}

struct NamedFailure {
    const char* name;
    FailingFileCalls::Failure failure;
};

// One failure at each step of a write, for the tests that go through a
// program's dialogue. Writes of 4 bytes, so that even the 9 bytes of the
// settings file take three write calls.
inline std::vector<NamedFailure> EveryWriteStep() {
    using Step = FailingFileCalls::Step;
    std::vector<NamedFailure> steps = {
        {"Open", FailAt(Step::MakeTemporary, EROFS)},
        {"ModeNotSet", FailAt(Step::ChangeMode, EPERM)},
        {"FirstWrite", FailAt(Step::Write, EIO, 1)},
        {"SecondWrite", FailAt(Step::Write, EIO, 2)},
        {"DiskFullPartWay", DiskFullAfter(6)},
        {"Flush", FailAt(Step::Sync, EIO)},
        {"Close", FailAt(Step::Close, EIO)},
        {"Rename", FailAt(Step::Rename, EIO)},
    };
    for (NamedFailure& step : steps) step.failure.chunkBytes = 4;
    return steps;
}

}  // namespace darv
