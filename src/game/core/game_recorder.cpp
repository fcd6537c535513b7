#include "game/core/game_recorder.h"

#include <cstdlib>
#include <iostream>
#include <utility>

#include "rules/strict_reader.h"

namespace darv {

namespace {

constexpr std::size_t kRecordReplaceMaxBytes = std::size_t{16} << 20;

// The real square of a screen square: with the person as Black the board is turned.
ChessSquare RealSquare(int row, int file, int humanColour) {
    return humanColour == 1 ? ChessSquare{file, row} : ChessSquare{9 - file, 9 - row};
}

// The position of the board as the screen shows it: the person's pieces positive, White when
// humanColour is +1.
ChessPosition ScreenPosition(const Board& board, int humanColour, Colour toMove) {
    return PositionOnBoard(board, humanColour == 1 ? Colour::White : Colour::Black, toMove);
}

// The move on the record's real squares, with the letter of a pawn's new piece (0: a queen).
ChessMove RecordedMove(const ChessPosition& position, const Move& screenMove, int humanColour,
                       PieceCode promotion) {
    ChessMove move{RealSquare(screenMove.fromRow, screenMove.fromFile, humanColour),
                   RealSquare(screenMove.toRow, screenMove.toFile, humanColour), 0};
    const std::optional<ChessPiece> moved = position.PieceAt(move.from);
    const int lastRank = moved && moved->colour == Colour::White ? 8 : 1;
    if (moved && moved->kind == 'P' && move.to.rank == lastRank) {
        move.promotion = promotion == 0 ? 'q' : PromotionLetter(promotion);
    }
    return move;
}

// The number of the move the game has come to after the mover's move in the position.
int MoveNumberAfter(const ChessPosition& position, Colour mover) {
    const int number = position.Resumed(mover).fullmoveNumber;
    return mover == Colour::Black ? number + 1 : number;
}

// The board after the move as the record takes it: a pawn on its last row is the piece it
// becomes (the computer's queen is placed after the move is recorded).
Board Settled(const Board& board, const Move& screenMove, PieceCode promotion) {
    Board settled = board;
    PieceCode& code = settled.At(screenMove.toRow, screenMove.toFile);
    const bool lastRow = screenMove.toRow == (code > 0 ? 8 : 1);
    if ((code == piece::kPawn || code == -piece::kPawn) && lastRow) {
        const PieceCode kind =
            promotion == 0 ? piece::kQueen : static_cast<PieceCode>(std::abs(promotion));
        code = static_cast<PieceCode>(code > 0 ? kind : -kind);
    }
    return settled;
}

bool Allows(const ChessPosition& position, const ChessMove& move) {
    return position.LegalMove(move).has_value();
}

std::string_view DiskErrorText(DiskError error) {
    switch (error) {
        case DiskError::FileNotFound:
            return "the folder is not there";
        case DiskError::WriteProtected:
            return "it is write-protected";
        case DiskError::NotReady:
            return "the drive is not ready";
        case DiskError::MediaError:
            return "a media error";
        case DiskError::DiskFull:
            return "the disk is full";
        case DiskError::NotAFile:
            return "it is not a regular file";
        case DiskError::None:
        case DiskError::Other:
            break;
    }
    return "it cannot be written";
}

}  // namespace

GameRecorder::GameRecorder(Disk& disk, Clock& clock, GameRecordView* view,
                           std::optional<std::string> fileName)
    : disk_(disk), clock_(clock), view_(view), fileName_(std::move(fileName)) {}

void GameRecorder::Begin(const Board& board, int humanColour, Colour toMove, RecordNames names) {
    Finish(GameEnd::Unfinished);
    names_ = std::move(names);
    const ChessPosition screen = ScreenPosition(board, humanColour, toMove);
    const ChessPosition standard = ChessPosition::Standard();
    // A new game from the starting position has every castling right, as a reader assumes.
    StartFrom(screen.SamePlacement(standard) ? standard : screen);
    Show();
}

void GameRecorder::AddMove(const Board& board, const Move& screenMove, int humanColour,
                           PieceCode promotion, int seconds, std::string_view mover) {
    // The side whose piece now stands on the target square made the move.
    const bool positiveMoved = IsHumanPiece(board.At(screenMove.toRow, screenMove.toFile));
    const Colour moverSide = positiveMoved == (humanColour == 1) ? Colour::White : Colour::Black;
    const ChessPosition after =
        ScreenPosition(Settled(board, screenMove, promotion), humanColour, Other(moverSide));
    if (!record_) {
        if (waitingForReadablePosition_) StartFrom(after);
        Show();
        return;
    }
    const ChessPosition& position = record_->Position();
    const ChessMove move = RecordedMove(position, screenMove, humanColour, promotion);
    if (!Allows(position, move)) {
        // A move that the record's own position does not allow cannot stand in this record.
        // One side moving twice in a row (self-play stopped during a search) goes on from the
        // same pieces with the mover to move; anything else (a castling that the game's rights
        // allow and chess's do not, a board that has left the record) from the board after it.
        const ChessPosition resumed = position.Resumed(moverSide);
        const std::optional<ChessPiece> moved = position.PieceAt(move.from);
        const bool twice = moved && moved->colour == moverSide && Allows(resumed, move);
        GoOnFrom(twice ? resumed : after.Numbered(MoveNumberAfter(position, moverSide)));
        if (!twice || !record_) {
            Show();
            return;
        }
    }
    record_->AddMove(move, seconds, mover);
    Show();
}

void GameRecorder::TakeBack(const Board& board, int humanColour) {
    if (!record_ || !record_->TakeBack()) return;
    const ChessPosition& position = record_->Position();
    const ChessPosition shown = ScreenPosition(board, humanColour, position.ToMove());
    // The record follows the board: a take-back that did not bring back the record's position
    // goes on from the board.
    if (!shown.SamePlacement(position)) GoOnFrom(shown.Numbered(position.fullmoveNumber));
    Show();
}

void GameRecorder::AfterEdit(const Board& board, int humanColour, Colour toMove) {
    const ChessPosition edited = ScreenPosition(board, humanColour, toMove);
    if (!record_) {
        if (waitingForReadablePosition_) StartFrom(edited);
        Show();
        return;
    }
    if (edited.SamePlacement(record_->Position())) return;
    GoOnFrom(edited.Numbered(record_->Position().Resumed(toMove).fullmoveNumber));
    Show();
}

void GameRecorder::GoOnFrom(const ChessPosition& position) {
    Finish(GameEnd::Unfinished);
    StartFrom(position);
}

void GameRecorder::StartFrom(const ChessPosition& position) {
    const std::optional<std::string> refusal = StrictReaderRefusal(position.Fen());
    waitingForReadablePosition_ = refusal.has_value();
    if (!refusal) {
        record_.emplace(position, names_, clock_.Date());
        return;
    }
    if (!fileName_ || refusalTold_) return;
    refusalTold_ = true;
    std::cerr << *fileName_ << ": a game from a position that chess programs refuse (" << *refusal
              << ") is not recorded until the board holds one they take; the printer log keeps "
                 "its moves"
              << std::endl;
}

void GameRecorder::Finish(GameEnd end) {
    if (!record_) return;
    const GameRecord record = std::move(*record_);
    record_.reset();
    const std::optional<std::string> written = std::exchange(written_, std::nullopt);
    Show();
    if (!fileName_ || (record.PlyCount() == 0 && end == GameEnd::Unfinished)) return;
    const DiskError error = Write(record.Pgn(end), written);
    if (error == DiskError::None || failureTold_) return;
    failureTold_ = true;
    std::cerr << *fileName_ << ": the game was not recorded: " << DiskErrorText(error) << std::endl;
}

// The game so far, where it already stands at the end of the file, is replaced by its new text;
// otherwise the game is added at the end. A record file larger than kRecordReplaceMaxBytes is
// not read whole for that: the game is added at its end.
DiskError GameRecorder::Write(const std::string& pgn, const std::optional<std::string>& written) {
    if (written) {
        const DiskResult<std::string> file = disk_.Read(*fileName_, kRecordReplaceMaxBytes);
        const std::string* contents = std::get_if<std::string>(&file);
        if (contents != nullptr && contents->ends_with(*written)) {
            return disk_.Write(*fileName_,
                               contents->substr(0, contents->size() - written->size()) + pgn);
        }
    }
    return disk_.Append(*fileName_, pgn);
}

void GameRecorder::Resume(GameRecord record, std::optional<std::string> written) {
    names_ = record.Names();
    waitingForReadablePosition_ = false;
    record_ = std::move(record);
    written_ = std::move(written);
    Show();
}

std::string GameRecorder::SoFar() const {
    return record_ ? record_->Pgn(GameEnd::Unfinished) : std::string();
}

void GameRecorder::Show() const {
    if (view_ != nullptr) view_->ShowGameRecord(SoFar());
}

}  // namespace darv
