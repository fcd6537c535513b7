#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "platform/adapter/adapter.h"
#include "platform/pointer.h"
#include "platform/web/browser_keys.h"
#include "platform/web/canvas_presenter.h"
#include "platform/web/web_joystick.h"

namespace darv {

// The one place where the page's events are read: keys go to the queue, the
// page's own keys act at once, the canvas is redrawn when the picture
// changed. Every wait of the program yields to the browser here, never
// spinning; a busy program (the computer thinking) hands the browser a turn
// every few hundredths of a second, so that keys still reach it.
class BrowserPump {
public:
    BrowserPump(const Adapter& adapter, WebJoystick& joystick,
                std::function<void(PageCommand)> onCommand);

    // Yields up to the time, then takes every key that came. True when
    // something arrived.
    bool WaitOnce(double maxSeconds);
    void WaitUntil(double deadlineSeconds);
    // Waits for the person: 10 ms while they are busy, then 50 ms with a game
    // controller to poll, else 250 ms, or a tick longer than the program says
    // it has nothing of its own to do; a key, a tap or a resize ends the wait
    // at once.
    void WaitForUser(std::optional<double> quietSeconds = std::nullopt);
    // For a busy program's key polls: yields only when its last turn to the
    // browser is long enough ago.
    void PollSoon();

    bool HasKey() const { return !keys_.empty(); }
    std::string PopKey();
    // Clicks and taps on the picture, as its pixels.
    Pointer& pointer() { return clicks_; }

private:
    // The page's records of what the person did, each turned into the game's input here: keys,
    // and a pointer's presses on the canvas as the pixels of the picture they landed on.
    void TakeEvents();
    void PresentIfDue(double nowSeconds);
    bool PictureChanged() const;

    const Adapter& adapter_;
    WebJoystick& joystick_;
    std::function<void(PageCommand)> onCommand_;
    CanvasPresenter presenter_;
    std::deque<std::string> keys_;
    ClickQueue clicks_;
    std::uint64_t shownGeneration_ = 0;
    bool invalid_ = true;
    double lastPresentSeconds_ = -1.0;
    double lastYieldSeconds_ = 0.0;
    double lastEventSeconds_ = 0.0;
};

}  // namespace darv
