#pragma once

#include <cstdint>
#include <functional>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "opponent/levels.h"
#include "opponent/random.h"
#include "tools/darvuci/background_job.h"
#include "tools/darvuci/best_move_gate.h"
#include "tools/darvuci/engine_move.h"
#include "tools/darvuci/game_history.h"
#include "tools/darvuci/uci_output.h"
#include "tools/darvuci/uci_position.h"

namespace darv {

// Where the seed comes from while the Seed option is "random": the timer's tick count, as the
// one-player program seeds; tests give a fixed one.
using SeedSource = std::function<std::uint8_t()>;

// One conversation with a chess program over the Universal Chess Interface. The move is found
// while "go" is handled: the search takes about a millisecond. A perft count and the search for
// a mate of "go mate" run on a thread of their own, so "isready" is answered at once meanwhile;
// "stop", "quit", the end of the input, "ucinewgame", "position" and the next "go" end them.
// Errors in the input are answered with one "info string error ..." line.
class UciSession {
public:
    UciSession(std::ostream& out, SeedSource clockSeed);

    // Handles one input line; returns false once "quit" has been read.
    bool HandleLine(std::string_view line);
    // At the end of the input, as at "quit": ends a count or mate search still running.
    void FinishInput();
    // Waits until a count or mate search still running ends by itself, as a chess program waits
    // for the answer before its next command.
    void WaitForSearch();

private:
    using Words = std::vector<std::string_view>;

    void Identify();
    void NewGame();
    void Reseed();
    void StopSearch();
    void SetPosition(const Words& words);
    void RefusePosition(const std::string& message);
    void Go(const Words& words);
    // An answer to "go": the info line and what follows "bestmove".
    struct Answer {
        std::string info;
        std::string bestMove;
    };
    Answer Search(const AllowedMoves& allowed);
    void SearchMate(int moves, const AllowedMoves& allowed, Answer usual);
    void Perft(std::string_view depthText);
    void SetOption(const Words& words);
    void ShowBoard();
    void Error(const std::string& message);

    UciOutput out_;
    SeedSource clockSeed_;
    std::optional<std::uint8_t> fixedSeed_;  // none while Seed is "random"
    SeededRandom random_;
    OpponentSettings settings_;
    bool avoidRepetition_ = false;
    // None after a refused "position": "go" must not answer for another game.
    std::optional<UciPosition> position_;
    GameHistory history_;
    // The fixed reply answers White's first move from the starting position only.
    bool openingReplyPending_ = false;
    // "go infinite" and "go ponder" keep their answer until "stop" or "ponderhit".
    BestMoveGate bestMove_;
    // A perft count or mate search. Last, so that it ends before the rest goes.
    BackgroundJob job_;
};

// Reads commands until "quit" or the end of the input.
void RunUciSession(std::istream& in, std::ostream& out, SeedSource clockSeed);

}  // namespace darv
