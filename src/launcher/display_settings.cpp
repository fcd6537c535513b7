#include "launcher/display_settings.h"

#include "screen/display_setup.h"

namespace darv {

void ApplyDisplaySettings(Platform& platform, const DisplaySettings& settings) {
    WriteSyncRegister(platform.display, LowByte(settings.horizontalSync));
    platform.memory.Poke(address::kHandoffBlock, LowByte(settings.colourDisplay));
    platform.memory.Poke(address::kHandoffBlock + 1, LowByte(settings.horizontalSync));
}

}  // namespace darv
