#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/memory.h"
#include "platform/speaker.h"
#include "rules/board.h"

namespace darv::testing {

// Remembers every tone and note in the order they were asked for.
class RecordingSpeaker : public Speaker {
public:
    struct Sound {
        bool isTone;
        double frequencyHz;
        double duration;  // ticks for a tone, seconds for a note
        bool background;
    };

    void Tone(double frequencyHz, double durationTicks) override {
        sounds.push_back({true, frequencyHz, durationTicks, false});
    }
    void Note(double frequencyHz, double durationSeconds, bool background) override {
        sounds.push_back({false, frequencyHz, durationSeconds, background});
    }

    std::vector<Sound> sounds;
};

// Virtual time that moves only when the program sleeps.
class FakeClock : public Clock {
public:
    std::string TimeOfDay() override { return "00:00:00"; }
    std::uint32_t TickCount() override {
        return static_cast<std::uint32_t>(seconds * kTicksPerSecond);
    }
    double SteadySeconds() override { return seconds; }
    void Sleep(double s) override {
        seconds += s;
        ++sleeps;
    }

    double seconds = 0;
    int sleeps = 0;
};

class FakeMemory : public Memory {
public:
    std::uint8_t Peek(std::uint32_t address) override { return bytes[address]; }
    void Poke(std::uint32_t address, std::uint8_t value) override { bytes[address] = value; }

    std::map<std::uint32_t, std::uint8_t> bytes;
};

// The starting position with the person as White, or, after the person
// declined White, with the kings on file 4.
inline Board StartingBoard(int humanColour) {
    Board board;
    constexpr PieceCode kBackRow[] = {7, 4, 5, 9, 20, 5, 4, 7};
    for (int file = 1; file <= 8; ++file) {
        const PieceCode back = kBackRow[file - 1];
        board.At(1, file) = back;
        board.At(2, file) = piece::kPawn;
        for (int row = 3; row <= 6; ++row) board.At(row, file) = piece::kEmpty;
        board.At(7, file) = -piece::kPawn;
        board.At(8, file) = static_cast<PieceCode>(-back);
    }
    if (humanColour < 0) {
        board.At(1, 4) = piece::kKing;
        board.At(1, 5) = piece::kQueen;
        board.At(8, 4) = -piece::kKing;
        board.At(8, 5) = -piece::kQueen;
    }
    return board;
}

inline Board EmptyBoard() {
    Board board;
    for (int row = 1; row <= 8; ++row) {
        for (int file = 1; file <= 8; ++file) board.At(row, file) = piece::kEmpty;
    }
    return board;
}

}  // namespace darv::testing
