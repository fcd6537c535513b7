#include "platform/sdl/sdl_session.h"

#include "platform/host/local_time.h"

#include <SDL.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "platform/adapter/png.h"
#include "platform/program_entry.h"
#include "platform/sdl/video_drivers.h"

namespace darv {
namespace {

std::string_view Variable(const char* name) {
    const char* value = SDL_getenv(name);
    return value != nullptr ? value : "";
}

bool WaylandCanConnectHere() {
    return WaylandCanConnect(Variable("WAYLAND_SOCKET"), Variable("WAYLAND_DISPLAY"),
                             Variable("XDG_RUNTIME_DIR"));
}

// The video drivers that can show a window here, as SDL's hint lists them.
std::string VideoDriverList() {
    std::vector<std::string> offered;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) offered.emplace_back(SDL_GetVideoDriver(i));
    std::string list;
    for (const std::string& driver : VideoDriversToTry(offered, WaylandCanConnectHere())) {
        if (!list.empty()) list += ',';
        list += driver;
    }
    return list;
}

// A driver the user names is taken as SDL takes it, with SDL's reason when it
// fails; otherwise only the drivers that can show a window are tried, so that
// none of them speaks on the terminal before the program says why it stops.
std::optional<std::string> StartVideo() {
    if (!Variable("SDL_VIDEODRIVER").empty()) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return std::string{SDL_GetError()};
        return std::nullopt;
    }
    const std::string drivers = VideoDriverList();
    int started = -1;
    if (!drivers.empty()) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
        started = SDL_InitSubSystem(SDL_INIT_VIDEO);
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
    if (started != 0) return NoDisplayReason(Variable("WAYLAND_DISPLAY"), WaylandCanConnectHere());
    return std::nullopt;
}

// Printer trouble and a game program that cannot be started, explained on
// standard error, named after the running program, as the game itself shows
// only its printer dialogue or the launcher's "ERROR" line.
PrinterReport ReportOnStandardError(std::string_view programName) {
    return [command = CommandName(programName)](std::string_view reason) {
        std::cerr << command << ": " << reason << '\n';
    };
}

std::string FreeScreenshotName() {
    const std::string base = LocalScreenshotName();
    std::string name = base;
    std::error_code ignored;
    for (int copy = 2; std::filesystem::exists(name, ignored); ++copy) {
        name = base.substr(0, base.size() - 4) + "-" + std::to_string(copy) + ".png";
    }
    return name;
}

}  // namespace

SdlSession::SdlSession(std::string_view programName, const PortSettings& settings,
                       const HandoffBlock& handoff)
    : programName_(programName),
      settings_(settings),
      audio_(settings.volumePercent),
      pump_(
          window_, keys_, clicks_, audio_, joystick_, [this] { TakeScreenshot(); },
          [this] { ShowTitle(); }, [this](double nowSeconds) { AfterEvents(nowSeconds); }),
      memory_(adapter_, clock_, LowMemorySettings{.handoff = handoff}),
      printer_(PrinterTarget(settings), ReportOnStandardError(programName)),
      programs_(
          memory_, settings_, [this] { Shutdown(); }, RunningProgramFolder(),
          ReportOnStandardError(programName)),
      platform_{adapter_, keyboard_, joystick_, clock_, speaker_, printer_, disk_, *this, memory_} {
    platform_.minimumThinkingSeconds = settings.thinkSeconds.value_or(kWindowThinkSeconds);
    platform_.settings = settings;
    platform_.pointer = &clicks_;
}

SdlSession::~SdlSession() {
    Shutdown();
}

std::optional<std::string> SdlSession::Open() {
    // Game controllers are read on demand, never polled in the background.
    SDL_SetHint(SDL_HINT_AUTO_UPDATE_JOYSTICKS, "0");
    SDL_SetHint(SDL_HINT_AUTO_UPDATE_SENSORS, "0");
    if (auto reason = StartVideo()) return reason;
    videoStarted_ = true;
    if (auto reason = window_.Open({programName_, settings_.scale, settings_.fullscreen})) {
        Shutdown();
        return reason;
    }
    // Without a sound device the speaker keeps its timing, silently.
    if (!audio_.Open() && !silenceTold_) {
        std::cerr << CommandName(programName_) << ": no sound device; the game goes on silent"
                  << std::endl;
        silenceTold_ = true;
    }
    ShowTitle();
    SDL_StartTextInput();
    return std::nullopt;
}

void SdlSession::Shutdown() {
    joystick_.Close();
    audio_.Close();
    window_.Close();
    if (videoStarted_) SDL_Quit();
    videoStarted_ = false;
}

StartError SdlSession::Start(std::string_view name) {
    // The started program opens its own window as this one stands.
    settings_.fullscreen = window_.Fullscreen();
    settings_.volumePercent = audio_.Volume();
    const StartError error = programs_.Start(name);
    if (error == StartError::Other) Open();
    return error;
}

void SdlSession::TakeScreenshot() {
    std::error_code ignored;
    const std::filesystem::path file = std::filesystem::absolute(FreeScreenshotName(), ignored);
    errno = 0;
    if (WriteScreenshot(file.string(), adapter_)) {
        notice_.Show("screenshot " + file.string(), EventPump::Now());
    } else {
        const std::string reason = errno != 0 ? std::strerror(errno) : "cannot write it";
        notice_.Show("no screenshot: " + reason, EventPump::Now());
        std::cerr << CommandName(programName_) << ": cannot save the screenshot " << file.string()
                  << ": " << reason << std::endl;
    }
    ShowTitle();
}

void SdlSession::AfterEvents(double nowSeconds) {
    if (notice_.TakeExpiry(nowSeconds)) ShowTitle();
}

void SdlSession::ShowTitle() {
    std::string title = programName_;
    if (!audio_.HasDevice()) {
        title += " (no sound device)";
    } else if (audio_.Muted()) {
        title += " (sound off)";
    } else if (audio_.Volume() != settings_.volumePercent) {
        title += " (volume " + std::to_string(audio_.Volume()) + "%)";
    }
    if (const auto notice = notice_.Current(EventPump::Now())) title += " - " + *notice;
    window_.SetTitle(title);
}

}  // namespace darv
