/*
 * Checks the legal move rules by counting move trees from FEN positions, and by small drawn boards
 * where en passant hangs on the safety of the king. The perft cases go through BoardFromFen, which
 * puts the side to move at the bottom as the person's positive codes, so the last test checks that
 * turning by itself. Squares given to At are (row, file), while a Move lists file and row of the
 * origin, then file and row of the target.
 */
#include "rules/legal_moves.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "rules/diagram.h"
#include "rules/fen.h"
#include "rules/perft.h"
#include "rules/position.h"

namespace darv {
namespace {

// Here count is the number of leaves exactly depth half moves down, so one missing or surplus move
// anywhere above changes it.
struct PerftCase {
    std::string name;
    const char* fen;
    int depth;
    std::uint64_t count;

    friend void PrintTo(const PerftCase& c, std::ostream* os) { *os << c.name; }
};

class PublishedPerft : public ::testing::TestWithParam<PerftCase> {};

TEST_P(PublishedPerft, CountsTheLegalMoveTree) {
    const PerftCase& c = GetParam();
    // An unreadable FEN gives an empty optional; the fatal check keeps the test from dereferencing
    // it.
    const std::optional<FenPosition> position = BoardFromFen(c.fen);
    ASSERT_TRUE(position.has_value());
    EXPECT_EQ(Perft(position->board, position->mover, position->other, c.depth), c.count);
}

// Published counts; the side to move is the person, turned to the bottom when Black.
// clang-format off
const PerftCase kPerftCases[] = {
    {"Start1", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -", 1, 20},
    {"Start3", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -", 3, 8902},
    {"Kiwipete1", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -", 1, 48},
    {"Kiwipete3", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -", 3, 97862},
    {"RookEndgame4", "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - -", 4, 43238},
    {"Promotions3", "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", 3, 9467},
    {"PromotionsAsBlack3", "r2q1rk1/pP1p2pp/Q4n2/bbp1p3/Np6/1B3NBn/pPPP1PPP/R3K2R b KQ - 0 1",
     3, 9467},
    {"Position5_2", "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", 2, 1486},
    {"Position6_2", "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10",
     2, 2079},
    {"EnPassantWithPin", "8/8/8/8/k2Pp2Q/8/8/3K4 b - d3", 1, 6},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Rules, PublishedPerft, ::testing::ValuesIn(kPerftCases),
                         [](const auto& param) { return param.param.name; });

// The pawn on file 7, row 5 checks the king on file 8, row 4. The rook covers file 7, the checking
// pawn included, and the bishop covers file 8, row 3, so the king cannot move and only the capture
// in passing helps.
TEST(LegalMoves, EnPassantAsTheOnlyEscapeIsListed) {
    const Board board = testing::BoardFromDiagram(
        "k......."
        "........"
        "........"
        "......pP"
        ".......K"
        "........"
        "........"
        ".....br.");
    HumanMoveRules rules;
    rules.enPassantFile = 7;
    const HumanMoveList moves = ListHumanLegalMoves(board, rules);
    ASSERT_EQ(moves.size, 1u);
    EXPECT_EQ(moves.moves[0].move, (Move{8, 5, 7, 6}));
    EXPECT_EQ(moves.moves[0].kind, MoveKind::EnPassant);

    Board after = board;
    ApplyHumanMove(after, moves.moves[0]);
    // The captured pawn stands beside the target square, not on it: row 5 must be emptied while
    // the capturing pawn arrives on row 6.
    EXPECT_EQ(after.At(5, 7), 1);
    EXPECT_EQ(after.At(6, 7), 2);

    // File 0 means that no pawn can be taken in passing; the same board is then mate.
    rules.enPassantFile = 0;
    EXPECT_FALSE(HumanHasLegalMove(board, rules));
}

TEST(LegalMoves, ComputerEnPassantNeedsTheDoubleStepAndASafeKing) {
    Board board = testing::BoardFromDiagram(
        "k......."
        "........"
        "........"
        "........"
        "..pP...."
        "........"
        "........"
        ".......K");
    EXPECT_EQ(FindComputerEnPassant(board, 4), (Move{3, 4, 4, 3}));
    // File 3 holds the computer's own pawn, and 0 stands for no double step, so neither yields a
    // capture.
    EXPECT_FALSE(FindComputerEnPassant(board, 3).has_value());
    EXPECT_FALSE(FindComputerEnPassant(board, 0).has_value());
    board.At(4, 8) = 7;  // a rook behind would see along row 4 once both pawns are gone
    board.At(4, 1) = -20;
    // The king was moved to row 4 by hand; its old square must be emptied, or two kings would
    // stand on the board.
    board.At(8, 1) = 1;
    EXPECT_FALSE(FindComputerEnPassant(board, 4).has_value());
}

// A half turn sends file f to 9 - f, so the e file becomes 4 and Black's queen side rook lands on
// file 8. The rights of the waiting side are not turned with the board: White's K right leaves
// rookFile8Moved false, although its rook now stands on file 1.
TEST(Fen, TurnsThePositionForBlackToMove) {
    const std::optional<FenPosition> position =
        BoardFromFen("rnbqkbnr/pppp1ppp/8/8/3pP3/8/PPPP1PPP/RNBQKBNR b Kq e3");
    ASSERT_TRUE(position.has_value());
    EXPECT_FALSE(position->whiteToMove);
    EXPECT_EQ(position->board.At(1, 4), 20) << "Black's king on file 4 of row 1";
    EXPECT_EQ(position->board.At(8, 4), -20);
    EXPECT_EQ(position->mover.enPassantFile, 4);
    EXPECT_FALSE(position->mover.kingMoved);
    EXPECT_TRUE(position->mover.rookFile1Moved) << "Black's king side rook stands on file 1";
    EXPECT_FALSE(position->mover.rookFile8Moved);
    EXPECT_FALSE(position->other.rookFile8Moved);
    EXPECT_TRUE(position->other.rookFile1Moved);
    // The first FEN has a row of only seven files, the second a side letter that is neither w nor
    // b; both must give no position.
    EXPECT_FALSE(BoardFromFen("rnbqkbnr/ppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w - -").has_value());
    EXPECT_FALSE(BoardFromFen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR x - -").has_value());
}

}  // namespace
}  // namespace darv
