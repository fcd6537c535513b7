#include "game/core/game_recorder.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <utility>

namespace darv {

namespace {

// The real square of a screen square: with the person as Black the board is turned.
ChessSquare RealSquare(int row, int file, int humanColour) {
    return humanColour == 1 ? ChessSquareAt(file - 1, row - 1) : ChessSquareAt(8 - file, 8 - row);
}

char PromotionLetter(PieceCode code) {
    switch (std::abs(code)) {
        case piece::kKnight:
            return 'N';
        case piece::kBishop:
            return 'B';
        case piece::kRook:
            return 'R';
        default:
            return 'Q';
    }
}

bool Allows(const ChessPosition& position, const ChessMove& move) {
    const std::vector<ChessMove> legal = position.LegalMoves();
    return std::find(legal.begin(), legal.end(), move) != legal.end();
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

void GameRecorder::Begin(const Board& board, int humanColour, Side toMove, RecordNames names) {
    Finish(GameEnd::Unfinished);
    const ChessPosition screen = ChessPosition::FromScreen(board, humanColour, toMove);
    const ChessPosition standard = ChessPosition::Standard();
    // A new game from the starting position has every castling right, as a reader assumes.
    record_.emplace(screen.SamePlacement(standard) ? standard : screen, std::move(names),
                    clock_.Date());
    Show();
}

void GameRecorder::AddMove(const Move& screenMove, int humanColour, PieceCode promotion,
                           int seconds, std::string_view mover) {
    if (!record_) return;
    const ChessMove move{RealSquare(screenMove.fromRow, screenMove.fromFile, humanColour),
                         RealSquare(screenMove.toRow, screenMove.toFile, humanColour), ' '};
    const ChessPiece moved = record_->Position().At(move.from);
    ChessMove made = move;
    const int lastRank = moved.side == Side::White ? 7 : 0;
    if (moved.type == 'P' && RankOfSquare(move.to) == lastRank) {
        made.promotion = PromotionLetter(promotion);
    }
    if (!moved.Empty() && !Allows(record_->Position(), made)) {
        // A move that the record's own position does not allow (one side moving twice in a
        // row after self-play was stopped during a search, a castling that the game's rights
        // allow and chess's do not) cannot stand in this record: the game so far ends here and
        // a new record goes on from the position, with the mover to move.
        const ChessPosition resumed = record_->Position().Resumed(moved.side);
        const RecordNames names = record_->Names();
        Finish(GameEnd::Unfinished);
        record_.emplace(resumed, names, clock_.Date());
    }
    record_->AddMove(made, seconds, mover);
    Show();
}

void GameRecorder::TakeBack() {
    if (record_ && record_->TakeBack()) Show();
}

void GameRecorder::AfterEdit(const Board& board, int humanColour, Side toMove) {
    if (!record_) return;
    const ChessPosition edited = ChessPosition::FromScreen(board, humanColour, toMove);
    if (edited.SamePlacement(record_->Position())) return;
    const RecordNames names = record_->Names();
    Begin(board, humanColour, toMove, names);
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
// otherwise the game is added at the end.
DiskError GameRecorder::Write(const std::string& pgn, const std::optional<std::string>& written) {
    if (written) {
        const DiskResult<std::string> file = disk_.Read(*fileName_);
        const std::string* contents = std::get_if<std::string>(&file);
        if (contents != nullptr && contents->ends_with(*written)) {
            return disk_.Write(*fileName_,
                               contents->substr(0, contents->size() - written->size()) + pgn);
        }
    }
    return disk_.Append(*fileName_, pgn);
}

void GameRecorder::Resume(GameRecord record, std::optional<std::string> written) {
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
