#include "position_program.h"

#include <cassert>
#include <cctype>
#include <memory>

#include "game/darv1.h"
#include "game/darv1_game.h"
#include "game/main_loop.h"
#include "opponent/levels.h"
#include "rules/position.h"

namespace darv {

namespace {

PieceCode CodeOf(char letter) {
    if (letter == '.') return piece::kEmpty;
    constexpr std::string_view kKinds = "PNBRQK";
    constexpr std::array<PieceCode, 6> kCodes = {piece::kPawn, piece::kKnight, piece::kBishop,
                                                 piece::kRook, piece::kQueen,  piece::kKing};
    const unsigned char character = static_cast<unsigned char>(letter);
    const std::size_t kind = kKinds.find(static_cast<char>(std::toupper(character)));
    assert(kind != std::string_view::npos && "a board picture holds piece letters, '.' and blanks");
    const PieceCode code = kCodes[kind];
    return std::isupper(character) ? code : static_cast<PieceCode>(-code);
}

// What the start-up and the new-game questions would have left behind, with
// the board of the position drawn in place of the starting one.
void PrepareGame(Darv1Game& game, const SetPosition& position) {
    game.board = BoardFromPicture(position.picture);
    game.state.humanColour = static_cast<std::int16_t>(position.humanColour);
    SetLevel(game.state, position.level, game.random);
    game.state.openingReplyPending = static_cast<std::int16_t>(position.openingReplyPending);
    game.screen.ResetDisplay();
    game.screen.SetHorizontalSync();
    game.screen.DrawBoardScreen(game.board, game.shown, game.state.humanColour);
    if (position.selfPlay) {
        game.state.selfPlay = true;
        game.screen.ShowSelfPlayLegend();
    }
}

}  // namespace

Board BoardFromPicture(const BoardPicture& picture) {
    Board board = EmptyBoard();
    for (int row = 8; row >= 1; --row) {
        int file = 1;
        for (char letter : picture[static_cast<std::size_t>(8 - row)]) {
            if (letter == ' ') continue;
            assert(file <= 8 && "eight squares a row");
            board.At(row, file++) = CodeOf(letter);
        }
        assert(file == 9 && "eight squares a row");
    }
    return board;
}

ProgramEntry Darv1FromPosition(const SetPosition& position) {
    return [position](Platform& platform) {
        {
            auto game = std::make_unique<Darv1Game>(platform);
            PrepareGame(*game, position);
            if (RunMainLoop(*game, position.first) == Flow::EndProgram) return 0;
        }
        return RunDarv1(platform);
    };
}

}  // namespace darv
