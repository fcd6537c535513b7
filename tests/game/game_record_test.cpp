// The game record: standard algebraic notation on the real squares, FEN, the move text and the
// writing of whole games.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "game/core/game_record.h"
#include "game/core/game_recorder.h"
#include "game/core/san.h"
#include "input/fake_platform.h"
#include "rules/diagram.h"
#include "rules/position.h"

namespace darv {
namespace {

using testing::BoardFromDiagram;

ChessMove MoveNamed(std::string_view name) {
    const auto square = [&](std::size_t at) {
        return ChessSquareAt(name[at] - 'a', name[at + 1] - '1');
    };
    return {square(0), square(2), name.size() > 4 ? static_cast<char>(name[4]) : ' '};
}

struct SanCase {
    const char* what;
    const char* diagram;  // upper case White, row 8 first
    Side toMove;
    const char* before;  // moves made first, blank-separated
    const char* move;
    const char* san;
};

// clang-format off
const SanCase kSanCases[] = {
    {"a knight among two names its file",
     "....k... ........ ........ ........ ........ .....N.. ........ .N..K...",
     Side::White, "", "b1d2", "Nbd2"},
    {"a rook among two on one file names its rank",
     "....k... ........ ........ R....... ........ ........ ........ R...K...",
     Side::White, "", "a1a3", "R1a3"},
    {"a queen among three names its square",
     "....k... ........ ........ ........ ........ Q....... ........ Q.Q.K...",
     Side::White, "", "a1b2", "Qa1b2"},
    {"a pinned knight leaves the other unambiguous",
     "b...k... ........ ........ ........ ........ ........ ..N...N. .......K",
     Side::White, "", "c2e3", "Ne3"},
    {"a pawn takes and promotes with check",
     "r...k... .P...... ........ ........ ........ ........ ........ ....K...",
     Side::White, "", "b7a8Q", "bxa8=Q+"},
    {"a pawn takes en passant",
     "....k... ...p.... ........ ....P... ........ ........ ........ ....K...",
     Side::Black, "d7d5", "e5d6", "exd6"},
    {"Black castles on the queen side",
     "r...k..r ........ ........ ........ ........ ........ ........ ....K...",
     Side::Black, "", "e8c8", "O-O-O"},
    {"White castles on the king side",
     "....k... ........ ........ ........ ........ ........ ........ ....K..R",
     Side::White, "", "e1g1", "O-O"},
    {"a mate on the back row",
     "......k. .....ppp ........ ........ ........ ........ ........ R.....K.",
     Side::White, "", "a1a8", "Ra8#"},
    {"a capture by a piece",
     "....k... ........ ........ ...p.... ........ ........ ........ ...QK...",
     Side::White, "", "d1d5", "Qxd5"},
};
// clang-format on

TEST(SanOf, NamesEachMoveAsChessProgramsDo) {
    for (const SanCase& c : kSanCases) {
        ChessPosition position =
            ChessPosition::FromScreen(BoardFromDiagram(c.diagram), 1, c.toMove);
        std::istringstream before(c.before);
        for (std::string move; before >> move;) position.Apply(MoveNamed(move));
        EXPECT_EQ(SanOf(position, MoveNamed(c.move)), c.san) << c.what;
    }
}

TEST(ChessPosition, TheScreenTurnedForBlackIsTheStartingPosition) {
    Board board;
    SetUpInitialPosition(board);
    MakeHumanBlack(board);
    const std::string start = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
    EXPECT_EQ(ChessPosition::FromScreen(board, -1, Side::White).Fen(), start);
    EXPECT_EQ(ChessPosition::Standard().Fen(), start);
    // After 1. e4 the pawn's passed square is offered.
    ChessPosition position = ChessPosition::Standard();
    position.Apply(MoveNamed("e2e4"));
    EXPECT_EQ(position.Fen(), "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1");
    // Screen A1 with the person as Black is h8; rights only where king and rook are at home.
    const Board edited =
        BoardFromDiagram("........ ........ ........ ........ ........ ........ ........ R..K....");
    EXPECT_EQ(ChessPosition::FromScreen(edited, -1, Side::Black).Fen(),
              "4k2r/8/8/8/8/8/8/8 b k - 0 1");
}

TEST(GameRecord, MoveTextNumbersEveryMoveAndKeepsItsLinesShort) {
    GameRecord record(ChessPosition::Standard(), {"DARV2", "White", "Black"}, "1984.01.01");
    for (const char* move : {"e2e4", "e7e5", "g1f3", "b8c6", "f1b5", "a7a6", "b5c6", "d7c6"}) {
        record.AddMove(MoveNamed(move), 3725, "White");
    }
    const std::string pgn = record.Pgn(GameEnd::Unfinished);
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

TEST(GameRecord, ResultsAndTheirWords) {
    EXPECT_EQ(ResultText(GameEnd::Mate, Side::White), "0-1");
    EXPECT_EQ(ResultText(GameEnd::Mate, Side::Black), "1-0");
    EXPECT_EQ(ResultText(GameEnd::Stalemate, Side::White), "1/2-1/2");
    EXPECT_EQ(ResultText(GameEnd::Draw, Side::Black), "1/2-1/2");
    EXPECT_EQ(ResultText(GameEnd::Unfinished, Side::White), "*");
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
    DiskResult<std::string> Read(std::string_view) override { return DiskError::FileNotFound; }
    DiskError Write(std::string_view, std::string_view) override { return DiskError::Other; }
    DiskError Append(std::string_view name, std::string_view contents) override {
        if (failure != DiskError::None) return failure;
        appended.emplace_back(std::string(name) + ":" + std::string(contents));
        return DiskError::None;
    }
    DiskError failure = DiskError::None;
    std::vector<std::string> appended;
};

TEST(GameRecorder, WritesEachGameOnceAndSaysAFailureOnce) {
    testing::FakeClock clock;
    AppendDisk disk;
    GameRecorder recorder(disk, clock, nullptr, "GAMES.PGN");
    Board board;
    SetUpInitialPosition(board);
    const RecordNames names{"DARV2", "White", "Black"};

    // A game without a move that is left is not worth a record.
    recorder.Begin(board, 1, Side::White, names);
    recorder.Finish(GameEnd::Unfinished);
    EXPECT_TRUE(disk.appended.empty());

    recorder.Begin(board, 1, Side::White, names);
    recorder.AddMove({5, 2, 5, 4}, 1, 0, 7, "White");  // screen E2-E4
    EXPECT_NE(recorder.SoFar().find("1. e4 {[%emt 0:00:07]} *"), std::string::npos);
    recorder.Finish(GameEnd::Unfinished);
    recorder.Finish(GameEnd::Unfinished);
    ASSERT_EQ(disk.appended.size(), 1u);
    EXPECT_TRUE(disk.appended[0].starts_with("GAMES.PGN:[Event \"DARV2\"]\n"));
    EXPECT_EQ(recorder.SoFar(), "");

    disk.failure = DiskError::DiskFull;
    ::testing::internal::CaptureStderr();
    for (int game = 0; game < 2; ++game) {
        recorder.Begin(board, 1, Side::White, names);
        recorder.AddMove({4, 2, 4, 4}, 1, 0, 0, "White");
        recorder.Finish(GameEnd::Unfinished);
    }
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "GAMES.PGN: the game was not recorded: the disk is full\n");
}

TEST(GameRecorder, ACastlingThatChessNoLongerAllowsGoesOnInANewRecord) {
    testing::FakeClock clock;
    AppendDisk disk;
    GameRecorder recorder(disk, clock, nullptr, "DARVOLT.PGN");
    const Board board =
        BoardFromDiagram("....k... ........ ........ ........ ........ ........ ........ ....K..R");
    recorder.Begin(board, 1, Side::White, {"DARV2", "White", "Black"});
    // The rook leaves its corner and comes back; the game lets the king castle all the same.
    for (const Move move : {Move{8, 1, 8, 2}, Move{5, 8, 4, 8}, Move{8, 2, 8, 1}, Move{4, 8, 5, 8},
                            Move{5, 1, 7, 1}}) {
        recorder.AddMove(move, 1, 0, 0, "White");
    }
    ASSERT_EQ(disk.appended.size(), 1u);
    EXPECT_NE(disk.appended[0].find("1. Rh2 {[%emt 0:00:00]} 1... Kd8"), std::string::npos);
    const std::string resumed = recorder.SoFar();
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
    recorder.Begin(board, 1, Side::White, {"DARV2", "White", "Black"});
    board.At(2, 5) = piece::kEmpty;
    board.At(4, 5) = piece::kPawn;
    recorder.AddMove({5, 2, 5, 4}, 1, 0, 0, "White");
    recorder.AfterEdit(board, 1, Side::Black);
    EXPECT_TRUE(disk.appended.empty());
    // A piece taken away starts a new record from the position.
    board.At(1, 2) = piece::kEmpty;
    recorder.AfterEdit(board, 1, Side::Black);
    ASSERT_EQ(disk.appended.size(), 1u);
    EXPECT_NE(recorder.SoFar().find(
                  "[FEN \"rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/R1BQKBNR b KQkq - 0 1\"]"),
              std::string::npos)
        << recorder.SoFar();
}

}  // namespace
}  // namespace darv
