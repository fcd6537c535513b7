#pragma once

#include "platform/adapter/adapter.h"
#include "platform/clock.h"
#include "platform/disk.h"
#include "platform/game_record_view.h"
#include "platform/joystick.h"
#include "platform/keyboard.h"
#include "platform/memory.h"
#include "platform/pointer.h"
#include "platform/port_settings.h"
#include "platform/printer.h"
#include "platform/programs.h"
#include "platform/snapshot_setting.h"
#include "platform/speaker.h"

namespace darv {

// Every host service a program uses, one narrow interface each. A backend
// owns the implementations and hands the programs this bundle of references.
struct Platform {
    Adapter& display;
    Keyboard& keyboard;
    Joystick& joystick;
    Clock& clock;
    Speaker& speaker;
    Printer& printer;
    Disk& disk;
    Programs& programs;
    Memory& memory;
    // Follows the game record as it grows, where the backend has a use for it.
    GameRecordView* recordView = nullptr;
    // Clicks and taps on the picture, where the backend has a pointer.
    Pointer* pointer = nullptr;
    // The least time the computer's turn takes, in seconds. Today's machines
    // find its move in milliseconds; a window keeps the seconds in which the
    // person saw the computer think, could take his move back and could stop
    // self-play. 0 answers as soon as the move is found.
    double minimumThinkingSeconds = 0.0;
    // The port's settings as the program was started with them.
    PortSettings settings{};
    // The game in progress kept after every move, and taken up at the start.
    SnapshotSetting snapshots{};
};

}  // namespace darv
