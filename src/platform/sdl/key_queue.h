#pragma once

#include <cstddef>
#include <deque>
#include <string>

namespace darv {

// Keys typed but not yet read. Like the PC's keyboard buffer it holds fifteen
// keys; further keys are dropped until the program reads some.
class KeyQueue {
public:
    static constexpr std::size_t kCapacity = 15;

    void Push(std::string key) {
        if (!key.empty() && keys_.size() < kCapacity) keys_.push_back(std::move(key));
    }
    std::string Pop() {
        if (keys_.empty()) return "";
        std::string key = std::move(keys_.front());
        keys_.pop_front();
        return key;
    }
    bool Empty() const { return keys_.empty(); }

    // The window has been closed: the program is to end.
    void Close() { closed_ = true; }
    bool Closed() const { return closed_; }

private:
    std::deque<std::string> keys_;
    bool closed_ = false;
};

}  // namespace darv
