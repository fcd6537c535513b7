/*
 * Passes the tiny test programs and command line to RunScript.
 */
#include "script/script_runner.h"
#include "tiny_programs.h"

int main(int argc, char** argv) {
    return darv::RunScript(darv::testing::TinyRegistry(), argc, argv);
}
