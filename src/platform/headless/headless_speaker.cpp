/*
 * Logs each sound and keeps the virtual time at which the last queued one stops, without making
 * any noise.
 */
#include "platform/headless/headless_speaker.h"

#include <algorithm>

#include "platform/clock.h"

namespace darv {

void HeadlessSpeaker::Tone(double frequencyHz, double durationTicks) {
    SoundInForeground(frequencyHz, durationTicks / kTicksPerSecond);
}

void HeadlessSpeaker::Note(double frequencyHz, double durationSeconds, bool background) {
    if (!background) {
        SoundInForeground(frequencyHz, durationSeconds);
        return;
    }
    played_.push_back({frequencyHz, durationSeconds});
    // A queue that ran dry starts again from now: if it ended at 2 s and it is 5 s, a 1 s note
    // ends at 6 s; had it ended at 7 s, the note would end at 8 s.
    queueEndMicros_ = std::max(queueEndMicros_, clock_.ElapsedMicros()) + ToMicros(durationSeconds);
}

void HeadlessSpeaker::SoundInForeground(double frequencyHz, double seconds) {
    played_.push_back({frequencyHz, seconds});
    const std::int64_t start = std::max(queueEndMicros_, clock_.ElapsedMicros());
    queueEndMicros_ = start + ToMicros(seconds);
    pacer_.PassTime(queueEndMicros_ - clock_.ElapsedMicros());
}

}  // namespace darv
