#include "twoplayer/darv2.h"

#include <algorithm>
#include <cassert>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "game/core/main_loop.h"
#include "platform/memory.h"
#include "twoplayer/darv2_turns.h"

namespace darv {

namespace {

Darv2Event RunState(Darv2Game& game, Darv2State state) {
    switch (state) {
        case Darv2State::Title:
            return StartUp(game);
        case Darv2State::NewGame:
            return NewGame(game);
        case Darv2State::ContinueGame:
            return ContinueGame(game);
        case Darv2State::TurnStart:
            return TurnStart(game);
        case Darv2State::PlayerMove:
            return PlayerMove(game);
        case Darv2State::EndGame:
            return EndGame(game);
        case Darv2State::Restart:
        case Darv2State::EndProgram:
            break;
    }
    assert(false && "the last states have no work");
    return Darv2Event::EndChosen;
}

// Ctrl+R: text mode with the cursor hidden and shaped as scan lines 6 to 7,
// and the two hand-off values read at start-up written back, the sync value
// first, before start-up runs again.
void RestartProgram(Game& game) {
    Adapter& display = game.platform.display;
    display.SetTextMode(40);
    display.SetCursorVisible(false);
    display.SetCursorShape(6, 7);
    game.platform.memory.Poke(address::kHandoffBlock + 1, game.handoff.horizontalSync);
    game.platform.memory.Poke(address::kHandoffBlock, game.handoff.colourDisplay);
}

constexpr std::string_view kDarv2Name = "DARV2";
// The one place of the turn cycle where the game is kept and taken up again.
constexpr std::string_view kTurnStartName = "TurnStart";

// What the two players keep beside the shared game, as the snapshot holds it: the side to
// move, each side's castling rights and whether joystick B answered.
std::vector<long long> PlayerValues(const TwoPlayers& players) {
    std::vector<long long> values{players.sideToMove == Colour::White ? 0 : 1};
    for (const CastlingFlags& flags : {players.white, players.black}) {
        values.insert(values.end(), {flags.kingMoved, flags.rookFile1Moved, flags.rookFile8Moved});
    }
    values.push_back(players.joystickBPresent);
    return values;
}

// White's and Black's draw records and the en passant file, in the snapshot's places of the
// person's and the computer's.
SnapshotState PlayerState(const TwoPlayers& players) {
    SnapshotState state;
    state.rights.enPassantFile = players.enPassantFile;
    state.humanMoveHistory = players.whiteMoveHistory;
    state.computerMoveHistory = players.blackMoveHistory;
    state.humanShuttles = players.whiteShuttles;
    state.computerShuttles = players.blackShuttles;
    return state;
}

void TakePlayerState(const SnapshotState& state, TwoPlayers& players) {
    players.enPassantFile = state.rights.enPassantFile;
    players.whiteMoveHistory = state.humanMoveHistory;
    players.blackMoveHistory = state.computerMoveHistory;
    players.whiteShuttles = state.humanShuttles;
    players.blackShuttles = state.computerShuttles;
}

bool TakePlayerValues(const std::vector<long long>& values, TwoPlayers& players) {
    if (values.size() != 8 ||
        std::any_of(values.begin(), values.end(), [](long long v) { return v != 0 && v != 1; })) {
        return false;
    }
    players.sideToMove = values[0] == 0 ? Colour::White : Colour::Black;
    players.white = {values[1] != 0, values[2] != 0, values[3] != 0};
    players.black = {values[4] != 0, values[5] != 0, values[6] != 0};
    players.joystickBPresent = values[7] != 0;
    return true;
}

// The game kept in its snapshot, when the platform asks to take it up and it is one of this
// program's.
std::optional<SnapshotFound> KeptGame(Platform& platform) {
    if (!std::exchange(platform.snapshots.resume, false)) return std::nullopt;
    return ReadGameInProgress(platform.disk, kDarv2Name, {kTurnStartName}, [](const auto& values) {
        TwoPlayers players;
        return TakePlayerValues(values, players);
    });
}

}  // namespace

Darv2State RunDarv2Game(Darv2Game& game, Darv2State first) {
    const Darv2State last = RunMainLoop(
        first,
        [&game](Darv2State state) {
            if (state == Darv2State::TurnStart) {
                game.game.inProgress.Keep(game.game, kDarv2Name, kTurnStartName,
                                          PlayerValues(game.players), PlayerState(game.players));
            }
            const std::optional<Darv2State> next = NextState(state, RunState(game, state));
            assert(next && "every state's work ends in one of its events");
            return next.value_or(Darv2State::EndProgram);
        },
        [](Darv2State state) {
            return state == Darv2State::Restart || state == Darv2State::EndProgram;
        },
        Darv2State::EndProgram);
    // A game left unfinished (Ctrl+R, Ctrl+E, the window closed) is kept as far as it went.
    game.game.inProgress.Finish(game.game, GameEnd::Unfinished);
    if (last == Darv2State::EndProgram) {
        game.game.platform.display.ClearScreen();
    } else {
        RestartProgram(game.game);
    }
    return last;
}

int RunDarv2(Platform& platform) {
    // Only the first start takes up a kept game; a restart starts afresh.
    std::optional<SnapshotFound> kept = KeptGame(platform);
    // The launcher's findings go with the kept game, before the game reads them.
    if (kept) WriteHandoffBlock(platform.memory, kept->snapshot.handoff);
    for (;;) {
        auto game = std::make_unique<Darv2Game>(platform);
        Darv2State first = Darv2State::Title;
        if (kept) {
            TakePlayerValues(kept->snapshot.programValues, game->players);
            TakePlayerState(kept->snapshot.state, game->players);
            RestoreGame(game->game, *kept);
            first = Darv2State::TurnStart;
            kept.reset();
        }
        if (RunDarv2Game(*game, first) == Darv2State::EndProgram) return 0;
    }
}

}  // namespace darv
