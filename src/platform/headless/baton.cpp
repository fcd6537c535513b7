/*
 * Two threads take turns through one mutex, one condition variable and a turn flag. Resume gives
 * the program its turn and sleeps until HandOver or Finish returns it. Between turns the program
 * sleeps in WaitForProgramTurn, where a shutdown comes out as an exception.
 */
#include "platform/headless/baton.h"

#include <cassert>

namespace darv {

HandBack Baton::Resume() {
    std::unique_lock lock(mutex_);
    assert(turn_ == Turn::Driver);
    // Once Finish has run, nobody is left to give the turn back, so a wait here would never end.
    if (finished_) return HandBack::Ended;
    turn_ = Turn::Program;
    turnChanged_.notify_all();
    turnChanged_.wait(lock, [this] { return turn_ == Turn::Driver; });
    return reason_;
}

void Baton::RequestShutdown() {
    std::lock_guard lock(mutex_);
    assert(turn_ == Turn::Driver);
    shutdown_ = true;
    // The program's thread takes its last turn: it unwinds and finishes.
    turn_ = Turn::Program;
    turnChanged_.notify_all();
}

void Baton::AwaitFirstTurn() {
    std::unique_lock lock(mutex_);
    WaitForProgramTurn(lock);
}

void Baton::HandOver(HandBack reason) {
    std::unique_lock lock(mutex_);
    assert(turn_ == Turn::Program);
    reason_ = reason;
    turn_ = Turn::Driver;
    turnChanged_.notify_all();
    WaitForProgramTurn(lock);
}

void Baton::Finish() {
    std::lock_guard lock(mutex_);
    finished_ = true;
    reason_ = HandBack::Ended;
    turn_ = Turn::Driver;
    turnChanged_.notify_all();
}

void Baton::WaitForProgramTurn(std::unique_lock<std::mutex>& lock) {
    // Testing shutdown_ as well lets a program that never had a turn unwind too.
    turnChanged_.wait(lock, [this] { return turn_ == Turn::Program || shutdown_; });
    if (shutdown_) throw HeadlessShutdown{};
}

}  // namespace darv
