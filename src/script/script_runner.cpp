/*
 * Drives a program on the headless machine from a text script. RunScript turns the command line
 * into options and an input stream, RunScriptSession builds the session and starts the program,
 * and RunScriptCommands reads line by line, parsing each line into a ScriptCommand that std::visit
 * hands to the matching overload of Executor. Answers go to out and messages to err, followed by
 * the screen when a command fails. A command reports failure as a non-empty string, which stops
 * the script with status 1, while 2 is kept for a command line or script file that cannot be used.
 */
#include "script/script_runner.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "platform/headless/headless_programs.h"
#include "platform/headless/virtual_clock.h"
#include "script/script_arguments.h"
#include "script/script_command.h"

namespace darv {

namespace {

const char* WaitAnswer(WaitResult result) {
    switch (result) {
        case WaitResult::Waiting:
            return "waiting";
        case WaitResult::Ended:
            return "ended";
        case WaitResult::Running:
            return "running";
    }
    return "running";
}

// %g keeps six significant digits and drops trailing zeros, so 440 Hz for a quarter of a second
// gives "440 0.25".
std::string SoundLine(const PlayedSound& sound) {
    char line[64];
    std::snprintf(line, sizeof line, "%g %g", sound.frequencyHz, sound.seconds);
    return line;
}

// Carries out one command; an empty string when it succeeded, else why not.
class Executor {
public:
    Executor(HeadlessSession& session, std::ostream& out) : session_(session), out_(out) {}

    // Set by Quit and read by the loop after each command, since an empty return says only that
    // the command succeeded, not that the script should stop.
    bool quit = false;

    std::string operator()(const script::Blank&) { return {}; }
    std::string operator()(const script::Type& c) {
        session_.Type(c.text);
        return {};
    }
    std::string operator()(const script::Key& c) {
        for (const std::string& key : c.keys) session_.PushKey(key);
        return {};
    }
    std::string operator()(const script::Wait& c) {
        const double limit = c.limitSeconds.value_or(HeadlessSession::kDefaultWaitLimitSeconds);
        // The default limit is checked too, so a bare wait is refused when the clock has less left
        // than that.
        if (std::string refused = BeyondTheClock("wait", limit); !refused.empty()) return refused;
        out_ << WaitAnswer(session_.Wait(limit)) << std::endl;
        return {};
    }
    std::string operator()(const script::Run& c) {
        if (std::string refused = BeyondTheClock("run", c.seconds); !refused.empty())
            return refused;
        session_.Run(c.seconds);
        out_ << "ok" << std::endl;
        return {};
    }
    std::string operator()(const script::Screen&) {
        // The bars make blanks at either end of a row visible.
        for (const std::string& row : session_.Screen()) out_ << '|' << row << "|\n";
        out_.flush();
        return {};
    }
    std::string operator()(const script::Text& c) {
        out_ << session_.Text(c.row, c.column, c.count) << std::endl;
        return {};
    }
    std::string operator()(const script::Expect& c) {
        // As many characters are read as the text holds: "READY" compares five from the given
        // column, and what follows them is not looked at.
        const std::string shown = session_.Text(c.row, c.column, static_cast<int>(c.text.size()));
        if (shown == c.text) return {};
        return "expected \"" + c.text + "\" at row " + std::to_string(c.row) + ", column " +
               std::to_string(c.column) + ", the screen shows \"" + shown + "\"";
    }
    std::string operator()(const script::Png& c) {
        if (!session_.Png(c.file)) return "cannot write " + c.file.string();
        out_ << "ok" << std::endl;
        return {};
    }
    std::string operator()(const script::SetStick& c) {
        session_.SetStick(c.stick, c.horizontal, c.vertical);
        return {};
    }
    std::string operator()(const script::Press& c) {
        session_.PressButton(c.stick);
        return {};
    }
    std::string operator()(const script::Click& c) {
        session_.Click({c.x, c.y});
        return {};
    }
    std::string operator()(const script::Sounds&) {
        // With no new sounds nothing at all is printed, not even an empty line.
        for (const PlayedSound& sound : session_.TakeNewSounds()) out_ << SoundLine(sound) << '\n';
        out_.flush();
        return {};
    }
    std::string operator()(const script::SetPrinter& c) {
        session_.SetPrinterStatus(c.status);
        return {};
    }
    std::string operator()(const script::SetDisk& c) {
        session_.SetDiskError(c.failure);
        return {};
    }
    std::string operator()(const script::Close&) {
        session_.CloseWindow();
        return {};
    }
    std::string operator()(const script::Peek& c) {
        // Values share one line with single blanks between them, such as "7 0 255"; a count of
        // zero or less gives an empty line.
        for (int i = 0; i < c.count; ++i) {
            const auto offset = static_cast<std::uint32_t>(i);
            out_ << (i > 0 ? " " : "")
                 << static_cast<int>(session_.Memory().Peek(c.address + offset));
        }
        out_ << std::endl;
        return {};
    }
    std::string operator()(const script::Sync&) {
        out_ << session_.Display().SyncPosition() << std::endl;
        return {};
    }
    std::string operator()(const script::Pgn&) {
        out_ << session_.GameRecord() << std::flush;
        return {};
    }
    std::string operator()(const script::Quit&) {
        quit = true;
        return {};
    }

private:
    // Why the clock cannot keep that much more time, or nothing when it can.
    std::string BeyondTheClock(std::string_view command, double seconds) const {
        // A time equal to what is left passes: with 10 seconds left, 10 is accepted and 10.5
        // refused. A NaN compares false here and is refused as well.
        if (seconds <= session_.SecondsLeft()) return {};
        char why[160];
        // A string_view need not end in a null, hence the explicit length for the command word.
        std::snprintf(why, sizeof why,
                      "%.*s: %g seconds is more than the virtual clock has left (%g of its %lld)",
                      static_cast<int>(command.size()), command.data(), seconds,
                      session_.SecondsLeft(), static_cast<long long>(kClockCapacitySeconds));
        return why;
    }

    HeadlessSession& session_;
    std::ostream& out_;
};

void PrintScreen(const HeadlessSession& session, std::ostream& err) {
    for (const std::string& row : session.Screen()) err << '|' << row << "|\n";
}

}  // namespace

int RunScriptCommands(HeadlessSession& session, std::istream& in, std::ostream& out,
                      std::ostream& err) {
    Executor executor(session, out);
    std::string line;
    for (int lineNumber = 1; std::getline(in, line); ++lineNumber) {
        // Empty lines and comments are counted too, so the number is that of the line in the
        // script.
        const std::string where = "darvscript: line " + std::to_string(lineNumber) + ": ";
        const auto parsed = ParseScriptLine(line);
        if (const auto* error = std::get_if<ScriptError>(&parsed)) {
            err << where << error->message << std::endl;
            return 1;
        }
        std::string failure;
        // An exception becomes an ordinary failure, so the line number and the screen are still
        // reported; only types derived from std::exception are caught. The executor is visited as
        // an lvalue, so a quit flag set during the call is still there for the test below.
        try {
            failure = std::visit(executor, std::get<ScriptCommand>(parsed));
        } catch (const std::exception& escaped) {
            failure = std::string("the program failed: ") + escaped.what();
        }
        if (!failure.empty()) {
            err << where << failure << '\n';
            PrintScreen(session, err);
            err.flush();
            return 1;
        }
        if (executor.quit) break;
    }
    return 0;
}

int RunScriptSession(const ProgramRegistry& programs, std::string_view program,
                     HeadlessOptions options, std::istream& in, std::ostream& out,
                     std::ostream& err) {
    // The lookup uses the upper-case name, so the registry's keys must be in upper case, while
    // Start gets the name as it was given.
    if (!programs.contains(UpperCaseName(program))) {
        err << "darvscript: no program named " << program << std::endl;
        return 1;
    }
    // Both names are copied for the messages below before options is moved into the session, after
    // which its members can no longer be relied on.
    const std::string printerName = options.printerFile ? options.printerFile->string() : "";
    const bool temporaryDisk = !options.diskDir;
    const std::string diskName = temporaryDisk ? "a temporary folder" : options.diskDir->string();
    // darvscript leaves the folder behind, so that its files can be looked at.
    options.keepTemporaryDisk = true;
    HeadlessSession session(std::move(options), programs);
    if (session.DiskDir().empty()) {
        err << "darvscript: cannot make the disk folder " << diskName << std::endl;
        return 1;
    }
    // Looked at once the disk folder is made, as the printer file may go there.
    if (!session.PrinterFileOpen()) {
        err << "darvscript: cannot write the printer file " << printerName << std::endl;
        return 1;
    }
    // Printed after both checks, so a failed set-up writes nothing to out, and before any command
    // can print an answer.
    if (temporaryDisk) out << "disk " << session.DiskDir().string() << std::endl;
    session.Start(program);
    return RunScriptCommands(session, in, out, err);
}

int RunScript(const ProgramRegistry& programs, int argc, char** argv,
              const PortSettings& settings) {
    // Skips the program's own name in argv[0], so argc must be at least 1.
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    auto parsed = ParseScriptArguments(arguments);
    if (const auto* error = std::get_if<ScriptError>(&parsed)) {
        std::cerr << "darvscript: " << error->message << '\n' << kScriptUsage;
        return 2;
    }
    auto& invocation = std::get<ScriptInvocation>(parsed);
    invocation.options.settings = settings;
    if (!invocation.script) {
        return RunScriptSession(programs, invocation.program, std::move(invocation.options),
                                std::cin, std::cout, std::cerr);
    }
    // Opened before the session is built, so an unreadable script leaves no disk folder behind.
    std::ifstream script(*invocation.script);
    if (!script) {
        std::cerr << "darvscript: cannot read " << invocation.script->string() << std::endl;
        return 2;
    }
    return RunScriptSession(programs, invocation.program, std::move(invocation.options), script,
                            std::cout, std::cerr);
}

}  // namespace darv
