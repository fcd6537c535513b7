#include "game/oneplayer/darv1.h"

#include <cassert>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "game/core/main_loop.h"
#include "game/oneplayer/darv1_turns.h"

namespace darv {

namespace {

constexpr std::string_view kDarv1Name = "DARV1";

Darv1Event RunState(Darv1Game& game, Darv1State state) {
    switch (state) {
        case Darv1State::Title:
            return StartUp(game);
        case Darv1State::NewGame:
            return NewGame(game);
        case Darv1State::ContinueGame:
            return ContinueGame(game);
        case Darv1State::ComputerTurn:
            return ComputerTurn(game);
        case Darv1State::AfterComputerMoveMade:
            return AfterComputerMoveMade(game);
        case Darv1State::AfterComputerMove:
            return AfterComputerMove(game);
        case Darv1State::HumanTurn:
            return HumanTurn(game);
        case Darv1State::EndGame:
            return EndGame(game);
        case Darv1State::Restart:
        case Darv1State::EndProgram:
            break;
    }
    assert(false && "the last states have no work");
    return Darv1Event::EndChosen;
}

// The places of the turn cycle where the board stands as shown and the game can be taken up
// again, by their names in the game's snapshot.
constexpr std::pair<Darv1State, std::string_view> kResumePoints[] = {
    {Darv1State::HumanTurn, "HumanTurn"},
    {Darv1State::ComputerTurn, "ComputerTurn"},
    {Darv1State::AfterComputerMove, "AfterComputerMove"},
};

std::optional<std::string_view> ResumePointName(Darv1State state, const CycleState& cycle) {
    // In self-play the engine's turn for the person's side runs on the board turned for it.
    if (state == Darv1State::ComputerTurn && cycle.EngineMovesPersonsSide()) {
        return std::nullopt;
    }
    for (const auto& [point, name] : kResumePoints) {
        if (point == state) return name;
    }
    return std::nullopt;
}

// What the one-player program keeps beside the game, in the snapshot's places: the rights, the
// opponent's settings and its search's record, and the turn cycle.
SnapshotState StateOf(const Darv1Game& program) {
    const CycleState& cycle = program.cycle;
    const SearchRecord& search = program.search;
    SnapshotState state;
    state.rights = program.rights;
    state.humanKingFile = search.humanKingFile;
    state.humanKingRow = search.humanKingRow;
    state.bestMove = search.bestMove;
    state.bestMoveEnPassant = search.bestMoveEnPassant;
    state.bestScore = search.bestScore;
    state.level = program.opponent.level;
    state.stopScore = program.opponent.stopScore;
    state.selfPlay = cycle.selfPlay;
    state.playingSide = static_cast<std::int16_t>(cycle.playingSide);
    state.openingReplyPending = cycle.openingReplyPending;
    state.computerInCheck = cycle.computerInCheck;
    state.humanInCheck = cycle.humanInCheck;
    state.computerPromotes = cycle.computerPromotes;
    state.humanMoveHistory = cycle.humanMoveHistory;
    state.computerMoveHistory = cycle.computerMoveHistory;
    state.humanShuttles = cycle.humanShuttles;
    state.computerShuttles = cycle.computerShuttles;
    return state;
}

void TakeUpState(Darv1Game& program, const SnapshotState& state) {
    CycleState& cycle = program.cycle;
    program.rights = state.rights;
    program.search = {.humanKingFile = state.humanKingFile,
                      .humanKingRow = state.humanKingRow,
                      .bestMove = state.bestMove,
                      .bestMoveEnPassant = state.bestMoveEnPassant,
                      .bestScore = state.bestScore};
    program.opponent = {.level = state.level, .stopScore = state.stopScore};
    cycle.selfPlay = state.selfPlay;
    cycle.playingSide = state.playingSide == 1 ? PlayingSide::OwnSide : PlayingSide::PersonsSide;
    cycle.openingReplyPending = state.openingReplyPending;
    cycle.computerInCheck = state.computerInCheck;
    cycle.humanInCheck = state.humanInCheck;
    cycle.computerPromotes = state.computerPromotes;
    cycle.humanMoveHistory = state.humanMoveHistory;
    cycle.computerMoveHistory = state.computerMoveHistory;
    cycle.humanShuttles = state.humanShuttles;
    cycle.computerShuttles = state.computerShuttles;
}

// The game kept in its snapshot, when the platform asks to take it up and it is one of this
// program's.
std::optional<SnapshotFound> KeptGame(Platform& platform) {
    if (!std::exchange(platform.snapshots.resume, false)) return std::nullopt;
    std::vector<std::string_view> names;
    for (const auto& point : kResumePoints) names.push_back(point.second);
    // The one value is the state of the computer's random numbers.
    return ReadGameInProgress(platform.disk, kDarv1Name, names, [](const auto& values) {
        return values.size() == 1 && values[0] > 0 && values[0] <= 0xFFFFFFFFLL;
    });
}

// The kept game in place and drawn: the state its turn cycle goes on from.
Darv1State TakeUp(Darv1Game& program, const SnapshotFound& found) {
    program.random.SetState(static_cast<std::uint32_t>(found.snapshot.programValues[0]));
    RestoreGame(program.game, found);
    TakeUpState(program, found.snapshot.state);
    for (const auto& [point, name] : kResumePoints) {
        if (name == found.snapshot.turn) return point;
    }
    return Darv1State::Title;
}

}  // namespace

Darv1State RunDarv1Game(Darv1Game& game, Darv1State first) {
    const Darv1State last = RunMainLoop(
        first,
        [&game](Darv1State state) {
            if (const auto turn = ResumePointName(state, game.cycle)) {
                // The computer's random numbers go on where they stood.
                game.game.inProgress.Keep(game.game, kDarv1Name, *turn, {game.random.State()},
                                          StateOf(game));
            }
            const Darv1Event event = RunState(game, state);
            const std::optional<Darv1State> next = NextState(state, event);
            assert(next && "every state's work ends in one of its events");
            return next.value_or(Darv1State::EndProgram);
        },
        [](Darv1State state) {
            return state == Darv1State::Restart || state == Darv1State::EndProgram;
        },
        Darv1State::EndProgram);
    // A game left unfinished (Ctrl+R, Ctrl+E, the window closed) is kept as far as it went.
    game.game.inProgress.Finish(game.game, GameEnd::Unfinished);
    if (last == Darv1State::EndProgram) EndProgram(game);
    return last;
}

int RunDarv1(Platform& platform) {
    // Only the first start takes up a kept game; a restart starts afresh.
    std::optional<SnapshotFound> kept = KeptGame(platform);
    // The launcher's findings go with the kept game, before the game reads them.
    if (kept) WriteHandoffBlock(platform.memory, kept->snapshot.handoff);
    for (;;) {
        // Every start-up builds the whole game afresh: nothing of a previous
        // game survives a restart.
        auto game = std::make_unique<Darv1Game>(platform);
        const Darv1State first = kept ? TakeUp(*game, *kept) : Darv1State::Title;
        kept.reset();
        if (RunDarv1Game(*game, first) == Darv1State::EndProgram) return 0;
    }
}

}  // namespace darv
