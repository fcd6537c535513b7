/*
 * Rescales the axis travel outside the dead zone to the steps on its side of the centre, so
 * readings leave the centre without a jump.
 */
#include "platform/picture/stick_axis.h"

#include <algorithm>
#include <cmath>

namespace darv {

int StickReadingOfAxis(std::int16_t axisValue) {
    // -32768 / 32767 lies just below -1, hence the clamp.
    const double position = std::clamp(axisValue / 32767.0, -1.0, 1.0);
    const double magnitude = std::abs(position);
    if (magnitude <= kStickDeadZone) return kStickCentre;
    const double travel = (magnitude - kStickDeadZone) / (1.0 - kStickDeadZone);
    // 48 steps below the centre, 49 above.
    const int span = position < 0 ? kStickCentre - kStickLowest : kStickHighest - kStickCentre;
    const int offset = static_cast<int>(std::lround(travel * span));
    return position < 0 ? kStickCentre - offset : kStickCentre + offset;
}

}  // namespace darv
