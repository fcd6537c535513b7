#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/picture/picture_layout.h"

// The calls from the program into its page (web/page_glue.js). Waits yield
// to the browser: the program's stack is put aside until the page wakes it.
namespace darv::page {

// Seconds from a steady clock that never jumps.
double Now();

// Gives the browser its turn for up to the time, or until the person does
// something (a key, a resize); 0 hands over and comes back at once.
void WaitForEvent(double seconds);

// The next key press the page recorded (see ParseBrowserKey), if any.
std::optional<std::string> TakeKey();
// The next press of the pointer on the canvas (a click, a tap), in canvas pixels.
struct PointerPress {
    int x = 0;
    int y = 0;
};
std::optional<PointerPress> TakePointer();
// True once after the canvas changed its size.
bool TakeResized();
struct CanvasSize {
    int width = 0;
    int height = 0;
};
CanvasSize Canvas();
// Tells the page the border around the picture: how far register 2 has moved
// the picture into it (in 320-wide pixels, within the border) and its colour
// (0xRRGGBB). The page sizes the canvas at once for the picture and the part
// of the border beside it, and shows the colour around it.
void SetPictureBorder(int shiftPixels, std::uint32_t borderRgb);
// Shows, or takes away, the page's line that a key or a tap starts again.
void ShowProgramEnded(bool ended);
// Whether the page wants the screen's text beside the picture (its tests do).
bool WantsScreenText();
// The rows of the screen's text, each ended by a line feed.
void PublishScreenText(const std::string& rows);
// Copies the area of a canvas-sized block of RGBA pixels onto the canvas.
void PutPixels(const std::uint32_t* rgba, int width, int height, const PixelRect& area);

// One tone of the speaker, after every tone before it; 0 Hz is a rest. Silent
// until the person's first key or click lets the page make sound.
void PlayNote(double frequencyHz, double durationSeconds, double volume);

struct PadState {
    bool present = false;
    double x = 0.0;  // -1 left .. 1 right
    double y = 0.0;  // -1 up .. 1 down
    bool button = false;
};
// The game controller connected as the index-th one.
PadState ReadGamepad(int index);

// Stores the diskette folder in the browser's storage; false when the browser
// keeps no storage for the page.
bool SyncDisk();

// The program whose game in progress the person chose to continue when the
// page opened ("DARV1"), once; empty for a start at the launcher.
std::string TakeProgramToResume();

// Downloads a picture (RGBA, row by row) as a PNG under the name.
void DownloadPicture(const std::uint32_t* rgba, int width, int height, const std::string& name);
void SetTitle(const std::string& title);
void ToggleFullscreen();

}  // namespace darv::page
