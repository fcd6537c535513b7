#include "common/pgn_reader.h"

#include <regex>
#include <sstream>

#include "rules/check.h"
#include "rules/fen.h"
#include "rules/legal_moves.h"
#include "rules/position.h"
#include "rules/strict_reader.h"

namespace darv::testing {

namespace {

constexpr std::string_view kStartFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

bool IsResult(std::string_view token) {
    return token == "1-0" || token == "0-1" || token == "1/2-1/2" || token == "*";
}

// The move text of one game into moves, comments and the result.
bool ReadMoveText(const std::string& text, PgnGame& game, std::string& error) {
    static const std::regex kNumber{R"(^\d+\.(\.\.)?$)"};
    std::size_t at = 0;
    while (at < text.size()) {
        if (std::isspace(static_cast<unsigned char>(text[at]))) {
            ++at;
            continue;
        }
        if (text[at] == '{') {
            const std::size_t close = text.find('}', at);
            if (close == std::string::npos) {
                error = "a comment is not closed";
                return false;
            }
            game.comments.push_back(text.substr(at, close + 1 - at));
            at = close + 1;
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end])) &&
               text[end] != '{') {
            ++end;
        }
        const std::string token = text.substr(at, end - at);
        at = end;
        if (std::regex_match(token, kNumber)) continue;
        if (IsResult(token)) {
            game.result = token;
            return true;
        }
        game.moves.push_back(token);
    }
    error = "the move text has no result";
    return false;
}

// A listed move on the board of the side to move, as a chess program names it.
struct RealMove {
    char piece;                              // P N B R Q K
    int fromFile, fromRank, toFile, toRank;  // 0..7 on the real board
    bool capture;
    char promotion;  // ' ' or N B R Q
    int castling;    // 0, or 1 king side, 2 queen side
};

char LetterOf(PieceCode code) {
    switch (code < 0 ? -code : code) {
        case piece::kKnight:
            return 'N';
        case piece::kBishop:
            return 'B';
        case piece::kRook:
            return 'R';
        case piece::kQueen:
            return 'Q';
        case piece::kKing:
            return 'K';
        default:
            return 'P';
    }
}

RealMove Describe(const Board& board, const HumanMove& listed, bool whiteToMove) {
    const Move& m = listed.move;
    // For Black the rules' board is turned: its file 1 is the h-file, its row 1 the eighth.
    const auto file = [&](int f) { return whiteToMove ? f - 1 : 8 - f; };
    const auto rank = [&](int r) { return whiteToMove ? r - 1 : 8 - r; };
    RealMove real{
        LetterOf(board.At(m.fromRow, m.fromFile)),
        file(m.fromFile),
        rank(m.fromRow),
        file(m.toFile),
        rank(m.toRow),
        board.At(m.toRow, m.toFile) != piece::kEmpty || listed.kind == MoveKind::EnPassant,
        listed.promotion == 0 ? ' ' : LetterOf(listed.promotion),
        0};
    if (listed.kind == MoveKind::Castling) {
        real.castling = real.toFile > real.fromFile ? 1 : 2;
        real.capture = false;
    }
    return real;
}

bool Names(const std::smatch& san, const RealMove& move) {
    const char piece = san[1].matched ? san[1].str()[0] : 'P';
    if (move.castling != 0 || piece != move.piece) return false;
    if (san[2].matched && san[2].str()[0] - 'a' != move.fromFile) return false;
    if (san[3].matched && san[3].str()[0] - '1' != move.fromRank) return false;
    if (san[4].matched != move.capture) return false;
    const std::string target = san[5].str();
    if (target[0] - 'a' != move.toFile || target[1] - '1' != move.toRank) return false;
    const char promotion = san[7].matched ? san[7].str()[0] : ' ';
    return promotion == move.promotion;
}

}  // namespace

std::vector<PgnGame> ReadPgnFile(std::string_view text, std::string& error) {
    static const std::regex kTag{R"re(^\[([A-Za-z0-9_]+) "((?:[^"\\]|\\.)*)"\]$)re"};
    std::vector<PgnGame> games;
    std::istringstream lines{std::string(text)};
    std::string line;
    PgnGame game;
    std::string moveText;
    bool inMoves = false;
    for (int number = 1; std::getline(lines, line); ++number) {
        std::smatch tag;
        if (!inMoves && std::regex_match(line, tag, kTag)) {
            game.tags[tag[1]] = tag[2];
            continue;
        }
        if (line.empty()) {
            if (!game.tags.empty() && !inMoves)
                inMoves = true;
            else if (inMoves && !moveText.empty()) {
                if (!ReadMoveText(moveText, game, error)) {
                    error = "game " + std::to_string(games.size() + 1) + ": " + error;
                    return games;
                }
                games.push_back(std::move(game));
                game = {};
                moveText.clear();
                inMoves = false;
            }
            continue;
        }
        if (!inMoves) {
            error = "line " + std::to_string(number) + " is neither a tag nor a move: " + line;
            return games;
        }
        moveText += line + '\n';
    }
    if (!game.tags.empty()) error = "the file ends inside a game";
    return games;
}

std::string CheckPgnGame(const PgnGame& game, std::string* finalPlacement) {
    static const std::regex kSan{R"(^([NBRQK])?([a-h])?([1-8])?(x)?([a-h][1-8])(=([NBRQ]))?$)"};
    static const std::regex kElapsed{R"(^\{\[%emt \d+:\d\d:\d\d\]\}$)"};
    const auto tag = [&](const std::string& name) {
        const auto found = game.tags.find(name);
        return found == game.tags.end() ? std::string() : found->second;
    };
    for (const char* name : {"Event", "Site", "Date", "Round", "White", "Black", "Result"}) {
        if (!game.tags.contains(name)) return std::string("no ") + name + " tag";
    }
    if (tag("Result") != game.result) return "the Result tag is not the result of the moves";
    if (tag("PlyCount") != std::to_string(game.moves.size())) return "PlyCount is not the moves";
    if (game.comments.size() != game.moves.size()) return "a move without its time";
    for (const std::string& comment : game.comments) {
        if (!std::regex_match(comment, kElapsed)) return "not a move time: " + comment;
    }
    const std::string fen = tag("FEN").empty() ? std::string(kStartFen) : tag("FEN");
    if (!tag("FEN").empty() && tag("SetUp") != "1") return "a FEN without SetUp";
    if (const auto refusal = StrictReaderRefusal(fen)) {
        return "a FEN strict readers refuse (" + *refusal + "): " + fen;
    }
    const std::optional<FenPosition> start = BoardFromFen(fen);
    if (!start) return "a FEN the rules cannot read: " + fen;
    Board board = start->board;
    bool whiteToMove = start->whiteToMove;
    HumanMoveRules mover = start->mover;
    HumanMoveRules other = start->other;

    for (std::size_t ply = 0; ply < game.moves.size(); ++ply) {
        std::string san = game.moves[ply];
        const std::string where = "move " + std::to_string(ply + 1) + " " + san + ": ";
        std::string suffix;
        while (!san.empty() && (san.back() == '+' || san.back() == '#')) {
            suffix.insert(suffix.begin(), san.back());
            san.pop_back();
        }
        const int castling = san == "O-O" ? 1 : san == "O-O-O" ? 2 : 0;
        std::smatch parts;
        if (castling == 0 && !std::regex_match(san, parts, kSan)) return where + "not SAN";
        const HumanMove* chosen = nullptr;
        int matches = 0;
        const HumanMoveList legal = ListHumanLegalMoves(board, mover);
        for (const HumanMove& listed : legal) {
            const RealMove real = Describe(board, listed, whiteToMove);
            if (castling != 0 ? real.castling == castling : Names(parts, real)) {
                chosen = &listed;
                ++matches;
            }
        }
        if (matches != 1) return where + std::to_string(matches) + " legal moves fit it";

        const HumanMove made = *chosen;
        const PieceCode movedCode = board.At(made.move.fromRow, made.move.fromFile);
        ApplyHumanMove(board, made);
        // The castling rights, each side on its own row 1.
        if (movedCode == piece::kKing) mover.kingMoved = true;
        if (made.move.fromRow == 1 && made.move.fromFile == 1) mover.rookFile1Moved = true;
        if (made.move.fromRow == 1 && made.move.fromFile == 8) mover.rookFile8Moved = true;
        if (made.move.toRow == 8 && made.move.toFile == 1) other.rookFile8Moved = true;
        if (made.move.toRow == 8 && made.move.toFile == 8) other.rookFile1Moved = true;
        const bool doubleStep =
            movedCode == piece::kPawn && made.move.fromRow == 2 && made.move.toRow == 4;
        mover.enPassantFile = 0;
        other.enPassantFile = doubleStep ? 9 - made.move.fromFile : 0;
        std::swap(mover, other);
        board = TurnedBoard(board);
        whiteToMove = !whiteToMove;

        const bool check = ComputerReachesHumanKing(board);
        const bool mated = DecideMate(board, mover) == MateVerdict::Mated;
        const std::string expected = mated ? "#" : check ? "+" : "";
        if (suffix != expected) return where + "should end in \"" + expected + "\"";
    }

    if (finalPlacement != nullptr) {
        // The rules' board is turned for Black; the placement names the real squares.
        *finalPlacement = FenPlacement(whiteToMove ? board : TurnedBoard(board));
    }
    const MateVerdict verdict = DecideMate(board, mover);
    const std::string win = whiteToMove ? "0-1" : "1-0";
    if (verdict == MateVerdict::Mated && game.result != win) return "mated, but " + game.result;
    if (verdict == MateVerdict::Stalemated && game.result != "1/2-1/2") {
        return "stalemated, but " + game.result;
    }
    if (verdict == MateVerdict::HasWayOut && game.result != "1/2-1/2" && game.result != "*") {
        return "no mate, but " + game.result;
    }
    return {};
}

}  // namespace darv::testing
