#pragma once

#include <cstddef>
#include <deque>
#include <optional>

#include "platform/adapter/adapter.h"

namespace darv {

// Clicks and taps on the picture, as the pixels they landed on: pixels of the
// picture as the adapter renders it (320 or, in 80 columns, 640 wide, 200
// high), from the top left. The backend knows only where the person pointed;
// the program, which owns the screen's layout and its prompts, decides what
// that means.
class Pointer {
public:
    virtual ~Pointer() = default;
    // Never waits: the oldest click not yet taken, if any.
    virtual std::optional<Point> TakeClick() = 0;
};

// The clicks that a backend has seen and the program not yet taken. Like the
// keyboard's buffer it holds a few; more are dropped until the program reads.
class ClickQueue : public Pointer {
public:
    static constexpr std::size_t kCapacity = 15;

    void Push(Point pixel) {
        if (clicks_.size() < kCapacity) clicks_.push_back(pixel);
    }
    std::optional<Point> TakeClick() override {
        if (clicks_.empty()) return std::nullopt;
        const Point pixel = clicks_.front();
        clicks_.pop_front();
        return pixel;
    }
    bool Empty() const { return clicks_.empty(); }

private:
    std::deque<Point> clicks_;
};

// The pixel at the centre of a text cell (row and column from 1).
constexpr Point CellCentre(int row, int column) {
    return {(column - 1) * kCellSize + kCellSize / 2, (row - 1) * kCellSize + kCellSize / 2};
}

}  // namespace darv
