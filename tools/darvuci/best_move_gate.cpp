/*
 * One mutex guards the flag and the kept answer, so Answer and Release may come in either order
 * from two threads.
 */
#include "tools/darvuci/best_move_gate.h"

namespace darv {

void BestMoveGate::Open(bool hold) {
    const std::lock_guard<std::mutex> lock(mutex_);
    holding_ = hold;
    held_.reset();
}

void BestMoveGate::Answer(const std::string& info, const std::string& bestMove) {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (!info.empty()) out_.Line(info);
    if (holding_) {
        held_ = Held{info, bestMove};
        return;
    }
    out_.Line("bestmove " + bestMove);
}

void BestMoveGate::Release(bool repeatInfo) {
    const std::lock_guard<std::mutex> lock(mutex_);
    // Cleared even when no answer is kept yet, so that a later Answer sends its bestmove at once.
    holding_ = false;
    if (!held_) return;
    if (repeatInfo && !held_->info.empty()) out_.Line(held_->info);
    out_.Line("bestmove " + held_->bestMove);
    held_.reset();
}

}  // namespace darv
