// The snapshot of the game in progress: its text reads back to the same game, and a damaged
// text is no game at all.

#include "game/core/game_snapshot.h"

#include <gtest/gtest.h>

#include <string>

#include "rules/position.h"

namespace darv {
namespace {

// Builds a game whose values are hard to write and read back: a number past 32 signed bits,
// fractions without an exact binary form, blanks at the ends of fields, and a record with a move
// by each side. The damage test searches the resulting text for some of these values, so changing
// one here can break a search there.
GameSnapshot AGameInProgress() {
    GameSnapshot snapshot;
    snapshot.program = "DARV1";
    snapshot.turn = "HumanTurn";
    // 4294967295 is 2^32 - 1, too large for a signed 32-bit number, and -3 rules out an unsigned
    // one.
    snapshot.programValues = {4294967295LL, -3};
    SetUpInitialPosition(snapshot.board);
    snapshot.board.At(2, 5) = piece::kEmpty;
    snapshot.board.At(4, 5) = piece::kPawn;
    for (int row = 1; row <= 8; ++row) {
        for (int file = 1; file <= 8; ++file)
            snapshot.shown.At(row, file) = snapshot.board.At(row, file);
    }
    snapshot.state.level = 3;
    // 2.7f has no exact binary form, and the value read back is compared with plain equality, so
    // the text must carry enough digits to give the same float.
    snapshot.state.stopScore = 2.7f;
    snapshot.state.bestScore = -0.1f;
    snapshot.state.humanMoveHistory = {" 5 2 5 4", "", " 7 1 6 3"};
    snapshot.state.playingSide = -1;
    snapshot.state.rights.enPassantFile = 4;
    snapshot.state.rights.humanKingMoved = true;
    snapshot.moveMinutes = 2;
    snapshot.moveSeconds = 59;
    snapshot.clockRow = 22;
    snapshot.uncountedSeconds = 0.25;
    snapshot.ticksSinceUpdate = 17;
    snapshot.checkField = "  CHECK  ";
    snapshot.switchField = "PRT=ON   ";
    // Two clocks of five characters run together, 00:12 and 02:59; the second agrees with
    // moveMinutes and moveSeconds.
    snapshot.clockFields = "00:1202:59";
    snapshot.coordinatesShown = true;
    snapshot.printerOn = true;
    snapshot.movesOnPage = 3;
    GameRecord record(ChessPosition::Standard(), {"DARV1 level 3", "Player", "Computer"},
                      "2026.12.31");
    record.AddMove(*ParseLongAlgebraic("e2e4"), 12, "Player");
    record.AddMove(*ParseLongAlgebraic("b8c6"), 0, "Computer level 3");
    snapshot.record = record;
    // Four lines, counting the two blank ones, which is the number the damage test finds as
    // "written 4".
    snapshot.recordWritten = "[Event \"DARV1 level 3\"]\n\n1. e4 *\n\n";
    return snapshot;
}

TEST(GameSnapshotTest, ReadsBackAsTheSameGame) {
    const GameSnapshot snapshot = AGameInProgress();
    const std::string text = SnapshotText(snapshot);
    ASSERT_TRUE(text.starts_with("DARVOLT game in progress 1\n")) << text;
    const std::optional<GameSnapshot> read = ParseSnapshot(text);
    ASSERT_TRUE(read) << text;
    // Equal texts cover what the text carries. The checks after this one read members directly,
    // because a value left out of the text would be missing from both sides and go unnoticed.
    EXPECT_EQ(SnapshotText(*read), text);
    EXPECT_EQ(read->board, snapshot.board);
    EXPECT_EQ(read->programValues, snapshot.programValues);
    EXPECT_EQ(read->state.stopScore, 2.7f);
    EXPECT_EQ(read->state.humanMoveHistory.oldest, " 5 2 5 4");
    EXPECT_EQ(read->state.playingSide, -1);
    ASSERT_TRUE(read->record);
    EXPECT_EQ(read->record->Pgn(GameEnd::Unfinished), snapshot.record->Pgn(GameEnd::Unfinished));
    EXPECT_EQ(read->recordWritten, snapshot.recordWritten);
}

TEST(GameSnapshotTest, AGameWithoutRecordOrFromAnEditedPosition) {
    GameSnapshot snapshot = AGameInProgress();
    snapshot.record.reset();
    snapshot.recordWritten.reset();
    EXPECT_EQ(SnapshotText(*ParseSnapshot(SnapshotText(snapshot))), SnapshotText(snapshot));
    // Black's pawn stands on d5 and d6 is empty, so the e5d6 added later is legal only en passant.
    // Reading it back therefore depends on the start position keeping its d6 square.
    const auto read = PositionFromFen("4k3/8/8/3pP3/8/8/8/4K2R w K d6 0 31");
    const ChessPosition* edited = std::get_if<ChessPosition>(&read);
    ASSERT_TRUE(edited);
    EXPECT_EQ(edited->Fen(), "4k3/8/8/3pP3/8/8/8/4K2R w K d6 0 31");
    snapshot.record = GameRecord(*edited, {"DARV2", "White", "Black"}, "2026.12.31");
    snapshot.record->AddMove(*ParseLongAlgebraic("e5d6"), 3, "White");
    const std::optional<GameSnapshot> again = ParseSnapshot(SnapshotText(snapshot));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->record->Pgn(GameEnd::Unfinished), snapshot.record->Pgn(GameEnd::Unfinished));
}

// Each damage, made to a sound text, leaves no game.
TEST(GameSnapshotTest, ADamagedTextIsNoGame) {
    const std::string sound = SnapshotText(AGameInProgress());
    // Swaps the first occurrence in a copy of the sound text. A pattern that is not found is
    // reported by name, and replace then throws std::out_of_range, so a case cannot pass on
    // undamaged text.
    const auto replaced = [&](std::string_view from, std::string_view to) {
        std::string text = sound;
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return text.replace(at, from.size(), to);
    };
    // Each entry carries one damage: 60 seconds is one past the highest value, nan parses as a
    // float but is refused as a score, and "written 9" claims more lines than the text still
    // holds.
    const struct {
        const char* what;
        std::string text;
    } damaged[] = {
        {"empty", ""},
        {"another version", replaced("progress 1\n", "progress 2\n")},
        {"cut short", sound.substr(0, sound.size() / 2)},
        {"no last line end", sound.substr(0, sound.size() - 1)},
        {"a square outside the piece table", replaced("board 7 4 5", "board 7 3 5")},
        {"a square not a number", replaced("board 7 4 5", "board 7 x 5")},
        {"a colour of 0", replaced("colour 1\n", "colour 0\n")},
        {"a level out of range", replaced("level 3 ", "level 5 ")},
        {"a score that is no number", replaced("level 3 2.7", "level 3 nan")},
        {"seconds past 59", replaced("clock 2 59 ", "clock 2 60 ")},
        {"a field of another width", replaced("|  CHECK  |", "|CHECK|")},
        {"a move its position does not allow", replaced("ply e2e4 ", "ply e2e5 ")},
        {"a record's start that is no FEN", replaced("record rnbqkbnr/", "record rnbqkbnr")},
        {"a line too many", sound + "more\n"},
        {"a count of lines beyond the end", replaced("written 4\n", "written 9\n")},
    };
    for (const auto& [what, text] : damaged) {
        EXPECT_FALSE(ParseSnapshot(text)) << what;
    }
}

}  // namespace
}  // namespace darv
