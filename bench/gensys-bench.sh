#!/usr/bin/env bash
# Measures a generated system from design to screen: Construct Prototype
# generating the 40-module system, makepro building it with Free Pascal, and
# the generated program on a pseudo-terminal (its first frame in bytes and
# time, the bytes of one Down key in its main menu, its memory).
#
#   bench/gensys-bench.sh [REPEAT]     (default 5)
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
repeat="${1:-5}"
"$top/scripts/build.sh" >/dev/null
work="$(mktemp -d "${TMPDIR:-/tmp}/gensys-bench.XXXXXX")"
trap 'rm -rf "$work"' EXIT

"$top/build/bench/gensys_bench" "$work" "$repeat"
echo
echo "the generated program (MAIN) on a pseudo-terminal, 80 x 25:"
"$top/build/bench/shell_bench" --ready "bytes free remaining" --step "<Down>" --repeat "$repeat" \
  --quit "<Esc>" --cwd "$work" -- "$work/MAIN"
