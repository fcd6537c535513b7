// The positions a strict chess reader takes, and what it refuses in those it does not.

#include <gtest/gtest.h>

#include "rules/strict_reader.h"

namespace darv {
namespace {

// The refusal is compared as a whole string, so rewording a message in the reader means changing
// it here too.
struct FenCase {
    const char* fen;
    const char* refusal;  // nullptr: accepted
};

// Many rows differ from a neighbour in one respect, which shows where a rule begins. A White rook
// on a1 with Black to move is fine, while a Black rook on h1 checks the White king out of turn. In
// the row with rights Qq the q is valid, so the message must name Q. With White to move, e3 is on
// the wrong row for en passant, whereas e6 is on the right one but lacks its pawn. The last row
// adds up to nine files.
const FenCase kCases[] = {
    {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", nullptr},
    {"rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 0 2", nullptr},
    {"rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1", nullptr},
    {"r3k3/8/8/8/8/8/6PP/7K b q - 0 1", nullptr},
    {"4k3/8/8/8/8/8/8/4K2R w K - 0 37", nullptr},
    // Double check by a knight and a bishop, as a discovered check gives it.
    {"4k3/8/3N4/8/8/8/8/B3K3 b - - 0 1", nullptr},
    {"P3k3/8/8/8/8/8/8/4K3 w - - 0 1", "a pawn on a back rank"},
    {"4k3/8/8/8/8/8/8/8 w - - 0 1", "White has 0 kings"},
    {"4k3/8/8/8/8/8/8/3KK3 w - - 0 1", "White has 2 kings"},
    {"3kk3/8/8/8/8/8/8/4K3 w - - 0 1", "Black has 2 kings"},
    {"4k3/pppppppp/p7/8/8/8/8/4K3 w - - 0 1", "Black has more than 8 pawns"},
    {"4k3/8/8/8/8/N7/QQQQQQQQ/RRRRKRRR w - - 0 1", "White has more than 16 pieces"},
    // The side that has just moved cannot be in check.
    {"4k3/8/8/8/8/8/8/R3K3 b - - 0 1", nullptr},
    {"4k3/8/8/8/8/8/8/4K2r b - - 0 1", "the side not to move is in check"},
    {"4k3/4r3/8/8/8/8/8/4K3 b - - 0 1", "the side not to move is in check"},
    {"4k3/8/8/8/8/8/8/r2K3r w - - 0 1", "two checks along one line"},
    {"4k3/8/8/8/8/2n1n3/8/r2K4 w - - 0 1", "more than two pieces give check"},
    {"4k3/8/8/8/8/8/8/3K3R w K - 0 1", "a castling right without its king and rook: K"},
    {"r3k3/8/8/8/8/8/8/4K3 w Qq - 0 1", "a castling right without its king and rook: Q"},
    {"4k3/8/8/8/8/8/8/4K3 w X - 0 1", "a castling field that is not one"},
    {"4k3/8/8/8/8/8/8/4K3 w - e6 0 1", "an en passant square without its pawn"},
    {"4k3/8/8/4p3/8/8/8/4K3 w - e3 0 1", "an en passant square that is not one"},
    {"4k3/8/8/8/8/8/8/4K3 w - - 0 0", "move counters that are not"},
    {"4k3/8/8/8/8/8/8/4K3 w - -", "not six fields"},
    {"4k3/8/8/8/8/8/8/4K4 w - - 0 1", "a FEN that cannot be read"},
};

TEST(StrictReader, AcceptsPositionsOfChessAndNamesWhatItRefuses) {
    for (const FenCase& c : kCases) {
        const std::optional<std::string> refusal = StrictReaderRefusal(c.fen);
        // Acceptance needs its own branch, because comparing a string with a null pointer is
        // undefined.
        if (c.refusal == nullptr) {
            EXPECT_EQ(refusal, std::nullopt) << c.fen;
        } else {
            // If the reader wrongly accepts a position, value_or turns the missing refusal into
            // the word accepted, and the failure shows that beside the expected text.
            EXPECT_EQ(refusal.value_or("accepted"), c.refusal) << c.fen;
        }
    }
}

}  // namespace
}  // namespace darv
