// Says in short sentences what a sighted player notices on the screen, for a screen reader: the
// page hands it every screen's text rows as the program publishes them, and it puts what has
// newly appeared into a polite live region. It reads only what is shown, so it tells exactly
// what the screen says. The rules from rows to sentences are pure functions, tested with node.
var DarvAnnouncer = (() => {
  // The screen is 25 rows of 40 characters; in a game, the message panel is columns 32 to 40 of
  // rows 8 to 17, "CHECK" stands in row 1 and the end of the game in row 12.
  const kPanelColumn = 30;

  // Row (from 1) of the text, without the blanks around it and the entry marker (code 24).
  function row(rows, number, fromColumn = 0) {
    return (rows[number - 1] || '').slice(fromColumn).replace(/\x18/g, ' ').trim();
  }

  function collapse(text) {
    return text.replace(/[\s\x18]+/g, ' ').trim();
  }

  function panel(rows) {
    const words = [];
    for (let number = 8; number <= 17; ++number) words.push(row(rows, number, kPanelColumn));
    return collapse(words.join(' '));
  }

  // A game screen has the input line ("INP->KBD" and the like) under its message panel, or
  // the clocks below it while the computer thinks.
  function isGameScreen(rows) {
    return /^INP->/.test(row(rows, 19, kPanelColumn)) ||
      [22, 23].some((number) => /^\d\d:\d\d$/.test(row(rows, number, kPanelColumn)));
  }

  // Each rule: what it finds on the rows, and its sentence (a function of the match). Rules
  // marked flashing match a text that the program blinks; it is said once, not at each blink.
  const kRules = [
    { find: (rows) => /Do you want WHITE pieces\? <Y\/N>/.exec(collapse(rows.join(' '))),
      say: () => 'Do you want the white pieces? Y or N.' },
    { find: (rows) => /Enter LEVEL of play/.exec(collapse(rows.join(' '))),
      say: () => 'Enter the level of play: 1, beginner, to 4, advanced.' },
    { find: (rows) => isGameScreen(rows) && /^ENTER MOVE\b/.exec(panel(rows)),
      say: () => 'Enter your move.' },
    { find: (rows) => isGameScreen(rows) && /^ENTER CHANGE\b/.exec(panel(rows)),
      say: () => 'Enter the change to the board.' },
    { find: (rows) => /^ILLEGAL MOVE HIT ANY KEY\b/.exec(panel(rows)),
      say: () => 'Illegal move. Press any key.' },
    { find: (rows) => /K -> C/.exec(panel(rows)),
      say: () => 'Your king would be in check.' },
    { find: (rows) => /KING\/? ROOK WAS MOVED/.exec(panel(rows)),
      say: () => 'The king or the rook has moved before.' },
    { find: (rows) => /KING IN\/? MOVING THRU CHECK/.exec(panel(rows)),
      say: () => 'The king would move through check.' },
    { find: (rows) => /^INVALID, RE-ENTER\b/.exec(panel(rows)),
      say: () => 'Invalid key. Enter it again.' },
    { find: (rows) => /^PROMOTE PAWN ENTER N,B,R OR Q\b/.exec(panel(rows)),
      say: () => 'Promote the pawn: enter N, B, R or Q.' },
    { find: (rows) => /^CHECK$/.exec(row(rows, 1, kPanelColumn)),
      say: () => 'Check.', flashing: true },
    { find: (rows) => /^(MATE|STALEMATE|DRAW)$/.exec(row(rows, 12, 10).slice(0, 9).trim()),
      say: (match) => ({ MATE: 'Mate.', STALEMATE: 'Stalemate.', DRAW: 'Draw.' })[match[1]],
      flashing: true },
  ];

  // The sentences for what the rules find on this screen and did not find on the one before.
  // On a screen that is not a game's (the launcher, questions, dialogues) with no rule of its
  // own, every row that is new is said as it stands.
  function sentences(previousRows, rows) {
    const said = [];
    for (const rule of kRules) {
      const match = rule.find(rows);
      if (!match) continue;
      const before = rule.find(previousRows);
      const sentence = rule.say(match);
      if (before && rule.say(before) === sentence) continue;
      said.push({ sentence, flashing: Boolean(rule.flashing) });
    }
    if (said.length === 0 && !isGameScreen(rows)) {
      const old = new Set(previousRows.map((text) => collapse(text)));
      const fresh = rows.map((text) => collapse(text)).filter((text) => text && !old.has(text));
      if (fresh.length > 0) said.push({ sentence: fresh.join('. ') + '.', flashing: false });
    }
    return said;
  }

  // The moves of the game in progress, as the program keeps it on the diskette after every move
  // (DARVOLT.RSM): its "ply" lines give the squares and who moved, the game record's move text
  // the piece, the capture and the check.
  function movesOf(snapshot) {
    if (!snapshot) return [];
    const lines = snapshot.split('\n');
    const plies = lines.filter((line) => line.startsWith('ply ')).map((line) => {
      const [, move, , ...mover] = line.split(' ');
      return { from: move.slice(0, 2), to: move.slice(2, 4), promotion: move.slice(4),
        who: mover.join(' ').replace(/ level [0-9]+$/, '') };
    });
    const pgnAt = lines.findIndex((line) => /^pgn [0-9]+$/.test(line));
    const pgn = pgnAt < 0 ? [] : lines.slice(pgnAt + 1, pgnAt + 1 + Number(lines[pgnAt].slice(4)));
    const movetext = pgn.filter((line) => !line.startsWith('[')).join(' ')
      .replace(/\{[^}]*\}/g, ' ');
    const sans = movetext.split(/\s+/).filter((token) =>
      token && !/^[0-9]+\.(\.\.)?$/.test(token) && !/^(1-0|0-1|1\/2-1\/2|\*)$/.test(token));
    return plies.map((ply, index) => ({ ...ply, san: sans[index] || '' }));
  }

  const kPieceNames = { K: 'king', Q: 'queen', R: 'rook', B: 'bishop', N: 'knight' };

  // "Computer: knight from b8 to c6." with what the move did.
  function moveSentence({ from, to, who, san }) {
    const parts = [];
    if (/^O-O-O/.test(san)) {
      parts.push('castles queen side');
    } else if (/^O-O/.test(san)) {
      parts.push('castles king side');
    } else {
      parts.push(`${kPieceNames[san[0]] || 'pawn'} from ${from} to ${to}`);
      if (san.includes('x')) parts.push('capturing');
      const promotion = /=([QRBN])/.exec(san);
      if (promotion) parts.push(`promoting to ${kPieceNames[promotion[1]]}`);
    }
    if (san.endsWith('#')) parts.push('mate');
    else if (san.endsWith('+')) parts.push('check');
    return `${who || 'Move'}: ${parts.join(', ')}.`;
  }

  // The position after the kept game's moves: its starting position (the "record" line, in FEN)
  // with each ply's from- and to-squares played on it, as a map from square ("e1") to piece
  // letter (upper case White). Castling moves the rook too, a pawn's diagonal step to an empty
  // square takes en passant, a fifth letter promotes.
  function positionOf(snapshot) {
    if (!snapshot) return null;
    const start = snapshot.split('\n').find((line) => line.startsWith('record '));
    if (!start) return null;
    const board = new Map();
    start.slice('record '.length).split(' ')[0].split('/').forEach((rank, index) => {
      let file = 0;
      for (const code of rank) {
        if (/[1-8]/.test(code)) {
          file += Number(code);
        } else {
          board.set('abcdefgh'[file] + (8 - index), code);
          file += 1;
        }
      }
    });
    for (const { from, to, promotion } of movesOf(snapshot)) {
      const piece = board.get(from);
      if (!piece) continue;
      const step = to.charCodeAt(0) - from.charCodeAt(0);
      if (/k/i.test(piece) && Math.abs(step) === 2) {
        const [rookFrom, rookTo] = step > 0 ? ['h', 'f'] : ['a', 'd'];
        board.set(rookTo + from[1], board.get(rookFrom + from[1]));
        board.delete(rookFrom + from[1]);
      }
      const passing = piece === 'P' ? '5' : '4';
      if (/p/i.test(piece) && step !== 0 && from[1] === passing && !board.has(to)) {
        board.delete(to[0] + from[1]);
      }
      board.delete(from);
      const promoted = piece === piece.toUpperCase() ? promotion.toUpperCase() : promotion.toLowerCase();
      board.set(to, promotion ? promoted : piece);
    }
    return board;
  }

  // "White: king e1, queen d1, rooks a1 h1, ...; Black: ...", by side and piece.
  function positionReading(board) {
    if (!board) return 'No game is in progress.';
    const kOrder = ['K', 'Q', 'R', 'B', 'N', 'P'];
    const plural = { K: 'kings', Q: 'queens', R: 'rooks', B: 'bishops', N: 'knights', P: 'pawns' };
    const side = (white) => kOrder.map((letter) => {
      const code = white ? letter : letter.toLowerCase();
      const squares = [...board].filter(([, piece]) => piece === code).map(([square]) => square)
        .sort();
      if (squares.length === 0) return null;
      return `${squares.length > 1 ? plural[letter] : kPieceNames[letter] || 'pawn'} ${squares.join(' ')}`;
    }).filter(Boolean).join(', ');
    return `White: ${side(true)}; Black: ${side(false)}.`;
  }

  // The whole screen's text, row by row, as one reading.
  function screenReading(rows) {
    const lines = rows.map((text) => collapse(text)).filter((text) => text);
    return lines.length === 0 ? 'The screen is empty.' : lines.join('. ') + '.';
  }

  // How long a flashing text must have been said before it is said again.
  const kFlashQuietMs = 5000;

  // The page's announcer: the live region it writes into, the last screen and announcement.
  class Announcer {
    constructor(region, now = () => Date.now()) {
      this.region = region;
      this.now = now;
      this.rows = [];
      this.movesSaid = null;
      this.snapshot = null;
      this.last = '';
      this.flashedAt = new Map();
    }

    // The screen's text and the game kept on the diskette (its text, or null), as they are now.
    // The moves of a game that was there before the first screen are not said.
    showScreen(text, snapshot = null) {
      const rows = text.split('\n');
      const moves = movesOf(snapshot);
      if (this.movesSaid === null || moves.length < this.movesSaid) this.movesSaid = moves.length;
      const played = moves.slice(this.movesSaid).map(moveSentence);
      this.movesSaid = moves.length;
      const said = sentences(this.rows, rows).filter(({ sentence, flashing }) => {
        if (!flashing) return true;
        const at = this.flashedAt.get(sentence);
        this.flashedAt.set(sentence, this.now());
        return at === undefined || this.now() - at > kFlashQuietMs;
      });
      this.rows = rows;
      this.snapshot = snapshot;
      const all = [...played, ...said.map(({ sentence }) => sentence)];
      if (all.length > 0) this.say(all.join(' '));
    }

    repeat() {
      this.say(this.last || 'Nothing has been said yet.');
    }

    readScreen() {
      this.say(screenReading(this.rows));
    }

    readPosition() {
      this.say(positionReading(positionOf(this.snapshot)));
    }

    // Each announcement is a new line of the region, so that a screen reader says it even when
    // it repeats the one before; only the last few stay.
    say(text) {
      this.last = text;
      if (!this.region) return;
      const line = this.region.ownerDocument.createElement('p');
      line.textContent = text;
      this.region.appendChild(line);
      while (this.region.childElementCount > 3) this.region.firstElementChild.remove();
    }
  }

  return { sentences, movesOf, moveSentence, positionOf, positionReading, screenReading, Announcer };
})();

if (typeof module === 'object') module.exports = DarvAnnouncer;
