#pragma once

#include <array>
#include <cstdint>

#include "platform/adapter/adapter.h"
#include "platform/adapter/handoff_block.h"
#include "platform/clock.h"
#include "platform/memory.h"

namespace darv {

struct LowMemorySettings {
    // Bit 0 diskette drives fitted; bits 4 and 5 initial video mode 80 x 25
    // colour, which is what a machine with a colour adapter reports.
    std::uint8_t equipmentByte = 0x21;
    HandoffBlock handoff{};
    // Off: no adapter answers at B800:0000, reads give FFh and writes are lost.
    bool displayMemoryAnswers = true;
};

// The few bytes of the PC's memory that the programs read and write: the
// equipment byte, the timer-tick count, the hand-off block and the display
// memory of the adapter. Every other address reads 0 and keeps nothing.
class LowMemory : public Memory {
public:
    LowMemory(Adapter& adapter, Clock& clock, LowMemorySettings settings = {});

    std::uint8_t Peek(std::uint32_t address) override;
    void Poke(std::uint32_t address, std::uint8_t value) override;

    std::uint8_t EquipmentByte() const { return equipmentByte_; }
    HandoffBlock Handoff() const;

private:
    Adapter& adapter_;
    Clock& clock_;
    std::uint8_t equipmentByte_;
    std::array<std::uint8_t, 3> handoff_;
    bool displayMemoryAnswers_;
};

}  // namespace darv
