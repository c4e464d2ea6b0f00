#!/bin/sh
# Benchmarks the LED and GP49-Wiz generations on the XML list of the MAME installed
# here (Debian's `mame` package, installed when missing), against their floors:
#   scan floor   lower-casing the list and finding its game and input lines (tr | grep)
#   write floor  writing as many plain small files as the LED generation writes
# Targets: LED generation within 2 x (scan + write floor), GP49 within 1.5 x the
# scan floor, each under 100 MB of peak memory.
#
# Usage: bench/hardware/mame_generation.sh [XMLFILE]
#   XMLFILE defaults to $HOME/.cache/zorbit/mame-listxml.xml; it is made with
#   `mame -listxml` when it is not there (some 270 MB, about a minute).
# Not part of the test suite: it downloads MAME and takes minutes.
set -eu

root=$(cd "$(dirname "$0")/../.." && pwd)
xml=${1:-${HOME}/.cache/zorbit/mame-listxml.xml}
build=$root/build/release

if [ ! -s "$xml" ]; then
    if ! command -v mame >/dev/null 2>&1 && [ ! -x /usr/games/mame ]; then
        if [ "$(id -u)" -eq 0 ]; then apt-get install -y mame; else sudo apt-get install -y mame; fi
    fi
    mame=$(command -v mame || echo /usr/games/mame)
    mkdir -p "$(dirname "$xml")"
    "$mame" -listxml >"$xml.part"
    mv "$xml.part" "$xml"
fi

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" --target bench_mamegeneration
bench=$build/bench/hardware/bench_mamegeneration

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

# The best of three runs of a mode of the benchmark: the machine may be busy.
best() {
    kept=
    for round in 1 2 3; do
        out=$("$bench" "$@")
        took=$(echo "$out" | value ms)
        if [ -z "$kept" ] || [ "$took" -lt "$(echo "$kept" | value ms)" ]; then kept=$out; fi
    done
    echo "$kept"
}

ledout=$(best led "$xml" "$root/demo/LEDWIZ")
echo "$ledout" | grep -v '^files='
files=$(echo "$ledout" | value files)
bytes=$(echo "$ledout" | value bytes)
led=$(echo "$ledout" | value ms)
ledkb=$(echo "$ledout" | value kb)

writeout=$(best files "$files" $((bytes / files)))
echo "$writeout" | grep -v '^ms='
write=$(echo "$writeout" | value ms)

gpout=$(best gp49 "$xml")
echo "$gpout" | grep -v '^ms='
gp=$(echo "$gpout" | value ms)
gpkb=$(echo "$gpout" | value kb)

status=0
verdict() { # name took limit peak_kb
    if [ "$2" -le "$3" ] && [ "$4" -lt 102400 ]; then result=ok; else result=MISSED; status=1; fi
    echo "$1: $2 ms (limit $3 ms), peak $(($4 / 1024)) MB (limit 100 MB): $result"
}
verdict "LED generation" "$led" $((2 * (scan + write))) "$ledkb"
verdict "GP49 generation" "$gp" $((3 * scan / 2)) "$gpkb"
exit $status
