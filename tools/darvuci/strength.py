#!/usr/bin/env python3
"""Measures how strong each level of darvuci is: plays every level against Stockfish at fixed low
strengths and against the other levels, and prints a table of scores with 95% error bars.

    tools/darvuci/strength.py [--games N] [--jobs J] [--avoid-repetition] [--only levels|stockfish]
                              [--engine PATH] [--stockfish PATH]

Each pairing plays N games (default 100), half with each colour, from the starting position, each
game with its own Seed for darvuci. A third darvuci process is the referee: it checks every move
(a refused move loses), gives the positions for the repetition count and tells mate from
stalemate. A game ends at mate, stalemate, the third repetition, the fifty-move rule, bare kings
(or a lone minor piece) or, as a draw, after 400 plies.

The table gives the first player's score with its 95% Wilson interval (which counts a draw as
half a win, and so is a little wide where many games are drawn), and the repetition draws with
either side at least five pawns ahead in the usual values (1, 3, 3, 5, 9).

Needs python3 and, for the games against Stockfish, Debian's stockfish package
(/usr/games/stockfish). This is a benchmark, not a test: it takes minutes.
"""

import argparse
import concurrent.futures
import math
import os
import subprocess
import sys

MAX_PLIES = 400
# Stockfish's weakest settings: Skill Level 0 picks a weak move among its best few, here after
# a search of one ply or of 20 milliseconds.
STOCKFISH_STRENGTHS = {
    "stockfish skill 0, depth 1": "go depth 1",
    "stockfish skill 0, 20 ms": "go movetime 20",
}
PIECE_VALUES = {"p": 1, "n": 3, "b": 3, "r": 5, "q": 9, "k": 0}


class Engine:
    """One engine process spoken to over the Universal Chess Interface."""

    def __init__(self, path, options):
        self.process = subprocess.Popen([path], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.DEVNULL, text=True, bufsize=1)
        self.send("uci")
        self.read_until("uciok")
        for name, value in options.items():
            self.send(f"setoption name {name} value {value}")
        self.send("ucinewgame")
        self.send("isready")
        self.read_until("readyok")

    def send(self, line):
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()

    def read_until(self, prefix):
        """Returns the lines up to and including the first one that starts with prefix."""
        lines = []
        while True:
            line = self.process.stdout.readline()
            if not line:
                raise RuntimeError("engine stopped answering")
            lines.append(line.rstrip("\r\n"))
            if lines[-1].startswith(prefix):
                return lines

    def close(self):
        try:
            self.send("quit")
            self.process.wait(timeout=5)
        except (BrokenPipeError, subprocess.TimeoutExpired):
            self.process.kill()


class Player:
    def __init__(self, name, path, options, go):
        self.name, self.path, self.options, self.go = name, path, options, go


def material(placement):
    """White's and Black's material in the usual pawn units."""
    white = sum(PIECE_VALUES[c.lower()] for c in placement if c.isupper())
    black = sum(PIECE_VALUES[c] for c in placement if c.islower())
    return white, black


def bare(placement):
    pieces = [c for c in placement if c.isalpha() and c.lower() != "k"]
    return len(pieces) == 0 or (len(pieces) == 1 and pieces[0].lower() in "nb")


def play_game(white, black, referee_path):
    """Plays one game; returns White's result (1, 0.5 or 0), the reason, and White's material
    lead at the end in pawns."""
    engines = {"w": Engine(white.path, white.options), "b": Engine(black.path, black.options)}
    players = {"w": white, "b": black}
    referee = Engine(referee_path, {})
    seen = {}
    moves = []
    try:
        while True:
            position = "position startpos" + (" moves " + " ".join(moves) if moves else "")
            referee.send(position)
            referee.send("d")
            answer = referee.read_until("Fen: ")
            if any(line.startswith("info string error") for line in answer):
                # The last move was refused: the side that made it loses.
                return (0.0 if len(moves) % 2 == 1 else 1.0), "illegal move", 0
            fen = answer[-1][len("Fen: "):].split()
            placement, side, halfmoves = fen[0], fen[1], int(fen[4])
            white_material, black_material = material(placement)
            lead = white_material - black_material
            key = " ".join(fen[:4])
            seen[key] = seen.get(key, 0) + 1
            if seen[key] >= 3:
                return 0.5, "repetition", lead
            if halfmoves >= 100:
                return 0.5, "fifty moves", lead
            if bare(placement):
                return 0.5, "bare kings", lead
            if len(moves) >= MAX_PLIES:
                return 0.5, "ply limit", lead

            engine = engines[side]
            engine.send(position)
            engine.send(players[side].go)
            best = engine.read_until("bestmove")[-1].split()
            move = best[1] if len(best) > 1 else "0000"
            if move in ("0000", "(none)"):
                referee.send(position)
                referee.send("go")
                verdict = referee.read_until("bestmove")
                if any("score mate 0" in line for line in verdict):
                    return (0.0 if side == "w" else 1.0), "mate", lead
                return 0.5, "stalemate", lead
            moves.append(move)
    finally:
        for engine in (*engines.values(), referee):
            engine.close()


def play_pairing(first, second, games, referee_path, seed_base):
    """Games between first and second, alternating colours; returns first's results."""
    jobs = []
    for game in range(games):
        seeded = []
        for player in (first, second):
            options = dict(player.options)
            if "Seed" in options:
                options["Seed"] = str((seed_base + game * 7 + len(seeded) * 101) % 256)
            seeded.append(Player(player.name, player.path, options, player.go))
        a, b = seeded
        jobs.append((a, b, False) if game % 2 == 0 else (b, a, True))
    return jobs


def interval(mean, n, z=1.96):
    """The Wilson interval of a score: sound also at 0% and 100%, where the spread of the games
    themselves says nothing."""
    denominator = 1 + z * z / n
    centre = (mean + z * z / (2 * n)) / denominator
    half = z * math.sqrt(mean * (1 - mean) / n + z * z / (4 * n * n)) / denominator
    return max(centre - half, 0.0), min(centre + half, 1.0)


def summary(results):
    n = len(results)
    scores = [score for score, _, _ in results]
    mean = sum(scores) / n
    low, high = interval(mean, n)
    wins = sum(1 for s in scores if s == 1.0)
    losses = sum(1 for s in scores if s == 0.0)
    draws = n - wins - losses
    repetitions = [lead for _, reason, lead in results if reason == "repetition"]
    ahead = sum(1 for lead in repetitions if lead >= 5)
    behind = sum(1 for lead in repetitions if lead <= -5)
    return (f"{n} | {wins}-{draws}-{losses} | {100 * mean:.1f}% | {100 * low:.0f}-{100 * high:.0f}%"
            f" | {len(repetitions)} | {ahead} | {behind}")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    default_engine = os.path.join(here, "..", "..", "build", "release", "bin", "darvuci")
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--games", type=int, default=100, help="games per pairing (100)")
    parser.add_argument("--jobs", type=int, default=3, help="games played at once (3)")
    parser.add_argument("--avoid-repetition", action="store_true",
                        help="darvuci plays with AvoidRepetition on, and each level also meets "
                             "itself with the option off")
    parser.add_argument("--only", choices=["levels", "stockfish"], help="one half of the table")
    parser.add_argument("--engine", default=os.path.normpath(default_engine))
    parser.add_argument("--stockfish", default="/usr/games/stockfish")
    args = parser.parse_args()

    def level(number, avoid=args.avoid_repetition):
        options = {"Level": str(number), "Seed": "0", "AvoidRepetition": str(avoid).lower()}
        name = f"level {number}" + (" avoiding" if avoid else "")
        return Player(name, args.engine, options, "go")

    pairings = []
    if args.only != "levels":
        if not os.access(args.stockfish, os.X_OK):
            sys.exit(f"{args.stockfish} not found: sudo apt-get install stockfish")
        for number in range(1, 5):
            for name, go in STOCKFISH_STRENGTHS.items():
                opponent = Player(name, args.stockfish, {"Skill Level": "0"}, go)
                pairings.append((level(number), opponent))
    if args.only != "stockfish":
        for a in range(1, 5):
            for b in range(a + 1, 5):
                pairings.append((level(b), level(a)))
        if args.avoid_repetition:
            for number in range(1, 5):
                pairings.append((level(number), level(number, avoid=False)))

    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        futures = []
        for index, (first, second) in enumerate(pairings):
            for white, black, swapped in play_pairing(first, second, args.games, args.engine,
                                                      index * 13):
                futures.append((index, swapped,
                                pool.submit(play_game, white, black, args.engine)))
        results = {index: [] for index in range(len(pairings))}
        for index, swapped, future in futures:
            score, reason, lead = future.result()
            # Score and lead of the pairing's first player.
            results[index].append((1.0 - score, reason, -lead) if swapped else
                                  (score, reason, lead))

    setting = "AvoidRepetition on" if args.avoid_repetition else "as the one-player program"
    print(f"darvuci {setting}; the first player's score with its 95% interval")
    print()
    print("| player | opponent | games | won-drawn-lost | score | 95% | repetition draws |"
          " player 5+ pawns ahead | opponent 5+ pawns ahead |")
    print("|---|---|---|---|---|---|---|---|---|")
    for index, (first, second) in enumerate(pairings):
        print(f"| {first.name} | {second.name} | {summary(results[index])} |")


if __name__ == "__main__":
    main()
