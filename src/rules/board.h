#pragma once

#include <array>
#include <cstdint>

namespace darv {

// A playing square as an index into Board::squares: row * 10 + file.
using SquareIndex = int;

constexpr SquareIndex SquareAt(int row, int file) {
    return row * 10 + file;
}
constexpr int RowOf(SquareIndex square) {
    return square / 10;
}
constexpr int FileOf(SquareIndex square) {
    return square % 10;
}

// A square's content: positive codes are the person's pieces, negative the
// computer's (in the two-player program White's and Black's). The magnitude is
// also the piece's material value.
using PieceCode = std::int16_t;

namespace piece {
inline constexpr PieceCode kBorder = 0;
inline constexpr PieceCode kEmpty = 1;
inline constexpr PieceCode kPawn = 2;
inline constexpr PieceCode kKnight = 4;
inline constexpr PieceCode kBishop = 5;
inline constexpr PieceCode kRook = 7;
inline constexpr PieceCode kQueen = 9;
inline constexpr PieceCode kKing = 20;
}  // namespace piece

// Rows and files 1..8 are the playing squares, row 1 at the bottom as drawn;
// rows and files 0 and 9 are a frame of kBorder that nothing ever writes.
struct Board {
    std::array<PieceCode, 100> squares{};

    PieceCode& At(int row, int file) { return squares[row * 10 + file]; }
    PieceCode At(int row, int file) const { return squares[row * 10 + file]; }
    PieceCode& operator[](SquareIndex square) { return squares[square]; }
    PieceCode operator[](SquareIndex square) const { return squares[square]; }
    friend bool operator==(const Board&, const Board&) = default;
};

// The three tests that cover every code: off the board, the positive side's, the negative
// side's. The one-player program calls the sides the person's and the computer's.
constexpr bool IsPositivePiece(PieceCode code) {
    return code > piece::kEmpty;
}
constexpr bool IsNegativePiece(PieceCode code) {
    return code < 0;
}
constexpr bool IsHumanPiece(PieceCode code) {
    return IsPositivePiece(code);
}
constexpr bool IsComputerPiece(PieceCode code) {
    return IsNegativePiece(code);
}
constexpr bool IsPlayingSquare(int row, int file) {
    return row >= 1 && row <= 8 && file >= 1 && file <= 8;
}

// The letters of the pieces' kinds, as chess programs write them in capitals: the one table of
// them in the system.
struct KindAndLetter {
    PieceCode kind;
    char letter;
};
inline constexpr KindAndLetter kPieceLetters[] = {
    {piece::kPawn, 'P'}, {piece::kKnight, 'N'}, {piece::kBishop, 'B'},
    {piece::kRook, 'R'}, {piece::kQueen, 'Q'},  {piece::kKing, 'K'},
};

// The letter of a piece's kind, P N B R Q K, whatever its side; a blank for an empty square
// and for a code outside the piece table.
constexpr char KindLetter(PieceCode code) {
    const PieceCode kind = code < 0 ? static_cast<PieceCode>(-code) : code;
    for (const KindAndLetter& entry : kPieceLetters) {
        if (entry.kind == kind) return entry.letter;
    }
    return ' ';
}

// The kind a letter names, in either case; 0 for any other character.
constexpr PieceCode KindOfLetter(char letter) {
    const char upper =
        letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
    for (const KindAndLetter& entry : kPieceLetters) {
        if (entry.letter == upper) return entry.kind;
    }
    return 0;
}

// The position as last settled and drawn; rows and files 1..8 are used.
struct ShownBoard {
    std::array<PieceCode, 81> squares{};

    PieceCode& At(int row, int file) { return squares[row * 9 + file]; }
    PieceCode At(int row, int file) const { return squares[row * 9 + file]; }
    friend bool operator==(const ShownBoard&, const ShownBoard&) = default;
};

}  // namespace darv
