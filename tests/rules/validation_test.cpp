/*
 * Feeds moves by the person to CheckHumanMove and ValidateHumanMove and compares the verdict, the
 * board and the castling and en passant rights with what is expected. CheckHumanMove gets the
 * rights as a constant HumanMoveRules and is driven by a table of diagrams, while
 * ValidateHumanMove gets a MoveRights record that an accepted move may change. An accepted en
 * passant needs a further call, RemoveEnPassantPawn, before the captured pawn leaves the board. A
 * Move is written from-file, from-row, to-file, to-row, whereas Board::At takes the row first and
 * then the file, so the same square reads in opposite order in the two.
 */
#include "rules/validation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "rules/diagram.h"

namespace darv {
namespace {

using testing::BoardFromDiagram;

// The literals join into one string of 64 characters, row 8 first and row 1 last, each row running
// from file 1 to file 8. Capitals are the person's pieces, small letters the computer's and dots
// empty squares. The last row puts the rooks on files 1 and 8 and the king on file 5 with nothing
// between them, so both castlings are open.
constexpr const char* kCastlingReady =
    "....k..."
    "........"
    "........"
    "........"
    "........"
    "........"
    "PPPPPPPP"
    "R...K..R";

// One row of the table. Of the last two fields only one is compared: kind when accepted is true,
// reason when it is false. The other is written as {} and its value means nothing.
struct ValidationCase {
    // Becomes the last part of the GoogleTest name, so it must be unique in the table and hold
    // only letters, digits and underscores.
    std::string name;
    const char* diagram;
    HumanMoveRules rules;
    Move move;
    bool accepted;
    RefusalReason reason;
    MoveKind kind;

    // GoogleTest finds this by argument-dependent lookup and prints the name on a failure; without
    // it the raw bytes of the struct would appear.
    friend void PrintTo(const ValidationCase& c, std::ostream* os) { *os << c.name; }
};

class Validation : public ::testing::TestWithParam<ValidationCase> {};

// The board is built once and copied, so the copy given to CheckHumanMove can be compared with the
// untouched one afterwards. Accepted cases check only the kind of move here; the squares written
// are checked by the ValidateHumanMove tests further down.
TEST_P(Validation, GivesTheVerdictAndKeepsTheBoardOnRefusal) {
    const ValidationCase& c = GetParam();
    const Board before = BoardFromDiagram(c.diagram);
    Board board = before;
    const MoveVerdict verdict = CheckHumanMove(board, c.rules, c.move);
    EXPECT_EQ(verdict.accepted, c.accepted);
    if (c.accepted) {
        EXPECT_EQ(verdict.kind, c.kind);
    } else {
        EXPECT_EQ(verdict.reason, c.reason);
        // CheckHumanMove can change the board while it tries a move, so a refusal must also put
        // every square back.
        EXPECT_EQ(board, before);
    }
}

// No piece has moved and no en passant is offered, which is why the same pawn capture is accepted
// with kEnPassantOnFile4 and refused as Illegal with this.
const HumanMoveRules kFresh{};
// The fields are, in order, king moved, file 1 rook moved, file 8 rook moved and en passant file,
// with 0 for no file. With the king moved, an open castling gives CastlingPieceMoved, but one
// blocked by a knight still gives Illegal: the obstacle is judged before the rights.
const HumanMoveRules kKingMoved{true, false, false, 0};
// Refuses the castling from file 5 to file 7, which uses this rook, but not the one to file 3,
// which uses the rook on file 1.
const HumanMoveRules kRook8Moved{false, false, true, 0};
// Offers the capture on file 4 alone. A pawn on file 5 may go to file 4, row 6, but not to file 6,
// even with an enemy pawn beside it there.
const HumanMoveRules kEnPassantOnFile4{false, false, false, 4};

// clang-format off
const ValidationCase kValidationCases[] = {
    {"OrdinaryMove", kCastlingReady, kFresh, {5, 2, 5, 4}, true, {}, MoveKind::Normal},
    {"NoGeneratorReachesTarget", kCastlingReady, kFresh, {5, 2, 5, 5}, false,
     RefusalReason::Illegal, {}},
    {"CastleKingSide", kCastlingReady, kFresh, {5, 1, 7, 1}, true, {}, MoveKind::Castling},
    {"CastleQueenSide", kCastlingReady, kFresh, {5, 1, 3, 1}, true, {}, MoveKind::Castling},
    {"CastleAfterKingMoved", kCastlingReady, kKingMoved, {5, 1, 7, 1}, false,
     RefusalReason::CastlingPieceMoved, {}},
    {"CastleWithMovedRook", kCastlingReady, kRook8Moved, {5, 1, 7, 1}, false,
     RefusalReason::CastlingPieceMoved, {}},
    {"OtherRookMovedDoesNotMatter", kCastlingReady, kRook8Moved, {5, 1, 3, 1}, true, {},
     MoveKind::Castling},
    {"CastleBlockedIsPlainRefusalEvenWithKingMoved",
     "....k..." "........" "........" "........" "........" "........" "PPPPPPPP" "RN..K..R",
     kKingMoved, {5, 1, 3, 1}, false, RefusalReason::Illegal, {}},
    {"CastleWithoutRookIsPlainRefusal",
     "....k..." "........" "........" "........" "........" "........" "PPPPPPPP" "R...K..."
     , kFresh, {5, 1, 7, 1}, false, RefusalReason::Illegal, {}},
    {"CastleOutOfCheck",
     "....k..." "........" "........" "........" "....r..." "........" "PPPP.PPP" "R...K..R",
     kFresh, {5, 1, 3, 1}, false, RefusalReason::CastlingThroughCheck, {}},
    {"CastleThroughAttackedFileFour",
     "....k..." "........" "........" "........" "...r...." "........" "PPP.PPPP" "R...K..R",
     kFresh, {5, 1, 3, 1}, false, RefusalReason::CastlingThroughCheck, {}},
    {"CastleIntoAttackedFileThree",
     "....k..." "........" "........" "........" "..r....." "........" "PP.PPPPP" "R...K..R",
     kFresh, {5, 1, 3, 1}, false, RefusalReason::CastlingThroughCheck, {}},
    {"OnlyFileTwoAttackedAllowsQueenSide",
     "....k..." "........" "........" "........" ".r......" "........" "P.PPPPPP" "R...K..R",
     kFresh, {5, 1, 3, 1}, true, {}, MoveKind::Castling},
    {"BlackKingSideFromFileFour",
     "...k...." "........" "........" "........" "........" "........" "PPPPPPPP" "R..K...R",
     kFresh, {4, 1, 2, 1}, true, {}, MoveKind::Castling},
    {"BlackQueenSideFromFileFour",
     "...k...." "........" "........" "........" "........" "........" "PPPPPPPP" "R..K...R",
     kFresh, {4, 1, 6, 1}, true, {}, MoveKind::Castling},
    {"TwoFilesButNoCase",
     "...k...." "........" "........" "........" "........" "........" "PPPPPPPP" "R.K....R",
     kFresh, {3, 1, 5, 1}, false, RefusalReason::Illegal, {}},
    {"KingTwoRowsUpIsNoCastling",
     "....k..." "........" "........" "........" "........" "........" "PPPP.P.P" "R...K..R",
     kFresh, {5, 1, 7, 3}, false, RefusalReason::Illegal, {}},
    {"PinnedPieceLeavesKingInCheck",
     "....k..." "....r..." "........" "........" "........" "........" "....B..." "....K...",
     kFresh, {5, 2, 4, 3}, false, RefusalReason::KingLeftInCheck, {}},
    {"AlreadyInCheckAndStillInCheck",
     "....k..." "....r..." "........" "........" "........" "........" "........" "P...K...",
     kFresh, {1, 1, 1, 2}, false, RefusalReason::KingLeftInCheck, {}},
    {"KingStepsIntoAttack",
     "....k..." "...r...." "........" "........" "........" "........" "........" "....K...",
     kFresh, {5, 1, 4, 1}, false, RefusalReason::KingLeftInCheck, {}},
    {"EnPassantRightAfterTheDoubleStep",
     "....k..." "........" "........" "...pP..." "........" "........" "........" "....K...",
     kEnPassantOnFile4, {5, 5, 4, 6}, true, {}, MoveKind::EnPassant},
    {"EnPassantNotOffered",
     "....k..." "........" "........" "...pP..." "........" "........" "........" "....K...",
     kFresh, {5, 5, 4, 6}, false, RefusalReason::Illegal, {}},
    {"EnPassantOnTheWrongFile",
     "....k..." "........" "........" "...pPp.." "........" "........" "........" "....K...",
     kEnPassantOnFile4, {5, 5, 6, 6}, false, RefusalReason::Illegal, {}},
    {"EnPassantIsTheOnlyEscapeFromThePawnCheck",
     "........" "........" "........" "...pP..." "....K..." "........" "........" "k......."
     , kEnPassantOnFile4, {5, 5, 4, 6}, true, {}, MoveKind::EnPassant},
    {"EnPassantExposingTheKingAlongTheRow",
     "....k..." "........" "........" "K..pP..r" "........" "........" "........" "........",
     kEnPassantOnFile4, {5, 5, 4, 6}, false, RefusalReason::KingLeftInCheck, {}},
    {"EnPassantWithoutThePawnBeside",
     "....k..." "........" "........" "....Pq.." "........" "........" "........" "....K...",
     HumanMoveRules{false, false, false, 6}, {5, 5, 6, 6}, false, RefusalReason::Illegal, {}},
    // No king is ever taken.
    {"MoveOntoTheComputerKing",
     "k......." "........" "........" "........" "........" "........" "........" "R...K...",
     kFresh, {1, 1, 1, 8}, false, RefusalReason::Illegal, {}},
    // The computer's king attacked at the person's turn (one side has moved twice in a row):
    // the person's move must end the attack.
    {"AttackOnTheComputerKingLeftStanding",
     "....k..." "........" "........" "........" "........" "........" "....R..." "K.......",
     kFresh, {1, 1, 1, 2}, false, RefusalReason::Illegal, {}},
    {"AttackOnTheComputerKingEnded",
     "....k..." "........" "........" "........" "........" "........" "....R..." "K.......",
     kFresh, {5, 2, 4, 2}, true, {}, MoveKind::Normal},
    {"AttackOnTheComputerKingNotEndedByCastling",
     "....k..." "........" "........" ".B......" "........" "........" "PPPPPPPP" "R...K..R",
     kFresh, {5, 1, 7, 1}, false, RefusalReason::Illegal, {}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Rules, Validation, ::testing::ValuesIn(kValidationCases),
                         [](const auto& param) { return param.param.name; });

// Each castling tests three files of row 1 for attack: a computer rook looking down one file
// refuses it exactly when that file is one of them (the rook's own file and, for the long
// castlings, the knight's file are not tested).
TEST(Validation, CastlingTestsItsThreeFilesForAttack) {
    // A king's start and target file on row 1, with the files where an attack must refuse the
    // castling: the king's own, the one it crosses and the one it lands on.
    struct CastlingRow {
        int kingFile;
        int toFile;
        std::vector<int> testedFiles;
    };
    // Four castlings times eight attacked files give 32 boards. For the king going from 5 to 7, an
    // attack on file 5, 6 or 7 refuses, and one on 1, 2, 3, 4 or 8 does not.
    for (const CastlingRow& c : {CastlingRow{5, 7, {5, 6, 7}}, CastlingRow{5, 3, {3, 4, 5}},
                                 CastlingRow{4, 2, {2, 3, 4}}, CastlingRow{4, 6, {4, 5, 6}}}) {
        for (int attackedFile = 1; attackedFile <= 8; ++attackedFile) {
            // A new board for each file, since an accepted castling may leave its pieces moved.
            Board board = EmptyBoard();
            // Out of reach of the person's rooks, whose files run up to row 8.
            board.At(8, 4) = -20;
            // Both rooks stand in their corners in each run, so the same setup serves castling to
            // either side.
            board.At(1, 1) = 7;
            board.At(1, 8) = 7;
            board.At(1, c.kingFile) = 20;
            // Row 5 has nothing below it on files 2 to 7 except the king on row 1, so this rook
            // bears on row 1 of its file. On files 1 and 8 it meets the person's own rook, which
            // does not matter for castling.
            board.At(5, attackedFile) = -7;
            const Board before = board;
            // The files are int loop values, and C++ rejects narrowing them inside braces, hence
            // the casts.
            const MoveVerdict verdict =
                CheckHumanMove(board, kFresh,
                               Move{static_cast<std::int16_t>(c.kingFile), 1,
                                    static_cast<std::int16_t>(c.toFile), 1});
            const bool tested = std::find(c.testedFiles.begin(), c.testedFiles.end(),
                                          attackedFile) != c.testedFiles.end();
            // The loops share the expectations below, so the trace is what tells which of the 32
            // boards failed.
            SCOPED_TRACE(::testing::Message() << "king " << c.kingFile << " to " << c.toFile
                                              << ", file " << attackedFile << " attacked");
            EXPECT_EQ(verdict.accepted, !tested);
            if (tested) {
                EXPECT_EQ(verdict.reason, RefusalReason::CastlingThroughCheck);
                EXPECT_EQ(board, before) << "row 1 is put back";
            } else {
                EXPECT_EQ(verdict.kind, MoveKind::Castling);
            }
        }
    }
}

// Castles from file 5 to file 3 and reads the row back by piece code: 20 is the king, 7 a rook and
// 1 an empty square. The rook jumps from file 1 to file 4, and files 1, 2 and 5 end up empty.
TEST(Validation, CastlingWritesKingAndRookAndSetsNoRights) {
    Board board = BoardFromDiagram(kCastlingReady);
    MoveRights state;
    const MoveVerdict verdict = ValidateHumanMove(board, state, Move{5, 1, 3, 1});
    ASSERT_TRUE(verdict.accepted);
    EXPECT_EQ(board.At(1, 1), 1);
    EXPECT_EQ(board.At(1, 2), 1);
    EXPECT_EQ(board.At(1, 3), 20);
    EXPECT_EQ(board.At(1, 4), 7);
    EXPECT_EQ(board.At(1, 5), 1);
    // King and rook have both moved, yet the castling itself leaves the three moved flags unset.
    EXPECT_FALSE(state.humanKingMoved || state.humanRookFile1Moved || state.humanRookFile8Moved);
}

// The flags follow from the square a move starts on. The knight on file 1, row 1 sets the file 1
// rook flag although it is no rook; the king is recognised as a piece wherever it stands.
TEST(Validation, RightsFollowTheSquaresNotThePieces) {
    struct RightsCase {
        Move move;
        bool kingMoved, rook1Moved, rook8Moved;
    };
    const char* diagram =
        "....k..."
        "........"
        "........"
        "........"
        "........"
        "........"
        "PPPPPPPP"
        "N...K..R";
    // Board and rights start afresh for each case, so a flag set by one move cannot hide a missing
    // one in the next. The last case moves a pawn from row 2, which must set nothing.
    for (const RightsCase& c :
         {RightsCase{{5, 1, 6, 1}, true, false, false},
          RightsCase{{1, 1, 2, 3}, false, true, false},  // a knight from the corner
          RightsCase{{8, 1, 7, 1}, false, false, true},
          RightsCase{{1, 2, 1, 3}, false, false, false}}) {
        Board board = BoardFromDiagram(diagram);
        MoveRights state;
        ASSERT_TRUE(ValidateHumanMove(board, state, c.move).accepted);
        EXPECT_EQ(state.humanKingMoved, c.kingMoved);
        EXPECT_EQ(state.humanRookFile1Moved, c.rook1Moved);
        EXPECT_EQ(state.humanRookFile8Moved, c.rook8Moved);
    }

    // The king test comes first: a king leaving the corner costs the king's right only.
    Board board = BoardFromDiagram(
        "....k..."
        "........"
        "........"
        "........"
        "........"
        "........"
        "........"
        "K......R");
    // The king starts on the file 1 rook's corner, so both rules could apply; only the king flag
    // may be set.
    MoveRights state;
    ASSERT_TRUE(ValidateHumanMove(board, state, Move{1, 1, 2, 1}).accepted);
    EXPECT_TRUE(state.humanKingMoved);
    EXPECT_FALSE(state.humanRookFile1Moved);
}

// After ValidateHumanMove the capturing pawn (code 2) is already on row 6, file 4, while the
// captured pawn (code -2) still stands on row 5. Both are on the board until RemoveEnPassantPawn
// runs with the verdict.
TEST(Validation, EnPassantLeavesThePawnForTheAcceptanceSequence) {
    Board board = BoardFromDiagram(
        "....k..."
        "........"
        "........"
        "...pP..."
        "........"
        "........"
        "........"
        "....K...");
    MoveRights state;
    // Without this file the diagonal step to an empty square would be refused.
    state.enPassantFile = 4;
    const MoveVerdict verdict = ValidateHumanMove(board, state, Move{5, 5, 4, 6});
    ASSERT_TRUE(verdict.accepted);
    EXPECT_EQ(verdict.kind, MoveKind::EnPassant);
    EXPECT_EQ(board.At(6, 4), 2);
    EXPECT_EQ(board.At(5, 4), -2) << "removed only when the acceptance sequence asks";
    // Must get the verdict of the accepted move, after the move has been written; it turns row 5,
    // file 4 into an empty square.
    RemoveEnPassantPawn(board, verdict);
    EXPECT_EQ(board.At(5, 4), 1);
}

// Two moves of the person run on one board and one rights record, with no reply between them. The
// step to row 8 reports a pending promotion and leaves a plain pawn there; the second move shows
// the double step's file, 6, being stored.
TEST(Validation, PromotionIsPendingAndDoubleStepIsRemembered) {
    Board board = BoardFromDiagram(
        "....k..."
        "P......."
        "........"
        "........"
        "........"
        "........"
        ".....P.."
        "....K...");
    MoveRights state;
    const MoveVerdict promotion = ValidateHumanMove(board, state, Move{1, 7, 1, 8});
    ASSERT_TRUE(promotion.accepted);
    EXPECT_TRUE(promotion.promotionPending);
    EXPECT_EQ(board.At(8, 1), 2) << "the pawn waits for the prompt";
    // A single step records no file, so the value stays 0.
    EXPECT_EQ(state.humanDoubleStepFile, 0);

    ASSERT_TRUE(ValidateHumanMove(board, state, Move{6, 2, 6, 4}).accepted);
    EXPECT_EQ(state.humanDoubleStepFile, 6);
}

TEST(Validation, RefusalKeepsRights) {
    Board board = BoardFromDiagram(kCastlingReady);
    MoveRights state;
    // A value other than the default, so a refusal that cleared the field would be noticed.
    state.humanDoubleStepFile = 3;
    const MoveRights before = state;
    // The king tries to go two rows up, past its own pawn on row 2, which no rule allows.
    EXPECT_FALSE(ValidateHumanMove(board, state, Move{5, 1, 5, 3}).accepted);
    EXPECT_EQ(state, before);
    EXPECT_EQ(board, BoardFromDiagram(kCastlingReady));
}

}  // namespace
}  // namespace darv
