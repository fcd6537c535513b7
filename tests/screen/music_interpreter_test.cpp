/*
 * Plays tune strings into a recording speaker and checks the pitch, length and background flag of
 * what comes out. Tempo, octave, default length and background mode are kept in the interpreter,
 * so one string affects the next. Tests that need the defaults use a fresh interpreter, and others
 * play strings in sequence to show what is carried over.
 */
#include "screen/music_interpreter.h"

#include <gtest/gtest.h>

#include "fakes.h"
#include "screen/sounds.h"

namespace darv {
namespace {

using testing::RecordingSpeaker;

TEST(NoteFrequencyTest, OctaveThreeHoldsMiddleCAndConcertA) {
    EXPECT_NEAR(NoteFrequencyHz(3, 0), 261.63, 0.01);
    // Semitone 9 of octave 3 is the 440 Hz reference. An octave doubles the frequency and a
    // semitone multiplies it by the twelfth root of 2, so semitone 0 is 440 / 2^(9/12) = 261.63.
    EXPECT_NEAR(NoteFrequencyHz(3, 9), 440.0, 1e-9);
    EXPECT_NEAR(NoteFrequencyHz(4, 9), 880.0, 1e-9);
    EXPECT_NEAR(NoteFrequencyHz(2, 0), 130.81, 0.01);
    EXPECT_NEAR(NoteFrequencyHz(3, 11), 493.88, 0.01);
}

class MusicInterpreterTest : public ::testing::Test {
protected:
    RecordingSpeaker speaker;
    // Built on the speaker, which therefore has to be declared first.
    MusicInterpreter music{speaker};
};

TEST_F(MusicInterpreterTest, NoteLengthsFollowTempoLengthAndDots) {
    // A bare C is a quarter, 2 / 4 = 0.5. Each dot multiplies by 3/2, so C16. lasts 2 / 16 * 1.5 =
    // 0.1875 and two dots give 9/4. The number after P is a length, as after a note.
    struct Case {
        const char* tune;
        double seconds;
    };
    // At tempo 120 a whole note lasts 2 seconds.
    const Case cases[] = {
        {"C", 0.5},         {"C8", 0.25},         {"C16.", 0.1875},           {"C..", 0.5 * 9 / 4},
        {"L32C", 1.0 / 16}, {"T45C4", 60.0 / 45}, {"T140C8", 60.0 / 140 / 2}, {"P30", 2.0 / 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tune);
        RecordingSpeaker fresh;
        // A new interpreter for each case, because a tempo or length set by one tune would change
        // the next.
        MusicInterpreter(fresh).Play(c.tune);
        ASSERT_EQ(fresh.sounds.size(), 1u);
        EXPECT_FALSE(fresh.sounds[0].isTone);
        EXPECT_NEAR(fresh.sounds[0].duration, c.seconds, 1e-9);
    }
}

TEST_F(MusicInterpreterTest, NotesTakeTheCurrentOctaveAndRestsAreSilent) {
    music.Play("O2C O3A;P8 B");

    // The rest is recorded too, as a note of frequency 0, which makes four sounds. Spaces and the
    // semicolon add none.
    ASSERT_EQ(speaker.sounds.size(), 4u);
    EXPECT_NEAR(speaker.sounds[0].frequencyHz, NoteFrequencyHz(2, 0), 1e-9);
    EXPECT_NEAR(speaker.sounds[1].frequencyHz, 440.0, 1e-9);
    EXPECT_EQ(speaker.sounds[2].frequencyHz, 0.0);
    EXPECT_NEAR(speaker.sounds[3].frequencyHz, NoteFrequencyHz(3, 11), 1e-9);
}

TEST_F(MusicInterpreterTest, BackgroundModeLastsForLaterStrings) {
    music.Play("C");
    music.Play("MBC");
    music.Play("D");

    ASSERT_EQ(speaker.sounds.size(), 3u);
    EXPECT_FALSE(speaker.sounds[0].background);
    EXPECT_TRUE(speaker.sounds[1].background);
    EXPECT_TRUE(speaker.sounds[2].background);
}

TEST_F(MusicInterpreterTest, NoteLetterRightAfterMBIsANote) {
    // M takes just the one letter B, so F8 is read as a note. No octave is given, and the expected
    // pitch shows that a new interpreter starts in octave 4.
    music.Play("MBF8");

    ASSERT_EQ(speaker.sounds.size(), 1u);
    EXPECT_TRUE(speaker.sounds[0].background);
    EXPECT_NEAR(speaker.sounds[0].frequencyHz, NoteFrequencyHz(4, 5), 1e-9);
    EXPECT_NEAR(speaker.sounds[0].duration, 0.25, 1e-9);
}

TEST_F(MusicInterpreterTest, CheckTuneLeavesTheDefaultLengthAtAnEighth) {
    music.Play(sounds::kCheckTune);
    const std::size_t checkNotes = speaker.sounds.size();
    EXPECT_EQ(checkNotes, 7u);  // D G B, D, the rest, B, D

    // T120 fixes a whole note at 2 seconds, so the 0.25 measured below can only be an eighth,
    // whatever tempo the check tune used.
    music.Play("T120C");
    EXPECT_EQ(music.DefaultLength(), 8);
    EXPECT_NEAR(speaker.sounds.back().duration, 0.25, 1e-9);
}

// The lengthless notes of the end tune: the "C" after "F8" and the final
// double-dotted "C".
std::vector<double> LengthlessEndTuneNotes(const RecordingSpeaker& speaker, std::size_t from) {
    const double wholeSeconds = 4 * 60.0 / 140;
    std::vector<double> wholes;
    for (std::size_t i = from; i < speaker.sounds.size(); ++i) {
        // Dividing by the whole note at tempo 140 turns seconds into fractions of a note, which
        // the callers can compare with 1/4 or 1/8.
        wholes.push_back(speaker.sounds[i].duration / wholeSeconds);
    }
    // Index 14 counts from the tune's first sound and includes rests, so at least fifteen sounds
    // must follow from.
    return {wholes[14], wholes.back()};
}

TEST_F(MusicInterpreterTest, EndTuneLengthlessNotesTakeAQuarterOnAFreshStart) {
    music.Play(sounds::endTune);

    ASSERT_EQ(speaker.sounds.size(), 21u);
    const auto notes = LengthlessEndTuneNotes(speaker, 0);
    EXPECT_NEAR(notes[0], 1.0 / 4, 1e-9);
    // A quarter with two dots: 1/4 * 9/4 = 9/16.
    EXPECT_NEAR(notes[1], 9.0 / 16, 1e-9);
    EXPECT_TRUE(speaker.sounds.back().background);
}

TEST_F(MusicInterpreterTest, EndTuneLengthlessNotesTakeAnEighthAfterACheck) {
    music.Play(sounds::kCheckTune);
    // Marks where the end tune starts in the recording, after the sounds of the check tune.
    const std::size_t from = speaker.sounds.size();
    music.Play(sounds::endTune);

    const auto notes = LengthlessEndTuneNotes(speaker, from);
    EXPECT_NEAR(notes[0], 1.0 / 8, 1e-9);
    // The last note shrinks in step with the default length: 1/8 * 9/4 = 9/32.
    EXPECT_NEAR(notes[1], 9.0 / 32, 1e-9);
}

TEST_F(MusicInterpreterTest, TwoHalvesOfTheEndTunePlayTheSameNotes) {
    RecordingSpeaker whole;
    MusicInterpreter(whole).Play(sounds::endTune);
    // Both halves go through the same interpreter, because the second relies on the tempo, octave
    // and length left by the first.
    music.Play(sounds::kEndTuneFirstHalf);
    music.Play(sounds::kEndTuneSecondHalf);

    ASSERT_EQ(speaker.sounds.size(), whole.sounds.size());
    for (std::size_t i = 0; i < whole.sounds.size(); ++i) {
        EXPECT_EQ(speaker.sounds[i].frequencyHz, whole.sounds[i].frequencyHz);
        EXPECT_EQ(speaker.sounds[i].duration, whole.sounds[i].duration);
    }
}

}  // namespace
}  // namespace darv
