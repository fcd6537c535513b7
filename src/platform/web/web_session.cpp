/*
 * Builds the devices of one machine around a shared adapter and pump and bundles them in platform_
 * for the running program. Commands from the page come back through the pump's callback to
 * RunCommand.
 */
#include "platform/web/web_session.h"

#include <cstdio>
#include <ctime>
#include <filesystem>

#include "platform/host/local_time.h"
#include "platform/web/canvas_presenter.h"
#include "platform/web/page_bridge.h"

namespace darv {

// Members are built in the order the class declares them: the pump needs the adapter and joystick,
// and the keyboard, clock and speaker need the pump. The callback holds this, so the session must
// stay at its address.
WebSession::WebSession(const ProgramRegistry& programs)
    : pump_(adapter_, joystick_, [this](PageCommand command) { RunCommand(command); }),
      memory_(adapter_, clock_),
      disk_(kPageDiskFolder),
      printer_(std::filesystem::path{kPageDiskFolder} / "DARVOLT.LOG"),
      programs_(programs),
      platform_{adapter_, keyboard_, joystick_, clock_, speaker_,
                printer_, disk_,     programs_, memory_} {
    platform_.pointer = &pump_.pointer();
    // A reload or a closed tab loses the program between two moves.
    platform_.snapshots.keep = true;
}

void WebSession::WaitForKey() {
    while (!pump_.HasKey()) pump_.WaitForUser();
    pump_.PopKey();
}

void WebSession::ShowTitle(const std::string& programName) {
    // Kept so that a mute toggle can build the title again, as in DARVOLT (sound off).
    programName_ = programName;
    page::SetTitle(programName + (speaker_.Muted() ? " (sound off)" : ""));
}

void WebSession::RunCommand(PageCommand command) {
    switch (command) {
        case PageCommand::ToggleFullscreen:
            page::ToggleFullscreen();
            break;
        case PageCommand::Screenshot:
            TakeScreenshot();
            break;
        case PageCommand::ToggleMute:
            speaker_.SetMuted(!speaker_.Muted());
            ShowTitle(programName_);
            break;
        case PageCommand::None:
            break;
    }
}

void WebSession::TakeScreenshot() {
    // The picture is rendered anew from the adapter, so its size is the frame's and not the
    // canvas's.
    const Frame frame = adapter_.Render();
    const std::vector<std::uint32_t> rgba = CanvasPresenter::ToRgba(frame);
    page::DownloadPicture(rgba.data(), frame.width, frame.height, LocalScreenshotName());
}

}  // namespace darv
