/*
 * Moves the virtual clock for the program up to the deadline of the driver's grant, then hands
 * control back through the baton. The driver sets a new grant before each resume, since the old
 * deadline has usually been reached.
 */
#include "platform/headless/pacer.h"

#include <algorithm>
#include <cassert>

namespace darv {

void Pacer::GrantSpan(std::int64_t micros) {
    assert(micros >= 0 && micros <= clock_.MicrosLeft());
    grant_ = Grant::Span;
    deadlineMicros_ = clock_.ElapsedMicros() + micros;
}

void Pacer::GrantUntilWaiting(std::int64_t limitMicros) {
    assert(limitMicros >= 0 && limitMicros <= clock_.MicrosLeft());
    grant_ = Grant::UntilWaiting;
    deadlineMicros_ = clock_.ElapsedMicros() + limitMicros;
}

// With 2 s granted, a sleep of 5 s advances the clock by 2 s, hands over, and takes the other 3 s
// from the next grants.
void Pacer::PassTime(std::int64_t micros) {
    assert(micros >= 0);
    for (;;) {
        const std::int64_t allowance = Allowance();
        if (micros <= allowance) {
            clock_.Advance(micros);
            return;
        }
        clock_.Advance(allowance);
        micros -= allowance;
        baton_.HandOver(grant_ == Grant::Span ? HandBack::BudgetUsed : HandBack::TimeLimit);
    }
}

void Pacer::Idle(bool keyQueued) {
    if (grant_ == Grant::Span && Allowance() > 0) {
        clock_.Advance(std::min(kIdleStepMicros, Allowance()));
        return;
    }
    // The program still has input to take, so it polls on without time passing, even at the end of
    // a span.
    if (keyQueued) return;
    baton_.HandOver(grant_ == Grant::Span ? HandBack::BudgetUsed : HandBack::Waiting);
}

}  // namespace darv
