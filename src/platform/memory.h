#pragma once

#include <cstdint>

namespace darv {

// Absolute addresses of the PC's memory that the programs use.
namespace address {
inline constexpr std::uint32_t kEquipmentByte = 0x0410;   // BIOS equipment list, low byte
inline constexpr std::uint32_t kTickCount = 0x046C;       // timer ticks since midnight, 4 bytes
inline constexpr std::uint32_t kHandoffBlock = 0x04F0;    // three bytes left by the launcher
inline constexpr std::uint32_t kDisplayMemory = 0xB8000;  // B800:0000, 16 KiB
inline constexpr std::uint32_t kDisplayMemorySize = 0x4000;
}  // namespace address

// Equipment byte bits 4 and 5: the initial video mode.
inline constexpr std::uint8_t kEquipmentVideoMask = 0x30;
inline constexpr std::uint8_t kEquipment40ColumnColour = 0x10;
inline constexpr std::uint8_t kEquipment80ColumnColour = 0x20;
inline constexpr std::uint8_t kEquipmentMonochrome = 0x30;

class Memory {
public:
    virtual ~Memory() = default;
    virtual std::uint8_t Peek(std::uint32_t address) = 0;
    virtual void Poke(std::uint32_t address, std::uint8_t value) = 0;
};

}  // namespace darv
