/*
 * Runs ReadProgramCommand on made-up arguments and variables and checks the settings, warnings and
 * error it returns. An option wins over its variable, a bad option is an error, and a bad variable
 * is a warning that keeps the default, except for the backend, where it is an error too.
 * StartedProgramEnvironment is tested as the way back: its entries are parsed and given to
 * ReadProgramCommand again, which must yield the same settings. UserDataDisk is tested on its own
 * with a similar lookup. No test touches the real environment of the process, since the variables
 * come from maps.
 */
#include "run/port_options.h"

#include "platform/host/exec_programs.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace darv {
namespace {

using Variables = std::map<std::string, std::string>;

// Stands in for a real start: the map plays the environment, and the lambda answers like getenv,
// with null for a name that is not set. The strings it hands out belong to the map, which may be a
// temporary that dies at the end of the caller's statement, so the returned command must not keep
// those pointers.
ProgramCommand Read(const std::vector<std::string_view>& arguments,
                    const Variables& variables = {}) {
    return ReadProgramCommand("darv1", arguments, [&](const char* name) -> const char* {
        // The map is const, and find adds no entry for an unknown name as operator[] would.
        const auto found = variables.find(name);
        return found == variables.end() ? nullptr : found->second.c_str();
    });
}

// With neither arguments nor variables, printer, disk and thinking time stay unset rather than
// holding a default value.
TEST(ReadProgramCommand, BareStartKeepsEveryDefault) {
    const ProgramCommand command = Read({});
    EXPECT_EQ(command.request, ProgramRequest::Run);
    EXPECT_TRUE(command.error.empty());
    EXPECT_TRUE(command.warnings.empty());
    EXPECT_EQ(command.settings.backend, "sdl");
    EXPECT_EQ(command.settings.scale, 4);
    EXPECT_FALSE(command.settings.fullscreen);
    EXPECT_EQ(command.settings.volumePercent, 25);
    EXPECT_FALSE(command.settings.printer);
    EXPECT_FALSE(command.settings.disk);
    EXPECT_FALSE(command.settings.userDataDisk);
    EXPECT_FALSE(command.settings.thinkSeconds);
}

TEST(ReadProgramCommand, VariablesAndOptionsSetEverySetting) {
    // The disk setting accepts only an existing folder, and the test's temporary folder is one on
    // any machine.
    const std::string folder = ::testing::TempDir();
    // Each value differs from its default, so a variable that was not read would show. Volume 0 is
    // a valid setting and not the same as unset, which would give 25.
    const ProgramCommand fromVariables = Read({}, {{"DARVOLT_SCALE", "2"},
                                                   {"DARVOLT_FULLSCREEN", "1"},
                                                   {"DARVOLT_VOLUME", "0"},
                                                   {"DARVOLT_PRINTER", "/dev/usb/lp0"},
                                                   {"DARVOLT_PGN", "off"},
                                                   {"DARVOLT_DISK", folder},
                                                   {"DARVOLT_THINK", "0.5"},
                                                   {"DARVOLT_BACKEND", "headless"}});
    EXPECT_TRUE(fromVariables.warnings.empty());
    EXPECT_EQ(fromVariables.settings.scale, 2);
    EXPECT_TRUE(fromVariables.settings.fullscreen);
    EXPECT_EQ(fromVariables.settings.volumePercent, 0);
    // The printer path is taken as it is, without the check for existence that the disk gets.
    EXPECT_EQ(fromVariables.settings.printer, std::filesystem::path("/dev/usb/lp0"));
    EXPECT_EQ(fromVariables.settings.gameRecord, std::filesystem::path("off"));
    EXPECT_EQ(fromVariables.settings.disk, std::filesystem::path(folder));
    EXPECT_EQ(fromVariables.settings.backend, "headless");
    EXPECT_EQ(fromVariables.settings.thinkSeconds, 0.5);

    // An option wins over its variable; "--name value" and "--name=value" alike.
    const ProgramCommand fromOptions =
        Read({"--scale", "16", "--volume=100", "--fullscreen", "--printer", "log.txt", "--disk",
              folder, "--user-data", "--pgn=games.pgn", "--think=0"},
             {{"DARVOLT_SCALE", "2"}, {"DARVOLT_VOLUME", "7"}, {"DARVOLT_THINK", "2"}});
    // Printing the error text on failure shows which option was rejected.
    EXPECT_TRUE(fromOptions.error.empty()) << fromOptions.error;
    EXPECT_EQ(fromOptions.settings.scale, 16);
    EXPECT_EQ(fromOptions.settings.volumePercent, 100);
    // A bare --fullscreen takes no value: the argument after it here is --printer, which is still
    // read as an option of its own.
    EXPECT_TRUE(fromOptions.settings.fullscreen);
    EXPECT_EQ(fromOptions.settings.printer, std::filesystem::path("log.txt"));
    EXPECT_EQ(fromOptions.settings.gameRecord, std::filesystem::path("games.pgn"));
    EXPECT_TRUE(fromOptions.settings.userDataDisk);
    // Zero seconds is a set value and replaces the 2 of the variable; 0 and 60 are the accepted
    // ends of the range.
    EXPECT_EQ(fromOptions.settings.thinkSeconds, 0.0);
    EXPECT_EQ(Read({"--think", "60"}).settings.thinkSeconds, 60.0);
    // The form with =0 lets the command line switch off what the variable switched on.
    EXPECT_FALSE(Read({"--fullscreen=0"}, {{"DARVOLT_FULLSCREEN", "1"}}).settings.fullscreen);
}

TEST(ReadProgramCommand, HelpAndVersion) {
    EXPECT_EQ(Read({"--help"}).request, ProgramRequest::Help);
    EXPECT_EQ(Read({"-h"}).request, ProgramRequest::Help);
    EXPECT_EQ(Read({"--version"}).request, ProgramRequest::Version);
}

// A bad variable is one warning naming it, what it accepts and the default in its place.
TEST(ReadProgramCommand, BadVariableWarnsAndKeepsTheDefault) {
    // A variable, the value given to it and the exact warning text, including the program name
    // passed as the first argument in Read.
    struct Case {
        const char* variable;
        const char* value;
        const char* warning;
    };
    // The values cover text that is no number, numbers just outside the range (17 for 1 to 16, 61
    // for 0 to 60) and numbers with something after them (3x, 1s). The nan row matters because
    // comparisons with NaN are false, so a test for too small or too large would let it through.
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
        {"DARVOLT_THINK", "-1",
         "darv1: DARVOLT_THINK \"-1\" is not a number of seconds 0 to 60; "
         "using 1"},
        {"DARVOLT_THINK", "61",
         "darv1: DARVOLT_THINK \"61\" is not a number of seconds 0 to 60; "
         "using 1"},
        {"DARVOLT_THINK", "1s",
         "darv1: DARVOLT_THINK \"1s\" is not a number of seconds 0 to 60; "
         "using 1"},
        {"DARVOLT_THINK", "nan",
         "darv1: DARVOLT_THINK \"nan\" is not a number of seconds 0 to "
         "60; using 1"},
    };
    // Each case sets one variable alone and then checks several settings, so a bad value must
    // neither be stored nor disturb its neighbours.
    for (const Case& c : cases) {
        const ProgramCommand command = Read({}, {{c.variable, c.value}});
        EXPECT_TRUE(command.error.empty()) << c.variable;
        // Stops the test if the count is wrong, because the next line reads the first warning.
        ASSERT_EQ(command.warnings.size(), 1u) << c.variable << "=" << c.value;
        EXPECT_EQ(command.warnings[0], c.warning);
        EXPECT_EQ(command.settings.scale, 4);
        EXPECT_EQ(command.settings.volumePercent, 25);
        EXPECT_FALSE(command.settings.fullscreen);
        EXPECT_FALSE(command.settings.disk);
        // The warning speaks of using 1, but the setting itself stays unset.
        EXPECT_FALSE(command.settings.thinkSeconds);
    }
    // Empty is unset, as the shell's VAR= asks.
    EXPECT_TRUE(Read({}, {{"DARVOLT_SCALE", ""}}).warnings.empty());
}

// A bad command line is one line naming the option and what it accepts.
TEST(ReadProgramCommand, BadCommandLineIsOneLine) {
    // Views are enough for the arguments because they point at string literals, which live as long
    // as the program.
    struct Case {
        std::vector<std::string_view> arguments;
        const char* error;
    };
    // An option with a wrong value says what the value is not, one with no value left to take says
    // what it needs, and unknown options and stray words have messages of their own. The value 1e3
    // would be 1000 and so beyond 60 even if the notation were read.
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
    // Only the error is compared; the settings of a rejected command line are not looked at.
    for (const Case& c : cases) EXPECT_EQ(Read(c.arguments).error, c.error);
}

// A window where a script expected none would wait for a person forever.
TEST(ReadProgramCommand, UnknownBackendVariableIsAnError) {
    // The text lacks the pointer to --help that errors about options end with, because the fault
    // is not on the command line.
    EXPECT_EQ(Read({}, {{"DARVOLT_BACKEND", "foo"}}).error,
              "darv1: DARVOLT_BACKEND \"foo\" is not sdl or headless");
}

// The option's value stands, and its variable is not read: neither an error nor a warning.
TEST(ReadProgramCommand, AnOptionLeavesItsVariableUnread) {
    // Both variables are bad, but only the scale may be reported, since --backend was given and
    // --scale was not. Comparing the whole list proves that there is exactly one warning.
    const ProgramCommand backend =
        Read({"--backend", "headless"}, {{"DARVOLT_BACKEND", "foo"}, {"DARVOLT_SCALE", "abc"}});
    EXPECT_TRUE(backend.error.empty()) << backend.error;
    EXPECT_EQ(backend.settings.backend, "headless");
    EXPECT_EQ(backend.warnings,
              std::vector<std::string>{
                  "darv1: DARVOLT_SCALE \"abc\" is not a whole number 1 to 16; using 4"});
    const ProgramCommand think = Read({"--think=0.5"}, {{"DARVOLT_THINK", "x"}});
    EXPECT_TRUE(think.warnings.empty());
    EXPECT_EQ(think.settings.thinkSeconds, 0.5);
    // --help answers whatever the variables say.
    EXPECT_EQ(Read({"--help"}, {{"DARVOLT_BACKEND", "foo"}}).request, ProgramRequest::Help);
}

// A started program reads the settings back from the environment it is given, whatever the
// variables inherited said.
TEST(StartedProgramEnvironment, CarriesTheSettingsAndTheHandoffBlock) {
    // The values differ from the defaults, for example scale 3 instead of 4 and volume 0 instead
    // of 25, so one lost on the way would come back as the default and fail the test.
    PortSettings settings;
    settings.backend = "headless";
    settings.scale = 3;
    settings.fullscreen = true;
    settings.volumePercent = 0;
    settings.printer = "/dev/usb/lp0";
    settings.gameRecord = "off";
    settings.thinkSeconds = 0.25;
    settings.disk = ::testing::TempDir();
    // Laid out like environ, with a null pointer at the end. HOME must pass through, the old scale
    // and handoff must be replaced, and the old disk must vanish.
    const char* inherited[] = {"HOME=/home/a", "DARVOLT_SCALE=abc", "DARVOLT_DISK=/elsewhere",
                               "DARVOLT_HANDOFF=9,9,9", nullptr};
    const std::vector<std::string> environment =
        StartedProgramEnvironment(inherited, settings, HandoffBlock{0, 43, 1});

    // Takes the list apart at the first equals sign of each entry, so a value may contain further
    // ones. emplace refuses a name it already has, which exposes an inherited entry left beside
    // its replacement.
    Variables variables;
    for (const std::string& entry : environment) {
        const std::size_t equals = entry.find('=');
        EXPECT_TRUE(variables.emplace(entry.substr(0, equals), entry.substr(equals + 1)).second)
            << "twice: " << entry;
    }
    EXPECT_EQ(variables["HOME"], "/home/a");
    EXPECT_EQ(variables["DARVOLT_HANDOFF"], "0,43,1");
    EXPECT_FALSE(variables.contains("DARVOLT_DISK")) << "the started program's folder is its disk";
    // Closes the circle: what was written must be readable by the started program. Had the
    // inherited scale abc survived, a warning would appear below.
    const ProgramCommand read = Read({}, variables);
    EXPECT_TRUE(read.warnings.empty());
    EXPECT_EQ(read.settings.backend, "headless");
    EXPECT_EQ(read.settings.scale, 3);
    EXPECT_TRUE(read.settings.fullscreen);
    EXPECT_EQ(read.settings.volumePercent, 0);
    EXPECT_EQ(read.settings.printer, settings.printer);
    EXPECT_EQ(read.settings.gameRecord, settings.gameRecord);
    EXPECT_EQ(read.settings.thinkSeconds, 0.25);
    // Unset settings stay unset.
    const std::vector<std::string> plain = StartedProgramEnvironment(nullptr, {}, {});
    // Without an inherited environment only the settings that have a default are written, in this
    // order; printer, game record, disk and thinking time produce no entry. The handoff entry is
    // written even for a default block, as 1,45,0.
    EXPECT_EQ(plain, (std::vector<std::string>{"DARVOLT_BACKEND=sdl", "DARVOLT_SCALE=4",
                                               "DARVOLT_FULLSCREEN=0", "DARVOLT_VOLUME=25",
                                               "DARVOLT_HANDOFF=1,45,0"}));
}

TEST(UserDataDisk, FollowsTheBaseDirectoryRules) {
    // Turns a map into a lookup function like the one in Read. The inner lambda keeps its own copy
    // of the map because the parameter is gone once the outer one returns; the strings it hands
    // out live as long as that copy.
    const auto lookup = [](Variables variables) {
        return [variables](const char* name) -> const char* {
            const auto found = variables.find(name);
            return found == variables.end() ? nullptr : found->second.c_str();
        };
    };
    // With both variables set, XDG_DATA_HOME wins and HOME is not used.
    EXPECT_EQ(UserDataDisk(lookup({{"XDG_DATA_HOME", "/data"}, {"HOME", "/home/a"}})),
              std::filesystem::path("/data/darvolt"));
    EXPECT_EQ(UserDataDisk(lookup({{"HOME", "/home/a"}})),
              std::filesystem::path("/home/a/.local/share/darvolt"));
    // A relative XDG_DATA_HOME is ignored.
    EXPECT_EQ(UserDataDisk(lookup({{"XDG_DATA_HOME", "data"}, {"HOME", "/home/a"}})),
              std::filesystem::path("/home/a/.local/share/darvolt"));
    // With neither variable there is no place to choose, and the result is an empty path rather
    // than a relative folder.
    EXPECT_EQ(UserDataDisk(lookup({})), std::filesystem::path());
}

}  // namespace
}  // namespace darv
