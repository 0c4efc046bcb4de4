#!/bin/sh
# Benchmark of the pendric front end on generated inputs.
#
#   sh bench/run.sh [size-in-MB ...]      (default: 1 2 5 10)
#
# Builds a Release pendric in build-release/, generates one input per size
# in bench/out/, and prints per input: its size, pendric's wall time and
# peak resident memory, the time the system cpp takes to preprocess the same
# file, and the two ratios. Each time is the best of three runs.
set -eu
cd "$(dirname "$0")/.."

sizes=${*:-1 2 5 10}

command -v /usr/bin/time >/dev/null 2>&1 || {
  echo "bench/run.sh needs GNU time: apt-get install time" >&2; exit 2; }
command -v cpp >/dev/null 2>&1 || {
  echo "bench/run.sh needs cpp: apt-get install cpp" >&2; exit 2; }

cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DPENDRIC_TESTS=OFF >/dev/null
cmake --build build-release -j"$(nproc)" --target pendric >/dev/null
pendric=$PWD/build-release/compiler/pendric

mkdir -p bench/out
cd bench/out

# best <command...>: prints "seconds peak-kB" of the fastest of three runs.
best() {
  b_time=""; b_mem=""
  for run in 1 2 3; do
    /usr/bin/time -f "%e %M" -o time.txt "$@" >/dev/null 2>err.txt || {
      echo "failed: $*" >&2; cat err.txt >&2; exit 1; }
    read -r t m < time.txt
    if [ -z "$b_time" ] || [ "$(echo "$t < $b_time" | awk '{print ($1 < $3)}')" = 1 ]; then
      b_time=$t; b_mem=$m
    fi
  done
  echo "$b_time $b_mem"
}

printf "%8s %10s %10s %10s %9s %9s\n" "MB" "pendric s" "peak MB" "cpp s" "x cpp" "mem/input"
for mb in $sizes; do
  modules=$(awk -v mb="$mb" 'BEGIN { printf "%d", mb * 1048576 / 1227 }')
  file=input-$mb.cidl
  [ -f "$file" ] || awk -v n="$modules" -f ../generate.awk > "$file"
  bytes=$(wc -c < "$file")

  set -- $(best "$pendric" "$file"); p_time=$1; p_mem=$2
  set -- $(best cpp -P "$file"); c_time=$1

  awk -v b="$bytes" -v pt="$p_time" -v pm="$p_mem" -v ct="$c_time" 'BEGIN {
    ratio = (ct > 0) ? pt / ct : 0
    printf "%8.2f %10.2f %10.1f %10.2f %9.2f %9.1f\n",
           b / 1048576, pt, pm / 1024, ct, ratio, pm * 1024 / b }'
done
