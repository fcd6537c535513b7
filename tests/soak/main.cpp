// darvsoak: drives the programs on the headless machine with seeded random
// keys, joystick steps and printer and disk failures, and reports the first
// fault of each with a darvscript script that replays its life.
//
//   darvsoak [--keys N] [--seed S] [--program NAME]... [--trace DIR]
//
// Each program runs on a thread of its own; a step that does not come back
// within a minute of real time is a hang and aborts the soak. --trace writes
// every step to DIR/PROGRAM.trace as it is sent, for the steps before a hang.
#include <stdlib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "soak_arguments.h"
#include "soak_run.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kHangTime = std::chrono::seconds(60);

struct ProgramSoak {
    darv::SoakOptions options;
    darv::SoakReport report;
    std::atomic<Clock::rep> lastBeat{0};
    std::atomic<bool> done{false};
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> trace{nullptr, std::fclose};
    double seconds = 0;
};

std::filesystem::path MakeFolder(const std::filesystem::path& parent, const std::string& name) {
    std::filesystem::path folder = parent / name;
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace

int main(int argc, char** argv) {
    const auto parsed = darv::ParseSoakArguments(std::vector<std::string>(argv + 1, argv + argc));
    const auto* arguments = std::get_if<darv::SoakArguments>(&parsed);
    if (arguments == nullptr) {
        std::cerr << "darvsoak: " << std::get_if<darv::SoakArgumentError>(&parsed)->message << "\n";
        return 2;
    }
    const long keys = arguments->keys;
    const std::uint64_t seed = arguments->seed;
    const std::vector<std::string>& programs = arguments->programs;
    const std::optional<std::filesystem::path>& traceDir = arguments->traceDir;

    std::string pattern = (std::filesystem::temp_directory_path() / "darvsoak-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        std::perror("darvsoak: cannot make a folder for the diskettes");
        return 1;
    }
    const std::filesystem::path disks = pattern;

    std::vector<ProgramSoak> soaks(programs.size());
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < programs.size(); ++i) {
        ProgramSoak& soak = soaks[i];
        soak.options.program = programs[i];
        soak.options.seed = seed + i;
        soak.options.keys = keys;
        soak.options.editorDisk = MakeFolder(disks, programs[i] + "-editor");
        soak.options.playDisk = MakeFolder(disks, programs[i] + "-play");
        if (traceDir) {
            const std::filesystem::path trace = *traceDir / (programs[i] + ".trace");
            soak.trace.reset(std::fopen(trace.c_str(), "w"));
            if (!soak.trace) {
                std::perror(("darvsoak: " + trace.string()).c_str());
                return 1;
            }
            soak.options.trace = soak.trace.get();
        }
        soak.lastBeat = Clock::now().time_since_epoch().count();
        threads.emplace_back([&soak] {
            const auto start = Clock::now();
            const std::function<void()> beat = [&soak] {
                soak.lastBeat = Clock::now().time_since_epoch().count();
            };
            soak.report = darv::RunSoak(soak.options, beat);
            soak.seconds = std::chrono::duration<double>(Clock::now() - start).count();
            soak.done = true;
        });
    }

    // The watchdog: a step that never comes back is a program that hangs.
    for (bool allDone = false; !allDone;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        allDone = true;
        for (const ProgramSoak& soak : soaks) {
            if (soak.done) continue;
            allDone = false;
            const Clock::duration since =
                Clock::now().time_since_epoch() - Clock::duration(soak.lastBeat.load());
            if (since > kHangTime) {
                std::cerr << "darvsoak: " << soak.options.program << " (seed " << soak.options.seed
                          << ") has not come back from a step in "
                          << std::chrono::duration_cast<std::chrono::seconds>(since).count()
                          << " s: a hang"
                          << (traceDir ? " (its steps are in the trace)"
                                       : " (--trace keeps its steps)")
                          << "\n";
                std::abort();
            }
        }
    }
    for (std::thread& thread : threads) thread.join();

    int failed = 0;
    for (const ProgramSoak& soak : soaks) {
        const darv::SoakReport& r = soak.report;
        std::printf(
            "%-8s seed %llu: %ld keys, %ld steps, %ld lives, %ld restarts, %ld saves read "
            "back (%ld counted), %ld games replayed, %ld long runs, %.1f s (%.0f keys/s): %s\n",
            soak.options.program.c_str(), static_cast<unsigned long long>(soak.options.seed),
            r.keys, r.steps, r.lives, r.restarts, r.savesChecked, r.piecesChecked, r.gamesReplayed,
            r.longRuns, soak.seconds, soak.seconds > 0 ? r.keys / soak.seconds : 0.0,
            r.fault ? "FAULT" : "no fault");
        if (!r.fault) continue;
        ++failed;
        // The whole life as a script beside the diskettes, its end on the output.
        const std::filesystem::path script = disks / (soak.options.program + ".darvscript");
        std::ofstream file(script);
        for (const std::string& line : r.script) file << line << '\n';
        std::printf("  %s\n  the life's steps: %s (the diskettes beside it); its last ones:\n",
                    r.fault->c_str(), script.c_str());
        const std::size_t shown = std::min<std::size_t>(r.script.size(), 60);
        for (std::size_t i = r.script.size() - shown; i < r.script.size(); ++i) {
            std::printf("    %s\n", r.script[i].c_str());
        }
    }
    if (failed == 0) std::filesystem::remove_all(disks);
    std::printf("%zu passed, %d failed\n", soaks.size() - failed, failed);
    return failed == 0 ? 0 : 1;
}
