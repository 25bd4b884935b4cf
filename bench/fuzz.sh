#!/usr/bin/env bash
# Runs every fuzz target (or those named) for as long as asked, a few at a
# time, on a corpus that grows from run to run in build-fuzz/fuzz-corpus/,
# and prints the executions each made. A fault found leaves its input in
# build-fuzz/fuzz-findings/TARGET/: add it to tests/fuzz/corpus/TARGET/ with
# the fix, so that the suite replays it.
#
#   bench/fuzz.sh [SECONDS-PER-TARGET [JOBS [TARGET ...]]]    (default: 600 s, 4 at a time)
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-600}"
jobs="${2:-4}"
exec "$top/scripts/fuzz.sh" --keep-corpus --seconds "$seconds" --jobs "$jobs" "${@:3}"
