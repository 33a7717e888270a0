#!/usr/bin/env bash
# Runs every libFuzzer target of a fuzz build for a bounded time each.
# usage: fuzz/run-all.sh BUILD_DIR SECONDS
# Seeds come from fuzz/seeds/NAME/; what a run adds to the corpus stays in the build folder.
# A crash, leak, time-out or excess memory fails the run and leaves the input beside the build.
set -euo pipefail
build="$1"
seconds="${2:-30}"
here="$(cd "$(dirname "$0")" && pwd)"
list="$build/fuzzers.txt"
[ -f "$list" ] || { echo "no fuzzer list at $list" >&2; exit 1; }
while read -r bin; do
    [ -n "$bin" ] || continue
    name="$(basename "$bin")"
    corpus="$build/corpus/$name"
    mkdir -p "$corpus" "$build/artifacts"
    seeds=()
    [ -d "$here/seeds/$name" ] && seeds=("$here/seeds/$name")
    echo "== $name: ${seconds}s"
    log="$build/artifacts/$name.log"
    set +e
    "$bin" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=1024 \
        -print_final_stats=1 -artifact_prefix="$build/artifacts/$name-" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1
    status=$?
    set -e
    tail -n 8 "$log"
    if [ "$status" -ne 0 ]; then
        echo "fuzzer $name failed (status $status); inputs in $build/artifacts" >&2
        exit 1
    fi
done < "$list"
