/*
 * Answers the tests' questions about a game from the session's records: moves and diagrams parsed
 * from the printer bytes, tones from its sounds.
 */
#include "darv1_session.h"

#include "common/printed_log.h"

#include <algorithm>
#include <cmath>

namespace darv {

std::vector<std::string> Darv1Test::LoggedMoves() const {
    return testing::LoggedMoves(session_.PrinterBytes());
}

std::vector<std::string> Darv1Test::LastDiagram() const {
    return testing::LastDiagram(session_.PrinterBytes());
}

bool Darv1Test::Heard(double frequencyHz) const {
    const auto& sounds = session_.Sounds();
    return std::any_of(sounds.begin(), sounds.end(), [&](const PlayedSound& sound) {
        // The bound is strict: asking for 500 accepts 500.4 but not 500.5.
        return std::abs(sound.frequencyHz - frequencyHz) < 0.5;
    });
}

}  // namespace darv
