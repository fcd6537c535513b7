#pragma once

#include "platform/memory.h"
#include "platform/platform.h"

namespace darv {

// The Color/Graphics Adapter answers when the equipment byte names one of its
// modes, or else when its display memory at B800:0000 keeps a byte written
// to it (a machine set up for a monochrome display may have both adapters).
bool ColourAdapterPresent(Memory& memory);

// The low tone and the termination text at the cursor, for a machine
// without the adapter.
void ReportMissingAdapter(Platform& platform);

}  // namespace darv
