/*
 * Turns a refusal reason into the matching panel message and leaves by throwing GoTo, so the code
 * after a call is never reached. The flags in MoveEntry choose the form of the message and must be
 * set before AnnounceIllegalMove is called.
 */
#include "game/move_refusal.h"

#include "input/flow.h"

namespace darv {

namespace {

// One line of a castling reason, with its position in the order PrintAt takes it.
struct PanelLine {
    int row;
    int column;
    const char* text;
};

constexpr PanelLine kPieceMovedLines[] = {
    {14, 33, "KING/"}, {15, 33, "ROOK"}, {16, 34, "WAS"}, {17, 33, "MOVED"}};
constexpr PanelLine kThroughCheckLines[] = {
    {14, 32, "KING IN/"}, {15, 33, "MOVING"}, {16, 34, "THRU"}, {17, 34, "CHECK"}};

// Taking the lines as a reference to an array of exactly four makes the compiler reject a reason
// of another length, which would not match rows 14 to 17.
[[noreturn]] void AnnounceCastlingRefusal(MoveEntry& entry, GameScreen& screen,
                                          KeyReader& keyReader, const PanelLine (&lines)[4]) {
    // The short form returns here, so that the reason can be printed and the key awaited before
    // the panel is cleared.
    entry.illegalMessageOnly = 1;
    entry.AnnounceIllegalMove();
    for (const PanelLine& line : lines) screen.Display().PrintAt(line.row, line.column, line.text);
    keyReader.WaitKey();
    screen.ClearMessagePanel();
    throw GoTo{Flow::HumanTurn};
}

}  // namespace

void AnnounceRefusal(MoveEntry& entry, GameScreen& screen, KeyReader& keyReader,
                     RefusalReason reason) {
    switch (reason) {
        case RefusalReason::Illegal:
            break;
        case RefusalReason::KingLeftInCheck:
            entry.kingInCheckHint = 1;
            break;
        case RefusalReason::CastlingPieceMoved:
            // No break is needed: the call does not return, so control cannot run into the next
            // case.
            AnnounceCastlingRefusal(entry, screen, keyReader, kPieceMovedLines);
        case RefusalReason::CastlingThroughCheck:
            AnnounceCastlingRefusal(entry, screen, keyReader, kThroughCheckLines);
    }
    entry.AnnounceIllegalMove();
    // The full form leaves for HumanTurn by itself; this only keeps the promise.
    throw GoTo{Flow::HumanTurn};
}

}  // namespace darv
