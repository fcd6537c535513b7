/*
 * Builds the registry that maps each program's name to the function that runs it.
 */
#include "apps/all_programs.h"

#include "game/oneplayer/darv1.h"
#include "launcher/darvolt.h"
#include "twoplayer/darv2.h"

namespace darv {

ProgramRegistry AllPrograms() {
    return {
        {"DARVOLT", RunDarvolt},
        {"DARV1", RunDarv1},
        {"DARV2", RunDarv2},
    };
}

}  // namespace darv
