#!/usr/bin/env bash
# Set-up, build and run for a fresh Debian 12 machine.
#   ./yb.sh play [game options]   install what is missing, build, run the game
#   ./yb.sh test                  install what is missing, build, run the whole test suite
#   ./yb.sh sanitize              the same tests built with AddressSanitizer and UBSan
#   ./yb.sh build                 install and build only
#   ./yb.sh fuzz [SECONDS [TARGET...]]  build the fuzz targets with clang and run each for
#                                 SECONDS (default 60), failing on a crash, leak or time-out
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(build-essential cmake pkg-config git
          libglm-dev nlohmann-json3-dev libsimdjson-dev libpugixml-dev libcurl4-openssl-dev libsqlite3-dev
          libgtest-dev libgmock-dev libbenchmark-dev
          libsdl2-dev libsdl2-ttf-dev fonts-dejavu-core fonts-droid-fallback fonts-nanum libgl-dev libgl1-mesa-dri libnotify-dev xdg-utils
          xvfb xauth)

# The fuzz targets need clang and its libFuzzer and sanitizer run-times.
FUZZ_PACKAGES=(clang libclang-rt-14-dev)
FUZZ_TARGETS=(missions xml_version datetime options prefs_store)

install_missing() {  # install_missing [package...] (default: PACKAGES)
    local missing=() wanted=("$@")
    [ ${#wanted[@]} -eq 0 ] && wanted=("${PACKAGES[@]}")
    for p in "${wanted[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null; then sudo=(sudo); else
            echo "Please install as root: apt-get install ${missing[*]}" >&2; exit 1
        fi
    fi
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

ncpu() { nproc 2>/dev/null || echo 2; }

build() {  # build <dir> [cmake options...]; YB_WERROR=ON makes warnings errors (CI sets it)
    local dir=$1; shift
    cmake -S . -B "$dir" -DYB_WERROR="${YB_WERROR:-OFF}" "$@" >/dev/null
    cmake --build "$dir" -j"$(ncpu)"
}

cmd=${1:-play}
[ $# -gt 0 ] && shift
case "$cmd" in
    play)
        install_missing
        build build -DCMAKE_BUILD_TYPE=Release
        exec ./build/yard-brawler "$@"
        ;;
    test)
        install_missing
        build build -DCMAKE_BUILD_TYPE=Release
        ctest --test-dir build --output-on-failure -j"$(ncpu)" "$@"
        ;;
    sanitize)
        install_missing
        build build-sanitize -DCMAKE_BUILD_TYPE=Debug -DYB_SANITIZE=ON -DYB_BENCH=OFF
        ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
            ctest --test-dir build-sanitize --output-on-failure -j"$(ncpu)" "$@"
        ;;
    build)
        install_missing
        build build -DCMAKE_BUILD_TYPE=Release
        ;;
    fuzz)
        install_missing "${PACKAGES[@]}" "${FUZZ_PACKAGES[@]}"
        if ! command -v clang++ >/dev/null; then
            echo "clang++ is not installed: the fuzz targets are not built"
            exit 0
        fi
        build build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DYB_FUZZ=ON \
            -DYB_TESTS=OFF -DYB_BENCH=OFF -DYB_DESKTOP=OFF
        seconds=${1:-60}
        [ $# -gt 0 ] && shift
        targets=("$@")
        [ ${#targets[@]} -eq 0 ] && targets=("${FUZZ_TARGETS[@]}")
        exec tests/fuzz/run.sh build-fuzz "$seconds" "${targets[@]}"
        ;;
    *)
        echo "usage: ./yb.sh play|test|sanitize|build|fuzz" >&2
        exit 2
        ;;
esac
