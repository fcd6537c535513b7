/*
 * Tells the player that a move was refused, then goes back to the human's turn by throwing GoTo
 * instead of returning. AnnounceRefusal picks the reason and AnnounceIllegalMove shows the common
 * message. They share two flags, illegalMessageOnly and kingInCheckHint, which are set before the
 * message is shown and cleared when used.
 */
#include <span>

#include "input/entry_texts.h"
#include "input/flow.h"
#include "input/move_entry.h"

namespace darv {
namespace {

void PrintAll(Adapter& display, std::span<const refusal::PlacedText> texts) {
    for (const refusal::PlacedText& placed : texts) {
        display.PrintAt(placed.row, placed.column, placed.text);
    }
}

}  // namespace

void MoveEntry::ShowEntryPrompt() {
    platform_.display.PrintAt(entry::kPromptRow, entry::kPanelColumn, entry::kEnter);
    platform_.display.PrintAt(entry::kPromptWordRow, entry::kPanelColumn, entryPrompt);
}

void MoveEntry::ShowInvalid() {
    platform_.display.PrintAt(entry::kPromptRow, entry::kPanelColumn, entry::kInvalid);
    platform_.display.PrintAt(entry::kPromptWordRow, entry::kPanelColumn, entry::kReEnter);
    screen_.PlayRefusalTone();
}

void MoveEntry::AnnounceIllegalMove() {
    Adapter& display = platform_.display;
    screen_.ClearMessagePanel();
    PrintAll(display, refusal::kIllegalMessage);
    screen_.PlayRefusalTone();
    // In the short form the message stays up and control returns to the caller, with no wait for a
    // key and no throw. Clearing the flag limits this to one call.
    if (illegalMessageOnly != 0) {
        illegalMessageOnly = 0;
        return;
    }
    if (kingInCheckHint != 0) {
        const refusal::PlacedText& hint = refusal::kKingInCheckHint;
        display.PrintAt(hint.row, hint.column, hint.text);
        kingInCheckHint = 0;
    }
    keys_.WaitKey();
    screen_.ClearMessagePanel();
    throw GoTo{Flow::HumanTurn};
}

void MoveEntry::AnnounceRefusal(RefusalReason reason) {
    state_.moveFound = 0;
    std::span<const refusal::PlacedText> castlingReason;
    switch (reason) {
        case RefusalReason::Illegal:
            break;
        case RefusalReason::KingLeftInCheck:
            kingInCheckHint = 1;
            break;
        case RefusalReason::CastlingPieceMoved:
            castlingReason = refusal::kPieceMoved;
            break;
        case RefusalReason::CastlingThroughCheck:
            castlingReason = refusal::kThroughCheck;
            break;
    }
    // Illegal and KingLeftInCheck leave the span empty and take this branch.
    if (castlingReason.empty()) {
        AnnounceIllegalMove();
        // Reached only when a caller had asked for the short form.
        throw GoTo{Flow::HumanTurn};
    }
    // Makes the next call return, so that the castling reason can be printed before the wait for a
    // key. Without it that call would throw and the reason would not appear.
    illegalMessageOnly = 1;
    AnnounceIllegalMove();
    PrintAll(platform_.display, castlingReason);
    keys_.WaitKey();
    screen_.ClearMessagePanel();
    throw GoTo{Flow::HumanTurn};
}

void MoveEntry::RefuseFromSquare() {
    state_.moveFound = 0;
    AnnounceIllegalMove();
    // Reached only if illegalMessageOnly was already set.
    throw GoTo{Flow::HumanTurn};
}

}  // namespace darv
