// A FEN text comes from chess programs and people. A position it gives must
// be a sound board on which move listing and the check tests stay sound,
// kings or not.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "rules/fen.h"
#include "rules/legal_moves.h"
#include "rules/position.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text{reinterpret_cast<const char*>(data), size};
    const auto position = darv::BoardFromFen(text);
    if (!position) return 0;
    FUZZ_CHECK(darv::BoardIsConsistent(position->board));

    const darv::HumanMoveList moves = darv::ListHumanLegalMoves(position->board, position->mover);
    FUZZ_CHECK(moves.size <= 218);
    FUZZ_CHECK(darv::HumanHasLegalMove(position->board, position->mover) == (moves.size > 0));
    for (const darv::HumanMove& move : moves) {
        darv::Board after = position->board;
        darv::ApplyHumanMove(after, move);
        FUZZ_CHECK(darv::BoardIsConsistent(after));
    }
    darv::ComputerHasGeneratedLegalMove(position->board);
    return 0;
}
