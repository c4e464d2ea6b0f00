#!/bin/sh
# Benchmarks `zorbitctl led autogen` reading MAME's full XML list from a pipe
# (`mame -listxml | zorbitctl led autogen --xml - --folder LEDWIZ`) against reading
# the same list saved to a file, and checks that both write the same LED files.
# Target: the pipe within 1.2 x the time of the file, with the same (flat) peak
# memory.
#
# Usage: bench/hardware/mame_pipe.sh [XMLFILE]
#   XMLFILE defaults to the list of 45,294 machines (some 270 MB) that
#   bench_mamelists makes in $HOME/.cache/zorbit/ when it is not there; give
#   MAME's own list to measure on it.
set -eu

root=$(cd "$(dirname "$0")/../.." && pwd)
build=$root/build/release
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target zorbitctl bench_mamelists
zorbitctl=$build/bin/zorbitctl

xml=${1:-${HOME}/.cache/zorbit/mame-generated.xml}
if [ ! -s "$xml" ]; then
    mkdir -p "$(dirname "$xml")"
    "$build/bench/manager/bench_mamelists" generate "$xml.part"
    mv "$xml.part" "$xml"
fi
echo "list: $(($(wc -c <"$xml") / 1048576)) MB"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One run in a fresh front-end folder holding the demo cabinet's board files;
# prints "seconds peak_kb". $1 is "pipe" or "file"; the folder is kept as $work/$1.
run() {
    folder=$work/$1
    rm -rf "$folder"
    mkdir -p "$folder/LEDWIZ"
    cp "$root"/demo/LEDWIZ/*.conf "$folder/LEDWIZ/"
    cd "$folder"
    if [ "$1" = pipe ]; then
        cat "$xml" | /usr/bin/time -f '%e %M' -o "$work/time" \
            "$zorbitctl" led autogen --xml - --folder LEDWIZ >/dev/null
    else
        /usr/bin/time -f '%e %M' -o "$work/time" \
            "$zorbitctl" led autogen --xml "$xml" --folder LEDWIZ >/dev/null
    fi
    cd "$root"
    tail -n 1 "$work/time"
}

# The best of three runs of each: the machine may be busy. The runs alternate, so
# that a busy spell weighs on both.
cat "$xml" >/dev/null
best_file=
best_pipe=
for round in 1 2 3; do
    for way in file pipe; do
        got=$(run $way)
        echo "$way, round $round: ${got% *} s, peak ${got#* } kB"
        eval "kept=\$best_$way"
        if [ -z "$kept" ] || [ "$(echo "${got% *} < ${kept% *}" | bc)" -eq 1 ]; then
            eval "best_$way=\$got"
        fi
    done
done

status=0
if ! diff -r "$work/file/LEDWIZ" "$work/pipe/LEDWIZ" >/dev/null; then
    echo "the pipe and the file wrote different LED files: MISSED"
    status=1
fi
file_s=${best_file% *}
pipe_s=${best_pipe% *}
file_kb=${best_file#* }
pipe_kb=${best_pipe#* }
ratio=$(echo "scale=2; $pipe_s / $file_s" | bc)
echo "file: $file_s s, peak $((file_kb / 1024)) MB"
echo "pipe: $pipe_s s, peak $((pipe_kb / 1024)) MB"
if [ "$(echo "$ratio <= 1.2" | bc)" -eq 1 ]; then result=ok; else result=MISSED; status=1; fi
echo "pipe / file: $ratio (limit 1.2): $result"
# Flat memory: the pipe keeps no more of the list than the file does (10% slack).
if [ "$pipe_kb" -le $((file_kb * 11 / 10)) ]; then result=ok; else result=MISSED; status=1; fi
echo "peak memory, pipe / file: $pipe_kb / $file_kb kB: $result"
exit $status
