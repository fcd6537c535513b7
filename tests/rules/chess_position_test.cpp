// The one chess position on the real squares: FEN in and out, SAN in and out, and the moves of
// the rules' generators whichever side is to move.

#include "rules/chess_position.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <variant>

#include "rules/diagram.h"
#include "rules/position.h"
#include "rules/san.h"

namespace darv {
namespace {

using testing::BoardFromDiagram;

// For names known to parse, since the result is dereferenced without a test. A promotion adds its
// piece letter at the end, as in b7a8Q.
ChessMove MoveNamed(std::string_view name) {
    return *ParseLongAlgebraic(name);
}

// ASSERT_TRUE leaves only this function when it fails: an illegal move is reported and the
// position stays as it was, but the calling test runs on.
void Play(ChessPosition& position, std::string_view name) {
    const std::optional<HumanMove> legal = position.LegalMove(MoveNamed(name));
    ASSERT_TRUE(legal.has_value()) << name;
    position.Play(*legal);
}

// One position and the text expected for one move in it. The side in toMove is the one on move
// before the moves in "before" are made, so the en passant case starts with Black, plays d7d5 and
// then asks for White's e5d6.
struct SanCase {
    const char* what;
    const char* diagram;  // upper case White, row 8 first
    Colour toMove;
    const char* before;  // moves made first, blank-separated
    const char* move;
    const char* san;
};

// clang-format off
const SanCase kSanCases[] = {
    {"a knight among two names its file",
     "....k... ........ ........ ........ ........ .....N.. ........ .N..K...",
     Colour::White, "", "b1d2", "Nbd2"},
    {"a rook among two on one file names its rank",
     "....k... ........ ........ R....... ........ ........ ........ R...K...",
     Colour::White, "", "a1a3", "R1a3"},
    {"a queen among three names its square",
     "....k... ........ ........ ........ ........ Q....... ........ Q.Q.K...",
     Colour::White, "", "a1b2", "Qa1b2"},
    {"a pinned knight leaves the other unambiguous",
     "b...k... ........ ........ ........ ........ ........ ..N...N. .......K",
     Colour::White, "", "c2e3", "Ne3"},
    {"a pawn takes and promotes with check",
     "r...k... .P...... ........ ........ ........ ........ ........ ....K...",
     Colour::White, "", "b7a8Q", "bxa8=Q+"},
    {"a pawn takes en passant",
     "....k... ...p.... ........ ....P... ........ ........ ........ ....K...",
     Colour::Black, "d7d5", "e5d6", "exd6"},
    {"Black castles on the queen side",
     "r...k..r ........ ........ ........ ........ ........ ........ ....K...",
     Colour::Black, "", "e8c8", "O-O-O"},
    {"White castles on the king side",
     "....k... ........ ........ ........ ........ ........ ........ ....K..R",
     Colour::White, "", "e1g1", "O-O"},
    {"a mate on the back row",
     "......k. .....ppp ........ ........ ........ ........ ........ R.....K.",
     Colour::White, "", "a1a8", "Ra8#"},
    {"a capture by a piece",
     "....k... ........ ........ ...p.... ........ ........ ........ ...QK...",
     Colour::White, "", "d1d5", "Qxd5"},
};
// clang-format on

TEST(SanOf, NamesEachMoveAsChessProgramsDo) {
    // The shortest addition that tells the pieces apart is expected, with the file tried before
    // the rank. Knights on b1 and f3 differ by file, giving Nbd2; rooks on a1 and a5 share it,
    // giving R1a3. The queen on a1 shares its file with a3 and its rank with c1, so it needs both.
    // Only legal moves count: the knight on g2 is pinned to h1 by the bishop on a8, so Ne3 needs
    // nothing.
    for (const SanCase& c : kSanCases) {
        ChessPosition position =
            PositionOnBoard(BoardFromDiagram(c.diagram), Colour::White, c.toMove);
        std::istringstream before(c.before);
        // An empty list gives no words, so nothing is played.
        for (std::string move; before >> move;) Play(position, move);
        EXPECT_EQ(SanOf(position, MoveNamed(c.move)), c.san) << c.what;
        // And read back: the text names that move alone.
        EXPECT_EQ(MoveOfSan(position, c.san), MoveNamed(c.move)) << c.what;
    }
}

TEST(ChessPosition, ABoardTurnedForBlackIsOnTheRealSquares) {
    // The board is seen from the person's side, so with the person as Black it is turned, and
    // PositionOnBoard has to turn it back.
    Board board;
    SetUpInitialPosition(board);
    MakeHumanBlack(board);
    const std::string start = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
    EXPECT_EQ(PositionOnBoard(board, Colour::Black, Colour::White).Fen(), start);
    EXPECT_EQ(ChessPosition::Standard().Fen(), start);
    // After 1. e4 the pawn's passed square is offered.
    ChessPosition position = ChessPosition::Standard();
    Play(position, "e2e4");
    // The square e3 is written although no black pawn stands where it could capture there.
    EXPECT_EQ(position.Fen(), "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1");
    // Screen A1 with the person as Black is h8; rights only where king and rook are at home.
    const Board edited =
        BoardFromDiagram("........ ........ ........ ........ ........ ........ ........ R..K....");
    // Screen files 1 and 4 become 9 - 1 = 8 (h) and 9 - 4 = 5 (e), and row 1 becomes row 8. There
    // is no rook on a8, so just the k right remains. The board has no white king, which this
    // function accepts and PositionFromFen does not.
    EXPECT_EQ(PositionOnBoard(edited, Colour::Black, Colour::Black).Fen(),
              "4k2r/8/8/8/8/8/8/8 b k - 0 1");
}

TEST(ChessPosition, FenReadsBackAsItIsWrittenAndRefusesWhatCannotBePlayed) {
    for (const char* fen :
         {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
          "r3k2r/8/8/3pP3/8/8/8/R3K2R w KQkq d6 0 12", "4k3/8/8/8/3Pp3/8/8/4K3 b - d3 3 40"}) {
        // The result is either the position or a text with the reason for refusing it. Asking
        // std::get for the one not held throws, so the type is asserted first.
        const auto read = PositionFromFen(fen);
        ASSERT_TRUE(std::holds_alternative<ChessPosition>(read)) << fen;
        EXPECT_EQ(std::get<ChessPosition>(read).Fen(), fen);
    }
    // Rights without their pieces and an en passant square without its pawn are dropped.
    const auto dropped = PositionFromFen("4k3/8/8/8/8/8/8/4K3 w KQkq e6 5 0");
    ASSERT_TRUE(std::holds_alternative<ChessPosition>(dropped));
    // The halfmove count 5 is kept, while the move number 0 is raised to 1.
    EXPECT_EQ(std::get<ChessPosition>(dropped).Fen(), "4k3/8/8/8/8/8/8/4K3 w - - 5 1");
    // The rook on h1 attacks the king on e1 while Black is to move, so White would have left its
    // king in check.
    EXPECT_EQ(std::get<std::string>(PositionFromFen("4k3/8/8/8/8/8/8/4K2r b - - 0 1")),
              "the side not to move is in check");
    EXPECT_EQ(std::get<std::string>(PositionFromFen("8/8/8/8/8/8/8/4K3 w - - 0 1")),
              "each side needs exactly one king");
}

TEST(ChessPosition, MateStalemateAndTheMovesOfEitherSide) {
    struct VerdictCase {
        const char* fen;
        MateVerdict verdict;
        std::size_t moves;
    };
    // The start has 16 pawn moves and 4 knight moves for Black. In the last case the white king on
    // c1 covers b1 and b2, which leaves the black king a2 alone.
    const VerdictCase cases[] = {
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR b KQkq - 0 1", MateVerdict::HasWayOut, 20},
        {"rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3", MateVerdict::Mated, 0},
        {"7k/5Q2/6K1/8/8/8/8/8 b - - 0 1", MateVerdict::Stalemated, 0},
        // Ka2, f3 and the capture en passant.
        {"8/8/8/8/4Pp2/8/8/k1K2R2 b - e3 0 1", MateVerdict::HasWayOut, 3},
    };
    for (const VerdictCase& c : cases) {
        const ChessPosition position = std::get<ChessPosition>(PositionFromFen(c.fen));
        // Mate and stalemate both leave no moves, so the count alone cannot tell them apart; the
        // verdict also depends on check.
        EXPECT_EQ(position.Verdict(), c.verdict) << c.fen;
        EXPECT_EQ(position.LegalMoves().size(), c.moves) << c.fen;
    }
}

TEST(MoveOfSan, NamesOneLegalMoveOrNone) {
    const ChessPosition start = ChessPosition::Standard();
    EXPECT_EQ(MoveOfSan(start, "Nf3"), MoveNamed("g1f3"));
    EXPECT_EQ(MoveOfSan(start, "e4"), MoveNamed("e2e4"));
    // These fail for different reasons: Nd2 and Ke2 run into White's own pawns, O-O and Qh5 are
    // blocked, exd3 has nothing to take, no white pawn reaches e5, and N3 names no full square.
    for (const char* wrong : {"Nd2", "e5", "exd3", "Ke2", "O-O", "Qh5", "N3", "xx"}) {
        EXPECT_EQ(MoveOfSan(start, wrong), std::nullopt) << wrong;
    }
    // Two knights reach d2: the text must say which.
    const ChessPosition knights =
        std::get<ChessPosition>(PositionFromFen("4k3/8/8/8/8/5N2/8/1N2K3 w - - 0 1"));
    // An ambiguous text gives no move rather than the first that fits.
    EXPECT_EQ(MoveOfSan(knights, "Nd2"), std::nullopt);
    EXPECT_EQ(MoveOfSan(knights, "Nfd2"), MoveNamed("f3d2"));
}

}  // namespace
}  // namespace darv
