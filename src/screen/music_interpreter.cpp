#include "screen/music_interpreter.h"

#include <cctype>
#include <cmath>
#include <optional>

namespace darv {

namespace {

// The PC's music strings count octaves 0..6 with middle C opening octave 3,
// so the default octave 4 sounds an octave above middle C.
constexpr double kConcertAHz = 440.0;  // A of octave 3
constexpr int kConcertOctave = 3;
constexpr int kSemitoneOfA = 9;

// Semitones above C of the notes A..G.
constexpr int kSemitoneOfLetter[] = {9, 11, 0, 2, 4, 5, 7};

class Cursor {
public:
    explicit Cursor(std::string_view text) : text_(text) {}

    bool AtEnd() const { return position_ >= text_.size(); }
    char Next() {
        return static_cast<char>(std::toupper(static_cast<unsigned char>(text_[position_++])));
    }
    bool Accept(char c) {
        if (AtEnd() || std::toupper(static_cast<unsigned char>(text_[position_])) != c)
            return false;
        ++position_;
        return true;
    }
    std::optional<int> Number() {
        if (AtEnd() || !std::isdigit(static_cast<unsigned char>(text_[position_]))) return {};
        int value = 0;
        while (!AtEnd() && std::isdigit(static_cast<unsigned char>(text_[position_]))) {
            value = value * 10 + (text_[position_++] - '0');
        }
        return value;
    }
    int Dots() {
        int dots = 0;
        while (Accept('.')) ++dots;
        return dots;
    }

private:
    std::string_view text_;
    std::size_t position_ = 0;
};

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
    Cursor cursor(commands);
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
                Sound(0.0, length, cursor.Dots());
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
                Sound(frequencyHz, length, cursor.Dots());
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
