/*
 * Starts DARVOLT with the whole registry; it takes no arguments.
 */
#include "apps/all_programs.h"

int main() {
    return darv::RunProgram("DARVOLT", darv::AllPrograms());
}
