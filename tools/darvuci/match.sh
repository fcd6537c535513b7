#!/usr/bin/env bash
# Plays one game between two engines that speak the Universal Chess Interface, for example two
# darvuci processes at different levels, and prints the moves and the result.
#
#   match.sh [--plies N] [--level-white L] [--level-black L] [--seed-white S] [--seed-black S]
#            [--fen FEN] ENGINE [BLACK_ENGINE]
#
# The game ends at mate or stalemate (an engine answers "bestmove 0000"), at the third
# repetition of a position, by the fifty-move rule, or unfinished ("*") after N plies (400).
# Positions come from the engine's "d" command, so this works with darvuci as either side.
set -euo pipefail

plies=400
level_white=4
level_black=4
seed_white=""
seed_black=""
start="startpos"
while [[ $# -gt 0 ]]; do
    case "$1" in
        --plies) plies="$2"; shift 2 ;;
        --level-white) level_white="$2"; shift 2 ;;
        --level-black) level_black="$2"; shift 2 ;;
        --seed-white) seed_white="$2"; shift 2 ;;
        --seed-black) seed_black="$2"; shift 2 ;;
        --fen) start="fen $2"; shift 2 ;;
        -h|--help) sed -n '2,10p' "$0"; exit 0 ;;
        -*) echo "unknown option $1" >&2; exit 2 ;;
        *) break ;;
    esac
done
if [[ $# -lt 1 ]]; then
    echo "usage: $0 [options] ENGINE [BLACK_ENGINE]" >&2
    exit 2
fi
white_engine="$1"
black_engine="${2:-$1}"

work="$(mktemp -d)"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

# Starts an engine on a pair of pipes: writes go to descriptor $2, answers come from $3.
start_engine() {
    local name="$1" in_fd="$2" out_fd="$3" path="$4"
    mkfifo "$work/$name.in" "$work/$name.out"
    "$path" <"$work/$name.in" >"$work/$name.out" &
    pids+=($!)
    eval "exec $in_fd>\"$work/$name.in\" $out_fd<\"$work/$name.out\""
}

send() { printf '%s\n' "$2" >&"$1"; }

# Reads answers from descriptor $1 until a line starts with $2; prints that line. Lines before
# it are kept in $work/before.
read_until() {
    local line
    : >"$work/before"
    while IFS= read -r line <&"$1"; do
        line="${line%$'\r'}"
        if [[ "$line" == "$2"* ]]; then
            printf '%s\n' "$line"
            return 0
        fi
        printf '%s\n' "$line" >>"$work/before"
    done
    echo "engine stopped answering" >&2
    exit 1
}

configure() {
    local in_fd="$1" out_fd="$2" level="$3" seed="$4"
    send "$in_fd" "uci"
    read_until "$out_fd" "uciok" >/dev/null
    send "$in_fd" "setoption name Level value $level"
    if [[ -n "$seed" ]]; then send "$in_fd" "setoption name Seed value $seed"; fi
    send "$in_fd" "ucinewgame"
    send "$in_fd" "isready"
    read_until "$out_fd" "readyok" >/dev/null
}

start_engine white 3 4 "$white_engine"
start_engine black 5 6 "$black_engine"
configure 3 4 "$level_white" "$seed_white"
configure 5 6 "$level_black" "$seed_black"

declare -A seen
moves=""
result=""
reason=""
ply=0
while [[ -z "$result" ]]; do
    position="position $start"
    if [[ -n "$moves" ]]; then position+=" moves$moves"; fi

    # Whose turn it is, and the position's key for repetitions, from the FEN of white's engine.
    send 3 "$position"
    send 3 "d"
    fen="$(read_until 4 "Fen: ")"
    read -r _ placement side castling passant halfmoves _ <<<"$fen"
    key="$placement $side $castling $passant"
    seen["$key"]=$(( ${seen["$key"]:-0} + 1 ))
    if [[ ${seen["$key"]} -ge 3 ]]; then result="1/2-1/2"; reason="third repetition"; break; fi
    if [[ "$halfmoves" -ge 100 ]]; then result="1/2-1/2"; reason="fifty-move rule"; break; fi
    if [[ "$ply" -ge "$plies" ]]; then result="*"; reason="stopped after $ply plies"; break; fi

    if [[ "$side" == "w" ]]; then in_fd=3 out_fd=4; else in_fd=5 out_fd=6; fi
    send "$in_fd" "$position"
    send "$in_fd" "go"
    best="$(read_until "$out_fd" "bestmove ")"
    move="$(awk '{print $2}' <<<"$best")"
    if [[ "$move" == "0000" || "$move" == "(none)" ]]; then
        if grep -q "score mate 0" "$work/before"; then
            if [[ "$side" == "w" ]]; then result="0-1"; reason="black mates";
            else result="1-0"; reason="white mates"; fi
        else
            result="1/2-1/2"; reason="stalemate"
        fi
        break
    fi
    moves+=" $move"
    ply=$((ply + 1))
done

send 3 "quit"
send 5 "quit"
wait "${pids[@]}" 2>/dev/null || true
pids=()

echo "Moves:$moves"
echo "Result: $result ($reason)"
