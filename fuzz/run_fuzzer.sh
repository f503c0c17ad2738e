#!/bin/sh
# Runs one fuzz target for a bounded time over a scratch corpus seeded from the fixtures; any
# finding fails the run.
# usage: run_fuzzer.sh <target> <seconds> <work folder> <max input length> <seed folder>
set -eu
target=$1 seconds=$2 work=$3 maxlen=$4 seeds=$5
rm -rf "$work"
mkdir -p "$work/corpus" "$work/findings"
exec "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len="$maxlen" \
    -artifact_prefix="$work/findings/" -print_final_stats=1 "$work/corpus" "$seeds"
