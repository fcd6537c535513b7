/*
 * Builds the texts that answer --help and --version and returns them as strings, printing nothing
 * itself. The command's name picks the purpose line and the paragraph after it, while the long
 * list of settings, files and keys is the same for all the programs.
 */
#include "run/program_help.h"

namespace darv {
namespace {

// Any name other than the two tested gets the two-player text, so a further program would need a
// line of its own here.
std::string_view Purpose(std::string_view command) {
    if (command == "darvolt")
        return "the DARVOLT chess game: keeps the display settings and starts a game";
    if (command == "darv1") return "DARVOLT chess, you against the computer";
    return "DARVOLT chess for two players at one keyboard";
}

// One literal in many pieces, which the compiler joins without adding anything, so each printed
// line needs its own \n. The ranges and defaults repeat by hand what the option table in
// port_options.cpp accepts and reports, such as scale 1 to 16 with 4 as default; a change there
// has to be made here too.
constexpr std::string_view kSettings =
    "Settings (an option wins over its DARVOLT_ variable):\n"
    "  --scale N, DARVOLT_SCALE        the picture's starting scale, 1 to 16 (default 4)\n"
    "  --fullscreen, DARVOLT_FULLSCREEN=1\n"
    "                                  start in fullscreen (default: in a window)\n"
    "  --volume N, DARVOLT_VOLUME      speaker volume, 0 to 100 (default 25)\n"
    "  --think S, DARVOLT_THINK        the computer thinks at least S seconds, 0 to 60\n"
    "                                  (default 1 in a window; 0 answers at once), so\n"
    "                                  that Esc can take your move back; not a first\n"
    "                                  move e2e3 or e2e4 with White, which darv1\n"
    "                                  answers with B8-C6 at once\n"
    "  --printer FILE, DARVOLT_PRINTER the file or device the printer log goes to\n"
    "                                  (default DARVOLT.LOG in the diskette folder)\n"
    "  --pgn FILE, DARVOLT_PGN         the file every game is kept in, or off\n"
    "                                  (default DARVOLT.PGN in the diskette folder)\n"
    "  --disk DIR, DARVOLT_DISK        the diskette folder, an existing folder\n"
    "                                  (default: the current folder)\n"
    "  --user-data                     keep the diskette in $XDG_DATA_HOME/darvolt\n"
    "                                  (~/.local/share/darvolt), made when missing\n"
    "  --backend B, DARVOLT_BACKEND    sdl (a window, the default) or headless (no window;\n"
    "                                  darvscript commands on standard input)\n"
    "  -h, --help                      this text\n"
    "  --version                       the version\n"
    "\n"
    "Files in the diskette folder:\n"
    "  DARVOLT.PRF                     the display settings (colour, picture position)\n"
    "  DARVOLT.GMA .. DARVOLT.GMZ      saved games\n"
    "  DARVOLT.LOG                     the printer log\n"
    "  DARVOLT.PGN                     every game played, in Portable Game Notation\n"
    "  darvolt-YYYYMMDD-HHMMSS.png     screenshots (F12)\n"
    "\n"
    "Keys of the window (the game owns F1 to F10, Esc and the Ctrl keys):\n"
    "  Alt+Enter, F11                  fullscreen on/off\n"
    "  F12                             screenshot into the diskette folder\n"
    "  Alt+M                           sound on/off\n"
    "  Alt+Plus, Alt+Minus             louder, softer\n"
    "  a click or a tap                the keys the screen shows there: a square of the\n"
    "                                  board during move entry, a key label (3-SLF, <Y/N>)\n"
    "\n"
    "Exit status: 0 when the game ends, 1 when no window can be opened or the\n"
    "diskette folder cannot be made, 2 for a bad command line.\n";

}  // namespace

std::string ProgramHelp(std::string_view command) {
    std::string help = "usage: " + std::string(command) + " [options]\n";
    help += std::string(Purpose(command)) + ".\n";
    // Only the starter has no game keys or bottom row to point to, so it explains what it starts
    // instead. For darv1 the other branch ends in "see man darv1."
    if (command == "darvolt") {
        help +=
            "Started without options it asks for the display and the game, then starts\n"
            "darv1 or darv2 from its own folder.\n";
    } else {
        help += "The game keys are shown on the screen's bottom row; see man " +
                std::string(command) + ".\n";
    }
    help += "\n";
    help += kSettings;
    return help;
}

std::string ProgramVersion(std::string_view command) {
    // DARV_VERSION has to be a macro that expands to a string literal: it is joined to its
    // neighbours at compile time, and a variable or a bare number in its place would not compile.
    return std::string(command) + " (DARVOLT) " DARV_VERSION "\n";
}

}  // namespace darv
