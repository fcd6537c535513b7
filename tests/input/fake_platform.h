#pragma once

#include <cmath>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/adapter/adapter.h"
#include "platform/low_memory/low_memory.h"
#include "platform/platform.h"
#include "screen/game_screen.h"
#include "screen/screen_profile.h"

namespace darv::testing {

// Thrown by the fake keyboard when the program waits for a key that the
// test never typed: the point at which a test looks at the screen.
struct OutOfKeys {};

// A clock whose tick count, time of day and steady seconds the test sets;
// sleeping moves all three on together.
class FakeClock final : public Clock {
public:
    std::string TimeOfDay() override {
        const auto whole = static_cast<unsigned long>(std::floor(secondOfDay));
        const auto two = [](unsigned long n) {
            return std::string{char('0' + n / 10), char('0' + n % 10)};
        };
        return two(whole / 3600 % 24) + ":" + two(whole / 60 % 60) + ":" + two(whole % 60);
    }
    std::uint32_t TickCount() override { return static_cast<std::uint32_t>(ticks); }
    double SteadySeconds() override { return steady; }
    void Sleep(double seconds) override {
        Pass(seconds);
        sleeps.push_back(seconds);
        if (onSleep) onSleep(seconds);
    }
    void Pass(double seconds) {
        ticks += seconds * kTicksPerSecond;
        secondOfDay += seconds;
        steady += seconds;
    }

    double ticks = 0;
    double secondOfDay = 12 * 3600;
    double steady = 100;
    std::vector<double> sleeps;
    std::function<void(double)> onSleep;
};

// Keys typed in advance; an idle poll lets 10 ms pass. With the queue empty
// the test's onIdle runs, and the program is stopped when it returns false.
class FakeKeyboard final : public Keyboard {
public:
    explicit FakeKeyboard(FakeClock& clock) : clock_(clock) {}
    std::string Poll() override {
        if (queued.empty()) return "";
        std::string key = queued.front();
        queued.pop_front();
        return key;
    }
    void Idle() override {
        clock_.Pass(0.01);
        if (queued.empty() && !(onIdle && onIdle())) throw OutOfKeys{};
    }
    void Type(const std::string& characters) {
        for (char c : characters) queued.emplace_back(1, c);
    }

    std::deque<std::string> queued;
    std::function<bool()> onIdle;

private:
    FakeClock& clock_;
};

class FakeJoystick final : public Joystick {
public:
    StickReading Read(Stick stick) override {
        ++reads;
        return readings[static_cast<int>(stick)];
    }
    void SetButtonLatching(bool on) override {
        latching = on;
        if (!on) latched[0] = latched[1] = false;
    }
    bool ButtonPressed(Stick stick) override {
        const bool pressed = latched[static_cast<int>(stick)];
        latched[static_cast<int>(stick)] = false;
        return pressed;
    }
    void Press(Stick stick = Stick::A) {
        if (latching) latched[static_cast<int>(stick)] = true;
    }

    StickReading readings[2]{};
    bool latched[2]{};
    bool latching = false;
    int reads = 0;
};

class FakeSpeaker final : public Speaker {
public:
    struct Tone {
        double frequencyHz;
        double durationTicks;
    };
    void Tone(double frequencyHz, double durationTicks) override {
        tones.push_back({frequencyHz, durationTicks});
    }
    void Note(double, double, bool) override {}
    std::vector<struct Tone> tones;
};

// Each write answers with the next status of the script, then Ok; only the
// bytes of accepted writes reach the paper.
class FakePrinter final : public Printer {
public:
    PrinterStatus Write(std::string_view bytes) override {
        ++writes;
        PrinterStatus status = PrinterStatus::Ok;
        if (!script.empty()) {
            status = script.front();
            script.pop_front();
        }
        if (status == PrinterStatus::Ok) paper.append(bytes);
        return status;
    }
    std::deque<PrinterStatus> script;
    std::string paper;
    int writes = 0;
};

class NoDisk final : public Disk {
public:
    DiskResult<std::vector<std::string>> List(std::string_view) override {
        return DiskError::FileNotFound;
    }
    DiskResult<std::string> Read(std::string_view, std::size_t) override {
        return DiskError::FileNotFound;
    }
    DiskError Write(std::string_view, std::string_view) override { return DiskError::Other; }
    DiskError Append(std::string_view, std::string_view) override { return DiskError::Other; }
};

class NoPrograms final : public Programs {
public:
    StartError Start(std::string_view) override { return StartError::NotFound; }
};

// The services of one game program with the game screen in graphics mode.
struct FakePlatform {
    FakePlatform() { display.SetGraphicsMode(); }

    // The text on a row of the screen from a column on.
    std::string TextAt(int row, int column, int length) const {
        std::string text;
        for (int c = column; c < column + length; ++c) {
            text += static_cast<char>(display.CharacterAt(row, c));
        }
        return text;
    }

    Adapter display;
    FakeClock clock;
    FakeKeyboard keyboard{clock};
    FakeJoystick joystick;
    FakeSpeaker speaker;
    FakePrinter printer;
    NoDisk disk;
    NoPrograms programs;
    LowMemory memory{display, clock};
    Platform platform{display, keyboard, joystick, clock, speaker, printer, disk, programs, memory};
    GameScreen screen{display, clock, speaker, memory, profiles::kOnePlayer, 1, 45};
};

}  // namespace darv::testing
