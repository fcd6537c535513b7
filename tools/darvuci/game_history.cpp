#include "tools/darvuci/game_history.h"

#include <algorithm>

namespace darv {

namespace {

// The FEN without its two counters.
std::string KeyOf(const UciPosition& position) {
    std::string fen = ToFen(position);
    for (int counter = 0; counter < 2; ++counter) fen.erase(fen.rfind(' '));
    return fen;
}

}  // namespace

void GameHistory::Reset(const UciPosition& start) {
    keys_.assign(1, KeyOf(start));
}

void GameHistory::Add(const UciPosition& reached) {
    if (reached.halfmoveClock == 0) keys_.clear();
    keys_.push_back(KeyOf(reached));
}

bool GameHistory::Seen(const UciPosition& position) const {
    return std::find(keys_.begin(), keys_.end(), KeyOf(position)) != keys_.end();
}

AllowedMoves MovesToNewPositions(const UciPosition& position, const GameHistory& history,
                                 const AllowedMoves& allowed) {
    AllowedMoves fresh;
    for (const HumanMove& move : ListHumanLegalMoves(position.fen.board, position.fen.mover)) {
        const UciMove named = UciMoveOf(position, move);
        if (!allowed.empty() && std::find(allowed.begin(), allowed.end(), named) == allowed.end()) {
            continue;
        }
        UciPosition next = position;
        PlayHumanMove(next, move);
        if (!history.Seen(next)) fresh.push_back(named);
    }
    return fresh;
}

}  // namespace darv
