#pragma once

#include <condition_variable>
#include <mutex>

namespace darv {

// Why the program handed control back to the driver.
enum class HandBack {
    Waiting,     // it waits for a key and none is queued
    BudgetUsed,  // the time the driver granted has passed
    TimeLimit,   // it kept going past the limit of a run-until-waiting
    Ended,       // its thread has finished
};

// Thrown out of the program's suspension point when the driver closes the
// session, so that the program's thread unwinds and can be joined. Programs
// must let it pass: a handler that catches everything has to rethrow.
struct HeadlessShutdown {};

// Strict alternation between the driver (the test or the script) and the
// program's thread: exactly one of them runs at any moment, so a run does
// the same thing every time. The hand-over through the mutex also makes
// everything one side wrote visible to the other.
class Baton {
public:
    // Driver side: lets the program run until it hands back, and says why.
    HandBack Resume();
    // Driver side: wakes the program's thread, which throws HeadlessShutdown
    // out of its suspension point (or never starts); then join it.
    void RequestShutdown();

    // Program side: blocks until the driver first resumes the program.
    // Throws HeadlessShutdown when the session closes before that.
    void AwaitFirstTurn();
    // Program side: hands control to the driver and waits for the next turn.
    void HandOver(HandBack reason);
    // Program side, last call of the thread: control goes back for good.
    void Finish();

private:
    enum class Turn { Driver, Program };
    void WaitForProgramTurn(std::unique_lock<std::mutex>& lock);

    std::mutex mutex_;
    std::condition_variable turnChanged_;
    Turn turn_ = Turn::Driver;
    HandBack reason_ = HandBack::Waiting;
    bool shutdown_ = false;
    bool finished_ = false;
};

}  // namespace darv
