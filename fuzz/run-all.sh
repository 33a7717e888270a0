#!/usr/bin/env bash
# Runs every libFuzzer target of a fuzz build for a bounded time each, as many at once as there
# are cores (FUZZ_JOBS sets another number): each fuzzer uses one core, so this keeps the time
# each target is fuzzed and shortens the wall time.
# usage: fuzz/run-all.sh BUILD_DIR SECONDS
# Seeds come from fuzz/seeds/NAME/; what a run adds to the corpus stays in the build folder.
# A crash, leak, time-out or excess memory fails the run and leaves the input beside the build.
set -euo pipefail
build="$1"
seconds="${2:-30}"
jobs="${FUZZ_JOBS:-$(nproc)}"
here="$(cd "$(dirname "$0")" && pwd)"
list="$build/fuzzers.txt"
[ -f "$list" ] || { echo "no fuzzer list at $list" >&2; exit 1; }

# One target; prints its summary in one piece when it ends, fails as the fuzzer does.
run_one() {
    local bin="$1" name corpus log status
    name="$(basename "$bin")"
    corpus="$build/corpus/$name"
    mkdir -p "$corpus" "$build/artifacts"
    local seeds=()
    [ -d "$here/seeds/$name" ] && seeds=("$here/seeds/$name")
    log="$build/artifacts/$name.log"
    set +e
    "$bin" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=1024 \
        -print_final_stats=1 -artifact_prefix="$build/artifacts/$name-" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1
    status=$?
    set -e
    local summary
    summary="$(echo "== $name: ${seconds}s"; tail -n 8 "$log")"
    if [ "$status" -ne 0 ]; then
        summary+=$'\n'"fuzzer $name failed (status $status); inputs in $build/artifacts"
    fi
    echo "$summary"
    return "$status"
}

failed=0
running=0
while read -r bin; do
    [ -n "$bin" ] || continue
    if [ "$running" -ge "$jobs" ]; then
        wait -n || failed=1
        running=$((running - 1))
    fi
    run_one "$bin" &
    running=$((running + 1))
done < "$list"
while [ "$running" -gt 0 ]; do
    wait -n || failed=1
    running=$((running - 1))
done
if [ "$failed" -ne 0 ]; then
    echo "a fuzzer failed; see above" >&2
    exit 1
fi
