/*
 * Handles the command line itself, then gives standard input and output to RunUciSession until the
 * session ends.
 */
#include <iostream>
#include <string_view>

#include "tools/darvuci/clock_seed.h"
#include "tools/darvuci/uci_session.h"

namespace {

constexpr std::string_view kUsage =
    "usage: darvuci [--help | --version]\n"
    "The computer opponent of darv1 as a chess engine: it speaks the Universal Chess\n"
    "Interface on standard input and output (uci, isready, ucinewgame, position, go,\n"
    "go searchmoves, go mate N, go perft N, stop, ponderhit, setoption, d, quit). Options of the\n"
    "engine:\n"
    "  setoption name Level value 1..4\n"
    "      the level of play (default 4)\n"
    "  setoption name Seed value random|0..255\n"
    "      the random numbers' seed (default random: from the clock for every game)\n"
    "  setoption name AvoidRepetition value true|false\n"
    "      the side ahead steers clear of a repetition (default false, as darv1)\n"
    "  setoption name Ponder value true|false\n"
    "      accepted, so that programs ponder with it; it changes nothing (default false)\n"
    "It needs no files and no window. Exit status 0 at quit or the end of the input,\n"
    "2 for a bad command line.\n";

}  // namespace

int main(int argc, char** argv) {
    // Every branch in the loop returns, so only the first argument counts: "--version --help"
    // prints the version alone, and a session starts only when there are no arguments.
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (option == "--help" || option == "-h") {
            std::cout << kUsage;
            return 0;
        }
        if (option == "--version") {
            // DARV_VERSION has to be a string literal, since it is joined to its neighbours at
            // compile time.
            std::cout << "darvuci (DARVOLT) " DARV_VERSION "\n";
            return 0;
        }
        std::cerr << "darvuci: unknown option " << option << " (see darvuci --help)" << std::endl;
        return 2;
    }
    // This has to come before the first use of the standard streams; the branches above that print
    // have already returned.
    std::ios::sync_with_stdio(false);
    // Reading a line would flush std::cout from this thread while a count or mate search writes
    // it from its own: every answer goes out through the session's one lock instead.
    std::cin.tie(nullptr);
    // The function itself is passed, not a seed, so the session can ask the clock again later.
    darv::RunUciSession(std::cin, std::cout, darv::SeedFromClock);
    return 0;
}
