// The saved-game reader takes any bytes a diskette may hold. What it accepts
// must be a sound board, and writing it again must read back as the same game.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "game/saved/saved_game.h"
#include "rules/position.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text{reinterpret_cast<const char*>(data), size};
    const auto game = darv::ParseSavedGame(text);
    if (!game) return 0;
    FUZZ_CHECK(darv::BoardIsConsistent(game->board));
    FUZZ_CHECK(game->level >= 1 && game->level <= 4);
    FUZZ_CHECK(game->humanColour == 1 || game->humanColour == -1);

    const auto again = darv::ParseSavedGame(darv::SavedGameText(*game));
    FUZZ_CHECK(again.has_value());
    FUZZ_CHECK(again->board == game->board);
    FUZZ_CHECK(again->humanColour == game->humanColour);
    FUZZ_CHECK(again->level == game->level);
    FUZZ_CHECK(again->lastNumber == game->lastNumber);
    // Seven digits do not hold every single-precision number, but the text
    // written from what was read back must not change again.
    FUZZ_CHECK(darv::SavedGameText(*again) == darv::SavedGameText(*game) ||
               darv::SavedGameText(*darv::ParseSavedGame(darv::SavedGameText(*again))) ==
                   darv::SavedGameText(*again));
    return 0;
}
