/*
 * Answers the help and version options itself and otherwise passes the whole command line to
 * RunScript, whose result becomes the exit status.
 */
#include <cstdlib>
#include <iostream>
#include <string_view>

#include "apps/all_programs.h"
#include "script/script_arguments.h"
#include "script/script_runner.h"

int main(int argc, char** argv) {
    // Every argument is looked at before a script runs, so --help works in any place; of the two
    // options, the first one given decides.
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help" || argument == "-h") {
            std::cout << darv::kScriptUsage
                      << "  -h, --help          this text\n"
                         "  --version           the version\n"
                         "Exit status: 0 at the end of the script or quit, 1 at the first failed\n"
                         "expect or bad command, 2 for a bad command line. See man darvscript.\n";
            return 0;
        }
        if (argument == "--version") {
            std::cout << "darvscript (DARVOLT) " DARV_VERSION "\n";
            return 0;
        }
    }
    // The game record's file is the game programs' own setting.
    darv::PortSettings settings;
    // A variable set to nothing counts as unset and leaves gameRecord at its default.
    if (const char* record = std::getenv("DARVOLT_PGN"); record != nullptr && *record != '\0') {
        settings.gameRecord = record;
    }
    return darv::RunScript(darv::AllPrograms(), argc, argv, settings);
}
