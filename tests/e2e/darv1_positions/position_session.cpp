/*
 * Drives a headless session for the position tests and reads back its screen, printer and sounds.
 * StartAt builds the session that the other methods use, so it has to come first in a test; each
 * key method then runs the program until it waits again. Pieces are recognised by comparing pixels
 * with shapes taken once from a second session showing the starting position. Looking at the
 * sounds also removes them, so each look covers only what came after the one before.
 */
#include "position_session.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>

#include "apps/all_programs.h"
#include "common/printed_log.h"
#include "platform/adapter/handoff_block.h"
#include "screen/layout.h"

namespace darv {

namespace {

constexpr std::uint8_t kSeed = 7;

// Which of the pixels of the square (row, file), grid lines included, hold the
// colour: the shape of a piece drawn in that colour.
std::vector<bool> PixelsOfColour(const HeadlessSession& session, int row, int file, int colour) {
    // Pixels are stored row by row from the square's own corner, so the results for two different
    // squares can be compared element by element.
    const Point corner = SquarePosition(row, file);
    std::vector<bool> pixels;
    for (int y = 0; y < layout::kSquareHeightPx; ++y) {
        for (int x = 0; x < layout::kSquareWidthPx; ++x) {
            pixels.push_back(session.PixelAt(corner.x + x, corner.y + y) == colour);
        }
    }
    return pixels;
}

bool IsBlank(const std::vector<bool>& pixels) {
    return std::none_of(pixels.begin(), pixels.end(), [](bool set) { return set; });
}

// A piece's shape by its kind (upper-case letter) and the shade of its square:
// the bishop's cross is cut out in the colour of the square.
using ShapeKey = std::pair<char, bool>;
using Shapes = std::map<ShapeKey, std::vector<bool>>;

// The starting position drawn by a new game holds every kind of piece on
// both shades of square, in one colour or the other.
Shapes DrawnShapes(const ScreenColours& colours) {
    HeadlessOptions options;
    ProgramRegistry programs{{"DARV1", Darv1FromPosition({.picture = {
                                                              "r n b q k b n r",
                                                              "p p p p p p p p",
                                                              ". . . . . . . .",
                                                              ". . . . . . . .",
                                                              ". . . . . . . .",
                                                              ". . . . . . . .",
                                                              "P P P P P P P P",
                                                              "R N B Q K B N R",
                                                          }})}};
    HeadlessSession session(options, std::move(programs));
    session.Start("DARV1");
    session.Wait();
    constexpr std::string_view kBackRow = "RNBQKBNR";
    Shapes shapes;
    for (int file = 1; file <= 8; ++file) {
        // The two back rows put each kind on both shades: the king on file 5 fills one key from
        // row 1 and the other from row 8. Keys met again, such as those of the pawns, are simply
        // overwritten.
        for (int row : {1, 2, 7, 8}) {
            const bool persons = row <= 2;
            const char kind = row == 2 || row == 7 ? 'P' : kBackRow[file - 1];
            // Only set or not set is kept, not the colour itself, so a shape taken from a white
            // piece also serves for a black one on the same shade.
            const int colour = persons ? colours.whitePieceColour : colours.blackPieceColour;
            shapes[{kind, IsDarkSquare(row, file)}] = PixelsOfColour(session, row, file, colour);
        }
    }
    return shapes;
}

}  // namespace

const ScreenColours Darv1PositionTest::kColours = ChooseColours(HandoffBlock{}.colourDisplay);

WaitResult Darv1PositionTest::StartAt(const SetPosition& position, std::string_view keysFirst) {
    HeadlessOptions options;
    options.tickLowByte = kSeed;
    ProgramRegistry programs = AllPrograms();
    programs["DARV1"] = Darv1FromPosition(position);
    humanColour_ = position.humanColour;
    // A repeated StartAt replaces the earlier session, and its printer log and sounds go with it.
    session_ = std::make_unique<HeadlessSession>(options, std::move(programs));
    EXPECT_TRUE(session_->Start("DARV1"));
    for (std::size_t at = 0; at < keysFirst.size();) {
        // With "F5 F3" the first blank is at 2, giving "F5", and the next name starts at 3. No
        // further blank is found there, so min cuts the end to 5, giving "F3", and at becomes 6,
        // which ends the loop.
        const std::size_t end = std::min(keysFirst.find(' ', at), keysFirst.size());
        // EXPECT, since ASSERT cannot be used in a function that returns a value; after a refused
        // key the run still goes on.
        EXPECT_TRUE(session_->Key(keysFirst.substr(at, end - at))) << keysFirst;
        at = end + 1;
    }
    return session_->Wait();
}

WaitResult Darv1PositionTest::Type(std::string_view keys) {
    session_->Type(keys);
    return session_->Wait();
}

WaitResult Darv1PositionTest::Press(std::string_view name) {
    EXPECT_TRUE(session_->Key(name)) << name;
    return session_->Wait();
}

std::string Darv1PositionTest::Text(int row, int column, int count) const {
    return session_->Text(row, column, count);
}

bool Darv1PositionTest::Shows(int row, int file, char letter) const {
    // Built on the first call, which runs a session of its own, and shared by all later calls.
    static const Shapes shapes = DrawnShapes(kColours);
    const int personsColour =
        humanColour_ > 0 ? kColours.whitePieceColour : kColours.blackPieceColour;
    const int computersColour =
        humanColour_ > 0 ? kColours.blackPieceColour : kColours.whitePieceColour;
    const std::vector<bool> persons = PixelsOfColour(*session_, row, file, personsColour);
    const std::vector<bool> computers = PixelsOfColour(*session_, row, file, computersColour);
    // An empty square must be free of both sides' colours.
    if (letter == '.') return IsBlank(persons) && IsBlank(computers);
    const bool isPersons = std::isupper(static_cast<unsigned char>(letter)) != 0;
    const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    // A letter that is no piece kind makes at() throw.
    const std::vector<bool>& shape = shapes.at({kind, IsDarkSquare(row, file)});
    // The other side's colour must be absent as well, so remains of a captured piece would make
    // the check fail.
    return isPersons ? persons == shape && IsBlank(computers)
                     : computers == shape && IsBlank(persons);
}

std::vector<std::string> Darv1PositionTest::LoggedMoves() const {
    return testing::LoggedMoves(session_->PrinterBytes());
}

std::vector<std::string> Darv1PositionTest::LastDiagram() const {
    return testing::LastDiagram(session_->PrinterBytes());
}

void Darv1PositionTest::ForgetSounds() {
    session_->TakeNewSounds();
}

std::vector<PlayedSound> Darv1PositionTest::TakeSounds() {
    return session_->TakeNewSounds();
}

bool Darv1PositionTest::HeardSinceLastLook(double frequencyHz, double durationTicks) {
    // The sounds are taken even when none matches, so a second call cannot find a tone the first
    // one passed over.
    const std::vector<PlayedSound> sounds = session_->TakeNewSounds();
    return std::any_of(sounds.begin(), sounds.end(), [&](const PlayedSound& sound) {
        // A wanted length of 0.35 tick accepts lengths between 0.34 and 0.36; a length of 0
        // accepts any.
        const bool lengthMatches =
            durationTicks == 0 || std::abs(sound.seconds * kTicksPerSecond - durationTicks) < 0.01;
        return std::abs(sound.frequencyHz - frequencyHz) < 0.5 && lengthMatches;
    });
}

}  // namespace darv
