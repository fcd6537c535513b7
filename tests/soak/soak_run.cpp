/*
 * Drives one program with seeded random steps until it has taken the wanted number of keys or
 * shows a fault. Soak::Run plays one life after another, each a new session on one of two diskette
 * folders that keep their files between lives. Step sends an action, waits for the program and
 * checks the screen, while a DiskWatch for each folder checks the files that saves leave behind.
 * Counts, script and fault gather in one SoakReport, where only the first fault is kept.
 */
#include "soak_run.h"

#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string_view>

#include "apps/all_programs.h"
#include "common/pgn_reader.h"
#include "game/saved/saved_game.h"
#include "launcher/preferences_file.h"
#include "piece_census.h"
#include "platform/headless/session.h"
#include "soak_action.h"

namespace darv {
namespace {

// A life sends at most this many keys before the soak starts the program anew.
constexpr long kLongestLife = 20000;
// Where every game played is added (the default of DARVOLT_PGN).
constexpr std::string_view kGameRecordFile = "DARVOLT.PGN";
// Saves are looked for while an F9 is this few steps back.
constexpr int kStepsAfterSave = 12;
// So many waits in a row that reach the limit, with keys coming, is a hang.
constexpr int kLongestRunWithoutWait = 500;

// A file that cannot be opened reads as empty. Binary mode keeps the bytes as they are, so sizes
// and prefixes can be compared between looks.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// Accepts names such as DARVOLT.GMA: ten fixed characters and one capital letter. The length is
// tested first, so name[10] exists when it is read.
bool IsGameFileName(std::string_view name) {
    return name.size() == 11 && name.substr(0, 10) == "DARVOLT.GM" && name[10] >= 'A' &&
           name[10] <= 'Z';
}

// The games just added to the record, each replayed move for move by the strict reader.
std::optional<std::string> ReplayAddedGames(std::string_view added, SoakReport& report) {
    std::string error;
    const std::vector<testing::PgnGame> games = testing::ReadPgnFile(added, error);
    if (!error.empty()) return error;
    for (const testing::PgnGame& game : games) {
        ++report.gamesReplayed;
        if (std::string wrong = testing::CheckPgnGame(game); !wrong.empty()) {
            return "game " + std::to_string(report.gamesReplayed) + ": " + wrong;
        }
    }
    return std::nullopt;
}

// The files of a diskette folder and what the soak last saw in them.
class DiskWatch {
public:
    DiskWatch(std::filesystem::path folder, bool countPieces)
        : folder_(std::move(folder)), countPieces_(countPieces) {}

    // The first thing wrong with a file that changed since the last look.
    std::optional<std::string> Check(SoakReport& report) {
        for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
            const std::string name = entry.path().filename().string();
            const bool preferences = name == kPreferencesFile;
            const bool record = name == kGameRecordFile;
            if (!preferences && !record && !IsGameFileName(name)) {
                return "a file left on the disk: " + name;
            }
            std::string contents = ReadFile(entry.path());
            // A name seen for the first time starts with an empty string, so all of a new record
            // counts as added.
            std::string& seen = seen_[name];
            if (contents == seen) continue;
            // Games are only ever added to the record, each one whole, and each one opens in a
            // strict chess program.
            if (record && !contents.starts_with(seen)) return name + " lost what it held";
            if (record) {
                // If 300 bytes were seen and the file now has 450, only the last 150 are replayed.
                // The view points into contents, so the replay has to finish before contents is
                // moved into seen.
                auto wrong =
                    ReplayAddedGames(std::string_view(contents).substr(seen.size()), report);
                seen = std::move(contents);
                if (wrong) return name + ": " + *wrong;
                continue;
            }
            seen = std::move(contents);
            ++report.savesChecked;
            if (preferences) {
                if (!ParsePreferences(seen)) return name + " does not read back as settings";
                continue;
            }
            const auto game = ParseSavedGame(seen);
            if (!game) return name + " does not read back as a game";
            // Only the play folder has its pieces counted, since the editor can set up positions
            // that no game reaches.
            if (!countPieces_) continue;
            ++report.piecesChecked;
            if (auto impossible = ImpossibleInPlay(game->board)) {
                return name + " holds a position play cannot reach: " + *impossible;
            }
        }
        return std::nullopt;
    }

private:
    std::filesystem::path folder_;
    bool countPieces_;
    std::map<std::string, std::string> seen_;
};

// Checks only the shape of the screen, 25 rows of 40 or 80 characters, and not what is on it.
std::optional<std::string> ScreenFault(const HeadlessSession& session) {
    const std::vector<std::string> rows = session.Screen();
    if (rows.size() != 25) return "the screen has " + std::to_string(rows.size()) + " rows";
    for (const std::string& row : rows) {
        if (row.size() != 40 && row.size() != 80) {
            return "a screen row is " + std::to_string(row.size()) + " wide";
        }
    }
    return std::nullopt;
}

// Plays all lives of one program. Every random choice comes from the one generator, so a draw
// added or moved anywhere changes all later steps for the same seed. The disk watches outlive the
// sessions because the files do too: a new life must not count old games as added again.
class Soak {
public:
    Soak(const SoakOptions& options, const std::function<void()>& beat)
        : options_(options),
          beat_(beat),
          random_(options.seed),
          editorWatch_(options.editorDisk, false),
          playWatch_(options.playDisk, true) {}

    SoakReport Run() {
        while (report_.keys < options_.keys && !report_.fault) Life();
        return report_;
    }

private:
    void Life() {
        ++report_.lives;
        SoakKeys keys;
        // The low bit decides whether this life may open the editor. The folder and its watch must
        // follow the same choice, or an edited position would be judged as one reached by play.
        keys.editor = random_() & 1;
        DiskWatch& watch = keys.editor ? editorWatch_ : playWatch_;
        HeadlessOptions machine;
        machine.diskDir = keys.editor ? options_.editorDisk : options_.playDisk;
        machine.tickLowByte = static_cast<std::uint8_t>(random_());
        // Assigning the script drops that of the life before. As a fault ends the run, the report
        // is left with the steps of the life that failed.
        report_.script = {"# " + options_.program + " seed " + std::to_string(options_.seed) +
                          " life " + std::to_string(report_.lives) + ": darvscript --disk " +
                          machine.diskDir->string() + " --tick " +
                          std::to_string(machine.tickLowByte) + " " + options_.program};
        Trace(report_.script.front());
        HeadlessSession session(machine, AllPrograms());
        session.Start(options_.program);
        // This first step sends nothing and lets the program reach its first wait, so that keys
        // arrive when it is ready for them.
        if (!Step(session, std::nullopt)) return;

        const long lifeEnd =
            report_.keys + std::uniform_int_distribution<long>(1, kLongestLife)(random_);
        // Starting at the limit means no look at the disk yet: the first step raises it to 13,
        // past the 12 allowed, until an F9 sets it back to 0.
        int sinceSave = kStepsAfterSave;
        while (!session.Ended() && report_.keys < std::min(lifeEnd, options_.keys)) {
            std::vector<SoakAction> actions = RandomSave(random_);
            if (actions.empty()) actions.push_back(RandomSoakAction(random_, keys));
            // A save goes out whole, so a life may run a few keys past its end.
            for (const SoakAction& action : actions) {
                if (action.kind == SoakAction::Kind::Key && action.argument == "F9") sinceSave = 0;
                if (action.kind == SoakAction::Kind::Key && action.argument == "CTRL+R") {
                    ++report_.restarts;
                }
                if (!Step(session, action)) return;
                // The step of the F9 itself counts as 1, so the files are looked at after it and
                // after the eleven steps that follow.
                if (++sinceSave <= kStepsAfterSave) Fail(watch.Check(report_));
                if (report_.fault || session.Ended()) return;
            }
        }
        // A last look when the life's keys run out, for files that changed outside those steps.
        Fail(watch.Check(report_));
    }

    // Sends the action (none: just waits) and runs until the program waits.
    bool Step(HeadlessSession& session, const std::optional<SoakAction>& action) {
        if (action) {
            // Recorded before it is sent, so that a step which never returns is already in the
            // script and the trace.
            Record(action->ScriptLine());
            action->ApplyTo(session);
            if (action->IsKey()) ++report_.keys;
        }
        Record("wait " + std::to_string(static_cast<int>(options_.waitLimitSeconds)));
        ++report_.steps;
        try {
            switch (session.Wait(options_.waitLimitSeconds)) {
                case WaitResult::Waiting:
                case WaitResult::Ended:
                    // Any wait that ends in time breaks the row; only runs to the limit with none
                    // between them count as a hang.
                    runsWithoutWait_ = 0;
                    break;
                case WaitResult::Running:
                    ++report_.longRuns;
                    if (++runsWithoutWait_ > kLongestRunWithoutWait) {
                        Fail("the program has not waited for a key in " +
                             std::to_string(runsWithoutWait_) + " runs to the limit");
                    }
                    break;
            }
        } catch (const std::exception& failure) {
            // The exception becomes a fault so that it is reported with its script; escaping from
            // the thread that runs the soak, it would end the whole process.
            Fail(std::string("a failure escaped the program: ") + failure.what());
        } catch (...) {
            Fail("an unknown exception escaped the program");
        }
        if (!report_.fault && !session.Ended()) Fail(ScreenFault(session));
        // Called after failed steps too. The watchdog measures the time since the last beat, so a
        // step that skipped it would look like a hang.
        beat_();
        return !report_.fault;
    }

    // A line of the life's script, also traced at once.
    void Record(std::string line) {
        report_.script.push_back(std::move(line));
        // The line has been moved into the script, so it is traced from there.
        Trace(report_.script.back());
    }

    void Trace(const std::string& line) {
        if (options_.trace == nullptr) return;
        std::fprintf(options_.trace, "%s\n", line.c_str());
        // Flushed line by line because the watchdog aborts the process on a hang, and lines still
        // in the buffer could be lost.
        std::fflush(options_.trace);
    }

    void Fail(std::optional<std::string> fault) {
        // Takes nullopt as no fault, so the result of a check can be passed straight in. Later
        // faults are dropped, as they may only follow from the first.
        if (fault && !report_.fault) report_.fault = std::move(fault);
    }

    // Options and beat are held by reference and must outlive the Soak; RunSoak uses it up within
    // a single expression.
    const SoakOptions& options_;
    const std::function<void()>& beat_;
    std::mt19937_64 random_;
    DiskWatch editorWatch_;
    DiskWatch playWatch_;
    SoakReport report_;
    int runsWithoutWait_ = 0;
};

}  // namespace

SoakReport RunSoak(const SoakOptions& options, const std::function<void()>& beat) {
    return Soak(options, beat).Run();
}

}  // namespace darv
