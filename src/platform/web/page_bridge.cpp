/*
 * Connects the C++ program to the page's JavaScript: the EM_JS bodies run in the page and exchange
 * data through the program's memory, and the functions in darv::page wrap them with C++ types,
 * seconds and optionals. Input is pulled, not pushed: the page queues keys and pointer presses,
 * and each call takes one until an empty result says the queue is drained. The wait and the disk
 * sync suspend the C++ stack through Asyncify so that the browser can run meanwhile.
 */
#include "platform/web/page_bridge.h"

#include <emscripten.h>

// The page's side lives in web/page_glue.js, as DarvPage.
// clang-format off
EM_JS(void, darv_wait_for_event, (double milliseconds), {
    Asyncify.handleSleep(function(wakeUp) { DarvPage.sleep(milliseconds, wakeUp); });
});
// Oldest first; 0 means the queue was empty and the buffer is untouched. stringToUTF8 writes at
// most size bytes including the closing zero, so a longer record is cut.
EM_JS(int, darv_take_key, (char* buffer, int size), {
    const record = DarvPage.keys.shift();
    if (record === undefined) return 0;
    stringToUTF8(record, buffer, size);
    return 1;
});
// HEAP32 is indexed by 4-byte ints, not bytes, hence the shift: address 1000 is index 250, and y
// follows at 251.
EM_JS(int, darv_take_pointer, (int* xy), {
    const press = DarvPage.pointers.shift();
    if (press === undefined) return 0;
    HEAP32[xy >> 2] = press.x;
    HEAP32[(xy >> 2) + 1] = press.y;
    return 1;
});
EM_JS(int, darv_take_resized, (), { return DarvPage.takeResized() ? 1 : 0; });
EM_JS(int, darv_canvas_width, (), { return DarvPage.canvas.width; });
EM_JS(int, darv_canvas_height, (), { return DarvPage.canvas.height; });
EM_JS(void, darv_set_picture_border, (int shiftPixels, int rgb), {
    DarvPage.setPictureBorder(shiftPixels, rgb);
});
EM_JS(void, darv_show_program_ended, (int ended), { DarvPage.showProgramEnded(ended !== 0); });
EM_JS(int, darv_wants_screen_text, (), { return DarvPage.wantsScreenText ? 1 : 0; });
EM_JS(void, darv_publish_screen_text, (const char* rows), { DarvPage.screenText = UTF8ToString(rows); });
EM_JS(void, darv_put_pixels, (const void* rgba, int width, int height, int x, int y, int w, int h), {
    DarvPage.putPixels(HEAPU8, rgba, width, height, x, y, w, h);
});
EM_JS(void, darv_play_note, (double frequencyHz, double seconds, double volume), {
    DarvPage.sound.play(frequencyHz, seconds, volume);
});
// Bit 0 says a pad is there, bit 1 that its button is down, so the result is 0, 1 or 3. The axes
// are 8-byte doubles, so the address is shifted by 3.
EM_JS(int, darv_read_gamepad, (int index, double* axes), {
    const pad = DarvPage.gamepad(index);
    if (!pad) return 0;
    HEAPF64[axes >> 3] = pad.x;
    HEAPF64[(axes >> 3) + 1] = pad.y;
    return pad.button ? 3 : 1;
});
// The value handed to wakeUp becomes the result here, once the C++ stack is restored.
EM_JS(int, darv_sync_disk, (), {
    return Asyncify.handleSleep(function(wakeUp) { DarvPage.syncDisk(wakeUp); });
});
// The name is cleared as it is read, so the same request is not handed out twice.
EM_JS(int, darv_take_program_to_resume, (char* buffer, int size), {
    const name = DarvPage.programToResume;
    DarvPage.programToResume = '';
    if (!name) return 0;
    stringToUTF8(name, buffer, size);
    return 1;
});
EM_JS(void, darv_download_picture, (const void* rgba, int width, int height, const char* name), {
    DarvPage.downloadPicture(HEAPU8, rgba, width, height, UTF8ToString(name));
});
EM_JS(void, darv_set_title, (const char* title), { document.title = UTF8ToString(title); });
EM_JS(void, darv_toggle_fullscreen, (), { DarvPage.toggleFullscreen(); });
// clang-format on

namespace darv::page {

double Now() {
    return emscripten_get_now() / 1000.0;
}

void WaitForEvent(double seconds) {
    // The page counts in milliseconds: 0.03 becomes 30. A negative wait, as when a deadline has
    // passed, becomes 0.
    darv_wait_for_event(seconds > 0.0 ? seconds * 1000.0 : 0.0);
}

std::optional<std::string> TakeKey() {
    char record[64];
    if (darv_take_key(record, sizeof record) == 0) return std::nullopt;
    return std::string{record};
}

std::optional<PointerPress> TakePointer() {
    int xy[2] = {0, 0};
    if (darv_take_pointer(xy) == 0) return std::nullopt;
    return PointerPress{xy[0], xy[1]};
}

bool TakeResized() {
    return darv_take_resized() != 0;
}

CanvasSize Canvas() {
    return {darv_canvas_width(), darv_canvas_height()};
}

void SetPictureBorder(int shiftPixels, std::uint32_t borderRgb) {
    // Only the low 24 bits go over, which keeps the value non-negative as an int.
    darv_set_picture_border(shiftPixels, static_cast<int>(borderRgb & 0xFFFFFFu));
}

void ShowProgramEnded(bool ended) {
    darv_show_program_ended(ended ? 1 : 0);
}

bool WantsScreenText() {
    return darv_wants_screen_text() != 0;
}

void PublishScreenText(const std::string& rows) {
    darv_publish_screen_text(rows.c_str());
}

void PutPixels(const std::uint32_t* rgba, int width, int height, const PixelRect& area) {
    darv_put_pixels(rgba, width, height, area.x, area.y, area.width, area.height);
}

void PlayNote(double frequencyHz, double durationSeconds, double volume) {
    darv_play_note(frequencyHz, durationSeconds, volume);
}

PadState ReadGamepad(int index) {
    double axes[2] = {0.0, 0.0};
    const int state = darv_read_gamepad(index, axes);
    if (state == 0) return {};
    return {true, axes[0], axes[1], (state & 2) != 0};
}

bool SyncDisk() {
    return darv_sync_disk() != 0;
}

void DownloadPicture(const std::uint32_t* rgba, int width, int height, const std::string& name) {
    darv_download_picture(rgba, width, height, name.c_str());
}

void SetTitle(const std::string& title) {
    darv_set_title(title.c_str());
}

void ToggleFullscreen() {
    darv_toggle_fullscreen();
}

std::string TakeProgramToResume() {
    // Room for 15 bytes and the closing zero.
    char name[16];
    if (darv_take_program_to_resume(name, sizeof name) == 0) return {};
    return name;
}

}  // namespace darv::page
