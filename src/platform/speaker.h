#pragma once

namespace darv {

class Speaker {
public:
    virtual ~Speaker() = default;
    // A single tone; returns once it has sounded (after any queued notes).
    virtual void Tone(double frequencyHz, double durationTicks) = 0;
    // One note of a music string; 0 Hz is a rest. In the background the call
    // queues the note and returns at once; in the foreground it returns once
    // the note (and everything queued before it) has sounded.
    virtual void Note(double frequencyHz, double durationSeconds, bool background) = 0;
};

}  // namespace darv
