/*
 * Opens an SDL session and runs the program on its platform; the session is a local object, so it
 * outlives the entry call and is destroyed on return.
 */
#include "platform/sdl/sdl_backend.h"

#include <iostream>

#include "platform/sdl/sdl_session.h"

namespace darv {

int RunOnSdl(std::string_view programName, const ProgramEntry& entry, const PortSettings& settings,
             const HandoffBlock& handoff) {
    SdlSession session{programName, settings, handoff};
    if (const auto reason = session.Open()) {
        std::cerr << CommandName(programName) << ": cannot open a window: " << *reason << std::endl;
        return 1;
    }
    return entry(session.platform());
}

}  // namespace darv
