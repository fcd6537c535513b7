/*
 * Checks how the command line and the environment become a ProgramCommand, and how the folder for
 * the user's data is found. Both functions take a lookup for variables, so the tests answer from
 * maps and not from the real environment. A bad option gives an error, while a bad variable gives
 * a warning and keeps the default, with the backend variable as the exception. The messages are
 * compared whole, so a change of wording, range or default has to be made here as well.
 */
#include "platform/port_options.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace darv {
namespace {

using Variables = std::map<std::string, std::string>;

// Supplies the program name that opens the messages, and a lookup that answers null for a name not
// in the map, as getenv does. The pointers it hands out belong to the map, which lives through the
// call.
ProgramCommand Read(const std::vector<std::string_view>& arguments,
                    const Variables& variables = {}) {
    return ReadProgramCommand("darv1", arguments, [&](const char* name) -> const char* {
        const auto found = variables.find(name);
        return found == variables.end() ? nullptr : found->second.c_str();
    });
}

TEST(ReadProgramCommand, BareStartKeepsEveryDefault) {
    const ProgramCommand command = Read({});
    EXPECT_EQ(command.request, ProgramRequest::Run);
    EXPECT_TRUE(command.error.empty());
    EXPECT_TRUE(command.warnings.empty());
    EXPECT_EQ(command.options.backend, "sdl");
    EXPECT_EQ(command.options.scale, 4);
    EXPECT_FALSE(command.options.fullscreen);
    EXPECT_EQ(command.options.volumePercent, 25);
    // Settings without a value stay empty, so that "not given" can be told from a value such as 0
    // seconds.
    EXPECT_FALSE(command.options.printer);
    EXPECT_FALSE(command.options.disk);
    EXPECT_FALSE(command.options.userDataDisk);
    EXPECT_FALSE(command.options.thinkSeconds);
}

TEST(ReadProgramCommand, VariablesAndOptionsSetEverySetting) {
    // The disk setting accepts only an existing folder, so a real one is needed.
    const std::string folder = ::testing::TempDir();
    const ProgramCommand fromVariables = Read({}, {{"DARVOLT_SCALE", "2"},
                                                   {"DARVOLT_FULLSCREEN", "1"},
                                                   {"DARVOLT_VOLUME", "0"},
                                                   {"DARVOLT_PRINTER", "/dev/usb/lp0"},
                                                   {"DARVOLT_PGN", "off"},
                                                   {"DARVOLT_DISK", folder},
                                                   {"DARVOLT_THINK", "0.5"},
                                                   {"DARVOLT_BACKEND", "headless"}});
    EXPECT_TRUE(fromVariables.warnings.empty());
    EXPECT_EQ(fromVariables.options.scale, 2);
    EXPECT_TRUE(fromVariables.options.fullscreen);
    // Zero is a proper volume and must not be taken for a missing value, which would give 25.
    EXPECT_EQ(fromVariables.options.volumePercent, 0);
    EXPECT_EQ(fromVariables.options.printer, std::filesystem::path("/dev/usb/lp0"));
    // The word is handed on as it stands, as a path; no meaning is given to it at this stage.
    EXPECT_EQ(fromVariables.options.gameRecord, std::filesystem::path("off"));
    EXPECT_EQ(fromVariables.options.disk, std::filesystem::path(folder));
    EXPECT_EQ(fromVariables.options.backend, "headless");
    EXPECT_EQ(fromVariables.options.thinkSeconds, 0.5);

    // An option wins over its variable; "--name value" and "--name=value" alike.
    const ProgramCommand fromOptions =
        Read({"--scale", "16", "--volume=100", "--fullscreen", "--printer", "log.txt", "--disk",
              folder, "--user-data", "--pgn=games.pgn", "--think=0"},
             {{"DARVOLT_SCALE", "2"}, {"DARVOLT_VOLUME", "7"}, {"DARVOLT_THINK", "2"}});
    EXPECT_TRUE(fromOptions.error.empty()) << fromOptions.error;
    // Where both are given the option counts: 16 and not 2 for the scale, 100 and not 7 for the
    // volume.
    EXPECT_EQ(fromOptions.options.scale, 16);
    EXPECT_EQ(fromOptions.options.volumePercent, 100);
    EXPECT_TRUE(fromOptions.options.fullscreen);
    EXPECT_EQ(fromOptions.options.printer, std::filesystem::path("log.txt"));
    EXPECT_EQ(fromOptions.options.gameRecord, std::filesystem::path("games.pgn"));
    EXPECT_TRUE(fromOptions.options.userDataDisk);
    // An option of 0 still beats the variable's 2. Code that tested the number for being nonzero,
    // and not for being given, would lose it.
    EXPECT_EQ(fromOptions.options.thinkSeconds, 0.0);
    // The upper end of the range is allowed; 61 is refused further down.
    EXPECT_EQ(Read({"--think", "60"}).options.thinkSeconds, 60.0);
    // Without a value --fullscreen switches on, so =0 is how the command line undoes the variable.
    EXPECT_FALSE(Read({"--fullscreen=0"}, {{"DARVOLT_FULLSCREEN", "1"}}).options.fullscreen);
}

TEST(ReadProgramCommand, HelpAndVersion) {
    EXPECT_EQ(Read({"--help"}).request, ProgramRequest::Help);
    EXPECT_EQ(Read({"-h"}).request, ProgramRequest::Help);
    EXPECT_EQ(Read({"--version"}).request, ProgramRequest::Version);
}

// A bad variable is one warning naming it, what it accepts and the default in its place.
TEST(ReadProgramCommand, BadVariableWarnsAndKeepsTheDefault) {
    struct Case {
        const char* variable;
        const char* value;
        const char* warning;
    };
    // The rows cover text, numbers just outside the range and numbers with something after them:
    // "3x" must not pass as 3, nor "1s" as 1. A "nan" compares false with everything, so a check
    // for below 0 or above 60 alone would let it through.
    const Case cases[] = {
        {"DARVOLT_SCALE", "abc",
         "darv1: DARVOLT_SCALE \"abc\" is not a whole number 1 to 16; using 4"},
        {"DARVOLT_SCALE", "17",
         "darv1: DARVOLT_SCALE \"17\" is not a whole number 1 to 16; using 4"},
        {"DARVOLT_SCALE", "3x",
         "darv1: DARVOLT_SCALE \"3x\" is not a whole number 1 to 16; using 4"},
        {"DARVOLT_VOLUME", "500",
         "darv1: DARVOLT_VOLUME \"500\" is not a whole number 0 to 100; using 25"},
        {"DARVOLT_VOLUME", "-1",
         "darv1: DARVOLT_VOLUME \"-1\" is not a whole number 0 to 100; using 25"},
        {"DARVOLT_FULLSCREEN", "yes", "darv1: DARVOLT_FULLSCREEN \"yes\" is not 0 or 1; using 0"},
        {"DARVOLT_DISK", "/no/such/folder",
         "darv1: DARVOLT_DISK \"/no/such/folder\" is not an existing folder; using the current "
         "folder"},
        {"DARVOLT_THINK", "-1", "darv1: DARVOLT_THINK \"-1\" is not a number of seconds 0 to 60; "
         "using 1"},
        {"DARVOLT_THINK", "61", "darv1: DARVOLT_THINK \"61\" is not a number of seconds 0 to 60; "
         "using 1"},
        {"DARVOLT_THINK", "1s", "darv1: DARVOLT_THINK \"1s\" is not a number of seconds 0 to 60; "
         "using 1"},
        {"DARVOLT_THINK", "nan", "darv1: DARVOLT_THINK \"nan\" is not a number of seconds 0 to "
         "60; using 1"},
    };
    for (const Case& c : cases) {
        const ProgramCommand command = Read({}, {{c.variable, c.value}});
        EXPECT_TRUE(command.error.empty()) << c.variable;
        // Asserted because the next line reads the first warning, which must exist.
        ASSERT_EQ(command.warnings.size(), 1u) << c.variable << "=" << c.value;
        EXPECT_EQ(command.warnings[0], c.warning);
        // The same defaults are checked for each row, so a bad variable may not disturb another
        // setting either.
        EXPECT_EQ(command.options.scale, 4);
        EXPECT_EQ(command.options.volumePercent, 25);
        EXPECT_FALSE(command.options.fullscreen);
        EXPECT_FALSE(command.options.disk);
        // The warning speaks of using 1, yet the option stays empty: the default is not filled in
        // here, and whoever uses the setting has to supply it.
        EXPECT_FALSE(command.options.thinkSeconds);
    }
    // Empty is unset, as the shell's VAR= asks.
    EXPECT_TRUE(Read({}, {{"DARVOLT_SCALE", ""}}).warnings.empty());
}

// A bad command line is one line naming the option and what it accepts.
TEST(ReadProgramCommand, BadCommandLineIsOneLine) {
    struct Case {
        std::vector<std::string_view> arguments;
        const char* error;
    };
    // Both spellings, with a blank and with "=", quote the value alike. An option at the end of
    // the line has no value to quote and gets "needs" in place of "is not". A word with a dash in
    // front counts as an unknown option, one without as an unexpected argument.
    const Case cases[] = {
        {{"--scale", "abc"},
         "darv1: --scale \"abc\" is not a whole number 1 to 16 (see darv1 --help)"},
        {{"--scale=0"}, "darv1: --scale \"0\" is not a whole number 1 to 16 (see darv1 --help)"},
        {{"--volume", "500"},
         "darv1: --volume \"500\" is not a whole number 0 to 100 (see darv1 --help)"},
        {{"--fullscreen=yes"}, "darv1: --fullscreen \"yes\" is not 0 or 1 (see darv1 --help)"},
        {{"--backend", "foo"},
         "darv1: --backend \"foo\" is not sdl or headless (see darv1 --help)"},
        {{"--disk", "/no/such/folder"},
         "darv1: --disk \"/no/such/folder\" is not an existing folder (see darv1 --help)"},
        {{"--think", "1e3"},
         "darv1: --think \"1e3\" is not a number of seconds 0 to 60 (see darv1 --help)"},
        {{"--scale"}, "darv1: --scale needs a whole number 1 to 16 (see darv1 --help)"},
        {{"--frob"}, "darv1: unknown option --frob (see darv1 --help)"},
        {{"-x"}, "darv1: unknown option -x (see darv1 --help)"},
        {{"game.txt"}, "darv1: unexpected argument \"game.txt\" (see darv1 --help)"},
    };
    for (const Case& c : cases) EXPECT_EQ(Read(c.arguments).error, c.error);
}

// A window where a script expected none would wait for a person forever.
TEST(ReadProgramCommand, UnknownBackendVariableIsAnError) {
    // Unlike the errors for options, this text doesn't end by pointing to --help.
    EXPECT_EQ(Read({}, {{"DARVOLT_BACKEND", "foo"}}).error,
              "darv1: DARVOLT_BACKEND \"foo\" is not sdl or headless");
}

TEST(UserDataDisk, FollowsTheBaseDirectoryRules) {
    // The returned lookup keeps its own copy of the map, so the pointers it gives out stay valid
    // as long as it does, whatever becomes of the argument.
    const auto lookup = [](const Variables& variables) {
        return [variables](const char* name) -> const char* {
            const auto found = variables.find(name);
            return found == variables.end() ? nullptr : found->second.c_str();
        };
    };
    // XDG_DATA_HOME is the data folder itself and gets only "darvolt" added, while HOME needs
    // ".local/share" in between.
    EXPECT_EQ(UserDataDisk(lookup({{"XDG_DATA_HOME", "/data"}, {"HOME", "/home/a"}})),
              std::filesystem::path("/data/darvolt"));
    EXPECT_EQ(UserDataDisk(lookup({{"HOME", "/home/a"}})),
              std::filesystem::path("/home/a/.local/share/darvolt"));
    // A relative XDG_DATA_HOME is ignored.
    EXPECT_EQ(UserDataDisk(lookup({{"XDG_DATA_HOME", "data"}, {"HOME", "/home/a"}})),
              std::filesystem::path("/home/a/.local/share/darvolt"));
    // With neither variable set there is no folder to name, and the empty path says so.
    EXPECT_EQ(UserDataDisk(lookup({})), std::filesystem::path());
}

}  // namespace
}  // namespace darv
