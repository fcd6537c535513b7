/*
 * Prints the choices in the message panel, sounds a tone and reads keys until one names a piece.
 */
#include "game/core/promotion_prompt.h"

namespace darv {

PieceCode PromptPromotion(GameScreen& screen, KeyReader& keyReader) {
    Adapter& display = screen.Display();
    display.PrintAt(8, 32, "PROMOTE");
    display.PrintAt(10, 33, "PAWN");
    display.PrintAt(12, 33, "ENTER");
    display.PrintAt(14, 33, "N,B,R");
    display.PrintAt(16, 33, "OR Q");
    screen.PlayPromotionTone();
    for (;;) {
        // No other key ends the loop, Escape included, so the caller need not handle a cancelled
        // choice.
        const std::string& key = keyReader.WaitKey();
        if (key == "Q") return piece::kQueen;
        if (key == "R") return piece::kRook;
        if (key == "B") return piece::kBishop;
        if (key == "N") return piece::kKnight;
    }
}

}  // namespace darv
