#pragma once

#include "opponent/random.h"
#include "opponent/search.h"

namespace darv::testing {

// Returns the same number every time and counts the draws.
class FixedRandom final : public RandomSource {
public:
    explicit FixedRandom(float value) : value_(value) {}
    float NextUniform() override {
        ++draws;
        return value_;
    }
    int draws = 0;

private:
    float value_;
};

// Counts the calls of both hooks; PollKey answers `answer` at poll number `answerAt` (from 1).
class CountingHooks final : public SearchHooks {
public:
    SearchPoll PollKey() override {
        ++polls;
        return polls == answerAt ? answer : SearchPoll::Nothing;
    }
    void TickMoveClock() override { ++ticks; }

    int polls = 0;
    int ticks = 0;
    int answerAt = -1;
    SearchPoll answer = SearchPoll::Nothing;
};

}  // namespace darv::testing
