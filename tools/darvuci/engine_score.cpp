#include "tools/darvuci/engine_score.h"

#include <cmath>
#include <cstdlib>

#include "rules/legal_moves.h"
#include "rules/validation.h"

namespace darv {

namespace {

constexpr float kCentipawnsPerUnit = 50.0f;

}  // namespace

int MaterialBalance(const UciPosition& position) {
    int balance = 0;
    for (int row = 1; row <= 8; ++row) {
        for (int file = 1; file <= 8; ++file) {
            const PieceCode code = position.fen.board.At(row, file);
            if (code == piece::kEmpty || std::abs(code) == piece::kKing) continue;
            balance += code;  // the side to move holds the positive codes
        }
    }
    return balance;
}

EngineScore ScoreOfMove(const UciPosition& position, const UciMove& move, float moveScore) {
    UciPosition after = position;
    PlayUciMove(after, FormatUciMove(move));
    // The side that has just moved holds the computer's pieces of the board after the move.
    if (!HumanHasLegalMove(after.fen.board, after.fen.mover)) {
        return ComputerReachesHumanKing(after.fen.board) ? EngineScore{true, 0} : EngineScore{};
    }
    const float units = static_cast<float>(MaterialBalance(position)) + moveScore;
    return EngineScore{false, static_cast<int>(std::lround(units * kCentipawnsPerUnit))};
}

}  // namespace darv
