#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/move_clock.h"
#include "input/fake_platform.h"
#include "input/move_entry.h"
#include "input/move_found.h"

namespace darv::testing {

// Move entry's seams with a real move clock and recording hooks.
class RecordingHost final : public MoveEntryHost {
public:
    explicit RecordingHost(FakePlatform& p) : clock(p.clock, p.display) {}

    void StartMoveClock() override {
        ++clockStarts;
        clock.StartMoveClock();
    }
    void ShowMoveClock() override { clock.ShowMoveClock(); }
    void TickMoveClock() override { clock.TickMoveClock(); }
    const FunctionKeyTable& FunctionKeys(InputMode mode) override {
        return mode == InputMode::EditSquare ? editorTable : normalTable;
    }
    void PlaceEditedPiece(int file, int row, std::optional<EditedPiece> piece) override {
        edits.push_back({{file, row}, piece});
    }
    bool MayMoveFrom(PieceCode code) const override { return IsHumanPiece(code); }
    void MoveBegun() override { ++movesBegun; }
    bool TakeBackOnEscape() override {
        ++escapes;
        return takeBackOnEscape;
    }

    MoveClock clock;
    FunctionKeyTable normalTable{};
    FunctionKeyTable editorTable{};
    struct Edit {
        Point square;  // x file, y row
        std::optional<EditedPiece> piece;
    };
    std::vector<Edit> edits;
    bool takeBackOnEscape = false;
    int clockStarts = 0;
    int movesBegun = 0;
    int escapes = 0;
};

// A board with the person's pawn on E2 and rook on H1 and the computer's
// pawn on E7; every other playing square empty.
inline Board EntryBoard() {
    Board board;
    for (int row = 1; row <= 8; ++row) {
        for (int file = 1; file <= 8; ++file) board.At(row, file) = piece::kEmpty;
    }
    board.At(2, 5) = piece::kPawn;
    board.At(1, 8) = piece::kRook;
    board.At(7, 5) = -piece::kPawn;
    return board;
}

// How one call of EnterMove ended: with an outcome, or waiting for a key the
// test did not type.
enum class Ending { Returned, WaitingForKey };

class EntryTest : public ::testing::Test {
protected:
    EntryTest() { p.clock.ticks = 1000; }

    // Runs one EnterMove until it returns its outcome or waits for a key the
    // test did not type.
    Ending Run() {
        try {
            outcome = entry.EnterMove(host);
            return Ending::Returned;
        } catch (const OutOfKeys&) {
            return Ending::WaitingForKey;
        }
    }

    std::string Panel(int row) const { return p.TextAt(row, 32, 9); }
    // The column of the upward arrow on row 13, 0 when there is none.
    int MarkerColumn() const {
        for (int column = 32; column <= 40; ++column) {
            if (p.display.CharacterAt(13, column) == 24) return column;
        }
        return 0;
    }

    FakePlatform p;
    Board board = EntryBoard();
    MoveFound moveFound = MoveFound::Found;
    RecordingHost host{p};
    KeyReader keys{p.keyboard};
    MoveEntry entry{p.platform, p.screen, keys, board, moveFound};
    std::optional<EntryOutcome> outcome;
};

}  // namespace darv::testing
