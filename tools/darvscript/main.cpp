#include "apps/all_programs.h"
#include "platform/headless/script_runner.h"

int main(int argc, char** argv) {
    return darv::RunScript(darv::AllPrograms(), argc, argv);
}
