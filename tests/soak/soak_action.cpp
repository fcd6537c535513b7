/*
 * Makes the random steps of a soak and carries them out. RandomSoakAction draws one step and
 * RandomSave now and then a whole save; each step is a kind with a text argument. ScriptLine
 * writes that argument into a script line and ApplyTo reads the same argument to drive the
 * session, so the two must agree on its form or a replay would differ from the run.
 */
#include "soak_action.h"

#include <array>
#include <cstdio>
#include <string_view>

namespace darv {
namespace {

constexpr std::string_view kSquareCharacters = "abcdefghABCDEFGH12345678";
// Pick gives each place in the text the same chance, so N, n and B, which stand here twice, come
// up twice as often as the others.
constexpr std::string_view kAnswerCharacters = "YNyncCWBEPNBRQKwbepnrqk 09xZ";
constexpr std::array<std::string_view, 10> kFunctionKeys = {"F1", "F2", "F3", "F4", "F5",
                                                            "F6", "F7", "F8", "F9", "F10"};
// The second "ok" makes recovery likelier: two draws in five mend the printer. The disk states
// below do the same with two in six.
constexpr std::array<std::string_view, 5> kPrinterStates = {"ok", "timeout", "fault", "paper",
                                                            "ok"};
constexpr std::array<std::string_view, 6> kDiskStates = {"ok",    "protected", "notready",
                                                         "media", "full",      "ok"};

// The items must not be empty: with size 0 the upper bound would wrap round to the largest size_t.
template <typename Container>
auto Pick(std::mt19937_64& random, const Container& items) {
    return items[std::uniform_int_distribution<std::size_t>(0, items.size() - 1)(random)];
}

// A name not listed, "ok" among them, gives Ok. The names are also written into script lines, so
// they must stay words that the script language knows.
PrinterStatus PrinterStatusNamed(std::string_view name) {
    if (name == "timeout") return PrinterStatus::TimeOut;
    if (name == "fault") return PrinterStatus::DeviceFault;
    if (name == "paper") return PrinterStatus::OutOfPaper;
    return PrinterStatus::Ok;
}

DiskError DiskErrorNamed(std::string_view name) {
    if (name == "protected") return DiskError::WriteProtected;
    if (name == "notready") return DiskError::NotReady;
    if (name == "media") return DiskError::MediaError;
    if (name == "full") return DiskError::DiskFull;
    return DiskError::None;
}

Stick StickNamed(char name) {
    return name == 'B' ? Stick::B : Stick::A;
}

}  // namespace

std::string SoakAction::ScriptLine() const {
    switch (kind) {
        case Kind::Type:
            return "type " + argument;
        case Kind::Key:
            return "key " + argument;
        case Kind::Stick:
            return "stick " + argument;
        case Kind::Press:
            return "press " + argument;
        case Kind::Printer:
            return "printer " + argument;
        case Kind::Disk:
            return "disk " + argument;
        case Kind::Close:
            return "close";
    }
    // Each kind has returned above; this line only gives the function a result on every path.
    return {};
}

void SoakAction::ApplyTo(HeadlessSession& session) const {
    switch (kind) {
        case Kind::Type:
            session.Type(argument);
            break;
        case Kind::Key:
            session.Key(argument);
            break;
        case Kind::Stick: {
            int horizontal = 0;
            int vertical = 0;
            // The argument looks like "B 12 90": the scan starts after the letter and skips the
            // blanks, giving 12 across and 90 down.
            std::sscanf(argument.c_str() + 1, "%d %d", &horizontal, &vertical);
            session.SetStick(StickNamed(argument[0]), horizontal, vertical);
            break;
        }
        case Kind::Press:
            session.PressButton(StickNamed(argument[0]));
            break;
        case Kind::Printer:
            session.SetPrinterStatus(PrinterStatusNamed(argument));
            break;
        case Kind::Disk:
            session.SetDiskError(DiskErrorNamed(argument));
            break;
        case Kind::Close:
            session.CloseWindow();
            break;
    }
}

// One roll from 0 to 9999 picks the step, and each test takes the rolls from the last limit up to
// its own. Squares get 4500 of them (45%), answers 1800, function keys 2000, and disk changes the
// last 70. The tests must stay in rising order, and moving one limit changes the share of the step
// after it too.
SoakAction RandomSoakAction(std::mt19937_64& random, const SoakKeys& keys) {
    using Kind = SoakAction::Kind;
    const int roll = std::uniform_int_distribution<int>(0, 9999)(random);
    if (roll < 4500) return {Kind::Type, std::string(1, Pick(random, kSquareCharacters))};
    if (roll < 6300) return {Kind::Type, std::string(1, Pick(random, kAnswerCharacters))};
    if (roll < 8300) {
        std::string_view key = Pick(random, kFunctionKeys);
        // F8 takes over the rolls of F4 when the editor is left out, so it then comes twice as
        // often as any other function key.
        if (key == "F4" && !keys.editor) key = "F8";
        return {Kind::Key, std::string(key)};
    }
    if (roll < 8900) return {Kind::Key, "ESC"};
    if (roll < 9200) return {Kind::Key, "ENTER"};
    if (roll < 9230) return {Kind::Key, "CTRL+R"};
    // When the program may not be ended, the rolls from 9230 to 9244 fall through to the joystick
    // below.
    if (roll < 9240 && keys.endProgram) return {Kind::Key, "CTRL+E"};
    if (roll < 9245 && keys.endProgram) return {Kind::Close, {}};
    if (roll < 9600) {
        // Readings as a joystick gives them, the middle about 3 to 100, 0 for none.
        std::uniform_int_distribution<int> reading(0, 150);
        const char stick = (random() & 1) ? 'B' : 'A';
        return {Kind::Stick, std::string(1, stick) + " " + std::to_string(reading(random)) + " " +
                                 std::to_string(reading(random))};
    }
    if (roll < 9850) return {Kind::Press, (random() & 1) ? "B" : "A"};
    if (roll < 9930) return {Kind::Printer, std::string(Pick(random, kPrinterStates))};
    return {Kind::Disk, std::string(Pick(random, kDiskStates))};
}

// The steps only make a save when sent in this order with nothing between them, so the caller has
// to send the whole list before it draws again.
std::vector<SoakAction> RandomSave(std::mt19937_64& random) {
    using Kind = SoakAction::Kind;
    // One call in 200 gives a save. The draw is made on every call, so it moves the generator on
    // even when the list is empty.
    if (std::uniform_int_distribution<int>(0, 199)(random) != 0) return {};
    const char letter = static_cast<char>('A' + std::uniform_int_distribution<int>(0, 4)(random));
    // P replaces a game of that letter; C goes back to the game after the save.
    return {{Kind::Key, "F9"},
            {Kind::Type, " "},
            {Kind::Type, std::string(1, letter)},
            {Kind::Type, "p"},
            {Kind::Type, "c"}};
}

}  // namespace darv
