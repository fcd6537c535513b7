#include "apps/all_programs.h"

int main() {
    return darv::RunProgram("DARV1", darv::AllPrograms());
}
