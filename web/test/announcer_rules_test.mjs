// The announcer's rules, from the screen's text rows to sentences, on screens laid out as the
// programs lay them out: node --test web/test/announcer_rules_test.mjs
import { test } from 'node:test';
import assert from 'node:assert/strict';
import announcer from '../announcer.js';

const { sentences, screenReading, Announcer } = announcer;

// A 25-row, 40-column screen with texts at { row: [column, text] } (both from 1).
function screen(texts) {
  const rows = Array.from({ length: 25 }, () => ' '.repeat(40));
  for (const [row, column, text] of texts) {
    const line = rows[row - 1];
    rows[row - 1] = (line.slice(0, column - 1) + text + line.slice(column - 1 + text.length)).slice(0, 40);
  }
  return rows;
}

// The game's screen around its message panel: the input line, the clocks, the legend.
function gameScreen(panel = [], { prompt = true } = {}) {
  const rows = [[22, 34, '00:00'], [23, 34, '00:07'], [25, 1, '1-SND 2-KEY 3-SLF 4-MOD 5-PRT'],
    ...panel];
  if (prompt) rows.push([19, 32, 'INP->KBD'], [13, 32, '\x18']);
  return screen(rows);
}

const kEnterMove = [[8, 32, 'ENTER'], [10, 32, 'MOVE']];
const kIllegal = [[8, 32, 'ILLEGAL'], [9, 34, 'MOVE'], [11, 32, 'HIT ANY'], [12, 34, 'KEY']];
const kThinking = gameScreen([], { prompt: false });

const said = (before, after) => sentences(before, after).map(({ sentence }) => sentence);

test('what newly appears is said once, in words', () => {
  const cases = [
    ['the colour question', screen([]), screen([[2, 2, 'Do you want WHITE pieces? <Y/N>']]),
      ['Do you want the white pieces? Y or N.']],
    ['the level question', screen([]),
      screen([[2, 1, 'Enter LEVEL of play'], [4, 1, '1-(beginner) thru 4-(advanced) ?']]),
      ['Enter the level of play: 1, beginner, to 4, advanced.']],
    ['the move prompt after the computer has thought', kThinking, gameScreen(kEnterMove),
      ['Enter your move.']],
    ['a refused move', gameScreen(kEnterMove), gameScreen(kIllegal),
      ['Illegal move. Press any key.']],
    ['the refusal\'s reason', gameScreen(kIllegal), gameScreen([...kIllegal, [14, 32, 'K -> C']]),
      ['Your king would be in check.']],
    ['castling through check', gameScreen(kIllegal), gameScreen([...kIllegal, [14, 32, 'KING IN/'],
      [15, 33, 'MOVING'], [16, 34, 'THRU'], [17, 34, 'CHECK']]),
    ['The king would move through check.']],
    ['an invalid key', gameScreen(kEnterMove),
      gameScreen([[8, 32, 'INVALID,'], [10, 32, 'RE-ENTER']]), ['Invalid key. Enter it again.']],
    ['the promotion question', kThinking, gameScreen([[8, 32, 'PROMOTE'], [10, 33, 'PAWN'],
      [12, 33, 'ENTER'], [14, 33, 'N,B,R'], [16, 33, 'OR Q']], { prompt: false }),
    ['Promote the pawn: enter N, B, R or Q.']],
    ['check', kThinking, gameScreen([[1, 33, 'CHECK']], { prompt: false }), ['Check.']],
    ['mate', kThinking, gameScreen([[12, 11, '   MATE  ']], { prompt: false }), ['Mate.']],
    ['stalemate', kThinking, gameScreen([[12, 11, 'STALEMATE']], { prompt: false }),
      ['Stalemate.']],
    ['a draw', kThinking, gameScreen([[12, 11, '   DRAW  ']], { prompt: false }), ['Draw.']],
    ['a dialogue of the launcher, as it stands', screen([]),
      screen([[2, 4, 'PRESS <> OR <> KEYS UNTIL'], [19, 5, '2. THEN, PRESS <ENTER>']]),
      ['PRESS <> OR <> KEYS UNTIL. 2. THEN, PRESS <ENTER>.']],
  ];
  for (const [name, before, after, expected] of cases) {
    assert.deepEqual(said(before, after), expected, name);
  }
});

test('what stays on the screen is not said again, nor are the clocks', () => {
  const cases = [
    ['the prompt with the clock ticking', gameScreen(kEnterMove),
      gameScreen([...kEnterMove, [23, 34, '00:08']])],
    ['the clocks while the computer thinks', kThinking, gameScreen([[23, 34, '00:09']], { prompt: false })],
    ['a first typed key', gameScreen(kEnterMove), gameScreen([...kEnterMove, [12, 32, 'E']])],
    ['the same dialogue', screen([[2, 1, 'HELLO']]), screen([[2, 1, 'HELLO']])],
    ['CHECK as a word of a refusal', gameScreen(kIllegal),
      gameScreen([...kIllegal, [17, 34, 'CHECK']])],
  ];
  for (const [name, before, after] of cases) assert.deepEqual(said(before, after), [], name);
});

// The game kept on the diskette after some moves: the "ply" lines and the record's move text.
function snapshot(plies, movetext) {
  const start = 'record rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1';
  const pgn = ['[Event "DARV1 level 1"]', '[White "Player"]', '', movetext, ''];
  return ['DARVOLT game in progress 1', 'program DARV1', start,
    ...plies.map(([move, mover]) => `ply ${move} 0 ${mover}`),
    `pgn ${pgn.length}`, ...pgn, ''].join('\n');
}

test('every move is said with its squares and what it did', () => {
  const cases = [
    [[['e2e4', 'Player']], '1. e4 {[%emt 0:00:00]} *', 'Player: pawn from e2 to e4.'],
    [[['b8c6', 'Computer level 1']], '1... Nc6 *', 'Computer: knight from b8 to c6.'],
    [[['d5c6', 'Player']], '5. dxc6+ {[%emt 0:00:03]} *', 'Player: pawn from d5 to c6, capturing, check.'],
    [[['e1g1', 'White']], '9. O-O *', 'White: castles king side.'],
    [[['e8c8', 'Computer level 2']], '9... O-O-O+ *', 'Computer: castles queen side, check.'],
    [[['b7a8Q', 'Player']], '30. bxa8=Q# 1-0', 'Player: pawn from b7 to a8, capturing, promoting to queen, mate.'],
    [[['h5f7', 'Player']], '4. Qxf7# {[%emt 0:00:01]} 1-0', 'Player: queen from h5 to f7, capturing, mate.'],
  ];
  for (const [plies, movetext, expected] of cases) {
    const [move] = announcer.movesOf(snapshot(plies, movetext));
    assert.equal(announcer.moveSentence(move), expected, movetext);
  }
});

test('moves are said as the game gains them, not those of a game found at the start', () => {
  const speaker = new Announcer(null);
  const prompt = gameScreen(kEnterMove).join('\n');
  const thinking = kThinking.join('\n');
  speaker.showScreen(prompt, snapshot([['e2e4', 'Player']], '1. e4 *'));
  assert.equal(speaker.last, 'Enter your move.');
  speaker.showScreen(thinking, snapshot([['e2e4', 'Player'], ['b8c6', 'Computer level 1'],
    ['d2d4', 'Player']], '1. e4 Nc6 2. d4 *'));
  assert.equal(speaker.last, 'Computer: knight from b8 to c6. Player: pawn from d2 to d4.');
  speaker.showScreen(prompt, snapshot([], ''));
  speaker.showScreen(thinking, snapshot([['g1f3', 'Player']], '1. Nf3 *'));
  assert.equal(speaker.last, 'Player: knight from g1 to f3.');
});

test('the position reads by side and piece after the kept moves', () => {
  const kept = snapshot([['e2e4', 'Player'], ['d7d5', 'Computer level 1'], ['e4d5', 'Player'],
    ['g8f6', 'Computer level 1'], ['g1f3', 'Player'], ['e7e5', 'Computer level 1'],
    ['d5e6', 'Player'], ['f8e7', 'Computer level 1'], ['f1e2', 'Player'], ['e8g8', 'Computer level 1'],
    ['e6f7', 'Player'], ['g8h8', 'Computer level 1'], ['f7g8Q', 'Player'], ['a7a5', 'Computer level 1'],
    ['b2b4', 'Player'], ['a5a4', 'Computer level 1'], ['b4b5', 'Player'], ['c7c5', 'Computer level 1'],
    ['b5c6', 'Player']], '');
  assert.equal(announcer.positionReading(announcer.positionOf(kept)),
    'White: king e1, queens d1 g8, rooks a1 h1, bishops c1 e2, knights b1 f3, ' +
    'pawns a2 c2 c6 d2 f2 g2 h2; Black: king h8, queen d8, rooks a8 f8, bishops c8 e7, ' +
    'knights b8 f6, pawns a4 b7 g7 h7.');
  assert.equal(announcer.positionReading(announcer.positionOf(null)), 'No game is in progress.');
});

test('a blinking CHECK or MATE is said once, and again only after a quiet while', () => {
  const region = null;
  let now = 0;
  const speaker = new Announcer(region, () => now);
  const check = gameScreen([[1, 33, 'CHECK']], { prompt: false }).join('\n');
  const blank = kThinking.join('\n');
  const heard = [];
  for (let blink = 0; blink < 6; ++blink) {
    speaker.showScreen(blink % 2 ? blank : check);
    if (speaker.last) heard.push(speaker.last);
    speaker.last = '';
    now += 300;
  }
  assert.deepEqual(heard, ['Check.']);
  now += 10000;
  speaker.showScreen(blank);
  speaker.showScreen(check);
  assert.equal(speaker.last, 'Check.');
});

test('the whole screen reads as its rows, and the last announcement repeats', () => {
  const rows = gameScreen(kEnterMove);
  assert.equal(screenReading(rows),
    'ENTER. MOVE. INP->KBD. 00:00. 00:07. 1-SND 2-KEY 3-SLF 4-MOD 5-PRT.');
  assert.equal(screenReading(screen([])), 'The screen is empty.');
  const speaker = new Announcer(null);
  speaker.repeat();
  assert.equal(speaker.last, 'Nothing has been said yet.');
  speaker.showScreen(kThinking.join('\n'));
  speaker.showScreen(rows.join('\n'));
  speaker.readScreen();
  speaker.repeat();
  assert.equal(speaker.last, screenReading(rows));
});
