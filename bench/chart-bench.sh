#!/usr/bin/env bash
# Times the structure chart (VTOC.DOT and the VTOC.SVG that Graphviz's dot
# lays out from it) on the worst table the tree check lets through, and
# says whether it stays under 200 ms.
#
#   bench/chart-bench.sh [path/to/chart_bench]     (default: build/bench/chart_bench)
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bench="$(realpath "${1:-$top/build/bench/chart_bench}")"
[ -x "$bench" ] || { echo "chart_bench not found at $bench: build it first" >&2; exit 1; }

"$bench" --benchmark_format=csv 2>/dev/null | awk -F, '
  function ms(value, unit) { return value * (unit == "ns" ? 1e-6 : unit == "us" ? 1e-3 : unit == "ms" ? 1 : 1e3) }
  /^"DotText"/ { text = ms($3, $5) }
  /^"DotAndSvgFiles/ { files = ms($3, $5) }
  END {
    printf "40 modules, each calling the ten that follow it (355 arrows)\n"
    printf "  the DOT text:                     %8.3f ms\n", text
    printf "  VTOC.DOT and VTOC.SVG, dot included: %5.1f ms  (%s 200 ms)\n", files, files < 200 ? "under" : "NOT under"
  }'
