/*
 * Picks moves and board diagrams out of the bytes sent to the printer. Both readers split the
 * bytes into lines and find the move lines by their fixed columns, and the diagram is then located
 * by its distance from such a line.
 */
#include "common/printed_log.h"

#include <sstream>

namespace darv::testing {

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

// A move line of the log: "  `p' FROM  E 2  TO  E 4 - TIME= 0 : 7 ".
bool IsMoveLine(const std::string& line) {
    // The 24 characters cover index 23, the last one LoggedMoves reads.
    return line.size() >= 24 && line.find("' FROM  ") == 4;
}

}  // namespace

std::vector<std::string> LoggedMoves(const std::string& printerBytes) {
    std::vector<std::string> moves;
    for (const std::string& line : PrinterLines(printerBytes)) {
        if (!IsMoveLine(line)) continue;
        // The sample line above gives "p E2-E4".
        moves.push_back({line[3], ' ', line[12], line[14], '-', line[21], line[23]});
    }
    return moves;
}

std::vector<std::string> LastDiagram(const std::string& printerBytes) {
    const std::vector<std::string> lines = PrinterLines(printerBytes);
    std::vector<std::string> diagram;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!IsMoveLine(lines[i])) continue;
        // Each move line starts the diagram afresh, so the one after the last move remains.
        diagram.clear();
        // An empty line, then eight rows of "  " and eight three-character cells.
        for (std::size_t row = i + 2; row < i + 10 && row < lines.size(); ++row) {
            std::string letters;
            for (std::size_t cell = 0; cell < 8; ++cell) {
                // The letter is the middle of its cell: columns 3, 6 and so on up to 24. A line
                // too short for a cell gives '?' there.
                const std::size_t at = 3 + 3 * cell;
                letters += at < lines[row].size() ? lines[row][at] : '?';
            }
            diagram.push_back(letters);
        }
    }
    return diagram;
}

}  // namespace darv::testing
