#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/core/game_record.h"
#include "platform/clock.h"
#include "platform/disk.h"
#include "platform/game_record_view.h"
#include "rules/board.h"
#include "rules/move.h"

namespace darv {

// Keeps the record of the game in memory as the programs report it, and appends each game to
// the record file when it ends or is left. Square names come in as the screen shows them and
// are turned into the real squares here. A failed write is said once on standard error and
// changes nothing in the game.
//
// Every game in the file opens in a strict chess program: a move that the record's position
// does not hold ends the game so far, and the record goes on from the board as it stands, and
// only from a position a strict reader accepts. Where it cannot, no game is recorded until the
// board holds such a position again (the printer log keeps every move); that is said once.
class GameRecorder {
public:
    // fileName: the record file, or nothing when no record is kept.
    GameRecorder(Disk& disk, Clock& clock, GameRecordView* view,
                 std::optional<std::string> fileName);

    // A new game on the board as it stands; a game still in the record is written unfinished.
    void Begin(const Board& board, int humanColour, Colour toMove, RecordNames names);
    // The move just made, in screen coordinates, with the board after it; promotion is the code
    // of the new piece for a pawn that reached its last row (0: a queen).
    void AddMove(const Board& board, const Move& screenMove, int humanColour, PieceCode promotion,
                 int seconds, std::string_view mover);
    // The last move was taken back and the board holds the position before it.
    void TakeBack(const Board& board, int humanColour);
    // The board editor was left: a changed position, or another side to move, ends the game so
    // far (unfinished) and starts a new record from the position, with its FEN and the number
    // of the move the game has come to.
    void AfterEdit(const Board& board, int humanColour, Colour toMove);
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
    // The game so far is written unfinished and a new one goes on from the position.
    void GoOnFrom(const ChessPosition& position);
    // A new record from the position, if a strict reader accepts it.
    void StartFrom(const ChessPosition& position);
    void Show() const;
    DiskError Write(const std::string& pgn, const std::optional<std::string>& written);

    Disk& disk_;
    Clock& clock_;
    GameRecordView* view_;
    std::optional<std::string> fileName_;
    std::optional<GameRecord> record_;    // from Begin until it is written
    std::optional<std::string> written_;  // the text of record_ so far in the file
    RecordNames names_;                   // of the game begun last
    // A game was begun, but its position has not yet been one a strict reader accepts.
    bool waitingForReadablePosition_ = false;
    bool failureTold_ = false;
    bool refusalTold_ = false;
};

}  // namespace darv
