#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/core/game_record.h"
#include "platform/clock.h"
#include "platform/disk.h"
#include "platform/game_record_view.h"
#include "rules/board.h"
#include "rules/game_state.h"

namespace darv {

// Keeps the record of the game in memory as the programs report it, and appends each game to
// the record file when it ends or is left. Square names come in as the screen shows them and
// are turned into the real squares here. A failed write is said once on standard error and
// changes nothing in the game.
class GameRecorder {
public:
    // fileName: the record file, or nothing when no record is kept.
    GameRecorder(Disk& disk, Clock& clock, GameRecordView* view,
                 std::optional<std::string> fileName);

    // A new game on the board as it stands; a game still in the record is written unfinished.
    void Begin(const Board& board, int humanColour, Side toMove, RecordNames names);
    // The move just made, in screen coordinates; promotion is the code of the new piece for a
    // pawn that reached its last row (0: a queen).
    void AddMove(const Move& screenMove, int humanColour, PieceCode promotion, int seconds,
                 std::string_view mover);
    void TakeBack();
    // The board editor was left: a changed position, or another side to move, ends the game so
    // far (unfinished) and starts a new record from the position, with its FEN.
    void AfterEdit(const Board& board, int humanColour, Side toMove);
    // The game ends or is left; written once, and only when it holds a move or a result.
    void Finish(GameEnd end);

    // The record of the game in progress, as it would be written now; empty when there is none.
    std::string SoFar() const;

    // The game in progress, for a snapshot of it; nothing when there is none.
    const GameRecord* Current() const { return record_ ? &*record_ : nullptr; }
    // Goes on with a game kept in a snapshot, as far as it went.
    void Resume(GameRecord record, std::optional<std::string> written);
    // The game so far already stands at the end of the record file as this text (the page
    // writes it when it is closed): the game's next write replaces it there, so that the file
    // holds the game once.
    void MarkWritten(std::string text) { written_ = std::move(text); }
    const std::optional<std::string>& Written() const { return written_; }

private:
    void Show() const;
    DiskError Write(const std::string& pgn, const std::optional<std::string>& written);

    Disk& disk_;
    Clock& clock_;
    GameRecordView* view_;
    std::optional<std::string> fileName_;
    std::optional<GameRecord> record_;    // from Begin until it is written
    std::optional<std::string> written_;  // the text of record_ so far in the file
    bool failureTold_ = false;
};

}  // namespace darv
