#!/usr/bin/env bash
# Fails when a C or C++ file of the repository is not formatted as .clang-format says.
# `scripts/check-format.sh --fix` formats them in place instead.
set -euo pipefail
cd "$(dirname "$0")/.."
format=clang-format-14 # the version Debian 12 ships; another version formats some constructs differently
mode=(--dry-run --Werror)
if [ "${1:-}" = "--fix" ]; then
    mode=(-i)
fi
git ls-files -z '*.c' '*.cpp' '*.h' | xargs -0 "$format" "${mode[@]}"
