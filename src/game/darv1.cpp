#include "game/darv1.h"

#include <memory>

#include "game/darv1_game.h"
#include "game/main_loop.h"

namespace darv {

int RunDarv1(Platform& platform) {
    for (;;) {
        // Every start-up builds the whole game afresh: nothing of a previous
        // game survives a restart.
        auto game = std::make_unique<Darv1Game>(platform);
        if (RunMainLoop(*game) == Flow::EndProgram) return 0;
    }
}

}  // namespace darv
