#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "opponent/random.h"
#include "rules/game_state.h"
#include "tools/darvuci/uci_position.h"

namespace darv {

// One conversation with a chess program over the Universal Chess Interface. Every command is
// answered at once: the search is quick enough to run while the command is handled. Errors in
// the input are answered with one "info string error ..." line and change nothing.
class UciSession {
public:
    // seed: the random seed used until the Seed option is set.
    explicit UciSession(std::uint8_t seed);

    // Handles one input line and writes its answer; returns false once "quit" has been read.
    bool HandleLine(std::string_view line, std::ostream& out);

    const UciPosition& position() const { return position_; }

private:
    using Words = std::vector<std::string_view>;

    void Identify(std::ostream& out) const;
    void NewGame();
    void Reseed();
    void SetPosition(const Words& words, std::ostream& out);
    void Go(const Words& words, std::ostream& out);
    void Perft(std::string_view depth, std::ostream& out) const;
    void SetOption(const Words& words, std::ostream& out);
    void FlushHeldBestMove(std::ostream& out);

    std::uint8_t seed_;
    SeededRandom random_;
    GameState settings_;  // level and stopScore
    UciPosition position_;
    // The fixed reply answers White's first move from the starting position only.
    bool openingReplyPending_ = false;
    // "go infinite" and "go ponder" keep their answer until "stop" or "ponderhit".
    std::optional<std::string> heldBestMove_;
};

// Reads commands until "quit" or the end of the input.
void RunUciSession(std::istream& in, std::ostream& out, std::uint8_t seed);

}  // namespace darv
