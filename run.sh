#!/usr/bin/env bash
# Set-up, build and run: `./run.sh demo` shows the programmer with four simulated units,
# `./run.sh test` builds everything with sanitizers and runs the tests.
set -euo pipefail
cd "$(dirname "$0")"
ROOT=$(pwd)

# Every Debian package the project needs, in one place.
PACKAGES=(
    cmake g++ ninja-build pkg-config
    qt6-base-dev qt6-serialport-dev libftdi1-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-wqy-microhei xvfb xauth socat qt6-wayland
    srecord clang libclang-rt-14-dev gputils
    clang-format clang-tidy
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

# True when a desktop session can show a window: a Wayland socket, or an X display whose socket
# (local) or port (remote) answers.
has_display() {
    if [ -n "${WAYLAND_DISPLAY:-}" ]; then
        local sock=$WAYLAND_DISPLAY
        [ "${sock#/}" = "$sock" ] && sock="${XDG_RUNTIME_DIR:-/run/user/$(id -u)}/$sock"
        [ -S "$sock" ] && return 0
    fi
    if [ -n "${DISPLAY:-}" ]; then
        local host=${DISPLAY%%:*} num=${DISPLAY#*:}
        num=${num%%.*}
        if [ -z "$host" ] || [ "$host" = unix ]; then
            [ -S "/tmp/.X11-unix/X$num" ] && return 0
        elif [ -n "$num" ]; then
            (exec 3<>"/dev/tcp/$host/$((6000 + num))") 2>/dev/null && return 0
        fi
    fi
    return 1
}

# Four simulated units on ptys in a fresh folder, the English edition copied beside their port
# list; then either the window, or the batch download of a sample project with "OFF".
demo() {
    local batch=0
    if [ "${1:-}" = "--batch" ]; then
        batch=1
    elif [ $# -gt 0 ]; then
        echo "usage: $0 demo [--batch]" >&2
        exit 2
    fi
    has_display || batch=1

    local bin="$ROOT/build/release"
    cmake -S "$ROOT" -B "$bin" -G Ninja -DCMAKE_BUILD_TYPE=Release
    cmake --build "$bin" -j "$(nproc)" --target Kalmen200PIC unitsim

    DEMO_DIR=$(mktemp -d /tmp/kalmen_demo.XXXXXX)
    SIM_PID=
    trap 'demo_cleanup' EXIT
    trap 'exit 130' INT TERM
    "$bin/src/unitsim/unitsim" --units 4 --dir "$DEMO_DIR" >"$DEMO_DIR/unitsim.out" 2>&1 &
    SIM_PID=$!
    local i
    for i in $(seq 100); do
        [ -f "$DEMO_DIR/ConfigKlg.ini" ] && break
        kill -0 "$SIM_PID" 2>/dev/null || break
        sleep 0.1
    done
    if [ ! -f "$DEMO_DIR/ConfigKlg.ini" ]; then
        echo "unitsim did not start:" >&2
        cat "$DEMO_DIR/unitsim.out" >&2
        exit 1
    fi
    # The program takes its port list from its own folder.
    cp "$bin/src/app/main/Kalmen200PIC" "$DEMO_DIR/"

    if [ "$batch" -eq 0 ]; then
        echo "Four simulated units in $DEMO_DIR; close the window to end the demo."
        "$DEMO_DIR/Kalmen200PIC"
        return
    fi

    local project="$ROOT/demo/pic18f45k22_blink.TBP"
    echo "Batch download of $project to four simulated units:"
    local rc=0
    (cd "$DEMO_DIR" && QT_QPA_PLATFORM=offscreen timeout 120 ./Kalmen200PIC "$project" OFF) \
        >"$DEMO_DIR/program.out" 2>&1 || rc=$?
    echo "---- memo log ----"
    cat "$DEMO_DIR"/Log/*.log 2>/dev/null | tr -d '\r' || true
    echo "---- ResDW.Txt ----"
    local result=""
    [ -f "$DEMO_DIR/ResDW.Txt" ] && result=$(tr -d '\r' <"$DEMO_DIR/ResDW.Txt")
    echo "${result:-(no result file)}"
    if [ "$rc" -ne 0 ] || [ "$result" != "Download Success" ]; then
        cat "$DEMO_DIR/program.out" >&2
        echo "demo failed (program exit code $rc)" >&2
        exit 1
    fi
}

demo_cleanup() {
    if [ -n "${SIM_PID:-}" ]; then
        kill "$SIM_PID" 2>/dev/null || true
        wait "$SIM_PID" 2>/dev/null || true
    fi
    [ -n "${DEMO_DIR:-}" ] && rm -rf "$DEMO_DIR"
}

# An Xvfb on a display number it picks itself (-displayfd), exported as DISPLAY.
start_xvfb() {
    local fifo
    fifo=$(mktemp -u /tmp/kalmen_xvfb.XXXXXX)
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
    XVFB_PID=$!
    local num
    read -r -t 30 num <"$fifo" || true
    rm -f "$fifo"
    if [ -z "$num" ]; then
        echo "Xvfb did not start: the X11 figures are left out" >&2
        return 0
    fi
    export DISPLAY=":$num"
    echo "Xvfb serves display $DISPLAY"
}

stop_xvfb() {
    if [ -n "${XVFB_PID:-}" ]; then
        kill "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
    fi
}

# Every C++ source as .clang-format lays it out.
check_format() {
    echo "Checking the layout of the sources (clang-format)"
    (cd "$ROOT" && find src tests fuzz bench \( -name '*.cpp' -o -name '*.h' \) -print0 |
        xargs -0 clang-format --dry-run --Werror)
}

# The layers of src/: core, channels and the GUI-free folders include nothing they must not.
check_layering() {
    echo "Checking the layering of src/"
    "$ROOT/tests/layering/check_layering.sh" "$ROOT/src"
}

# The checks of .clang-tidy over every source: src/, tests/ and bench/ as the sanitizer build
# compiles them, fuzz/ as the fuzz build does (only that build has the fuzz targets); any finding
# fails. The sanitizer build's flags come from gcc: clang is told to read -Wconversion as gcc does
# (without sign changes) and to pass over gcc-only options.
check_tidy() {
    echo "Checking the sources (clang-tidy)"
    local log="$ROOT/build/clang-tidy.log" failed=0
    : >"$log"
    tidy_over "$ROOT/build/asan" "^$ROOT/(src|tests|bench)/" "$log" || failed=1
    tidy_over "$ROOT/build/fuzz" "^$ROOT/fuzz/" "$log" || failed=1
    if [ "$failed" -ne 0 ]; then
        sed 's/\x1b\[[0-9;]*m//g' "$log" | grep -E "(warning|error):" | sort -u >&2
        echo "clang-tidy found the above (full output: build/clang-tidy.log)" >&2
        return 1
    fi
}

tidy_over() { # tidy_over <build folder> <files, a regular expression> <log>
    run-clang-tidy -p "$1" -quiet -j "$(nproc)" -extra-arg=-Wno-sign-conversion \
        -extra-arg=-Wno-unknown-warning-option "$2" >>"$3" 2>&1
}

cmd=${1:-}
[ $# -gt 0 ] && shift
case "$cmd" in
demo)
    ensure_packages
    demo "$@"
    ;;
test)
    ensure_packages
    check_format
    check_layering
    # The fuzz targets need clang's libFuzzer: a configure of their own; the test run below runs
    # each of them for a few seconds. Both builds treat warnings as errors.
    cmake -S "$ROOT" -B "$ROOT/build/fuzz" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKALMEN_FUZZ=ON \
        -DKALMEN_WERROR=ON -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
    cmake --build "$ROOT/build/fuzz" -j "$(nproc)" --target fuzz_hex fuzz_srec fuzz_project fuzz_receive
    build "$ROOT/build/asan" -DCMAKE_BUILD_TYPE=Debug -DKALMEN_SANITIZE=ON -DKALMEN_WERROR=ON \
        -DKALMEN_FUZZ_BIN_DIR="$ROOT/build/fuzz/fuzz"
    # Tidy reads both builds' compile commands; its findings come before the tests'.
    check_tidy
    (cd "$ROOT/build/asan" && ctest --output-on-failure -j "$(nproc)" "$@")
    ;;
bench)
    ensure_packages
    build "$ROOT/build/release" -DCMAKE_BUILD_TYPE=Release
    # The windows are measured on a real X11 server as well as offscreen: without a display that
    # answers, an Xvfb of the laptop screen's size on a free display number serves the run.
    if ! has_display; then
        start_xvfb
        trap 'stop_xvfb' EXIT
    fi
    for b in "$ROOT"/build/release/bench/bench_*; do
        [ -x "$b" ] && "$b" "$@"
    done
    ;;
*)
    echo "usage: $0 demo [--batch] | test | bench" >&2
    exit 2
    ;;
esac
