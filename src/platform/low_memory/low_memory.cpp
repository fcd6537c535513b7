/*
 * Routes each address to what stands behind it: bytes kept here, the clock or the adapter. Peek
 * and Poke test the same ranges, except that the tick count can only be read.
 */
#include "platform/low_memory/low_memory.h"

namespace darv {
namespace {

constexpr std::uint32_t kTickCountBytes = 4;
constexpr std::uint8_t kFloatingBus = 0xFF;

bool InRange(std::uint32_t address, std::uint32_t start, std::uint32_t size) {
    // The first test keeps the unsigned subtraction from wrapping, and subtracting avoids a sum of
    // start and size that could overflow.
    return address >= start && address - start < size;
}

}  // namespace

LowMemory::LowMemory(Adapter& adapter, Clock& clock, LowMemorySettings settings)
    : adapter_(adapter),
      clock_(clock),
      equipmentByte_(settings.equipmentByte),
      handoff_{settings.handoff.colourDisplay, settings.handoff.horizontalSync,
               settings.handoff.joystickPresent},
      displayMemoryAnswers_(settings.displayMemoryAnswers) {}

std::uint8_t LowMemory::Peek(std::uint32_t address) {
    if (address == address::kEquipmentByte) return equipmentByte_;
    if (InRange(address, address::kTickCount, kTickCountBytes)) {
        // Lowest byte first: address 0x046D is offset 1, so a shift of 8 brings down bits 8 to 15.
        const std::uint32_t shift = 8 * (address - address::kTickCount);
        // The clock is asked again for each byte, so a count that moves from 0x00FF to 0x0100
        // between two reads can give mixed bytes.
        return static_cast<std::uint8_t>(clock_.TickCount() >> shift);
    }
    if (InRange(address, address::kHandoffBlock, handoff_.size())) {
        return handoff_[address - address::kHandoffBlock];
    }
    if (InRange(address, address::kDisplayMemory, address::kDisplayMemorySize)) {
        if (!displayMemoryAnswers_) return kFloatingBus;
        return adapter_.ReadDisplayMemory(address - address::kDisplayMemory);
    }
    return 0;
}

// A write to the tick count matches no branch and is dropped, so the clock stays its only source.
void LowMemory::Poke(std::uint32_t address, std::uint8_t value) {
    if (address == address::kEquipmentByte) {
        equipmentByte_ = value;
    } else if (InRange(address, address::kHandoffBlock, handoff_.size())) {
        handoff_[address - address::kHandoffBlock] = value;
    } else if (InRange(address, address::kDisplayMemory, address::kDisplayMemorySize)) {
        if (displayMemoryAnswers_) {
            adapter_.WriteDisplayMemory(address - address::kDisplayMemory, value);
        }
    }
}

HandoffBlock LowMemory::Handoff() const {
    return {handoff_[0], handoff_[1], handoff_[2]};
}

}  // namespace darv
