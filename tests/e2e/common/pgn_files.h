#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "game/saved/saved_game.h"
#include "rules/fen.h"
#include "rules/position.h"

namespace darv::testing {

// The whole file, or nothing when it is not there.
inline std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A hand-written game record of tests/fixtures/e2e/pgn.
inline std::string PgnFixture(const std::string& name) {
    return FileText(std::filesystem::path(DARV_FIXTURES_DIR) / "e2e" / "pgn" / name);
}

// The board of a saved game as the first field of a FEN on the real squares; empty when the file
// cannot be read. With the person as Black the saved board is turned.
inline std::string SavedPlacement(const std::filesystem::path& file) {
    const std::optional<SavedGame> saved = ParseSavedGame(FileText(file));
    if (!saved) return {};
    return FenPlacement(saved->humanColour == 1 ? saved->board : TurnedBoard(saved->board));
}

}  // namespace darv::testing
