#!/bin/sh
# Instruction count of 600 fight frames under callgrind, with the top functions by their own
# instructions. Usage: bench/callgrind_fight.sh [build folder]   (default: build)
set -eu
build=${1:-build}
out=$(mktemp -d)
valgrind --tool=callgrind --collect-atstart=no --toggle-collect='bench::countedFightFrames*' \
    --callgrind-out-file="$out/callgrind.out" "$build/bench/bench_fight_instructions" \
    >/dev/null 2>"$out/valgrind.log"
echo "instructions in 600 fight frames:"
callgrind_annotate "$out/callgrind.out" | sed -n '/PROGRAM TOTALS/p'
echo "top functions (own instructions):"
callgrind_annotate "$out/callgrind.out" | sed -n '/file:function/,$p' | sed -n '3,12p'
echo "inclusive:"
callgrind_annotate --inclusive=yes "$out/callgrind.out" | sed -n '/file:function/,$p' | sed -n '3,25p'
rm -rf "$out"
