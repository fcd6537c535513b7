#include "platform/sdl/sdl_backend.h"

#include <cctype>
#include <iostream>
#include <string>

#include "platform/sdl/sdl_session.h"

namespace darv {

int RunOnSdl(std::string_view programName, const ProgramEntry& entry) {
    SdlSession session{programName, PortSettingsFromEnvironment()};
    if (const auto reason = session.Open()) {
        std::string command;
        for (char c : programName)
            command += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        std::cerr << command << ": cannot open a window: " << *reason << std::endl;
        return 1;
    }
    return entry(session.platform());
}

}  // namespace darv
