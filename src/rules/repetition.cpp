/*
 * Detects a draw by shuttling from the last three moves of each side, kept as text.
 */
#include "rules/repetition.h"

namespace darv {

std::string MoveString(const Move& move) {
    std::string text;
    for (int coordinate : {move.fromFile, move.fromRow, move.toFile, move.toRow}) {
        text += ' ';
        text += static_cast<char>('0' + coordinate);
    }
    return text;
}

bool CheckRepetition(MoveHistory& history, bool& shuttles, bool otherShuttles, const Move& move) {
    history.oldest = history.middle;
    history.middle = history.newest;
    history.newest = MoveString(move);

    // The size test keeps substr from throwing on a still empty entry. Each square takes four
    // characters, so " 5 2 5 4" reversed is " 5 4 5 2".
    const bool middleReversed =
        history.middle.size() == 8 &&
        history.newest == history.middle.substr(4) + history.middle.substr(0, 4);
    if (history.newest != history.oldest || !middleReversed) {
        shuttles = false;
        return false;
    }
    shuttles = true;
    return otherShuttles;
}

}  // namespace darv
