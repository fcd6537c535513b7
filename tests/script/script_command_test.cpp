/*
 * Checks the two parsers behind scripts: ParseScriptLine for one line of a script and
 * ParseScriptArguments for the command line. Both give a variant holding either a ScriptError or
 * the result, and the result of a script line is again a variant with one type for each command.
 * Parse and Invocation unwrap these and turn an unexpected error into a test failure, so the tests
 * of good input can read plain fields. The tests of bad input call the parsers directly and ask
 * only that an error comes back, not what it says.
 */
#include "script/script_command.h"

#include <gtest/gtest.h>

#include "platform/keyboard.h"
#include "script/script_arguments.h"

namespace darv {
namespace {

// Unwraps both variants and checks that the line gave the command type asked for. On an error or
// another command it records a failure and returns a default Command, so the test runs on to its
// other lines; Command must therefore be default-constructible.
template <typename Command>
Command Parse(std::string_view line) {
    const auto parsed = ParseScriptLine(line);
    if (const auto* error = std::get_if<ScriptError>(&parsed)) {
        ADD_FAILURE() << line << ": " << error->message;
        return {};
    }
    const auto& command = std::get<ScriptCommand>(parsed);
    // EXPECT_TRUE does not stop the function, so the type is tested again below before std::get,
    // which would throw on the wrong alternative.
    EXPECT_TRUE(std::holds_alternative<Command>(command)) << line;
    return std::holds_alternative<Command>(command) ? std::get<Command>(command) : Command{};
}

TEST(ScriptLine, TextArgumentsKeepTheirBlanks) {
    EXPECT_EQ(Parse<script::Type>("type e2e4").text, "e2e4");
    // One blank separates the command from its text and any further one belongs to the text: of
    // the two blanks after "type", the second is kept, as is the one at the end.
    EXPECT_EQ(Parse<script::Type>("type  two words ").text, " two words ");
    // A carriage return at the end is dropped, so scripts with CR LF line ends type the same text.
    EXPECT_EQ(Parse<script::Type>("type x\r").text, "x");
    const auto expect = Parse<script::Expect>("expect 17 32 SND=ON ");
    EXPECT_EQ(expect.row, 17);
    EXPECT_EQ(expect.column, 32);
    EXPECT_EQ(expect.text, "SND=ON ");
    // The same rule after the column: the first blank separates, the second is part of the
    // expected text.
    EXPECT_EQ(Parse<script::Expect>("expect 1 1  A").text, " A");
    EXPECT_EQ(Parse<script::Png>("png out/a b.png").file, "out/a b.png");
}

// Names are taken in either case, and one line may hold many keys. The expected list stands in the
// order of the names in the line, so a key added to one must be added at the same place in the
// other.
TEST(ScriptLine, KeyNamesBecomeKeys) {
    // Ctrl with a letter gives the letter's place in the alphabet: A is 1, R is 18 (0x12) and Z is
    // 26 (0x1a). F1 to F10 are the extended codes 59 to 68.
    const std::vector<std::string> expected{"\r",
                                            "\x1b",
                                            " ",
                                            "\t",
                                            "\b",
                                            keys::Extended(59),
                                            keys::Extended(68),
                                            keys::Extended(72),
                                            keys::Extended(80),
                                            keys::Extended(75),
                                            keys::Extended(77),
                                            keys::Extended(71),
                                            keys::Extended(79),
                                            keys::Extended(73),
                                            keys::Extended(81),
                                            keys::Extended(82),
                                            keys::Extended(83),
                                            "\x01",
                                            "\x12",
                                            "\x1a"};
    EXPECT_EQ(Parse<script::Key>("key ENTER esc SPACE TAB BACKSPACE F1 f10 UP DOWN LEFT RIGHT "
                                 "HOME END PGUP PGDN INS DEL CTRL+A ctrl+r CTRL+Z")
                  .keys,
              expected);
}

TEST(ScriptLine, NumbersAndChoices) {
    EXPECT_EQ(Parse<script::Run>("run 2.5").seconds, 2.5);
    EXPECT_EQ(Parse<script::Run>("run 1e9").seconds, 1e9) << "the virtual clock's capacity";
    // Without a number the limit stays unset, which is distinct from a limit of 0.
    EXPECT_FALSE(Parse<script::Wait>("wait").limitSeconds.has_value());
    EXPECT_EQ(Parse<script::Wait>("wait 30").limitSeconds, 30.0);
    // The highest row, 25, is still accepted; BadLinesAreErrors holds the other side of the limit
    // with rows 0 and 26.
    const auto text = Parse<script::Text>("text 25 40 1");
    EXPECT_EQ(std::tuple(text.row, text.column, text.count), std::tuple(25, 40, 1));
    const auto stick = Parse<script::SetStick>("stick B 3 100");
    EXPECT_EQ(std::tuple(stick.stick, stick.horizontal, stick.vertical),
              std::tuple(Stick::B, 3, 100));
    EXPECT_EQ(Parse<script::Press>("press a").stick, Stick::A);
    EXPECT_EQ(Parse<script::SetPrinter>("printer paper").status, PrinterStatus::OutOfPaper);
    EXPECT_EQ(Parse<script::SetPrinter>("printer fault").status, PrinterStatus::DeviceFault);
    EXPECT_EQ(Parse<script::SetPrinter>("printer timeout").status, PrinterStatus::TimeOut);
    EXPECT_EQ(Parse<script::SetDisk>("disk protected").failure, DiskError::WriteProtected);
    EXPECT_EQ(Parse<script::SetDisk>("disk notready").failure, DiskError::NotReady);
    EXPECT_EQ(Parse<script::SetDisk>("disk media").failure, DiskError::MediaError);
    EXPECT_EQ(Parse<script::SetDisk>("disk full").failure, DiskError::DiskFull);
    EXPECT_EQ(Parse<script::SetDisk>("disk ok").failure, DiskError::None);
    // Addresses are hexadecimal with or without a mark: bare, with 0x in front or with h behind.
    // The count after them is decimal, and 1 when left out.
    const auto peek = Parse<script::Peek>("peek 4F0 3");
    EXPECT_EQ(peek.address, 0x4F0u);
    EXPECT_EQ(peek.count, 3);
    EXPECT_EQ(Parse<script::Peek>("peek 0x410").count, 1);
    EXPECT_EQ(Parse<script::Peek>("peek B8000h").address, 0xB8000u);
    // A cell is given as row and column from 1 and becomes a pixel in its middle. With cells of 8
    // by 8 pixels, column 3 gives x = 2 * 8 + 4 = 20 and row 25 gives y = 24 * 8 + 4 = 196.
    const auto cell = Parse<script::Click>("click 25 3");
    EXPECT_EQ(std::tuple(cell.x, cell.y), std::tuple(20, 196)) << "the centre of the cell";
    // With the word PIXEL the order turns round to x, then y, and both count from 0, so 639 is the
    // last x; 640 is an error below.
    const auto pixel = Parse<script::Click>("click PIXEL 639 0");
    EXPECT_EQ(std::tuple(pixel.x, pixel.y), std::tuple(639, 0));
    // The results are dropped here because Parse itself fails the test when the line gives another
    // type.
    Parse<script::Sync>("sync");
    Parse<script::Screen>("screen");
    Parse<script::Sounds>("sounds");
    Parse<script::Quit>("QUIT");
    Parse<script::Blank>("");
    Parse<script::Blank>("   ");
    // A comment line is Blank even when a command word follows the mark.
    Parse<script::Blank>("# type this is a comment");
    Parse<script::Blank>("  # indented comment");
}

// Many entries sit just past a limit that a good line above respects, such as stick reading 256,
// column 81, or pixel 640. Others have a missing argument, one too many, or a word that is not
// known. An entry that starts to parse after a change means the script language has grown.
TEST(ScriptLine, BadLinesAreErrors) {
    for (const char* line : {
             "typ e2e4",
             "type",
             "type ",
             "key",
             "key F11",
             "key CTRL+1",
             "key F0",
             "wait x",
             "wait 1 2",
             "run",
             "run -1",
             "run 1s",
             "run nan",
             "screen 1",
             "text 1 1",
             "text 0 1 5",
             "text 26 1 5",
             "text 1 81 1",
             "text 1 1 -1",
             "expect 1 1",
             "expect 1 1 ",
             "expect x 1 A",
             "png",
             "stick C 1 1",
             "stick A 1",
             "stick A 256 1",
             "press",
             "press AB",
             "sounds now",
             "printer jammed",
             "printer",
             "disk broken",
             "quit now",
             "peek",
             "peek G10",
             "peek 100000",
             "peek 4F0 0",
             "peek 4F0 17",
             "sync 2",
             "click",
             "click 1",
             "click 26 1",
             "click 1 81",
             "click 1 1 1",
             "click pixel 640 0",
             "click pixel 0 200",
             "click pixel -1 0",
         }) {
        // The line is added to the message, since the loop would otherwise not show which entry
        // failed.
        EXPECT_TRUE(std::holds_alternative<ScriptError>(ParseScriptLine(line))) << line;
    }
}

// Half a second past the accepted 1e9 is already an error, so the limit is tested on the value as
// given, before any rounding. NaN needs its own rejection because every ordered comparison with it
// is false, and a plain range test can let it through.
TEST(ScriptLine, TimesTheVirtualClockCannotKeepAreErrors) {
    for (const char* line : {"run 9.3e12", "wait 1e308", "run 1000000000.5", "wait -5", "wait nan",
                             "run inf", "wait -inf"}) {
        EXPECT_TRUE(std::holds_alternative<ScriptError>(ParseScriptLine(line))) << line;
    }
}

// The counterpart of Parse for command lines: a failure is recorded and a default invocation
// returned, so the checks after it still run.
ScriptInvocation Invocation(std::vector<std::string_view> arguments) {
    auto parsed = ParseScriptArguments(arguments);
    if (const auto* error = std::get_if<ScriptError>(&parsed)) {
        ADD_FAILURE() << error->message;
        return {};
    }
    return std::get<ScriptInvocation>(parsed);
}

// Options and plain arguments may be mixed in any order. The first plain argument is the program
// and the second the script, here "darv1" and "s.txt" with options between them. A value may
// follow its option as the next argument or after an equals sign, as in --tick=17.
TEST(ScriptArguments, OptionsSetUpTheMachine) {
    const auto invocation =
        Invocation({"--disk", "d", "--tick=17", "darv1", "--time", "09:05:07", "--printer", "p",
                    "--handoff", "0,43,1", "--equipment", "30h", "--no-display-memory", "--missing",
                    "darv2", "s.txt", "--think", "1.5"});
    const HeadlessOptions& o = invocation.options;
    EXPECT_EQ(invocation.program, "darv1");
    EXPECT_EQ(invocation.script, std::filesystem::path("s.txt"));
    EXPECT_EQ(o.diskDir, std::filesystem::path("d"));
    EXPECT_EQ(o.tickLowByte, 17);
    EXPECT_EQ(o.startSecondOfDay, 9 * 3600 + 5 * 60 + 7);
    EXPECT_EQ(o.printerFile, std::filesystem::path("p"));
    EXPECT_EQ(o.handoff, (HandoffBlock{0, 43, 1}));
    // The equipment byte is read as hexadecimal, so 30h is 48, not 30.
    EXPECT_EQ(o.equipmentByte, 0x30);
    EXPECT_FALSE(o.displayMemoryAnswers);
    EXPECT_TRUE(o.missingPrograms.contains("darv2"));
    EXPECT_EQ(o.minimumThinkingSeconds, 1.5);

    // With only a program named, the script and disk folder stay unset and the other options keep
    // the defaults checked here.
    const auto plain = Invocation({"DARVOLT"});
    EXPECT_FALSE(plain.script.has_value());
    EXPECT_FALSE(plain.options.diskDir.has_value());
    EXPECT_EQ(plain.options.handoff, (HandoffBlock{1, 45, 0}));
    EXPECT_EQ(plain.options.equipmentByte, 0x21);
    EXPECT_EQ(plain.options.minimumThinkingSeconds, 0.0);
    EXPECT_EQ(Invocation({"--equipment", "0x10", "x"}).options.equipmentByte, 0x10);
}

// Covers the number of plain arguments (none, or three), values outside their range, an unknown
// option, and an option at the end with no value. The hour must have two digits, so 9:05:07 fails
// where 09:05:07 passes, and 1FF fails because it does not fit a byte.
TEST(ScriptArguments, BadCommandLinesAreErrors) {
    const std::vector<std::vector<std::string_view>> bad{
        {},
        {"a", "b", "c"},
        {"--tick", "256", "darv1"},
        {"--tick", "-1", "darv1"},
        {"--time", "24:00:00", "darv1"},
        {"--time", "9:05:07", "darv1"},
        {"--handoff", "1,45", "darv1"},
        {"--equipment", "1FF", "darv1"},
        {"--colour", "darv1"},
        {"--think", "-0.5", "darv1"},
        {"--think", "61", "darv1"},
        {"--think", "inf", "darv1"},
        {"darv1", "--disk"},
    };
    for (const auto& arguments : bad) {
        EXPECT_TRUE(std::holds_alternative<ScriptError>(ParseScriptArguments(arguments)))
            << ::testing::PrintToString(arguments);
    }
}

}  // namespace
}  // namespace darv
