/*
 * Turns FEN strings into positions, plays moves on them and compares the FEN written back, so that
 * one string covers placement, side, rights, en passant square and counters together. FromFen and
 * FenAfter carry the good input; the tests of refusal call ParseFenPosition and PlayUciMove
 * directly and look at the error returned. PlayUciMove changes the position it is given, so moves
 * build on the ones before.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "tools/darvuci/board_text.h"
#include "tools/darvuci/uci_position.h"

namespace darv {
namespace {

UciPosition FromFen(const std::string& fen) {
    auto parsed = ParseFenPosition(fen);
    // GoogleTest's ASSERT macros work only in functions returning void, so a bad FEN is recorded
    // as a failure and the start position stands in to let the test go on.
    if (const UciError* error = std::get_if<UciError>(&parsed)) {
        ADD_FAILURE() << fen << ": " << error->message;
        return StartPosition();
    }
    return std::get<UciPosition>(parsed);
}

// Plays the moves one by one and returns the FEN reached.
std::string FenAfter(const std::string& fen, std::initializer_list<const char*> moves) {
    UciPosition position = FromFen(fen);
    for (const char* move : moves) {
        const std::optional<UciError> error = PlayUciMove(position, move);
        // A returned error means refusal, an empty optional that the move was played. The message
        // is streamed only when the expectation fails, so error->message is not read from an empty
        // optional.
        EXPECT_FALSE(error) << move << ": " << error->message;
    }
    return ToFen(position);
}

TEST(UciPosition, FenReadsBackAsWritten) {
    for (const char* fen : {
             "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
             "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
             "r2q1rk1/pP1p2pp/Q4n2/bbp1p3/Np6/1B3NBn/pPPP1PPP/R3K2R b KQ - 0 1",
             "r3k2r/8/8/8/8/8/8/R3K2R b Kq - 12 40",
             "rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6 0 3",
             "rnbqkbnr/pppp1ppp/8/8/3Pp3/8/PPP1PPPP/RNBQKBNR b KQkq d3 0 2",
         }) {
        EXPECT_EQ(ToFen(FromFen(fen)), fen);
    }
}

TEST(UciPosition, MissingCountersDefaultAndImpossibleRightsAreDropped) {
    // White has only the king on e1 and the rook on h1, and Black has no rook, so K alone is left
    // of KQkq; the counters become 0 and 1.
    EXPECT_EQ(ToFen(FromFen("4k3/8/8/8/8/8/8/4K2R w KQkq -")), "4k3/8/8/8/8/8/8/4K2R w K - 0 1");
    // No black pawn stands on e5 that could just have stepped past e6.
    EXPECT_EQ(ToFen(FromFen("4k3/8/8/8/8/8/8/4K3 w - e6 3 9")), "4k3/8/8/8/8/8/8/4K3 w - - 3 9");
}

TEST(UciPosition, RefusesFensTheRulesCannotPlay) {
    // The first nine strings are malformed. The last five read well but cannot be played: no black
    // king, two white kings, a pawn on a8, a pawn on a1, and White to move while its rook on e7
    // already attacks the king on e8.
    for (const char* fen : {
             "",
             "garbage",
             "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP w KQkq - 0 1",
             "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNRR w KQkq - 0 1",
             "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR x KQkq - 0 1",
             "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkx - 0 1",
             "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq e4 0 1",
             "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - -1 1",
             "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1 extra",
             "8/8/8/8/8/8/8/4K3 w - - 0 1",
             "4k3/8/8/8/8/8/8/3KK3 w - - 0 1",
             "P3k3/8/8/8/8/8/8/4K3 w - - 0 1",
             "4k3/8/8/8/8/8/8/p3K3 w - - 0 1",
             "4k3/4R3/8/8/8/8/8/4K3 w - - 0 1",
         }) {
        EXPECT_TRUE(std::holds_alternative<UciError>(ParseFenPosition(fen))) << fen;
    }
}

TEST(UciPosition, MovesKeepRightsCountersAndEnPassant) {
    const std::string start = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
    // The square e3 is written although no black pawn could take there.
    EXPECT_EQ(FenAfter(start, {"e2e4"}),
              "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1");
    // Three knight moves bring the halfmove counter to 3; Black's one move brings the move number
    // to 2.
    EXPECT_EQ(FenAfter(start, {"g1f3", "g8f6", "f3g1"}),
              "rnbqkb1r/pppppppp/5n2/8/8/8/PPPPPPPP/RNBQKBNR b KQkq - 3 2");
    // En passant by either side removes the pawn beside the capturer.
    EXPECT_EQ(FenAfter(start, {"e2e4", "a7a6", "e4e5", "d7d5", "e5d6"}),
              "rnbqkbnr/1pp1pppp/p2P4/8/8/8/PPPP1PPP/RNBQKBNR b KQkq - 0 3");
    EXPECT_EQ(FenAfter(start, {"a2a3", "e7e5", "a3a4", "e5e4", "d2d4", "e4d3"}),
              "rnbqkbnr/pppp1ppp/8/8/P7/3p4/1PP1PPPP/RNBQKBNR w KQkq - 0 4");
}

TEST(UciPosition, CastlingBothWaysForBothSides) {
    const std::string fen = "r3k2r/pppppppp/8/8/8/8/PPPPPPPP/R3K2R w KQkq - 0 1";
    EXPECT_EQ(FenAfter(fen, {"e1g1", "e8c8"}), "2kr3r/pppppppp/8/8/8/8/PPPPPPPP/R4RK1 w - - 2 2");
    EXPECT_EQ(FenAfter(fen, {"e1c1", "e8g8"}), "r4rk1/pppppppp/8/8/8/8/PPPPPPPP/2KR3R w - - 2 2");
    // A rook's move, and a rook taken in its corner, end that side's right only.
    EXPECT_EQ(FenAfter("r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", {"a1a8"}),
              "R3k2r/8/8/8/8/8/8/4K2R b Kk - 0 1");
}

TEST(UciPosition, PromotionTakesTheNamedPieceAndAQueenWithoutLetter) {
    const std::string fen = "8/P6k/8/8/8/8/p7/K7 w - - 0 1";
    EXPECT_EQ(FenAfter(fen, {"a7a8n"}), "N7/7k/8/8/8/8/p7/K7 b - - 0 1");
    EXPECT_EQ(FenAfter(fen, {"a7a8"}), "Q7/7k/8/8/8/8/p7/K7 b - - 0 1");
    EXPECT_EQ(FenAfter("8/7k/8/8/8/8/p7/2K5 b - - 0 1", {"a2a1r"}),
              "8/7k/8/8/8/8/8/r1K5 w - - 0 2");
}

TEST(UciPosition, RefusedMovesLeaveThePositionAsItWas) {
    UciPosition position = FromFen("r3k2r/pppppppp/8/8/8/8/PPPPPPPP/R3K1NR w KQkq - 0 1");
    const std::string before = ToFen(position);
    // Some of these have good text but break the rules: e7e5 moves Black's pawn on White's turn,
    // and e1g1 is blocked by the knight on g1. Castling with e1c1 would be legal here, so e1c1c is
    // refused for its last letter alone.
    for (const char* move :
         {"e2e5", "e7e5", "e1g1", "e1e2", "a2a3q", "e2", "i2i4", "e2e4x", "0000", "e1c1c"}) {
        EXPECT_TRUE(PlayUciMove(position, move)) << move;
        EXPECT_EQ(ToFen(position), before) << move;
    }
}

TEST(UciPosition, KingMayNotBeLeftOrPassedInCheck) {
    // The bishop on b4 pins the d2 pawn; the rook on f8 guards f1.
    UciPosition position = FromFen("5r2/6k1/8/8/1b6/8/3P4/4K2R w K - 0 1");
    // Both refusals leave White to move, so the king's step at the end is tried on the same
    // position.
    EXPECT_TRUE(PlayUciMove(position, "d2d3"));
    EXPECT_TRUE(PlayUciMove(position, "e1g1"));
    EXPECT_FALSE(PlayUciMove(position, "e1d1"));
}

TEST(UciPosition, BoardTextShowsEightRanksAndTheFen) {
    EXPECT_EQ(BoardText(StartPosition()),
              "r n b q k b n r\n"
              "p p p p p p p p\n"
              ". . . . . . . .\n"
              ". . . . . . . .\n"
              ". . . . . . . .\n"
              ". . . . . . . .\n"
              "P P P P P P P P\n"
              "R N B Q K B N R\n"
              "Fen: rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1\n");
}

}  // namespace
}  // namespace darv
