#!/usr/bin/env bash
# Set-up, build and run: `./run.sh test` builds everything with sanitizers and runs the tests.
set -euo pipefail
cd "$(dirname "$0")"
ROOT=$(pwd)

# Every Debian package the project needs, in one place.
PACKAGES=(
    cmake g++ ninja-build pkg-config
    qt6-base-dev qt6-serialport-dev libftdi1-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-wqy-microhei xvfb xauth socat
    srecord clang libclang-rt-14-dev
)

ensure_packages() {
    local missing=()
    for p in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

build() { # build <dir> <cmake args...>
    local dir=$1
    shift
    cmake -S "$ROOT" -B "$dir" -G Ninja "$@"
    cmake --build "$dir" -j "$(nproc)"
}

cmd=${1:-}
[ $# -gt 0 ] && shift
case "$cmd" in
test)
    ensure_packages
    # The fuzz targets need clang's libFuzzer: a configure of their own; the test run below runs
    # each of them for a few seconds.
    cmake -S "$ROOT" -B "$ROOT/build/fuzz" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKALMEN_FUZZ=ON \
        -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
    cmake --build "$ROOT/build/fuzz" -j "$(nproc)" --target fuzz_hex fuzz_srec fuzz_project
    build "$ROOT/build/asan" -DCMAKE_BUILD_TYPE=Debug -DKALMEN_SANITIZE=ON \
        -DKALMEN_FUZZ_BIN_DIR="$ROOT/build/fuzz/fuzz"
    cd "$ROOT/build/asan"
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)" "$@"
    ;;
bench)
    ensure_packages
    build "$ROOT/build/release" -DCMAKE_BUILD_TYPE=Release
    for b in "$ROOT"/build/release/bench/bench_*; do
        [ -x "$b" ] && "$b" "$@"
    done
    ;;
*)
    echo "usage: $0 test | bench" >&2
    exit 2
    ;;
esac
