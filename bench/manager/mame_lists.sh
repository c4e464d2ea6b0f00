#!/bin/sh
# Benchmarks the game list and the titles made from MAME's full XML list against
# the plain scan floor measured in the same run:
#   scan floor   lower-casing the list and finding its machine, input and control
#                lines (tr | grep), as for the GP49 benchmark
# Targets: file to game list within 1.5 x the scan floor, titles for the whole
# list within 2 x, each under 100 MB of peak memory; counting a filter once the
# list is read under 100 ms.
#
# Usage: bench/manager/mame_lists.sh [XMLFILE]
#   XMLFILE defaults to a list of 45,294 machines (some 270 MB) that the benchmark
#   makes in $HOME/.cache/zorbit/ when it is not there; give MAME's own list to
#   measure on it.
set -eu

root=$(cd "$(dirname "$0")/../.." && pwd)
build=$root/build/release
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" --target bench_mamelists
bench=$build/bench/manager/bench_mamelists

xml=${1:-${HOME}/.cache/zorbit/mame-generated.xml}
if [ ! -s "$xml" ]; then
    mkdir -p "$(dirname "$xml")"
    "$bench" generate "$xml.part"
    mv "$xml.part" "$xml"
fi
echo "list: $(($(wc -c <"$xml") / 1048576)) MB"

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# The best of three scans, the first of them after one that fills the disk cache.
tr 'A-Z' 'a-z' <"$xml" | grep -c -e '<game' -e '<machine' -e '<input' -e '<control' >/dev/null
scan=
for round in 1 2 3; do
    start=$(now_ms)
    tr 'A-Z' 'a-z' <"$xml" | grep -c -e '<game' -e '<machine' -e '<input' -e '<control' >/dev/null
    took=$(($(now_ms) - start))
    if [ -z "$scan" ] || [ "$took" -lt "$scan" ]; then scan=$took; fi
done
echo "scan floor: $scan ms"

value() { sed -n "s/.*$1=\([0-9]*\).*/\1/p" | tail -n 1; }

# The best of three runs of a mode: the machine may be busy.
best() {
    kept=
    for round in 1 2 3; do
        out=$("$bench" "$@")
        took=$(echo "$out" | value ms)
        if [ -z "$kept" ] || [ "$took" -lt "$(echo "$kept" | value ms)" ]; then kept=$out; fi
    done
    echo "$kept"
}

listout=$(best gamelist "$xml")
echo "$listout" | grep -v '^ms='
titleout=$(best titles "$xml")
echo "$titleout" | grep -v '^ms='
countout=$("$bench" count "$xml")
echo "$countout" | grep -v '^ms='

status=0
verdict() { # name took limit peak_kb
    if [ "$2" -le "$3" ] && [ "$4" -lt 102400 ]; then result=ok; else result=MISSED; status=1; fi
    echo "$1: $2 ms (limit $3 ms), peak $(($4 / 1024)) MB (limit 100 MB): $result"
}
verdict "game list" "$(echo "$listout" | value ms)" $((3 * scan / 2)) "$(echo "$listout" | value kb)"
verdict "titles" "$(echo "$titleout" | value ms)" $((2 * scan)) "$(echo "$titleout" | value kb)"
counted=$(echo "$countout" | value ms)
if [ "$counted" -lt 100 ]; then result=ok; else result=MISSED; status=1; fi
echo "count: $counted ms (limit 100 ms): $result"
exit $status
