#include "platform/web/browser_pump.h"

#include <algorithm>
#include <limits>

#include "platform/clock.h"
#include "platform/picture/picture_layout.h"
#include "platform/web/page_bridge.h"

namespace darv {
namespace {

constexpr double kRefreshSeconds = 1.0 / 60.0;
constexpr double kButtonSampleSeconds = 0.005;
// A busy program gives the browser a turn this often: keys, sound and the
// picture stay alive while the computer thinks.
constexpr double kBusyYieldSeconds = 0.030;
constexpr double kBusyUserWaitSeconds = 0.010;
constexpr double kIdleUserWaitSeconds = 0.050;
// Without a controller, which the page must poll, only the program's own clocks need it between
// the person's events: four looks a second keep the move clock's seconds within a quarter of
// one and a phone's processor idle (each look costs a task and an Asyncify round trip).
constexpr double kIdleWithoutControllerWaitSeconds = 0.250;
constexpr double kUserIdleAfterSeconds = 1.0;

// The rows of text as the headless backend's screen command shows them.
std::string ScreenRows(const Adapter& adapter) {
    std::string rows;
    for (int row = 1; row <= kTextRows; ++row) {
        for (int column = 1; column <= adapter.Columns(); ++column) {
            rows.push_back(static_cast<char>(adapter.CharacterAt(row, column)));
        }
        rows.push_back('\n');
    }
    return rows;
}

}  // namespace

BrowserPump::BrowserPump(const Adapter& adapter, WebJoystick& joystick,
                         std::function<void(PageCommand)> onCommand)
    : adapter_(adapter), joystick_(joystick), onCommand_(std::move(onCommand)) {}

bool BrowserPump::PictureChanged() const {
    return invalid_ || adapter_.Generation() != shownGeneration_;
}

void BrowserPump::PresentIfDue(double nowSeconds) {
    if (!PictureChanged()) return;
    if (lastPresentSeconds_ >= 0.0 && nowSeconds < lastPresentSeconds_ + kRefreshSeconds) return;
    const bool whole = invalid_;
    invalid_ = false;
    shownGeneration_ = adapter_.Generation();
    presenter_.Present(adapter_.Render(), adapter_.BorderRgb(), adapter_.HorizontalShiftPixels(),
                       whole);
    lastPresentSeconds_ = nowSeconds;
    if (page::WantsScreenText()) page::PublishScreenText(ScreenRows(adapter_));
}

bool BrowserPump::WaitOnce(double maxSeconds) {
    double now = page::Now();
    PresentIfDue(now);
    double wait = std::max(maxSeconds, 0.0);
    if (PictureChanged()) wait = std::min(wait, lastPresentSeconds_ + kRefreshSeconds - now);
    if (joystick_.Latching()) wait = std::min(wait, kButtonSampleSeconds);
    const std::size_t before = keys_.size();
    const bool clicksBefore = !clicks_.Empty();
    page::WaitForEvent(wait);
    TakeEvents();
    now = page::Now();
    lastYieldSeconds_ = now;
    if (joystick_.Latching()) joystick_.SampleButtons();
    PresentIfDue(now);
    const bool arrived = keys_.size() != before || (!clicksBefore && !clicks_.Empty());
    if (arrived) lastEventSeconds_ = now;
    return arrived;
}

void BrowserPump::TakeEvents() {
    if (page::TakeResized()) invalid_ = true;
    while (const auto record = page::TakeKey()) {
        const BrowserKeyAction action = TranslateBrowserKey(ParseBrowserKey(*record));
        if (action.command != PageCommand::None) {
            onCommand_(action.command);
        } else if (!action.gameKey.empty()) {
            keys_.push_back(action.gameKey);
        }
    }
    // A click or a tap on the picture goes to the program as its pixel.
    while (const auto press = page::TakePointer()) {
        const page::CanvasSize canvas = page::Canvas();
        const auto pixel = PicturePixelAt(adapter_, canvas.width, canvas.height, press->x, press->y,
                                          BorderUnitsForShift(adapter_.HorizontalShiftPixels()));
        if (pixel) clicks_.Push(*pixel);
    }
}

void BrowserPump::WaitUntil(double deadlineSeconds) {
    for (double now = page::Now(); now < deadlineSeconds; now = page::Now()) {
        WaitOnce(deadlineSeconds - now);
    }
}

void BrowserPump::WaitForUser(std::optional<double> quietSeconds) {
    const bool userIdle = page::Now() - lastEventSeconds_ > kUserIdleAfterSeconds;
    if (!userIdle) {
        WaitOnce(kBusyUserWaitSeconds);
    } else if (page::ReadGamepad(0).present) {
        WaitOnce(kIdleUserWaitSeconds);
    } else if (quietSeconds) {
        // The program's clock falls due within a tick after its quiet time: one look then shows
        // it at most a tick late, well inside the 21 ticks between two of its updates.
        WaitOnce(std::max(*quietSeconds, 0.0) + 1.0 / kTicksPerSecond);
    } else {
        WaitOnce(kIdleWithoutControllerWaitSeconds);
    }
}

void BrowserPump::PollSoon() {
    if (page::Now() - lastYieldSeconds_ < kBusyYieldSeconds) return;
    WaitOnce(0.0);
}

std::string BrowserPump::PopKey() {
    if (keys_.empty()) return {};
    std::string key = std::move(keys_.front());
    keys_.pop_front();
    return key;
}

}  // namespace darv
