// The game record: standard algebraic notation on the real squares, FEN, the move text and the
// writing of whole games.

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "game/core/game_record.h"
#include "game/core/game_recorder.h"
#include "input/fake_platform.h"
#include "rules/chess_move.h"
#include "rules/diagram.h"
#include "rules/position.h"

namespace darv {
namespace {

using testing::BoardFromDiagram;

// Dereferences the parse result unchecked, so the name must be readable long algebraic text, from
// square then to square, such as e2e4.
ChessMove MoveNamed(std::string_view name) {
    return *ParseLongAlgebraic(name);
}

TEST(GameRecord, MoveTextNumbersEveryMoveAndKeepsItsLinesShort) {
    GameRecord record(ChessPosition::Standard(), {"DARV2", "White", "Black"}, "1984.01.01");
    for (const char* move : {"e2e4", "e7e5", "g1f3", "b8c6", "f1b5", "a7a6", "b5c6", "d7c6"}) {
        // 3725 seconds are 1 hour (3600), 2 minutes (120) and 5 seconds, which gives the 1:02:05
        // looked for below.
        record.AddMove(MoveNamed(move), 3725, "White");
    }
    const std::string pgn = record.Pgn(GameEnd::Unfinished);
    // In PGN a comment between the two halves of a move calls for the number again before Black's,
    // hence 1... ahead of e5.
    EXPECT_NE(pgn.find("\n1. e4 {[%emt 1:02:05]} 1... e5 {[%emt 1:02:05]} 2. Nf3"),
              std::string::npos)
        << pgn;
    EXPECT_NE(pgn.find("4. Bxc6 {[%emt 1:02:05]} 4... dxc6 {[%emt 1:02:05]} *\n\n"),
              std::string::npos)
        << pgn;
    std::istringstream lines(pgn);
    for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 79u) << line;
    EXPECT_TRUE(record.TakeBack());
    EXPECT_EQ(record.PlyCount(), 7u);
}

// With Mate the colour names the mated side: White gives 0-1, Black 1-0. Stalemate and Draw share
// 1/2-1/2, and an unfinished game has the PGN asterisk.
TEST(GameRecord, ResultsAndTheirWords) {
    EXPECT_EQ(ResultText(GameEnd::Mate, Colour::White), "0-1");
    EXPECT_EQ(ResultText(GameEnd::Mate, Colour::Black), "1-0");
    EXPECT_EQ(ResultText(GameEnd::Stalemate, Colour::White), "1/2-1/2");
    EXPECT_EQ(ResultText(GameEnd::Draw, Colour::Black), "1/2-1/2");
    EXPECT_EQ(ResultText(GameEnd::Unfinished, Colour::White), "*");
    EXPECT_EQ(ElapsedText(0), "0:00:00");
    EXPECT_EQ(ElapsedText(59), "0:00:59");
    EXPECT_EQ(ElapsedText(36000), "10:00:00");
}

TEST(GameRecordFileName, OffKeepsNoRecordAndANameIsTaken) {
    EXPECT_EQ(GameRecordFileName(""), "DARVOLT.PGN");
    EXPECT_EQ(GameRecordFileName("off"), std::nullopt);
    EXPECT_EQ(GameRecordFileName("OFF"), std::nullopt);
    EXPECT_EQ(GameRecordFileName("/tmp/games.pgn"), "/tmp/games.pgn");
}

// A disk that keeps what is appended, or refuses it.
class AppendDisk final : public Disk {
public:
    DiskResult<std::vector<std::string>> List(std::string_view) override {
        return DiskError::FileNotFound;
    }
    DiskResult<std::string> Read(std::string_view, std::size_t) override {
        return DiskError::FileNotFound;
    }
    DiskError Write(std::string_view, std::string_view) override { return DiskError::Other; }
    DiskError Append(std::string_view name, std::string_view contents) override {
        // A refusal comes before anything is stored, so appended holds one name:contents entry for
        // each write that went through, and its size counts them.
        if (failure != DiskError::None) return failure;
        appended.emplace_back(std::string(name) + ":" + std::string(contents));
        return DiskError::None;
    }
    DiskError failure = DiskError::None;
    std::vector<std::string> appended;
};

// Makes the move on the screen board as the game does, castling rook included, and reports it.
void Play(GameRecorder& recorder, Board& board, const Move& move, const char* mover) {
    // A reference to the square: it still holds the king while castling is recognised and must be
    // emptied last. Squares are At(row, file), whereas a Move lists the file before the row.
    PieceCode& from = board.At(move.fromRow, move.fromFile);
    if ((from == piece::kKing || from == -piece::kKing) &&
        std::abs(move.toFile - move.fromFile) == 2) {
        // The rook lands on the square the king crossed: with the king going from file 5 to 7 it
        // moves from 8 to (5 + 7) / 2 = 6, and with the king going from 5 to 3 it moves from 1 to
        // 4.
        const int rookFile = move.toFile > move.fromFile ? 8 : 1;
        board.At(move.fromRow, (move.fromFile + move.toFile) / 2) =
            board.At(move.fromRow, rookFile);
        board.At(move.fromRow, rookFile) = piece::kEmpty;
    }
    board.At(move.toRow, move.toFile) = from;
    from = piece::kEmpty;
    // The recorder is given the board with the move already made, so this call has to come last.
    recorder.AddMove(board, move, 1, 0, 0, mover);
}

TEST(GameRecorder, WritesEachGameOnceAndSaysAFailureOnce) {
    testing::FakeClock clock;
    AppendDisk disk;
    GameRecorder recorder(disk, clock, nullptr, "GAMES.PGN");
    Board board;
    SetUpInitialPosition(board);
    const RecordNames names{"DARV2", "White", "Black"};

    // A game without a move that is left is not worth a record.
    recorder.Begin(board, 1, Colour::White, names);
    recorder.Finish(GameEnd::Unfinished);
    EXPECT_TRUE(disk.appended.empty());

    recorder.Begin(board, 1, Colour::White, names);
    Board after = board;
    after.At(2, 5) = piece::kEmpty;
    after.At(4, 5) = piece::kPawn;
    recorder.AddMove(after, {5, 2, 5, 4}, 1, 0, 7, "White");  // screen E2-E4
    EXPECT_NE(recorder.SoFar().find("1. e4 {[%emt 0:00:07]} *"), std::string::npos);
    recorder.Finish(GameEnd::Unfinished);
    // The second Finish finds the game already closed and must not append it again.
    recorder.Finish(GameEnd::Unfinished);
    ASSERT_EQ(disk.appended.size(), 1u);
    EXPECT_TRUE(disk.appended[0].starts_with("GAMES.PGN:[Event \"DARV2\"]\n"));
    EXPECT_EQ(recorder.SoFar(), "");

    disk.failure = DiskError::DiskFull;
    ::testing::internal::CaptureStderr();
    // Both games fail to reach the disk, yet the captured text must equal a single line: the
    // second failure is silent.
    for (int game = 0; game < 2; ++game) {
        recorder.Begin(board, 1, Colour::White, names);
        Board played = board;
        Play(recorder, played, {4, 2, 4, 4}, "White");
        recorder.Finish(GameEnd::Unfinished);
    }
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "GAMES.PGN: the game was not recorded: the disk is full\n");
}

// Four moves bring rook and king back to their squares, but in chess the rook's first step has
// ended the right to castle. At the castling the recorder writes the old record out and opens
// another from the position just before it, with the right K given back.
TEST(GameRecorder, ACastlingThatChessNoLongerAllowsGoesOnInANewRecord) {
    testing::FakeClock clock;
    AppendDisk disk;
    GameRecorder recorder(disk, clock, nullptr, "DARVOLT.PGN");
    Board board =
        BoardFromDiagram("....k... ........ ........ ........ ........ ........ ........ ....K..R");
    recorder.Begin(board, 1, Colour::White, {"DARV2", "White", "Black"});
    // The rook leaves its corner and comes back; the game lets the king castle all the same.
    for (const Move move : {Move{8, 1, 8, 2}, Move{5, 8, 4, 8}, Move{8, 2, 8, 1}, Move{4, 8, 5, 8},
                            Move{5, 1, 7, 1}}) {
        Play(recorder, board, move, "White");
    }
    ASSERT_EQ(disk.appended.size(), 1u);
    EXPECT_NE(disk.appended[0].find("1. Rh2 {[%emt 0:00:00]} 1... Kd8"), std::string::npos);
    const std::string resumed = recorder.SoFar();
    // The 4 counts the half-moves without a pawn move or capture; move 3 is next because two full
    // moves have been played.
    EXPECT_NE(resumed.find("[FEN \"4k3/8/8/8/8/8/8/4K2R w K - 4 3\"]"), std::string::npos)
        << resumed;
    EXPECT_NE(resumed.find("\n3. O-O {[%emt 0:00:00]} *"), std::string::npos) << resumed;
}

TEST(GameRecorder, AnEditThatChangesNothingKeepsTheGame) {
    testing::FakeClock clock;
    AppendDisk disk;
    GameRecorder recorder(disk, clock, nullptr, "DARVOLT.PGN");
    Board board;
    SetUpInitialPosition(board);
    recorder.Begin(board, 1, Colour::White, {"DARV2", "White", "Black"});
    Play(recorder, board, {5, 2, 5, 4}, "White");
    // The board equals the one the recorder knows and Black is to move after White's e4, so
    // nothing is written and the record stays open.
    recorder.AfterEdit(board, 1, Colour::Black);
    EXPECT_TRUE(disk.appended.empty());
    // A piece taken away starts a new record from the position.
    board.At(1, 2) = piece::kEmpty;
    recorder.AfterEdit(board, 1, Colour::Black);
    ASSERT_EQ(disk.appended.size(), 1u);
    // The old game is now on the disk. In the new FEN the 1 in R1BQKBNR is the empty b1, and the
    // move number is still 1 because Black has yet to answer.
    EXPECT_NE(recorder.SoFar().find(
                  "[FEN \"rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/R1BQKBNR b KQkq - 0 1\"]"),
              std::string::npos)
        << recorder.SoFar();
}

// An edit goes on at the move the game has come to: the record knows how many were played.
TEST(GameRecorder, AnEditedPositionCarriesTheMoveNumber) {
    testing::FakeClock clock;
    AppendDisk disk;
    GameRecorder recorder(disk, clock, nullptr, "DARVOLT.PGN");
    Board board;
    SetUpInitialPosition(board);
    recorder.Begin(board, 1, Colour::White, {"DARV2", "White", "Black"});
    for (const Move move : {Move{5, 2, 5, 4}, Move{5, 7, 5, 5}, Move{7, 1, 6, 3}}) {
        Play(recorder, board, move, "White");
    }
    board.At(1, 2) = piece::kEmpty;  // the b1 knight taken away, Black to move
    recorder.AfterEdit(board, 1, Colour::Black);
    EXPECT_NE(recorder.SoFar().find(" b KQkq - 0 2\"]"), std::string::npos) << recorder.SoFar();
    board.At(1, 3) = piece::kEmpty;  // and the c1 bishop, White to move: Black's move is past
    // The number rises from 2 to 3, as it does in FEN after a move by Black.
    recorder.AfterEdit(board, 1, Colour::White);
    EXPECT_NE(recorder.SoFar().find(" w KQkq - 0 3\"]"), std::string::npos) << recorder.SoFar();
}

}  // namespace
}  // namespace darv
