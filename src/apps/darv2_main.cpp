/*
 * Starts DARV2 with the whole registry; it takes no arguments.
 */
#include "apps/all_programs.h"

int main() {
    return darv::RunProgram("DARV2", darv::AllPrograms());
}
