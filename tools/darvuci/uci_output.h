#pragma once

#include <mutex>
#include <ostream>
#include <string_view>

namespace darv {

// The engine's answers: whole lines, each sent at once, from whichever thread writes them.
class UciOutput {
public:
    explicit UciOutput(std::ostream& out) : out_(out) {}

    void Line(std::string_view text) {
        const std::lock_guard<std::mutex> lock(mutex_);
        out_ << text << '\n' << std::flush;
    }

private:
    std::mutex mutex_;
    std::ostream& out_;
};

}  // namespace darv
