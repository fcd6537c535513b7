/*
 * Starts DARV1 with the whole registry and the command line's arguments.
 */
#include "apps/all_programs.h"
#include "run/run_program.h"

int main(int argc, char** argv) {
    return darv::RunProgram("DARV1", darv::AllPrograms(), argc, argv);
}
