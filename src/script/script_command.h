#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/disk.h"
#include "platform/joystick.h"
#include "platform/printer.h"

namespace darv {

// The commands of a darvscript script, one a line.
namespace script {

struct Blank {};  // an empty line or a comment
struct Type {
    std::string text;  // each character is one key
};
struct Key {
    std::vector<std::string> keys;  // in the keyboard's form
};
struct Wait {
    std::optional<double> limitSeconds;  // default: the session's limit
};
struct Run {
    double seconds = 0;
};
struct Screen {};
struct Text {
    int row = 1;
    int column = 1;
    int count = 0;
};
struct Expect {
    int row = 1;
    int column = 1;
    std::string text;
};
struct Png {
    std::filesystem::path file;
};
struct SetStick {
    Stick stick = Stick::A;
    int horizontal = 0;
    int vertical = 0;
};
struct Press {
    Stick stick = Stick::A;
};
// A click on the picture: at the centre of a text cell, or on a pixel.
struct Click {
    int x = 0;
    int y = 0;
};
struct Sounds {};
struct SetPrinter {
    PrinterStatus status = PrinterStatus::Ok;
};
struct SetDisk {
    DiskError failure = DiskError::None;
};
// The record of the game so far, in Portable Game Notation.
struct Pgn {};
// The user closes the program's window.
struct Close {};
struct Peek {
    std::uint32_t address = 0;
    int count = 1;
};
struct Sync {};
struct Quit {};

}  // namespace script

using ScriptCommand =
    std::variant<script::Blank, script::Type, script::Key, script::Wait, script::Run,
                 script::Screen, script::Text, script::Expect, script::Png, script::SetStick,
                 script::Press, script::Click, script::Sounds, script::SetPrinter, script::SetDisk,
                 script::Close, script::Peek, script::Sync, script::Pgn, script::Quit>;

struct ScriptError {
    std::string message;
};

// One line of a script. The command word is followed by one blank; for
// type, expect and png the rest of the line is taken as it stands, blanks
// included. A carriage return at the end is dropped.
std::variant<ScriptCommand, ScriptError> ParseScriptLine(std::string_view line);

}  // namespace darv
