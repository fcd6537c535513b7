/*
 * Reads and writes the board part of a FEN, and builds the turned position with each side's
 * rights. BoardFromFen takes four fields in order, has PlacementFromFen fill a board on the real
 * squares, then turns it for Black and translates castling and en passant into the same view.
 * FenPlacement goes the other way and expects a board that is not turned.
 */
#include "rules/fen.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "rules/position.h"

namespace darv {

// The fields are views into the caller's text, so that text must outlive them. Only the blank
// character separates; an empty or all-blank text gives no fields.
std::vector<std::string_view> FenFields(std::string_view text) {
    std::vector<std::string_view> fields;
    while (!text.empty()) {
        const std::size_t start = text.find_first_not_of(' ');
        if (start == std::string_view::npos) break;
        text.remove_prefix(start);
        // find returns npos for the last field, and min cuts that down to the remaining length.
        const std::size_t end = std::min(text.find(' '), text.size());
        fields.push_back(text.substr(0, end));
        text.remove_prefix(end);
    }
    return fields;
}

std::optional<Board> PlacementFromFen(std::string_view placement) {
    Board board = EmptyBoard();
    // FEN starts with rank 8. file is the next square to fill, so 9 means the row is complete:
    // "4P3" goes from 1 to 5, puts the pawn on file 5 and ends at 6 + 3 = 9.
    int row = 8;
    int file = 1;
    for (char c : placement) {
        if (c == '/') {
            // Refuses a row that is too short and a slash after the last row.
            if (file != 9 || row == 1) return std::nullopt;
            --row;
            file = 1;
        } else if (c >= '1' && c <= '8') {
            file += c - '0';
            if (file > 9) return std::nullopt;
        } else {
            const PieceCode code = KindOfLetter(c);
            if (code == 0 || file > 8) return std::nullopt;
            const bool white = std::isupper(static_cast<unsigned char>(c)) != 0;
            board.At(row, file++) = white ? code : static_cast<PieceCode>(-code);
        }
    }
    // Catches a text that ends early, in rows or within the last row; an empty text fails here
    // too.
    if (row != 1 || file != 9) return std::nullopt;
    return board;
}

std::string FenPlacement(const Board& board) {
    std::string placement;
    for (int row = 8; row >= 1; --row) {
        int empty = 0;
        for (int file = 1; file <= 8; ++file) {
            const PieceCode code = board.At(row, file);
            if (code == piece::kEmpty) {
                ++empty;
                continue;
            }
            // A run of empty squares is written before the piece that ends it, and once more after
            // the loop for a run reaching file 8.
            if (empty > 0) placement += static_cast<char>('0' + empty);
            empty = 0;
            const char letter = KindLetter(code);
            placement += code > 0
                             ? letter
                             : static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        }
        if (empty > 0) placement += static_cast<char>('0' + empty);
        if (row > 1) placement += '/';
    }
    return placement;
}

namespace {

// Splits off the next blank-separated field.
std::string_view NextField(std::string_view& text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    // Without a further blank the rest of the text is the field; once the text is used up, fields
    // come back empty.
    const std::size_t end = text.find(' ');
    const std::string_view field = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end);
    return field;
}

// Rights of one side seen from its own row 1: for Black the board is turned, so its king side
// rook stands on file 1.
HumanMoveRules RightsOf(std::string_view castling, bool white) {
    const bool kingSide = castling.find(white ? 'K' : 'k') != std::string_view::npos;
    const bool queenSide = castling.find(white ? 'Q' : 'q') != std::string_view::npos;
    HumanMoveRules rules;
    // With neither letter the king counts as moved, which bars both sides. For Black with only
    // "k", the king and the file 1 rook stay unmoved and the file 8 rook counts as moved.
    rules.kingMoved = !kingSide && !queenSide;
    rules.rookFile8Moved = white ? !kingSide : !queenSide;
    rules.rookFile1Moved = white ? !queenSide : !kingSide;
    return rules;
}

}  // namespace

// Text after the fourth field is ignored. A missing castling field gives no rights and a missing
// en passant field counts as "-".
std::optional<FenPosition> BoardFromFen(std::string_view fen) {
    const std::string_view placement = NextField(fen);
    const std::string_view side = NextField(fen);
    const std::string_view castling = NextField(fen);
    const std::string_view enPassant = NextField(fen);

    std::optional<Board> board = PlacementFromFen(placement);
    if (!board || (side != "w" && side != "b")) return std::nullopt;

    FenPosition position;
    position.whiteToMove = side == "w";
    position.board = *board;
    if (!position.whiteToMove) {
        ShownBoard work;
        // The turn must come after PlacementFromFen, which reads real squares with White positive;
        // from here on the side to move is positive.
        RotateBoard(position.board, work);
    }
    position.mover = RightsOf(castling, position.whiteToMove);
    position.other = RightsOf(castling, !position.whiteToMove);
    if (enPassant.size() == 2 && enPassant[0] >= 'a' && enPassant[0] <= 'h') {
        const int file = enPassant[0] - 'a' + 1;
        // Only the file is kept, in the mover's view: e3 with Black to move gives 9 - 5 = 4. The
        // rank is not checked here.
        position.mover.enPassantFile = position.whiteToMove ? file : 9 - file;
    } else if (!enPassant.empty() && enPassant != "-") {
        return std::nullopt;
    }
    return position;
}

}  // namespace darv
