#include "screen/music_interpreter.h"

#include <cmath>
#include <optional>

#include "screen/command_cursor.h"

namespace darv {

namespace {

// The PC's music strings count octaves 0..6 with middle C opening octave 3,
// so the default octave 4 sounds an octave above middle C.
constexpr double kConcertAHz = 440.0;  // A of octave 3
constexpr int kConcertOctave = 3;
constexpr int kSemitoneOfA = 9;

// Semitones above C of the notes A..G.
constexpr int kSemitoneOfLetter[] = {9, 11, 0, 2, 4, 5, 7};

// One dot lengthens a note by half, two by five quarters.
int Dots(CommandCursor& cursor) {
    int dots = 0;
    while (cursor.Accept('.')) ++dots;
    return dots;
}

// A length of 0 would be a note without end; such a count keeps the old value.
int PositiveOr(std::optional<int> value, int fallback) {
    return value && *value > 0 ? *value : fallback;
}

}  // namespace

double NoteFrequencyHz(int octave, int semitone) {
    const int semitonesFromA = (octave - kConcertOctave) * 12 + (semitone - kSemitoneOfA);
    return kConcertAHz * std::pow(2.0, semitonesFromA / 12.0);
}

void MusicInterpreter::Play(std::string_view commands) {
    CommandCursor cursor(commands);
    while (!cursor.AtEnd()) {
        const char command = cursor.Next();
        switch (command) {
            case 'T':
                tempo_ = PositiveOr(cursor.Number(), tempo_);
                break;
            case 'O':
                octave_ = cursor.Number().value_or(octave_);
                break;
            case 'L':
                defaultLength_ = PositiveOr(cursor.Number(), defaultLength_);
                break;
            case 'M':
                // One letter only: in "MBF8" the F is a note.
                if (cursor.Accept('B')) {
                    background_ = true;
                } else if (cursor.Accept('F')) {
                    background_ = false;
                }
                break;
            case 'P': {
                const int length = PositiveOr(cursor.Number(), defaultLength_);
                Sound(0.0, length, Dots(cursor));
                break;
            }
            case 'A':
            case 'B':
            case 'C':
            case 'D':
            case 'E':
            case 'F':
            case 'G': {
                const double frequencyHz =
                    NoteFrequencyHz(octave_, kSemitoneOfLetter[command - 'A']);
                const int length = PositiveOr(cursor.Number(), defaultLength_);
                Sound(frequencyHz, length, Dots(cursor));
                break;
            }
            default:
                break;  // blanks, ';' and anything unknown
        }
    }
}

void MusicInterpreter::Sound(double frequencyHz, int length, int dots) {
    const double wholeNoteSeconds = 4 * 60.0 / tempo_;
    const double durationSeconds = wholeNoteSeconds / length * std::pow(1.5, dots);
    speaker_.Note(frequencyHz, durationSeconds, background_);
}

}  // namespace darv
