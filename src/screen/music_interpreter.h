#pragma once

#include <string_view>

#include "platform/speaker.h"

namespace darv {

// Frequency of a note of the music strings: octave n begins with C, and O3 C
// is middle C (A of octave 3 is 440 Hz), equal temperament. semitone counts
// from C = 0 to B = 11.
double NoteFrequencyHz(int octave, int semitone);

// Runs the music strings of the tunes:
//   T n  tempo in quarter notes a minute     O n  octave
//   L n  default length (1/n of a whole)     P n  rest of length n
//   A..G [n] [.|..]  a note, its own length, dotted (x1.5) or double (x9/4)
//   MB   background for this and all later music (MF foreground again)
//   blank and ';' separate
// The state lasts for the whole run of the program, so a note without its
// own length takes whatever length an earlier tune left.
class MusicInterpreter {
public:
    explicit MusicInterpreter(Speaker& speaker) : speaker_(speaker) {}

    void Play(std::string_view commands);

    int Tempo() const { return tempo_; }
    int Octave() const { return octave_; }
    int DefaultLength() const { return defaultLength_; }
    bool Background() const { return background_; }

private:
    void Sound(double frequencyHz, int length, int dots);

    Speaker& speaker_;
    int tempo_ = 120;
    int octave_ = 4;
    int defaultLength_ = 4;
    bool background_ = false;
};

}  // namespace darv
