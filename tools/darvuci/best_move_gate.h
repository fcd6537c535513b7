#pragma once

#include <mutex>
#include <optional>
#include <string>

#include "tools/darvuci/uci_output.h"

namespace darv {

// The answer to one "go": its info line goes out as soon as it is known, its bestmove too unless
// the "go" was "go infinite" or "go ponder", which keep it until "stop" or "ponderhit". The
// answer comes from the thread reading the commands or from the thread of a mate search, the
// release from the thread reading the commands: whichever comes second sends the bestmove.
//
//   gate.Open(/*hold=*/true);              // go ponder
//   gate.Answer(info, "e2e4 ponder e7e5");  // the info line goes out, the bestmove waits
//   gate.Release(/*repeatInfo=*/true);      // ponderhit: the info line again, then the bestmove
class BestMoveGate {
public:
    explicit BestMoveGate(UciOutput& out) : out_(out) {}

    // A new "go" begins; the one before has been answered and released.
    void Open(bool hold);
    // The search's answer: info (none when empty), then "bestmove " and bestMove.
    void Answer(const std::string& info, const std::string& bestMove);
    // "stop" or "ponderhit": the bestmove goes out now, or as soon as it is known. After
    // "ponderhit" its info line comes again before it, so that the program shows the move's
    // score.
    void Release(bool repeatInfo);

private:
    struct Held {
        std::string info;
        std::string bestMove;
    };

    std::mutex mutex_;
    UciOutput& out_;
    bool holding_ = false;
    std::optional<Held> held_;
};

}  // namespace darv
