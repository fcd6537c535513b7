/*
 * Interprets drawing strings one letter at a time, turning each movement into a target point, an
 * optional line on the adapter and a new pen position. Run enters RunNested, which calls itself
 * for stored strings. Pen and colour outlive a string and are shared with nested ones, while
 * pending prefixes belong to a single level.
 */
#include "screen/drawing_interpreter.h"

#include <optional>

#include "screen/command_cursor.h"

namespace darv {

namespace {

// Stored strings may run stored strings; this bounds a string that runs itself.
constexpr int kMaxNesting = 16;

// Where a relative movement command takes the pen; nullopt for other letters.
std::optional<Point> Step(char command, Point from, int n) {
    // Screen y grows downwards, so U subtracts. Diagonals move n on both axes: E 5 from (10, 20)
    // ends at (15, 15).
    switch (command) {
        case 'U':
            return Point{from.x, from.y - n};
        case 'D':
            return Point{from.x, from.y + n};
        case 'L':
            return Point{from.x - n, from.y};
        case 'R':
            return Point{from.x + n, from.y};
        case 'E':
            return Point{from.x + n, from.y - n};
        case 'F':
            return Point{from.x + n, from.y + n};
        case 'G':
            return Point{from.x - n, from.y + n};
        case 'H':
            return Point{from.x - n, from.y - n};
        default:
            return {};
    }
}

}  // namespace

void DrawingInterpreter::Run(std::string_view commands) {
    RunNested(commands, 0);
}

// A second text under the same name replaces the first. Names are matched exactly, case included.
void DrawingInterpreter::StoreString(std::string name, std::string text) {
    storedStrings_[std::move(name)] = std::move(text);
}

void DrawingInterpreter::RunNested(std::string_view commands, int depth) {
    CommandCursor cursor(commands);
    // A prefix applies to the one movement command after it.
    bool moveOnly = false;     // B
    bool returnAfter = false;  // N
    while (!cursor.AtEnd()) {
        const char command = cursor.Next();
        const Point from = display_.Pen();
        std::optional<Point> to;
        switch (command) {
            case 'B':
                moveOnly = true;
                continue;
            case 'N':
                returnAfter = true;
                continue;
            case 'C':
                // A C without a number keeps the present colour.
                colour_ = cursor.Number().value_or(colour_);
                continue;
            case 'X': {
                const auto stored = storedStrings_.find(cursor.Name());
                // An unknown name, or a call at depth 16, is skipped and the string goes on. Name
                // stops before the ';', which the loop then passes over as a separator.
                if (stored != storedStrings_.end() && depth < kMaxNesting) {
                    RunNested(stored->second, depth + 1);
                }
                continue;
            }
            case 'M': {
                // A missing coordinate keeps the pen's own: "M,50" changes only y.
                const int x = cursor.Number().value_or(from.x);
                cursor.Accept(',');
                to = Point{x, cursor.Number().value_or(from.y)};
                break;
            }
            default:
                // The trial step of 0 tests the letter before a count is read; a movement without
                // a count goes one pixel.
                if (!Step(command, from, 0)) continue;  // separators and unknown letters
                to = Step(command, from, cursor.Number().value_or(1));
                break;
        }
        if (!moveOnly) display_.Line(from.x, from.y, to->x, to->y, colour_);
        // With N the line is drawn but the pen stays put; B and N together change nothing.
        display_.SetPen(returnAfter ? from : *to);
        moveOnly = false;
        returnAfter = false;
    }
}

}  // namespace darv
