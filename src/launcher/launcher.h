#pragma once

#include "input/key_reader.h"
#include "launcher/display_settings.h"
#include "platform/platform.h"

namespace darv {

// The one launcher in memory: the machine it runs on, its key reader and
// what it has learnt so far.
struct Launcher {
    explicit Launcher(Platform& machine)
        : platform(machine), keys(machine.keyboard, machine.pointer, machine.display) {}

    Platform& platform;
    KeyReader keys;
    DisplaySettings settings;
    // The title has been shown above the missing-preferences notice, so the
    // settings screen that follows goes without it.
    bool titleShown = false;
    int exitStatus = 0;  // 1 when the adapter is missing, so that a shell sees it
};

}  // namespace darv
