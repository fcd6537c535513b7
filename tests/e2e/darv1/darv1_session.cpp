#include "darv1_session.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace darv {

namespace {

std::vector<std::string> PrinterLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::istringstream in(bytes);
    std::string line;
    while (std::getline(in, line, '\n')) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

}  // namespace

std::vector<std::string> Darv1Test::LoggedMoves() const {
    std::vector<std::string> moves;
    for (const std::string& line : PrinterLines(session_.PrinterBytes())) {
        // "  `p' FROM  E 2  TO  E 4 - TIME= 0 : 7 "
        const std::size_t from = line.find("' FROM  ");
        if (line.size() < 24 || from != 4) continue;
        std::string move{line[3], ' ', line[12], line[14], '-', line[21], line[23]};
        moves.push_back(move);
    }
    return moves;
}

std::vector<std::string> Darv1Test::LastDiagram() const {
    const std::vector<std::string> lines = PrinterLines(session_.PrinterBytes());
    std::vector<std::string> diagram;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].find("' FROM  ") != 4) continue;
        diagram.clear();
        // An empty line, then eight rows of "  " and eight three-character cells.
        for (std::size_t row = i + 2; row < i + 10 && row < lines.size(); ++row) {
            std::string letters;
            for (int cell = 0; cell < 8; ++cell) {
                const std::size_t at = 3 + 3 * static_cast<std::size_t>(cell);
                letters += at < lines[row].size() ? lines[row][at] : '?';
            }
            diagram.push_back(letters);
        }
    }
    return diagram;
}

bool Darv1Test::Heard(double frequencyHz) const {
    const auto& sounds = session_.Sounds();
    return std::any_of(sounds.begin(), sounds.end(), [&](const PlayedSound& sound) {
        return std::abs(sound.frequencyHz - frequencyHz) < 0.5;
    });
}

}  // namespace darv
