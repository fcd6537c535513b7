// Opens the real window and checks what only a running window can show: the
// picture presented, keys from window events and clicks, the F12 screenshot,
// the timing of pauses and tones, and the start of another program, which
// replaces this one with a fresh copy of itself that checks the hand-off block
// it was given.
// With --auto it feeds itself the events and ends with status 0 when every
// check passed; without it the picture stays up and shows the keys typed into
// the window (Escape ends).
#include <SDL.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/adapter/handoff_block.h"
#include "platform/adapter/png.h"
#include "platform/keyboard.h"
#include "platform/picture/picture_layout.h"
#include "platform/pointer.h"
#include "platform/sdl/sdl_backend.h"

namespace darv {
namespace {

constexpr std::uint16_t kControllerIndexPort = 0x3D4;
constexpr std::uint16_t kControllerDataPort = 0x3D5;
constexpr std::uint8_t kShiftedSync = 39;  // six units left of the standard 45: 48 pixels right

void DrawTestPicture(Adapter& display) {
    display.SetGraphicsMode();
    display.SetGraphicsColours(1, 1);  // blue background and border, cyan, magenta, white
    for (int file = 0; file < 8; ++file) {
        for (int row = 0; row < 8; ++row) {
            display.FilledBox(30 * file, 24 * row, 30 * file + 29, 24 * row + 23,
                              (file + row) % 2 == 0 ? 2 : 0);
        }
    }
    display.Box(0, 0, 319, 199, 3);
    display.Circle(280, 120, 30, 3);
    display.PrintAt(2, 32, "WINDOW");
    display.PrintAt(3, 32, "CHECK");
    display.OutPort(kControllerIndexPort, 2);
    display.OutPort(kControllerDataPort, kShiftedSync);
}

void PushKeyDown(SDL_Keycode key, Uint16 modifiers = KMOD_NONE) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    event.key.keysym.mod = modifiers;
    event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    SDL_PushEvent(&event);
}

void PushText(const char* text) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    std::snprintf(event.text.text, sizeof event.text.text, "%s", text);
    SDL_PushEvent(&event);
}

class Checks {
public:
    void Expect(bool passed, const std::string& what) {
        std::cout << (passed ? "ok      " : "FAILED  ") << what << std::endl;
        failures_ += passed ? 0 : 1;
    }
    int Status() const { return failures_ == 0 ? 0 : 1; }

private:
    int failures_ = 0;
};

std::string TakeKey(Platform& platform) {
    for (int tries = 0; tries < 50; ++tries) {
        if (std::string key = platform.keyboard.Poll(); !key.empty()) return key;
        platform.keyboard.Idle();
    }
    return "";
}

std::set<std::filesystem::path> Screenshots() {
    std::set<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator{"."}) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("darvolt-") && name.ends_with(".png")) found.insert(entry.path());
    }
    return found;
}

// The screenshot that was not there before, so that pictures left by earlier
// runs in the same folder do not count.
std::optional<std::filesystem::path> NewScreenshot(const std::set<std::filesystem::path>& before) {
    for (const auto& path : Screenshots()) {
        if (!before.contains(path)) return path;
    }
    return std::nullopt;
}

void CheckKeys(Platform& platform, Checks& checks) {
    PushText("e");
    PushKeyDown(SDLK_F1);
    PushKeyDown(SDLK_r, KMOD_LCTRL);
    PushText("r");  // the same press as text: not a second key
    PushKeyDown(SDLK_m, KMOD_LALT);
    PushText("m");
    PushText(
        "\xC3\xA9"
        "4");  // an accented letter is no PC key; the digit is
    PushKeyDown(SDLK_KP_ENTER);
    checks.Expect(TakeKey(platform) == "e", "typed character");
    checks.Expect(TakeKey(platform) == keys::Extended(keys::kScanF1), "F1 as 0 and scan code 59");
    checks.Expect(TakeKey(platform) == std::string(1, keys::kCtrlR), "Ctrl+R once, as code 18");
    checks.Expect(TakeKey(platform) == "4", "Alt+M and non-PC characters kept from the game");
    checks.Expect(TakeKey(platform) == "\r", "keypad Enter as 13");
    checks.Expect(platform.keyboard.Poll().empty(), "nothing more waiting");
}

// The window of this program.
SDL_Window* TheWindow() {
    for (Uint32 id = 1; id < 16; ++id) {
        if (SDL_Window* window = SDL_GetWindowFromID(id)) return window;
    }
    return nullptr;
}

// A press of a mouse button at the window point that shows the picture's pixel.
void PushClick(int pictureX, int pictureY, int shiftPixels, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Window* window = TheWindow();
    if (window == nullptr) return;
    int pointsWide = 0, pointsHigh = 0, pixelsWide = 0, pixelsHigh = 0;
    SDL_GetWindowSize(window, &pointsWide, &pointsHigh);
    SDL_GetWindowSizeInPixels(window, &pixelsWide, &pixelsHigh);
    const PixelRect picture = LayOutPicture(pixelsWide, pixelsHigh, shiftPixels).picture;
    const int x = picture.x + (2 * pictureX + 1) * picture.width / (2 * kScreenWidth);
    const int y = picture.y + (2 * pictureY + 1) * picture.height / (2 * kScreenHeight);
    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.button = button;
    event.button.state = SDL_PRESSED;
    event.button.clicks = 1;
    event.button.x = x * pointsWide / pixelsWide;
    event.button.y = y * pointsHigh / pixelsHigh;
    SDL_PushEvent(&event);
}

// A click on the picture, wherever the window has put it, gives the keys
// that the screen shows there.
// The pixel of the picture under a click, as the program takes it.
std::optional<Point> TakeClick(Platform& platform) {
    for (int tries = 0; tries < 50; ++tries) {
        platform.keyboard.Poll();
        if (const auto pixel = platform.pointer->TakeClick()) return pixel;
        platform.keyboard.Idle();
    }
    return std::nullopt;
}

void CheckClicks(Platform& platform, Checks& checks) {
    const int shift = platform.display.HorizontalShiftPixels();
    checks.Expect(platform.pointer != nullptr, "the window has a pointer");
    if (platform.pointer == nullptr) return;
    PushClick(13 * 8 + 4, 24 * 8 + 4, shift);
    PushClick(13 * 8 + 4, 24 * 8 + 4, shift, SDL_BUTTON_RIGHT);
    PushClick(317, 2, shift);
    const auto first = TakeClick(platform);
    checks.Expect(first && first->x == 13 * 8 + 4 && first->y == 24 * 8 + 4,
                  "a click is the pixel of the picture under it");
    const auto second = TakeClick(platform);
    checks.Expect(second && second->x == 317 && second->y == 2,
                  "the right button gives nothing; the picture's corner is its pixel");
}

// The title of this program's one window.
std::string WindowTitle() {
    SDL_Window* window = TheWindow();
    return window != nullptr ? SDL_GetWindowTitle(window) : "";
}

void CheckScreenshot(Platform& platform, Checks& checks) {
    const auto before = Screenshots();
    PushKeyDown(SDLK_F12);
    platform.clock.Sleep(0.1);
    const auto shot = NewScreenshot(before);
    checks.Expect(shot.has_value(), "F12 wrote darvolt-YYYYMMDD-HHMMSS.png");
    if (!shot) return;
    const auto picture = ReadPng(shot->string());
    const Frame frame = platform.display.Render();
    checks.Expect(picture && picture->width == 320 && picture->rgb == frame.rgb,
                  "screenshot holds the adapter's picture");
    // The title goes on after the sound state that the key checks left in it.
    const std::string where =
        " - screenshot " + std::filesystem::absolute(shot->filename()).string();
    checks.Expect(WindowTitle().starts_with("DARVOLT") && WindowTitle().ends_with(where),
                  "the title says where the screenshot went: " + WindowTitle());
    std::filesystem::remove(*shot);

    // A folder that has gone away takes no picture, and the title says why.
    const std::filesystem::path here = std::filesystem::current_path();
    const std::filesystem::path gone = here / "screenshot-folder-gone";
    std::filesystem::create_directory(gone);
    std::filesystem::current_path(gone);
    std::filesystem::remove(gone);
    PushKeyDown(SDLK_F12);
    platform.clock.Sleep(0.1);
    std::filesystem::current_path(here);
    checks.Expect(WindowTitle().ends_with(" - no screenshot: No such file or directory"),
                  "the title says why the screenshot failed: " + WindowTitle());
}

// The window's size as SDL sees it and as its framebuffer is.
std::string WindowSizes(SDL_Window* window) {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    const SDL_Surface* surface = SDL_GetWindowSurface(window);
    return std::to_string(width) + "x" + std::to_string(height) + ", framebuffer " +
           (surface != nullptr ? std::to_string(surface->w) + "x" + std::to_string(surface->h)
                               : "none");
}

// Fullscreen covers the screen and gives the window back as it was, also on
// the bare X server of the test, where no window manager grants it.
void CheckFullscreen(Platform& platform, Checks& checks) {
    SDL_Window* window = nullptr;
    for (Uint32 id = 1; id < 16 && window == nullptr; ++id) window = SDL_GetWindowFromID(id);
    if (window == nullptr) return checks.Expect(false, "the window for fullscreen");
    SDL_Rect screen{};
    SDL_GetDisplayBounds(0, &screen);
    const std::string windowed = WindowSizes(window);
    const std::string covering = std::to_string(screen.w) + "x" + std::to_string(screen.h);
    for (int round = 1; round <= 2; ++round) {
        PushKeyDown(SDLK_RETURN, KMOD_LALT);
        platform.clock.Sleep(0.2);
        checks.Expect(WindowSizes(window) == covering + ", framebuffer " + covering,
                      "fullscreen covers the screen: " + WindowSizes(window));
        PushKeyDown(SDLK_F11);
        platform.clock.Sleep(0.2);
        checks.Expect(WindowSizes(window) == windowed,
                      "out of fullscreen the window is as before: " + WindowSizes(window));
    }
}

void CheckTiming(Platform& platform, Checks& checks) {
    Clock& clock = platform.clock;
    double start = clock.SteadySeconds();
    clock.Sleep(0.2);
    double took = clock.SteadySeconds() - start;
    checks.Expect(took >= 0.2 && took < 0.3, "a pause of 0.2 s lasts 0.2 s");

    start = clock.SteadySeconds();
    platform.keyboard.Idle();
    took = clock.SteadySeconds() - start;
    checks.Expect(took < 0.05, "an idle call returns within a few milliseconds");

    start = clock.SteadySeconds();
    platform.speaker.Tone(500, 2);  // the move tone, 2 ticks
    took = clock.SteadySeconds() - start;
    checks.Expect(took >= 2 / kTicksPerSecond && took < 0.4, "a tone of 2 ticks waits its time");

    start = clock.SteadySeconds();
    platform.speaker.Note(440, 0.2, true);
    platform.speaker.Note(660, 0.2, true);
    checks.Expect(clock.SteadySeconds() - start < 0.05, "background notes return at once");
    platform.speaker.Note(0, 0.1, false);
    took = clock.SteadySeconds() - start;
    checks.Expect(took >= 0.5 && took < 0.9, "a foreground rest waits for the notes before it");

    const std::string time = clock.TimeOfDay();
    checks.Expect(time.size() == 8 && time[2] == ':' && time[5] == ':', "time of day as HH:MM:SS");
    const double ticksFromText =
        (std::stoi(time.substr(0, 2)) * 3600 + std::stoi(time.substr(3, 2)) * 60 +
         std::stoi(time.substr(6, 2))) *
        kTicksPerSecond;
    checks.Expect(std::abs(clock.TickCount() - ticksFromText) < 40, "tick count since midnight");
}

constexpr const char* kChildVariable = "DARVOLT_WINDOW_CHECK_CHILD";
constexpr HandoffBlock kHandedOver{0, 41, 1};

// Pokes the hand-off block and starts this program again by its name; on
// success the call does not return and the fresh copy's status ends the run.
void CheckProgramStart(Platform& platform, Checks& checks) {
    platform.memory.Poke(address::kHandoffBlock, kHandedOver.colourDisplay);
    platform.memory.Poke(address::kHandoffBlock + 1, kHandedOver.horizontalSync);
    platform.memory.Poke(address::kHandoffBlock + 2, kHandedOver.joystickPresent);
    checks.Expect(platform.programs.Start("NO_SUCH_PROGRAM") == StartError::NotFound,
                  "a missing program is not found");
    if (checks.Status() != 0) return;
    ::setenv(kChildVariable, "1", 1);
    std::cout << "starting SDL_WINDOW_CHECK" << std::endl;
    platform.programs.Start("SDL_WINDOW_CHECK");
    checks.Expect(false, "the started program replaces this one");
}

int RunChild(Platform& platform) {
    Checks checks;
    const HandoffBlock received{platform.memory.Peek(address::kHandoffBlock),
                                platform.memory.Peek(address::kHandoffBlock + 1),
                                platform.memory.Peek(address::kHandoffBlock + 2)};
    checks.Expect(received == kHandedOver, "the started program finds the hand-off block");
    const char* fullscreen = std::getenv("DARVOLT_FULLSCREEN");
    checks.Expect(fullscreen != nullptr && std::string_view{fullscreen} == "0",
                  "the window's fullscreen state carried over");
    DrawTestPicture(platform.display);
    platform.clock.Sleep(0.2);
    return checks.Status();
}

int RunChecks(Platform& platform, double holdSeconds) {
    Checks checks;
    DrawTestPicture(platform.display);
    checks.Expect(platform.display.HorizontalShiftPixels() == 48, "register 2 shifts by 48 pixels");
    platform.clock.Sleep(0.2);
    CheckKeys(platform, checks);
    CheckClicks(platform, checks);
    CheckScreenshot(platform, checks);
    CheckFullscreen(platform, checks);
    CheckTiming(platform, checks);
    const StickReading absent = platform.joystick.Read(Stick::B);
    checks.Expect(absent.horizontal == 0 && absent.vertical == 0, "an absent stick reads 0, 0");
    platform.clock.Sleep(holdSeconds);
    CheckProgramStart(platform, checks);
    return checks.Status();
}

int RunManual(Platform& platform) {
    DrawTestPicture(platform.display);
    // As the launcher does at its start: the controllers are opened from now on.
    const StickReading probe = platform.joystick.Read(Stick::A);
    platform.display.PrintAt(24, 1, "STICK A: " + std::to_string(probe.horizontal));
    platform.display.PrintAt(25, 1, "KEYS: ");
    for (;;) {
        const std::string key = platform.keyboard.Poll();
        if (key.empty()) {
            platform.keyboard.Idle();
            continue;
        }
        if (key == "\x1B") return 0;
        const StickReading a = platform.joystick.Read(Stick::A);
        std::string shown = keys::IsExtended(key)
                                ? "0," + std::to_string(key[1])
                                : std::to_string(static_cast<unsigned char>(key[0]));
        shown += " A=" + std::to_string(a.horizontal) + "," + std::to_string(a.vertical) + "      ";
        platform.display.PrintAt(25, 7, shown.substr(0, 30));
    }
}

}  // namespace
}  // namespace darv

int main(int argc, char** argv) {
    const bool child = std::getenv(darv::kChildVariable) != nullptr;
    const bool automatic = argc > 1 && std::string_view{argv[1]} == "--auto";
    const double holdSeconds = argc > 2 ? std::stod(argv[2]) : 0.0;
    // As the program layer reads it: the block the parent left.
    const char* block = std::getenv(darv::kHandoffVariable);
    const darv::HandoffBlock handoff =
        block == nullptr ? darv::HandoffBlock{}
                         : darv::HandoffBlock::Parse(block).value_or(darv::HandoffBlock{});
    return darv::RunOnSdl(
        "DARVOLT",
        [&](darv::Platform& platform) {
            if (child) return darv::RunChild(platform);
            return automatic ? darv::RunChecks(platform, holdSeconds) : darv::RunManual(platform);
        },
        darv::PortSettings{}, handoff);
}
