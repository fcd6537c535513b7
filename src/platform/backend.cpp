#include "platform/backend.h"

#include <cassert>
#include <cstdlib>
#include <iostream>
#include <string>

#include "platform/headless/script_runner.h"
#ifdef DARV_WITH_SDL
#include "platform/sdl/sdl_backend.h"
#endif

namespace darv {

namespace {

int RunInWindow(std::string_view name, const ProgramRegistry& programs) {
#ifdef DARV_WITH_SDL
    const auto entry = programs.find(name);
    assert(entry != programs.end());
    return RunOnSdl(name, entry->second);
#else
    (void)name;
    (void)programs;
    std::cerr << "darvolt: built without the sdl backend; set DARVOLT_BACKEND=headless"
              << std::endl;
    return 2;
#endif
}

}  // namespace

int RunProgram(std::string_view name, const ProgramRegistry& programs) {
    const char* chosen = std::getenv("DARVOLT_BACKEND");
    const std::string_view backend = (chosen != nullptr && *chosen != '\0') ? chosen : "sdl";
    if (backend == "sdl") return RunInWindow(name, programs);
    if (backend == "headless") {
        return RunScriptSession(programs, name, HeadlessOptions{}, std::cin, std::cout, std::cerr);
    }
    std::cerr << "darvolt: unknown DARVOLT_BACKEND \"" << backend << "\" (expected sdl or headless)"
              << std::endl;
    return 2;
}

}  // namespace darv
