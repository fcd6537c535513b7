#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/adapter/adapter.h"
#include "platform/adapter/handoff_block.h"
#include "platform/host/exec_programs.h"
#include "platform/host/file_printer.h"
#include "platform/host/posix_disk.h"
#include "platform/low_memory/low_memory.h"
#include "platform/platform.h"
#include "platform/pointer.h"
#include "platform/port_settings.h"
#include "platform/sdl/audio_output.h"
#include "platform/sdl/event_pump.h"
#include "platform/sdl/key_queue.h"
#include "platform/sdl/sdl_joystick.h"
#include "platform/sdl/sdl_services.h"
#include "platform/sdl/sdl_window.h"
#include "platform/sdl/title_notice.h"

namespace darv {

// Everything one program needs in a window, built and torn down together.
class SdlSession : private Programs {
public:
    // The settings as the program was started with them; the hand-off block
    // as the program that started this one left it.
    SdlSession(std::string_view programName, const PortSettings& settings,
               const HandoffBlock& handoff);
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;
    ~SdlSession() override;

    // The reason when the window cannot be opened.
    std::optional<std::string> Open();
    Platform& platform() { return platform_; }

private:
    // Starting another program closes the window, the sound and the
    // controllers first; if the start fails after that, they come back.
    StartError Start(std::string_view name) override;
    void Shutdown();
    // F12: the picture goes to the current folder; the title says where, or why it failed.
    void TakeScreenshot();
    void ShowTitle();
    void AfterEvents(double nowSeconds);

    std::string programName_;
    // The programs started from this one open as it stands.
    PortSettings settings_;
    TitleNotice notice_;
    Adapter adapter_;
    SdlWindow window_{adapter_};
    KeyQueue keys_;
    ClickQueue clicks_;
    AudioOutput audio_;
    SdlJoystick joystick_;
    EventPump pump_;
    SdlKeyboard keyboard_{pump_, keys_};
    SdlClock clock_{pump_};
    SdlSpeaker speaker_{pump_, audio_};
    LowMemory memory_;
    PosixDisk disk_;
    FilePrinter printer_;
    ExecPrograms programs_;
    Platform platform_;
    bool videoStarted_ = false;
    bool silenceTold_ = false;
};

}  // namespace darv
