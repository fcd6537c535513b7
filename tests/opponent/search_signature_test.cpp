// The search signature: every choice of the computer over a fixed set of positions, levels and
// seeds, folded into one number. A change that makes the search faster must leave it as it is;
// a change of the number is a change of play (a move, a score, a tie, a random draw, the work
// done or the hooks called) and needs a reason of its own.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <optional>

#include "opponent/levels.h"
#include "opponent/random.h"
#include "opponent/search.h"
#include "opponent/test_support.h"
#include "rules/diagram.h"
#include "rules/fen.h"
#include "rules/position.h"

namespace darv {
namespace {

using testing::BoardFromDiagram;
using testing::CountingHooks;

// The positions of the search benchmark: openings, middlegames, endgames.
// clang-format off
constexpr const char* kPositions[] = {
    "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq -",
    "rnbqkbnr/pppp1ppp/8/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq -",
    "r1bqkbnr/pppp1ppp/2n5/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R b KQkq -",
    "rnbqkb1r/pp2pppp/3p1n2/8/3NP3/8/PPP2PPP/RNBQKB1R w KQkq -",
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -",
    "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - -",
    "r1bq1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N1PN2/PP3PPP/R2QKB1R w KQ -",
    "2rq1rk1/pb1nbppp/1p2pn2/3p4/2PP4/1PN1PN2/PB2BPPP/R2Q1RK1 w - -",
    "r2qr1k1/1p1b1pp1/p1nbpn1p/8/3P4/P1NB1N1P/1P2QPP1/R1B2RK1 b - -",
    "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - -",
    "8/8/4k3/3p4/3P4/4K3/8/8 w - -",
    "6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - -",
    "8/5pk1/6p1/8/3B4/6P1/5PK1/8 b - -",
};
// clang-format on

// Boards as the board editor may leave them, the computer (lower case) to move: pawns on the
// end rows, two kings, no king, a crowd of queens.
// clang-format off
constexpr const char* kSetUpBoards[] = {
    "p..K...P"
    ".k..r..."
    "..n....."
    "...Q.b.."
    "........"
    ".B...q.."
    "..N....K"
    "P.....p.",

    "rnb.kbnr"
    "ppp..ppp"
    "........"
    "...qp..."
    "...P...."
    "..N....."
    "PPP..PPP"
    "R.BQ.BNR",

    "...k...."
    "..qqq..."
    "........"
    "..QQQ..."
    "........"
    ".....r.."
    "..K....."
    "........",

    "q......."
    "....p..."
    "...P.P.."
    "........"
    "..n...b."
    "........"
    ".R....Q."
    "....K...",
};
// clang-format on

constexpr std::uint8_t kSeeds[] = {0, 1, 77};
constexpr int kSelfPlayHalfMoves = 40;

// FNV-1a over 64-bit words.
class Signature {
public:
    void Add(std::uint64_t word) {
        for (int byte = 0; byte < 8; ++byte) {
            value_ ^= (word >> (8 * byte)) & 0xffu;
            value_ *= 0x100000001b3u;
        }
    }
    void Add(const Move& move) {
        Add(static_cast<std::uint64_t>(move.fromFile) << 48 |
            static_cast<std::uint64_t>(move.fromRow) << 32 |
            static_cast<std::uint64_t>(move.toFile) << 16 | static_cast<std::uint64_t>(move.toRow));
    }
    std::uint64_t Value() const { return value_; }

private:
    std::uint64_t value_ = 0xcbf29ce484222325u;
};

// What the game keeps for the computer's turns.
struct ComputerSide {
    OpponentSettings settings;
    SearchRecord record;
    std::int16_t humanDoubleStepFile = 0;
};

// One search as the game runs it, with everything it decides and counts added to the signature.
SearchVerdict SearchAndSign(Board& board, ComputerSide& state, RandomSource& random,
                            Signature& signature) {
    FindHumanKing(board, state.record.humanKingFile, state.record.humanKingRow);
    CountingHooks hooks;
    const Board before = board;
    const SearchResult result = ChooseComputerMove(board, state.settings, state.humanDoubleStepFile,
                                                   state.record, random, hooks);
    EXPECT_EQ(board, before) << "the search leaves the board as it found it";
    signature.Add(static_cast<std::uint64_t>(result.verdict));
    signature.Add(state.record.bestMove);
    signature.Add(state.record.bestMoveEnPassant ? 1u : 0u);
    signature.Add(std::bit_cast<std::uint32_t>(state.record.bestScore));
    signature.Add(result.stats.visits);
    signature.Add(result.stats.evaluations);
    signature.Add(static_cast<std::uint64_t>(hooks.polls));
    signature.Add(static_cast<std::uint64_t>(hooks.ticks));
    return result.verdict;
}

// The computer's move carried out, a pawn reaching row 1 queened, and the board turned so that
// the other side moves next as the computer.
void PlayAndTurn(Board& board, ComputerSide& state) {
    const Move& move = state.record.bestMove;
    board.At(move.toRow, move.toFile) = board.At(move.fromRow, move.fromFile);
    board.At(move.fromRow, move.fromFile) = piece::kEmpty;
    if (state.record.bestMoveEnPassant) board.At(move.toRow + 1, move.toFile) = piece::kEmpty;
    if (board.At(move.toRow, move.toFile) == -piece::kPawn && move.toRow == 1) {
        board.At(move.toRow, move.toFile) = -piece::kQueen;
    }
    const bool doubleStep =
        board.At(move.toRow, move.toFile) == -piece::kPawn && move.fromRow == 7 && move.toRow == 5;
    ShownBoard shown;
    RotateBoard(board, shown);
    // Seen from the other end, the computer's double step is the person's, offering en passant.
    state.humanDoubleStepFile = doubleStep ? static_cast<std::int16_t>(9 - move.toFile) : 0;
}

TEST(SearchSignature, ChoicesOverPositionsLevelsAndSeedsAreUnchanged) {
    Signature signature;
    int searches = 0;
    for (const char* fen : kPositions) {
        const std::optional<FenPosition> position = BoardFromFen(fen);
        ASSERT_TRUE(position.has_value()) << fen;
        for (int level = 1; level <= 4; ++level) {
            for (std::uint8_t seed : kSeeds) {
                Board board = position->board;
                ShownBoard shown;
                RotateBoard(board, shown);  // the side to move becomes the computer's
                ComputerSide state;
                SeededRandom random(seed);
                SetLevel(state.settings, level, random);
                SearchAndSign(board, state, random, signature);
                ++searches;
            }
        }
    }

    for (const char* diagram : kSetUpBoards) {
        for (int level = 1; level <= 4; ++level) {
            for (std::uint8_t seed : kSeeds) {
                Board board = BoardFromDiagram(diagram);
                ComputerSide state;
                SeededRandom random(seed);
                SetLevel(state.settings, level, random);
                SearchAndSign(board, state, random, signature);
                ++searches;
            }
        }
    }

    // Self-play from the start: the positions of the game follow from every earlier choice.
    for (int level = 1; level <= 4; ++level) {
        for (std::uint8_t seed : kSeeds) {
            Board board;
            SetUpInitialPosition(board);
            ShownBoard shown;
            RotateBoard(board, shown);  // White moves first, as the computer
            ComputerSide state;
            SeededRandom random(seed);
            SetLevel(state.settings, level, random);
            for (int halfMove = 0; halfMove < kSelfPlayHalfMoves; ++halfMove) {
                ++searches;
                if (SearchAndSign(board, state, random, signature) != SearchVerdict::MoveChosen) {
                    break;
                }
                PlayAndTurn(board, state);
            }
        }
    }

    EXPECT_EQ(searches, 684);
    EXPECT_EQ(signature.Value(), 0xc923b98d8b276129u) << std::hex << signature.Value();
}

}  // namespace
}  // namespace darv
