// The snapshot reader takes any bytes the browser's storage may hand back. What it accepts must
// be a sound game, and writing it again must read back as the same snapshot.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "game/core/game_snapshot.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text{reinterpret_cast<const char*>(data), size};
    const auto snapshot = darv::ParseSnapshot(text);
    if (!snapshot) return 0;
    FUZZ_CHECK(snapshot->state.humanColour == 1 || snapshot->state.humanColour == -1);
    FUZZ_CHECK(snapshot->state.level >= 0 && snapshot->state.level <= 4);
    FUZZ_CHECK(snapshot->moveSeconds >= 0 && snapshot->moveSeconds <= 59);
    for (int row = 0; row <= 9; ++row) {
        FUZZ_CHECK(snapshot->board.At(row, 0) == darv::piece::kBorder);
        FUZZ_CHECK(snapshot->board.At(row, 9) == darv::piece::kBorder);
    }
    if (snapshot->record) {
        // The moves were each one that their position allows; the record can be written.
        FUZZ_CHECK(!snapshot->record->Pgn(darv::GameEnd::Unfinished).empty());
    }

    const std::string written = darv::SnapshotText(*snapshot);
    const auto again = darv::ParseSnapshot(written);
    FUZZ_CHECK(again.has_value());
    FUZZ_CHECK(again->board == snapshot->board);
    FUZZ_CHECK(again->shown == snapshot->shown);
    FUZZ_CHECK(again->programValues == snapshot->programValues);
    FUZZ_CHECK(darv::SnapshotText(*again) == written);
    return 0;
}
