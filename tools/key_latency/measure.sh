#!/bin/sh
# The window's key-to-screen latency on a virtual X display: darv1 from the
# release build waits for a move, key_latency types into it and reads the
# screen back. Prints the median and the largest of each kind of key.
# usage: tools/key_latency/measure.sh [ROUNDS]   (make latency runs it)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=$here/../../build/release
rounds=${1:-200}
cc -O2 -o "$build/key_latency" "$here/key_latency.c" -lX11 -lXtst
exec xvfb-run -a -s "-screen 0 1280x1024x24" sh -c '
    set -eu
    disk=$(mktemp -d)
    cd "$disk"
    SDL_AUDIODRIVER=dummy "$1/bin/darv1" & game=$!
    window=$(xdotool search --sync --pid $game | head -n 1)
    xdotool windowfocus --sync "$window"
    for key in space 1 y; do xdotool key $key; sleep 0.5; done
    sleep 2
    "$1/key_latency" "$window" "$2" > "$disk/latency.txt"
    kill $game; wait $game || true
    for column in 1 2; do
        sort -n -k $column "$disk/latency.txt" | awk -v column=$column "
            { ms[NR] = \$column }
            END { printf \"%s median %.1f ms, largest %.1f ms of %d\n\",
                  column == 1 ? \"letter:\" : \"Escape:\", ms[int(NR / 2) + 1], ms[NR], NR }"
    done
    rm -rf "$disk"
' sh "$build" "$rounds"
