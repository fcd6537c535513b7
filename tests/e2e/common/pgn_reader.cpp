/*
 * Reads PGN text into games and then proves each one by replaying it. ReadPgnFile goes line by
 * line, gathering tags and then move text, and ReadMoveText splits that text into moves, comments
 * and the result. CheckPgnGame takes one such game, tests its tags and times first, then its
 * starting position, each move and at last the result. Both report trouble as text: the reader
 * through error, which it never clears, so the caller passes it in empty, and the check through
 * its return value, empty when all holds.
 */
#include "common/pgn_reader.h"

#include <regex>
#include <sstream>

#include "rules/chess_position.h"
#include "rules/san.h"
#include "rules/strict_reader.h"

namespace darv::testing {

namespace {

constexpr std::string_view kStartFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

bool IsResult(std::string_view token) {
    return token == "1-0" || token == "0-1" || token == "1/2-1/2" || token == "*";
}

// The move text of one game into moves, comments and the result.
bool ReadMoveText(const std::string& text, PgnGame& game, std::string& error) {
    // Matches a number standing as a token of its own, "12." or "12...", which is then dropped.
    // The number must be parted from its move by a space.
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
            // The braces are kept, as the time check in CheckPgnGame matches them too.
            game.comments.push_back(text.substr(at, close + 1 - at));
            at = close + 1;
            continue;
        }
        std::size_t end = at;
        // An opening brace ends a token as well as a space does, so "e4{" gives the move e4 and
        // then a comment.
        while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end])) &&
               text[end] != '{') {
            ++end;
        }
        const std::string token = text.substr(at, end - at);
        at = end;
        if (std::regex_match(token, kNumber)) continue;
        // The result closes the game; whatever follows it in the text is not looked at.
        if (IsResult(token)) {
            game.result = token;
            return true;
        }
        game.moves.push_back(token);
    }
    error = "the move text has no result";
    return false;
}

}  // namespace

std::vector<PgnGame> ReadPgnFile(std::string_view text, std::string& error) {
    // Group 1 is the tag's name and group 2 its value. An escaped quote does not end the value,
    // and its backslash stays in the text.
    static const std::regex kTag{R"re(^\[([A-Za-z0-9_]+) "((?:[^"\\]|\\.)*)"\]$)re"};
    std::vector<PgnGame> games;
    std::istringstream lines{std::string(text)};
    std::string line;
    PgnGame game;
    std::string moveText;
    bool inMoves = false;
    for (int number = 1; std::getline(lines, line); ++number) {
        std::smatch tag;
        // Tags are looked for only before the move text, so a bracketed line inside a comment is
        // not taken for one.
        if (!inMoves && std::regex_match(line, tag, kTag)) {
            game.tags[tag[1]] = tag[2];
            continue;
        }
        if (line.empty()) {
            // The first empty line after the tags opens the move text, and the next one after some
            // move text closes the game. Further empty lines in either place change nothing.
            if (!game.tags.empty() && !inMoves)
                inMoves = true;
            else if (inMoves && !moveText.empty()) {
                if (!ReadMoveText(moveText, game, error)) {
                    error = "game " + std::to_string(games.size() + 1) + ": " + error;
                    // The games read before the faulty one are still returned, so a caller has to
                    // look at error and not only at the list.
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
        // The line break is put back so that the last token of one line and the first of the next
        // stay apart.
        moveText += line + '\n';
    }
    // A game is stored only at the empty line after its moves, so the last one needs that line
    // too; without it the tags are still held here.
    if (!game.tags.empty()) error = "the file ends inside a game";
    return games;
}

std::string CheckPgnGame(const PgnGame& game, std::string* finalPlacement) {
    static const std::regex kElapsed{R"(^\{\[%emt \d+:\d\d:\d\d\]\}$)"};
    const auto tag = [&](const std::string& name) {
        const auto found = game.tags.find(name);
        return found == game.tags.end() ? std::string() : found->second;
    };
    for (const char* name : {"Event", "Site", "Date", "Round", "White", "Black", "Result"}) {
        if (!game.tags.contains(name)) return std::string("no ") + name + " tag";
    }
    if (tag("Result") != game.result) return "the Result tag is not the result of the moves";
    // A missing PlyCount reads as an empty string, which equals no number, so the tag is required
    // like the seven above.
    if (tag("PlyCount") != std::to_string(game.moves.size())) return "PlyCount is not the moves";
    if (game.comments.size() != game.moves.size()) return "a move without its time";
    for (const std::string& comment : game.comments) {
        // The form is hours, minutes and seconds, as in "{[%emt 0:00:07]}".
        if (!std::regex_match(comment, kElapsed)) return "not a move time: " + comment;
    }
    const std::string fen = tag("FEN").empty() ? std::string(kStartFen) : tag("FEN");
    if (!tag("FEN").empty() && tag("SetUp") != "1") return "a FEN without SetUp";
    if (const auto refusal = StrictReaderRefusal(fen)) {
        return "a FEN strict readers refuse (" + *refusal + "): " + fen;
    }
    const auto start = PositionFromFen(fen);
    if (const auto* error = std::get_if<std::string>(&start)) {
        return "a FEN the rules cannot read (" + *error + "): " + fen;
    }
    ChessPosition position = std::get<ChessPosition>(start);

    for (std::size_t ply = 0; ply < game.moves.size(); ++ply) {
        const std::string& san = game.moves[ply];
        const std::string where = "move " + std::to_string(ply + 1) + " " + san + ": ";
        const std::optional<ChessMove> move = MoveOfSan(position, san);
        if (!move) return where + "not the one legal move it names";
        // MoveOfSan has to give a move that is legal here, as the result of LegalMove is used
        // without a test.
        position.Play(*position.LegalMove(*move));

        const std::size_t suffixAt = san.find_first_of("+#");
        const std::string suffix = suffixAt == std::string::npos ? "" : san.substr(suffixAt);
        const bool mated = position.Verdict() == MateVerdict::Mated;
        // After Play the position is seen from the side that must answer. Mate is asked first,
        // because a mated king is also in check and would otherwise call for "+".
        const std::string expected = mated ? "#" : position.InCheck() ? "+" : "";
        if (suffix != expected) return where + "should end in \"" + expected + "\"";
    }

    // Written before the result is judged, so a wrong result still leaves the placement filled in;
    // the earlier returns leave it alone.
    if (finalPlacement != nullptr) *finalPlacement = FenPlacement(position.RealBoard());
    const MateVerdict verdict = position.Verdict();
    // The side to move is the one that is mated, so with White to move Black has won: "0-1".
    const std::string win = position.ToMove() == Colour::White ? "0-1" : "1-0";
    if (verdict == MateVerdict::Mated && game.result != win) return "mated, but " + game.result;
    if (verdict == MateVerdict::Stalemated && game.result != "1/2-1/2") {
        return "stalemated, but " + game.result;
    }
    // With moves left, only a draw or an open game fits, so a win without mate is refused.
    if (verdict == MateVerdict::HasWayOut && game.result != "1/2-1/2" && game.result != "*") {
        return "no mate, but " + game.result;
    }
    return {};
}

}  // namespace darv::testing
