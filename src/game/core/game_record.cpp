/*
 * Builds the record of one game move by move and prints it as PGN text. An accepted move is kept
 * as a ply, with its name and time, and as the position after it, so the two lists grow and shrink
 * together and the last position is the one the next move is checked against. Printing only reads
 * these lists, the start position and the names, so it can be asked for at any point of the game.
 */
#include "game/core/game_record.h"

#include <algorithm>

#include <cassert>
#include <optional>

#include "rules/san.h"

namespace darv {

namespace {

constexpr std::size_t kLineLimit = 79;

// A quote or backslash in the value gets a backslash before it, so that it cannot close the tag
// early.
std::string Tag(std::string_view name, std::string_view value) {
    std::string escaped;
    for (const char c : value) {
        if (c == '"' || c == '\\') escaped += '\\';
        escaped += c;
    }
    std::string tag = "[";
    tag.append(name).append(" \"").append(escaped).append("\"]\n");
    return tag;
}

std::string TerminationOf(GameEnd end) {
    return end == GameEnd::Unfinished ? "unterminated" : "normal";
}

}  // namespace

std::string ResultText(GameEnd end, Colour toMove) {
    switch (end) {
        case GameEnd::Mate:
            return toMove == Colour::White ? "0-1" : "1-0";
        case GameEnd::Stalemate:
        case GameEnd::Draw:
            return "1/2-1/2";
        case GameEnd::Unfinished:
            break;
    }
    return "*";
}

// For seconds of zero or more; a negative remainder would give characters that are no digits. 3725
// seconds give 3725 / 3600 = 1, 62 % 60 = 2 and 3725 % 60 = 5, so 1:02:05.
std::string ElapsedText(int seconds) {
    const int hours = seconds / 3600;
    const int minutes = seconds / 60 % 60;
    const int rest = seconds % 60;
    std::string text = std::to_string(hours) + ':';
    text += static_cast<char>('0' + minutes / 10);
    text += static_cast<char>('0' + minutes % 10);
    text += ':';
    text += static_cast<char>('0' + rest / 10);
    text += static_cast<char>('0' + rest % 10);
    return text;
}

GameRecord::GameRecord(const ChessPosition& start, RecordNames names, std::string date)
    : start_(start), names_(std::move(names)), date_(std::move(date)) {}

bool GameRecord::FromStandardStart() const {
    return start_.Fen() == ChessPosition::Standard().Fen();
}

void GameRecord::AddMove(const ChessMove& move, int seconds, std::string_view mover) {
    const ChessPosition& before = Position();
    const std::optional<HumanMove> legal = before.LegalMove(move);
    assert(legal && "the record holds only moves its position allows");
    // Where asserts are compiled out, an illegal move is dropped here and both lists stay as they
    // were.
    if (!legal) return;
    moves_.push_back({move, SanOf(before, move), seconds, std::string(mover)});
    // The new position is built in a copy, because before may refer to the last element of
    // positions_, which push_back can move.
    ChessPosition after = before;
    after.Play(*legal);
    positions_.push_back(after);
}

bool GameRecord::TakeBack() {
    if (moves_.empty()) return false;
    moves_.pop_back();
    positions_.pop_back();
    return true;
}

std::string GameRecord::PlayerTag(Colour side) const {
    std::vector<std::string> players;
    // Sides alternate from the side that began. A mover who comes back is not named again: moves
    // by A, B and A give "A, then B".
    Colour mover = start_.ToMove();
    for (const Ply& ply : moves_) {
        if (mover == side &&
            std::find(players.begin(), players.end(), ply.mover) == players.end()) {
            players.push_back(ply.mover);
        }
        mover = Other(mover);
    }
    if (players.empty()) return side == Colour::White ? names_.white : names_.black;
    std::string tag = players.front();
    for (std::size_t i = 1; i < players.size(); ++i) tag += ", then " + players[i];
    return tag;
}

std::string GameRecord::MoveText(std::string_view result) const {
    std::vector<std::string> tokens;
    Colour mover = start_.ToMove();
    int number = start_.fullmoveNumber;
    for (const Ply& ply : moves_) {
        // Every move is followed by its time, and after a comment Black's move is numbered
        // again: "1. e4 {...} 1... e5".
        // The number stays on the line of its move.
        tokens.push_back(std::to_string(number) + (mover == Colour::White ? ". " : "... ") +
                         ply.san);
        tokens.push_back("{[%emt " + ElapsedText(ply.seconds) + "]}");
        // A game begun with Black to move at number 12 runs 12... and then 13.
        if (mover == Colour::Black) ++number;
        mover = Other(mover);
    }
    tokens.emplace_back(result);

    std::string text;
    std::size_t lineLength = 0;
    for (const std::string& token : tokens) {
        // The 1 is the blank before the token: after 70 characters a token of 8 still fits (79),
        // one of 9 starts a new line.
        if (lineLength > 0 && lineLength + 1 + token.size() > kLineLimit) {
            text += '\n';
            lineLength = 0;
        } else if (lineLength > 0) {
            text += ' ';
            ++lineLength;
        }
        text += token;
        lineLength += token.size();
    }
    return text + '\n';
}

std::string GameRecord::Pgn(GameEnd end) const {
    const std::string result = ResultText(end, Position().ToMove());
    std::string pgn = Tag("Event", names_.event);
    pgn += Tag("Site", "?");
    pgn += Tag("Date", date_);
    pgn += Tag("Round", "-");
    pgn += Tag("White", PlayerTag(Colour::White));
    pgn += Tag("Black", PlayerTag(Colour::Black));
    pgn += Tag("Result", result);
    // Without these two tags a PGN reader assumes the standard starting position.
    if (!FromStandardStart()) {
        pgn += Tag("SetUp", "1");
        pgn += Tag("FEN", start_.Fen());
    }
    pgn += Tag("PlyCount", std::to_string(moves_.size()));
    pgn += Tag("Termination", TerminationOf(end));
    return pgn + '\n' + MoveText(result) + '\n';
}

}  // namespace darv
