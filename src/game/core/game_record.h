#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "rules/chess_position.h"

namespace darv {

// How a game came to its end, as its record tells it.
enum class GameEnd { Mate, Stalemate, Draw, Unfinished };

// The players and the occasion of a game, as the record's tags name them.
struct RecordNames {
    std::string event;
    std::string white;
    std::string black;
};

// The record of one game in Portable Game Notation: where it began, every move in standard
// algebraic notation on the real squares with the time it took, and the tags. It knows nothing
// of the screen: the moves come in as a chess program names them.
class GameRecord {
public:
    // One move of the game as it was made, named and timed.
    struct Ply {
        ChessMove move;
        std::string san;
        int seconds = 0;
        std::string mover;
    };

    GameRecord() = default;
    GameRecord(const ChessPosition& start, RecordNames names, std::string date);

    // The move, made by the side to move; mover names who made it for the White and Black tags.
    void AddMove(const ChessMove& move, int seconds, std::string_view mover);
    // Takes the last move back; false when there is none.
    bool TakeBack();

    const ChessPosition& Position() const {
        return positions_.empty() ? start_ : positions_.back();
    }
    const ChessPosition& Start() const { return start_; }
    const RecordNames& Names() const { return names_; }
    const std::string& Date() const { return date_; }
    const std::vector<Ply>& Plies() const { return moves_; }
    std::size_t PlyCount() const { return moves_.size(); }
    bool FromStandardStart() const;

    // The whole game as it stands, ended as said: the tags, a blank line, the move text in
    // lines of at most 79 characters closed by the result, and a blank line.
    std::string Pgn(GameEnd end) const;

private:
    // A side's tag: who made its moves, in order, or the name given at the start.
    std::string PlayerTag(Colour side) const;
    std::string MoveText(std::string_view result) const;

    ChessPosition start_ = ChessPosition::Standard();
    RecordNames names_;
    std::string date_ = "????.??.??";
    std::vector<Ply> moves_;
    std::vector<ChessPosition> positions_;  // after each move
};

// "1-0", "0-1", "1/2-1/2" or "*": after a mate the side to move has lost.
std::string ResultText(GameEnd end, Colour toMove);

// h:mm:ss, as the elapsed-move-time comment writes it.
std::string ElapsedText(int seconds);

}  // namespace darv
