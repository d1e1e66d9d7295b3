#!/usr/bin/env bash
# Runs fuzz targets side by side for a bounded time each and fails when one finds a crash, a
# leak or an input that takes too long.   run.sh BUILD_DIR SECONDS TARGET...
set -uo pipefail
cd "$(dirname "$0")/../.."
build=$1 seconds=$2
shift 2

# Options per target: dictionaries and input size caps.
options_of() {
    case "$1" in
        missions) echo "-dict=tests/fuzz/dict/missions.dict" ;;
        xml_version) echo "-dict=tests/fuzz/dict/xml_version.dict -max_len=1048576" ;;  # a large download
        options) echo "-dict=tests/fuzz/dict/options.dict" ;;
    esac
}

# Seed folders beyond tests/fuzz/seeds/TARGET, only read: libFuzzer writes to the first folder
# it is given alone, the run's own corpus.
seeds_of() {
    case "$1" in
        missions) echo "content/resources/MissionsMeta" ;;
        xml_version) echo "$build/fuzz-seeds/xml_version" ;;  # nested far past the reader's limit
    esac
}

mkdir -p "$build/fuzz-logs" "$build/fuzz-artifacts" "$build/fuzz-seeds/xml_version"
# 100,000 nested elements: a version file that once overflowed the stack.
awk 'BEGIN { for (i = 0; i < 100000; i++) printf "<a>"; printf "7"; for (i = 0; i < 100000; i++) printf "</a>" }' \
    >"$build/fuzz-seeds/xml_version/deep.xml"
pids=() names=()
for t in "$@"; do
    program="$build/fuzz/fuzz_$t"
    [ -x "$program" ] || { echo "no fuzz target $t" >&2; exit 2; }
    corpus="$build/fuzz-corpus/$t"
    mkdir -p "$corpus"
    # shellcheck disable=SC2046  # the options and seed folders are words on purpose
    "$program" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$build/fuzz-artifacts/$t-" $(options_of "$t") "$corpus" "tests/fuzz/seeds/$t" $(seeds_of "$t") \
        >"$build/fuzz-logs/$t.log" 2>&1 &
    pids+=($!) names+=("$t")
done

failed=0
for i in "${!pids[@]}"; do
    t=${names[$i]}
    if wait "${pids[$i]}"; then
        runs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$build/fuzz-logs/$t.log" | grep -o '[0-9]*$')
        echo "fuzz_$t: ${runs:-?} inputs in ${seconds} s, nothing found"
    else
        failed=1
        echo "fuzz_$t FOUND A FAULT; the input is in $build/fuzz-artifacts/, the log says:"
        grep -v '^#[0-9]' "$build/fuzz-logs/$t.log" | tail -60
    fi
done
exit $failed
