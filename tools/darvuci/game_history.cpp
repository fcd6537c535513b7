/*
 * Keeps the positions reached as text keys and finds the moves that would bring one of them back,
 * at once or after one reply. Reset starts the list and Add extends it with each position reached;
 * the queries know only what these two stored. Moves are tried on copies, so asking changes
 * neither the position nor the history.
 */
#include "tools/darvuci/game_history.h"

#include <algorithm>

namespace darv {

namespace {

bool CanTakeEnPassant(const UciPosition& position) {
    const HumanMoveList moves = ListHumanLegalMoves(position.fen.board, position.fen.mover);
    return std::any_of(moves.begin(), moves.end(),
                       [](const HumanMove& move) { return move.kind == MoveKind::EnPassant; });
}

// The FEN without its two counters, and without an en passant square that no pawn can use: as
// the rules of repetition count, a position is the same whether or not a pawn that nothing can
// take has just made its double step.
std::string KeyOf(UciPosition position) {
    if (position.fen.mover.enPassantFile != 0 && !CanTakeEnPassant(position)) {
        position.fen.mover.enPassantFile = 0;
    }
    std::string fen = ToFen(position);
    // Each pass cuts from the last space on: an ending "- 3 12" becomes "- 3", then "-".
    for (int counter = 0; counter < 2; ++counter) fen.erase(fen.rfind(' '));
    return fen;
}

}  // namespace

void GameHistory::Reset(const UciPosition& start) {
    keys_.assign(1, KeyOf(start));
}

void GameHistory::Add(const UciPosition& reached) {
    // After a capture or a pawn move no earlier position can return, so the older keys are
    // dropped.
    if (reached.halfmoveClock == 0) keys_.clear();
    keys_.push_back(KeyOf(reached));
}

bool GameHistory::Seen(const UciPosition& position) const {
    return std::find(keys_.begin(), keys_.end(), KeyOf(position)) != keys_.end();
}

namespace {

bool InvitesRepetition(const UciPosition& position, const HumanMove& move,
                       const GameHistory& history) {
    UciPosition next = position;
    PlayHumanMove(next, move);
    if (history.Seen(next)) return true;
    // The other side must not be able to repeat either; with no legal reply the loop is empty and
    // the answer is false.
    for (const HumanMove& reply : ListHumanLegalMoves(next.fen.board, next.fen.mover)) {
        UciPosition answered = next;
        PlayHumanMove(answered, reply);
        if (history.Seen(answered)) return true;
    }
    return false;
}

}  // namespace

bool MoveInvitesRepetition(const UciPosition& position, const UciMove& move,
                           const GameHistory& history) {
    const auto found = FindUciMove(position, FormatUciMove(move));
    // A move that is not found among the legal ones counts as not inviting a repetition.
    return std::holds_alternative<HumanMove>(found) &&
           InvitesRepetition(position, std::get<HumanMove>(found), history);
}

AllowedMoves MovesAvoidingRepetition(const UciPosition& position, const GameHistory& history,
                                     const AllowedMoves& allowed) {
    AllowedMoves avoiding;
    for (const HumanMove& move : ListHumanLegalMoves(position.fen.board, position.fen.mover)) {
        const UciMove named = UciMoveOf(position, move);
        if (!allowed.empty() && std::find(allowed.begin(), allowed.end(), named) == allowed.end()) {
            continue;
        }
        if (!InvitesRepetition(position, move, history)) avoiding.push_back(named);
    }
    // Empty when no candidate is left; handed on as AllowedMoves, an empty list would allow every
    // move.
    return avoiding;
}

}  // namespace darv
