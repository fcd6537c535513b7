/*
 * Turns a game in progress into lines of text and back again. A line begins with a key, and the
 * reader takes the lines in the order in which the writer put them, so a change to one half needs
 * the same change in the other. Values are checked for number and range as they are read, and the
 * first fault makes the whole snapshot count as unreadable instead of giving a partly filled one.
 * The game record is rebuilt by playing its moves again from the start position, not from the PGN
 * text stored beside them.
 */
#include "game/core/game_snapshot.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <variant>

#include "rules/position.h"
#include "rules/strict_reader.h"

namespace darv {

namespace {

// ---- Writing ----

std::string Number(int value) {
    return std::to_string(value);
}

// Enough digits that a float reads back as the same float.
std::string Number(float value) {
    // The longest form, such as -1.17549435e-38, has 15 characters, so the buffer has room to
    // spare.
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return text;
}

// Flags given here turn into 1 or 0 in the int list, which is what the reader's range of 0 to 1
// expects.
std::string Line(std::string_view key, std::initializer_list<int> values) {
    std::string line(key);
    for (const int value : values) line += ' ' + Number(value);
    return line + '\n';
}

// A text that may hold blanks, between bars.
std::string Barred(std::initializer_list<std::string_view> texts) {
    // The texts a, an empty one and c give |a||c|, so an empty text keeps its place. A text must
    // hold neither a bar nor a line break, since the reader would split it there.
    std::string line = "|";
    for (const std::string_view text : texts) line.append(text).append("|");
    return line;
}

// Long algebraic notation with the promotion letter in capitals, as snapshots keep it.
std::string MoveName(const ChessMove& move) {
    // A pawn that becomes a queen on e8 is written e7e8Q; MoveOfName takes the letter back only as
    // a capital.
    std::string name = SquareName(move.from) + SquareName(move.to);
    if (move.promotion != 0) name += static_cast<char>(std::toupper(move.promotion));
    return name;
}

// A block of text lines, counted, so that nothing in it can be taken for a value.
std::string Block(std::string_view key, std::string_view text) {
    // Blank lines are counted too, and an empty text gives a count of 0. The last line gets a line
    // break even if the text had none, so a text reads back unchanged only if it is empty or ends
    // with one.
    std::string lines;
    int count = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.append(text.substr(0, end)).append("\n");
        ++count;
        // For a last line without a line break, npos + 1 would wrap to 0 and the same line would
        // be taken again without end.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return std::string(key) + ' ' + Number(count) + '\n' + lines;
}

// The eight lines of a board share one key and carry no row number: their order alone, from row 1
// to row 8, says which row each one is.
void WriteBoard(std::string& text, std::string_view key, auto at) {
    for (int row = 1; row <= 8; ++row) {
        std::string line(key);
        for (int file = 1; file <= 8; ++file) line += ' ' + Number(at(row, file));
        text += line + '\n';
    }
}

// ReadState takes these lines by the same keys in the same order, and the values within a line are
// known only by their place.
void WriteState(std::string& text, const SnapshotState& s) {
    const MoveRights& r = s.rights;
    text += Line("colour", {s.humanColour});
    text += Line("king", {s.humanKingFile, s.humanKingRow});
    text += Line("castling", {r.humanKingMoved, r.humanRookFile1Moved, r.humanRookFile8Moved});
    text += Line("enpassant", {r.enPassantFile, r.humanDoubleStepFile, s.turn.enPassantCapture});
    text += Line("checks", {s.computerInCheck, s.humanInCheck, s.computerPromotes});
    // The level is a whole number and the stop score a float, so this line is put together by
    // hand; the reader splits it at the blank.
    text += "level " + Number(s.level) + ' ' + Number(s.stopScore) + '\n';
    text += Line("selfplay", {s.selfPlay, s.playingSide, s.openingReplyPending,
                              static_cast<int>(s.turn.moveFound)});
    const Move& e = s.turn.enteredMove;
    text += Line("entered", {e.fromFile, e.fromRow, e.toFile, e.toRow});
    const Move& b = s.bestMove;
    text += Line("best", {b.fromFile, b.fromRow, b.toFile, b.toRow, s.bestMoveEnPassant}) +
            "score " + Number(s.bestScore) + '\n';
    const MoveHistory& h = s.humanMoveHistory;
    const MoveHistory& c = s.computerMoveHistory;
    // Both histories have the same key, so the person's line must stay before the computer's.
    text += "history " + Barred({h.oldest, h.middle, h.newest}) + '\n';
    text += "history " + Barred({c.oldest, c.middle, c.newest}) + '\n';
    text += Line("shuttles", {s.humanShuttles, s.computerShuttles});
}

void WriteRecord(std::string& text, const GameRecord& record) {
    text += "record " + record.Start().Fen() + '\n';
    text += "event " + record.Names().event + '\n';
    text += "white " + record.Names().white + '\n';
    text += "black " + record.Names().black + '\n';
    text += "date " + record.Date() + '\n';
    for (const GameRecord::Ply& ply : record.Plies()) {
        // The mover comes last because the name may hold blanks: the reader cuts at the first two
        // blanks and takes all the rest as the name.
        text += "ply " + MoveName(ply.move) + ' ' + Number(ply.seconds) + ' ' + ply.mover + '\n';
    }
    text += Block("pgn", record.Pgn(GameEnd::Unfinished));
}

// ---- Reading ----

// The snapshot's lines in their order; every value is read from the line its key names.
class LineReader {
public:
    // Only a view is kept, so the text must outlive the reader and the views that Take hands out.
    explicit LineReader(std::string_view text) : text_(text) {}

    // The rest of the next line when it starts with the key and a blank (or is the key alone).
    std::optional<std::string_view> Take(std::string_view key) {
        // A line that does not match is not used up, so the next call sees it again. The character
        // after the key must be a blank, so the key "turn" does not match a line that begins with
        // "turns".
        const std::optional<std::string_view> line = Peek();
        if (!line) return std::nullopt;
        // The key alone gives an empty value, not a missing one: a "values" line without numbers
        // is valid.
        if (*line == key) return Advance(std::string_view());
        if (!line->starts_with(key) || line->size() <= key.size() || (*line)[key.size()] != ' ') {
            return std::nullopt;
        }
        return Advance(line->substr(key.size() + 1));
    }
    // Makes the same test as Take without moving on, for lines that may be absent or may repeat.
    bool Next(std::string_view key) const {
        const std::optional<std::string_view> line = Peek();
        return line && line->starts_with(key) &&
               (line->size() == key.size() || (*line)[key.size()] == ' ');
    }
    // A counted block of lines.
    std::optional<std::string> TakeBlock(std::string_view key) {
        const std::optional<std::string_view> count = Take(key);
        if (!count) return std::nullopt;
        int lines = 0;
        const auto [end, error] =
            std::from_chars(count->data(), count->data() + count->size(), lines);
        // The number must fill the whole value: a count of "12x" stops at the x and is refused.
        if (error != std::errc() || end != count->data() + count->size() || lines < 0) {
            return std::nullopt;
        }
        std::string block;
        for (int i = 0; i < lines; ++i) {
            const std::optional<std::string_view> line = Peek();
            // A count greater than the lines left ends here, so a damaged count cannot make the
            // loop run past the text.
            if (!line) return std::nullopt;
            // Lines are copied whatever they begin with, even if one looks like a key.
            block.append(*line).append("\n");
            Advance(*line);
        }
        return block;
    }
    bool AtEnd() const { return position_ >= text_.size(); }

private:
    std::optional<std::string_view> Peek() const {
        if (position_ >= text_.size()) return std::nullopt;
        const std::size_t end = text_.find('\n', position_);
        if (end == std::string_view::npos) return std::nullopt;  // every line ends
        return text_.substr(position_, end - position_);
    }
    // Call this only after Peek has found a line: with no line break ahead, npos + 1 would set the
    // position back to 0. The value is passed through so that Take can move on and return in one
    // step.
    std::string_view Advance(std::string_view value) {
        position_ = text_.find('\n', position_) + 1;
        return value;
    }

    std::string_view text_;
    std::size_t position_ = 0;
};

// Whole numbers separated by single blanks, each within its range.
std::optional<std::vector<int>> Numbers(std::optional<std::string_view> text, std::size_t count,
                                        int least, int most) {
    // A missing line is passed on as a missing result, so the outcome of Take can be handed in
    // unchecked. With a count of 3 and a range of 0 to 8, "4 0 1" is read, while "4 0" and "9 0 1"
    // are refused.
    if (!text) return std::nullopt;
    std::vector<int> numbers;
    const char* at = text->data();
    const char* const end = text->data() + text->size();
    while (at < end) {
        int value = 0;
        const auto [next, error] = std::from_chars(at, end, value);
        if (error != std::errc() || value < least || value > most) return std::nullopt;
        numbers.push_back(value);
        at = next;
        // Tests the separator and steps over it at once. A second blank then fails in from_chars,
        // which skips no white space.
        if (at < end && *at++ != ' ') return std::nullopt;
    }
    if (numbers.size() != count) return std::nullopt;
    return numbers;
}

// Any whole numbers separated by single blanks.
std::optional<std::vector<long long>> LongNumbers(std::string_view text) {
    // An empty text gives an empty list, which is a valid result here; a number too large for long
    // long is refused by from_chars.
    std::vector<long long> numbers;
    const char* at = text.data();
    const char* const end = text.data() + text.size();
    while (at < end) {
        long long value = 0;
        const auto [next, error] = std::from_chars(at, end, value);
        if (error != std::errc()) return std::nullopt;
        numbers.push_back(value);
        at = next;
        if (at < end && *at++ != ' ') return std::nullopt;
    }
    return numbers;
}

std::optional<float> FloatOf(std::string_view text) {
    // strtof needs a closing zero, which a view into the snapshot text does not have.
    const std::string copy(text);
    char* end = nullptr;
    const float value = std::strtof(copy.c_str(), &end);
    // An empty text needs its own test, because end would equal the end of the text and the value
    // would pass as 0. strtof also reads "inf" and "nan" and turns 1e99 into infinity; isfinite
    // refuses these.
    if (copy.empty() || end != copy.c_str() + copy.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// The texts between bars.
std::optional<std::vector<std::string>> Unbarred(std::optional<std::string_view> text,
                                                 std::size_t count) {
    if (!text || !text->starts_with('|') || !text->ends_with('|')) return std::nullopt;
    std::vector<std::string> texts;
    std::string_view rest = text->substr(1);
    while (!rest.empty()) {
        // The text is known to end with a bar, so one is found in whatever is left. From |a||c|
        // the rest is a||c|, which gives a, an empty text and c.
        const std::size_t bar = rest.find('|');
        texts.emplace_back(rest.substr(0, bar));
        rest = rest.substr(bar + 1);
    }
    if (texts.size() != count) return std::nullopt;
    return texts;
}

bool ReadBoard(LineReader& lines, std::string_view key, auto set) {
    for (int row = 1; row <= 8; ++row) {
        // The range is tested while the code is still an int, so that the cast below cannot turn a
        // large number into a valid piece. Rows before a faulty one have already been set, so
        // after false the board must be dropped.
        const auto codes = Numbers(lines.Take(key), 8, -piece::kKing, piece::kKing);
        if (!codes) return false;
        for (int file = 1; file <= 8; ++file) {
            const int code = (*codes)[file - 1];
            if (!IsPieceTableCode(static_cast<PieceCode>(code))) return false;
            set(row, file, static_cast<PieceCode>(code));
        }
    }
    return true;
}

std::int16_t Short(int value) {
    return static_cast<std::int16_t>(value);
}

// Uses the first four numbers only; the "best" line has a fifth, which ReadState reads itself.
bool ReadMove(std::optional<std::vector<int>> numbers, Move& move) {
    if (!numbers) return false;
    move = {Short((*numbers)[0]), Short((*numbers)[1]), Short((*numbers)[2]), Short((*numbers)[3])};
    return true;
}

// The three values moveFound takes; nothing for any other.
std::optional<MoveFound> MoveFoundOf(int value) {
    for (const MoveFound found : {MoveFound::None, MoveFound::Found, MoveFound::NewTurn}) {
        if (value == static_cast<int>(found)) return found;
    }
    return std::nullopt;
}

// A missing line gives nothing and leaves the reader where it is, so several lines can be taken
// first and checked together. The two moves go into s while reading is still under way, so after
// false its contents must not be used.
bool ReadState(LineReader& lines, SnapshotState& s) {
    const auto colour = Numbers(lines.Take("colour"), 1, -1, 1);
    const auto king = Numbers(lines.Take("king"), 2, 0, 9);
    const auto castling = Numbers(lines.Take("castling"), 3, 0, 1);
    const auto enPassant = Numbers(lines.Take("enpassant"), 3, 0, 8);
    const auto checks = Numbers(lines.Take("checks"), 3, 0, 1);
    // The range of -1 to 1 lets 0 through, but the colour is either +1 or -1.
    if (!colour || (*colour)[0] == 0 || !king || !castling || !enPassant || !checks) return false;
    const std::optional<std::string_view> levelLine = lines.Take("level");
    if (!levelLine) return false;
    const std::size_t blank = levelLine->find(' ');
    const auto level = Numbers(levelLine->substr(0, blank), 1, 0, 4);
    const std::optional<float> stopScore =
        blank == std::string_view::npos ? std::nullopt : FloatOf(levelLine->substr(blank + 1));
    const auto selfPlay = Numbers(lines.Take("selfplay"), 4, -1, 99);
    // The four values were read with one range wide enough for them all, and each is narrowed
    // here: the first and third are flags, the second is +1 or -1, and the fourth must be one of
    // the values of moveFound.
    if (!level || !stopScore || !selfPlay || (*selfPlay)[0] > 1 || (*selfPlay)[0] < 0 ||
        std::abs((*selfPlay)[1]) != 1 || (*selfPlay)[2] < 0 || (*selfPlay)[2] > 1 ||
        !MoveFoundOf((*selfPlay)[3])) {
        return false;
    }
    if (!ReadMove(Numbers(lines.Take("entered"), 4, 0, 9), s.turn.enteredMove)) return false;
    const auto best = Numbers(lines.Take("best"), 5, 0, 9);
    const std::optional<std::string_view> scoreLine = lines.Take("score");
    const std::optional<float> score = scoreLine ? FloatOf(*scoreLine) : std::nullopt;
    // ReadMove comes first because it fails on a missing line, before the fifth number is looked
    // at. That number is a flag, though the range of the line goes up to 9.
    if (!ReadMove(best, s.bestMove) || (*best)[4] > 1 || !score) return false;
    const auto human = Unbarred(lines.Take("history"), 3);
    const auto computer = Unbarred(lines.Take("history"), 3);
    const auto shuttles = Numbers(lines.Take("shuttles"), 2, 0, 1);
    if (!human || !computer || !shuttles) return false;

    // All lines have been checked by now, so the values are copied without a further way to fail.
    s.humanColour = Short((*colour)[0]);
    s.humanKingFile = Short((*king)[0]);
    s.humanKingRow = Short((*king)[1]);
    s.rights.humanKingMoved = (*castling)[0] != 0;
    s.rights.humanRookFile1Moved = (*castling)[1] != 0;
    s.rights.humanRookFile8Moved = (*castling)[2] != 0;
    s.rights.enPassantFile = Short((*enPassant)[0]);
    s.rights.humanDoubleStepFile = Short((*enPassant)[1]);
    s.turn.enPassantCapture = (*enPassant)[2] != 0;
    s.computerInCheck = (*checks)[0] != 0;
    s.humanInCheck = (*checks)[1] != 0;
    s.computerPromotes = (*checks)[2] != 0;
    s.level = Short((*level)[0]);
    s.stopScore = *stopScore;
    s.selfPlay = (*selfPlay)[0] != 0;
    s.playingSide = Short((*selfPlay)[1]);
    s.openingReplyPending = (*selfPlay)[2] != 0;
    s.turn.moveFound = *MoveFoundOf((*selfPlay)[3]);
    s.bestMoveEnPassant = (*best)[4] != 0;
    s.bestScore = *score;
    s.humanMoveHistory = {(*human)[0], (*human)[1], (*human)[2]};
    s.computerMoveHistory = {(*computer)[0], (*computer)[1], (*computer)[2]};
    s.humanShuttles = (*shuttles)[0] != 0;
    s.computerShuttles = (*shuttles)[1] != 0;
    return true;
}

// Of names with five characters only those ending in a capital N, B, R or Q go on to the parser:
// e7e8Q does, e7e8q does not. Names of another length are left to the parser to judge.
std::optional<ChessMove> MoveOfName(std::string_view name) {
    if (name.size() == 5 && std::string_view("NBRQ").find(name[4]) == std::string_view::npos) {
        return std::nullopt;
    }
    return ParseLongAlgebraic(name);
}

// The record again, move by move; each move must be one its position allows.
std::optional<GameRecord> ReadRecord(LineReader& lines) {
    const std::optional<std::string_view> fen = lines.Take("record");
    std::optional<ChessPosition> start;
    if (fen) {
        // A record starts only from a position that strict readers accept, with all six fields.
        auto read = PositionFromFen(*fen);
        if (auto* position = std::get_if<ChessPosition>(&read);
            position != nullptr && !StrictReaderRefusal(*fen)) {
            start = *position;
        }
    }
    const std::optional<std::string_view> event = lines.Take("event");
    const std::optional<std::string_view> white = lines.Take("white");
    const std::optional<std::string_view> black = lines.Take("black");
    const std::optional<std::string_view> date = lines.Take("date");
    // A start position that was refused above shows up only here, after the name lines have been
    // taken.
    if (!start || !event || !white || !black || !date) return std::nullopt;
    GameRecord record(*start, {std::string(*event), std::string(*white), std::string(*black)},
                      std::string(*date));
    while (lines.Next("ply")) {
        const std::string_view ply = *lines.Take("ply");
        const std::size_t first = ply.find(' ');
        // In "e2e4 12 A B" the blanks are at 4 and 7, so the move is e2e4, the seconds are the two
        // characters from 5, and the mover is "A B".
        const std::size_t second =
            first == std::string_view::npos ? first : ply.find(' ', first + 1);
        if (second == std::string_view::npos) return std::nullopt;
        const std::optional<ChessMove> move = MoveOfName(ply.substr(0, first));
        const auto seconds = Numbers(ply.substr(first + 1, second - first - 1), 1, 0, 1 << 30);
        if (!move || !seconds) return std::nullopt;
        // Checked before AddMove, which asserts that the move is legal: a damaged snapshot must be
        // refused here and not stop the program.
        const std::vector<ChessMove> legal = record.Position().LegalMoves();
        if (std::find(legal.begin(), legal.end(), *move) == legal.end()) return std::nullopt;
        record.AddMove(*move, (*seconds)[0], ply.substr(second + 1));
    }
    return record;
}

}  // namespace

std::string SnapshotText(const GameSnapshot& snapshot) {
    std::string text(kSnapshotVersionLine);
    text += '\n';
    text += "program " + snapshot.program + '\n';
    text += "turn " + snapshot.turn + '\n';
    // Written even when the program keeps no values, because the reader insists on the line.
    text += "values";
    for (const long long value : snapshot.programValues) text += ' ' + std::to_string(value);
    text += '\n';
    const HandoffBlock& handoff = snapshot.handoff;
    text +=
        Line("handoff", {handoff.colourDisplay, handoff.horizontalSync, handoff.joystickPresent});
    WriteBoard(text, "board", [&](int row, int file) { return snapshot.board.At(row, file); });
    WriteBoard(text, "shown", [&](int row, int file) { return snapshot.shown.At(row, file); });
    WriteState(text, snapshot.state);
    text += Line("takeback", {snapshot.takeBackAllowed});
    text += Line("clock", {snapshot.moveMinutes, snapshot.moveSeconds, snapshot.clockRow,
                           snapshot.ticksSinceUpdate});
    char uncounted[32];
    std::snprintf(uncounted, sizeof uncounted, "%.6f", snapshot.uncountedSeconds);
    text += "uncounted " + std::string(uncounted) + '\n';
    text += "fields " + Barred({snapshot.checkField, snapshot.switchField, snapshot.clockFields}) +
            '\n';
    text +=
        Line("screen", {snapshot.soundOn, snapshot.secondLegendPage, snapshot.coordinatesShown});
    text += Line("entry", {snapshot.joystickInput});
    text += Line("printer", {snapshot.printerOn, snapshot.movesOnPage});
    // These last two parts may be absent; the reader tells by the key of the next line whether
    // they follow.
    if (snapshot.record) WriteRecord(text, *snapshot.record);
    if (snapshot.recordWritten) text += Block("written", *snapshot.recordWritten);
    return text;
}

std::optional<GameSnapshot> ParseSnapshot(std::string_view text) {
    LineReader lines(text);
    // The version line is taken like a key, so a text that begins with another one is refused
    // before any value is read.
    if (!lines.Take(kSnapshotVersionLine)) return std::nullopt;
    GameSnapshot snapshot;
    const std::optional<std::string_view> program = lines.Take("program");
    const std::optional<std::string_view> turn = lines.Take("turn");
    const std::optional<std::string_view> values = lines.Take("values");
    // The program and the turn must have a text; the values may be empty, but their line must be
    // there.
    if (!program || program->empty() || !turn || turn->empty() || !values) return std::nullopt;
    snapshot.program = *program;
    snapshot.turn = *turn;
    const std::optional<std::vector<long long>> programValues = LongNumbers(*values);
    if (!programValues) return std::nullopt;
    snapshot.programValues = *programValues;
    // The range of 0 to 255 is that of std::uint8_t, so the casts below lose nothing.
    const auto handoff = Numbers(lines.Take("handoff"), 3, 0, 255);
    if (!handoff) return std::nullopt;
    snapshot.handoff = {static_cast<std::uint8_t>((*handoff)[0]),
                        static_cast<std::uint8_t>((*handoff)[1]),
                        static_cast<std::uint8_t>((*handoff)[2])};
    // Both boards and the state are read straight into the local snapshot, which is dropped as a
    // whole if one of them fails.
    if (!ReadBoard(
            lines, "board",
            [&](int row, int file, PieceCode code) { snapshot.board.At(row, file) = code; }) ||
        !ReadBoard(
            lines, "shown",
            [&](int row, int file, PieceCode code) { snapshot.shown.At(row, file) = code; }) ||
        !ReadState(lines, snapshot.state)) {
        return std::nullopt;
    }
    const auto takeBack = Numbers(lines.Take("takeback"), 1, 0, 1);
    const auto clock = Numbers(lines.Take("clock"), 4, 0, 1 << 20);
    const std::optional<std::string_view> uncountedLine = lines.Take("uncounted");
    const std::optional<float> uncounted = uncountedLine ? FloatOf(*uncountedLine) : std::nullopt;
    const auto fields = Unbarred(lines.Take("fields"), 3);
    const auto screen = Numbers(lines.Take("screen"), 3, 0, 1);
    const auto entry = Numbers(lines.Take("entry"), 1, 0, 1);
    const auto printer = Numbers(lines.Take("printer"), 2, 0, 4);
    // The four clock numbers share the wide range that the minutes need, so the others are
    // narrowed here: seconds up to 59, row 22 or 23, ticks up to 255. The three texts must have
    // exactly 9, 9 and 10 characters, blanks included.
    if (!takeBack || !clock || (*clock)[1] > 59 || ((*clock)[2] != 22 && (*clock)[2] != 23) ||
        (*clock)[3] > 255 || !uncounted || *uncounted < 0 || *uncounted > 86400 || !fields ||
        (*fields)[0].size() != 9 || (*fields)[1].size() != 9 || (*fields)[2].size() != 10 ||
        !screen || !entry || !printer) {
        return std::nullopt;
    }
    snapshot.takeBackAllowed = (*takeBack)[0] != 0;
    snapshot.moveMinutes = (*clock)[0];
    snapshot.moveSeconds = (*clock)[1];
    snapshot.clockRow = (*clock)[2];
    snapshot.ticksSinceUpdate = (*clock)[3];
    snapshot.uncountedSeconds = *uncounted;
    snapshot.checkField = (*fields)[0];
    snapshot.switchField = (*fields)[1];
    snapshot.clockFields = (*fields)[2];
    snapshot.soundOn = (*screen)[0] != 0;
    snapshot.secondLegendPage = (*screen)[1] != 0;
    snapshot.coordinatesShown = (*screen)[2] != 0;
    snapshot.joystickInput = (*entry)[0] != 0;
    snapshot.printerOn = (*printer)[0] != 0;
    snapshot.movesOnPage = (*printer)[1];
    // Looking ahead keeps two cases apart: a snapshot without a record is valid, while a record
    // that is begun and cannot be read refuses the whole text.
    if (lines.Next("record")) {
        snapshot.record = ReadRecord(lines);
        // The record as it would be written now is for the page; the moves say it all.
        if (!snapshot.record || !lines.TakeBlock("pgn")) return std::nullopt;
    }
    if (lines.Next("written")) {
        // A block of 0 lines gives an empty text, which still counts as present.
        snapshot.recordWritten = lines.TakeBlock("written");
        if (!snapshot.recordWritten) return std::nullopt;
    }
    // Lines left over, such as an unknown key or a part out of its order, refuse the snapshot.
    if (!lines.AtEnd()) return std::nullopt;
    return snapshot;
}

}  // namespace darv
