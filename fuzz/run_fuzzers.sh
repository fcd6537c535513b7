#!/bin/bash
# Runs every fuzz target of a fuzzing build for the same number of seconds,
# at most JOBS at a time, each from its corpus in the tree into a working
# corpus of the build, and prints each one's executions per second and the
# coverage it reached. Fails when any target found a crash: the input is then
# in BUILD/fuzz-crashes/NAME/, to be kept in fuzz/regressions/NAME/.
#
#   fuzz/run_fuzzers.sh BUILD SECONDS [JOBS [NAME...]]   (every target when no NAME is given)
set -u
build=$1
seconds=$2
jobs=${3:-2}
shift $(($# < 3 ? $# : 3))
here=$(cd "$(dirname "$0")" && pwd)

run_one() {
    local name=$1
    local work="$build/fuzz-corpus/$name" crashes="$build/fuzz-crashes/$name"
    mkdir -p "$work" "$crashes" "$build/fuzz-logs"
    "$build/bin/fuzz_$name" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$crashes/" "$work" "$here/corpus/$name" \
        >"$build/fuzz-logs/$name.log" 2>&1
}
export -f run_one
export build seconds here

names=${*:-$(cd "$build/bin" && ls fuzz_* | sed 's/^fuzz_//')}
printf '%s\n' $names | xargs -P "$jobs" -I{} bash -c 'run_one {}'

failed=0
for name in $names; do
    log="$build/fuzz-logs/$name.log"
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
    cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1)
    ft=$(grep -o 'ft: [0-9]*' "$log" | tail -1)
    crashes=$(ls "$build/fuzz-crashes/$name" | wc -l)
    printf '%-14s %12s runs %8s/s  %s  %s  crashes: %s\n' "$name" "${runs:-?}" "${speed:-?}" \
        "${cov:-cov: ?}" "${ft:-ft: ?}" "$crashes"
    if [ "$crashes" -ne 0 ]; then failed=1; fi
done
exit $failed
