#pragma once

#include "game/core/game.h"
#include "game/oneplayer/darv1_commands.h"
#include "input/move_entry.h"

namespace darv {

// What move entry asks of the one-player program: its clock, its function-key
// tables, the rule that a move starts from one of the person's pieces, and
// the board editor's colours, which follow the person's (his pieces are the
// positive ones).
class Darv1EntryHost final : public MoveEntryHost {
public:
    Darv1EntryHost(Game& game, Darv1Commands& commands) : game_(game), commands_(commands) {}

    void StartMoveClock() override { game_.clock.StartMoveClock(); }
    void ShowMoveClock() override { game_.clock.ShowMoveClock(); }
    void TickMoveClock() override { game_.clock.TickMoveClock(); }
    double MoveClockQuietSeconds() const override { return game_.clock.QuietSeconds(); }
    const FunctionKeyTable& FunctionKeys(InputMode mode) override;
    bool MayMoveFrom(PieceCode code) const override { return IsHumanPiece(code); }
    void PlaceEditedPiece(int file, int row, std::optional<EditedPiece> piece) override;

private:
    Game& game_;
    Darv1Commands& commands_;
};

}  // namespace darv
