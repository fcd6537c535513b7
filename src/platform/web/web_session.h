#pragma once

#include <string>

#include "platform/adapter/adapter.h"
#include "platform/low_memory/low_memory.h"
#include "platform/platform.h"
#include "platform/program_entry.h"
#include "platform/web/browser_pump.h"
#include "platform/web/web_files.h"
#include "platform/web/web_joystick.h"
#include "platform/web/web_services.h"

namespace darv {

// The folder of the page's file system that the browser's storage keeps.
inline constexpr const char* kPageDiskFolder = "/disk";

// Everything of the machine in the page, built and torn down together.
class WebSession {
public:
    explicit WebSession(const ProgramRegistry& programs);
    WebSession(const WebSession&) = delete;
    WebSession& operator=(const WebSession&) = delete;

    Platform& platform() { return platform_; }
    // Waits, picture and all, until the person presses a key.
    void WaitForKey();
    void ShowTitle(const std::string& programName);

private:
    void RunCommand(PageCommand command);
    void TakeScreenshot();

    Adapter adapter_;
    WebJoystick joystick_;
    BrowserPump pump_;
    WebKeyboard keyboard_{pump_};
    WebClock clock_{pump_};
    WebSpeaker speaker_{pump_};
    LowMemory memory_;
    WebDisk disk_;
    WebPrinter printer_;
    WebPrograms programs_;
    Platform platform_;
    std::string programName_;
};

}  // namespace darv
