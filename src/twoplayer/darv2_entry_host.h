#pragma once

#include "game/core/game.h"
#include "input/move_entry.h"

namespace darv {

struct TwoPlayers;
class Darv2Commands;

// What move entry asks of the two-player program: a move starts from a piece
// of the side to move; its first key takes the take-back copy, and Escape
// before it takes the last move back; each player may have a joystick; the
// editor's colour letters are absolute.
class Darv2EntryHost final : public MoveEntryHost {
public:
    Darv2EntryHost(Game& game, TwoPlayers& players, Darv2Commands& commands)
        : game_(game), players_(players), commands_(commands) {}

    void StartMoveClock() override { game_.clock.StartMoveClock(); }
    void ShowMoveClock() override { game_.clock.ShowMoveClock(); }
    void TickMoveClock() override { game_.clock.TickMoveClock(); }
    double MoveClockQuietSeconds() const override { return game_.clock.QuietSeconds(); }
    const FunctionKeyTable& FunctionKeys(InputMode mode) override;
    bool MayMoveFrom(PieceCode code) const override;
    void MoveBegun() override;
    bool TakeBackOnEscape() override;
    void PlaceEditedPiece(int file, int row, std::optional<EditedPiece> piece) override;
    Stick CursorStick() const override;
    bool ButtonCounts(Stick stick) const override;

private:
    Game& game_;
    TwoPlayers& players_;
    Darv2Commands& commands_;
};

}  // namespace darv
