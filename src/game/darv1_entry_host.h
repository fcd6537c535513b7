#pragma once

#include "input/move_entry.h"

namespace darv {

struct Darv1Game;

// What move entry asks of the one-player program: its clock, its function-key
// tables, the board editor's square and the rule that a move starts from one
// of the person's pieces.
class Darv1EntryHost final : public MoveEntryHost {
public:
    explicit Darv1EntryHost(Darv1Game& game) : game_(game) {}

    void StartMoveClock() override;
    void ShowMoveClock() override;
    void TickMoveClock() override;
    const FunctionKeyTable& FunctionKeys(InputMode mode) override;
    void EditSquare(int file, int row) override;
    bool MayMoveFrom(PieceCode code) const override { return IsHumanPiece(code); }

private:
    Darv1Game& game_;
};

}  // namespace darv
