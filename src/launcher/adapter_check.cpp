#include "launcher/adapter_check.h"

#include <cstdint>

namespace darv {

namespace {

constexpr std::uint8_t kTestPattern = 0xAA;
constexpr double kMissingAdapterToneHz = 37;
constexpr double kMissingAdapterToneTicks = 6;  // about a third of a second

}  // namespace

bool ColourAdapterPresent(Memory& memory) {
    const std::uint8_t videoMode = memory.Peek(address::kEquipmentByte) & kEquipmentVideoMask;
    if (videoMode == kEquipment40ColumnColour || videoMode == kEquipment80ColumnColour) {
        return true;
    }
    memory.Poke(address::kDisplayMemory, kTestPattern);
    return memory.Peek(address::kDisplayMemory) == kTestPattern;
}

void ReportMissingAdapter(Platform& platform) {
    platform.speaker.Tone(kMissingAdapterToneHz, kMissingAdapterToneTicks);
    platform.display.Print("COLOR/GRAPHICS ADAPTER NOT INSTALLED - PROGRAM TERMINATED");
}

}  // namespace darv
