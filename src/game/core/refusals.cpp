/*
 * Shows why a move was refused and holds the message until a key is pressed. RefuseMove records
 * the refusal in the turn and then calls ShowRefusal, which can also be used alone when the turn
 * must stay untouched. The texts are tables of screen positions, printed by PrintAll.
 */
#include "game/core/refusals.h"

#include <span>
#include <string_view>

namespace darv {
namespace {

struct PlacedText {
    int row;
    int column;
    std::string_view text;
};

constexpr PlacedText kIllegalMessage[] = {
    {8, 32, "ILLEGAL"}, {9, 34, "MOVE"}, {11, 32, "HIT ANY"}, {12, 34, "KEY"}};
// The reasons start at row 14, below the common message, which ends at row 12.
constexpr PlacedText kKingInCheckHint[] = {{14, 32, "K -> C"}};
constexpr PlacedText kPieceMoved[] = {
    {14, 33, "KING/"}, {15, 33, "ROOK"}, {16, 34, "WAS"}, {17, 33, "MOVED"}};
constexpr PlacedText kThroughCheck[] = {
    {14, 32, "KING IN/"}, {15, 33, "MOVING"}, {16, 34, "THRU"}, {17, 34, "CHECK"}};

void PrintAll(Adapter& display, std::span<const PlacedText> texts) {
    for (const PlacedText& placed : texts) display.PrintAt(placed.row, placed.column, placed.text);
}

// What follows the message: the hint goes up before the key wait, the
// castling reason after the tone of a short message.
std::span<const PlacedText> ReasonTexts(RefusalReason reason) {
    switch (reason) {
        case RefusalReason::Illegal:
            // An empty span, so PrintAll adds nothing to the common message.
            return {};
        case RefusalReason::KingLeftInCheck:
            return kKingInCheckHint;
        case RefusalReason::CastlingPieceMoved:
            return kPieceMoved;
        case RefusalReason::CastlingThroughCheck:
            return kThroughCheck;
    }
    return {};
}

}  // namespace

void ShowRefusal(GameScreen& screen, KeyReader& keys, RefusalReason reason) {
    Adapter& display = screen.Display();
    screen.ClearMessagePanel();
    PrintAll(display, kIllegalMessage);
    screen.PlayRefusalTone();
    PrintAll(display, ReasonTexts(reason));
    keys.WaitKey();
    screen.ClearMessagePanel();
}

void RefuseMove(Game& game, RefusalReason reason) {
    // Comes before the key wait: closing the window there unwinds out of ShowRefusal.
    game.turn.Refuse();
    ShowRefusal(game.screen, game.keys, reason);
}

}  // namespace darv
