#!/bin/sh
# The launcher copied alone into a folder, in a window on the X display: the
# choice of game fails, standard error names the missing file and the reason
# once however often R brings the choice back and it fails again, and A ends
# the launcher with status 0.
# usage: launcher_alone.sh DARVOLT PRESS_KEYS FOLDER   (under xvfb-run)
set -eu
folder=$3
rm -rf "$folder"
mkdir -p "$folder/disk"
cp "$1" "$folder/darvolt"
cd "$folder/disk"
printf ' 1  45 \r\n' > DARVOLT.PRF
# A launcher that missed a key would wait for ever.
timeout 60 "$folder/darvolt" 2> "$folder/stderr" & game=$!
"$2" space 1 r 1 r 1 a
status=0
wait $game || status=$?
expected="darvolt: cannot start $folder/darv1: No such file or directory"
if [ "$status" != 0 ] || [ "$(cat "$folder/stderr")" != "$expected" ]; then
    echo "status $status, expected 0; standard error:"
    cat "$folder/stderr"
    echo "expected:"
    echo "$expected"
    exit 1
fi
