#!/usr/bin/env bash
# Measures the circular-reference test of the module tree on the densest
# table the module editor allows (every module with ten children) against
# the plain walk that follows every path of child links up to ten deep.
#
#   bench/cycle-bench.sh [path/to/cycle_bench]     (default: build/bench/cycle_bench)
#
# The plain walk of one module takes seconds, so it is timed for module 1
# alone (no way is cut short there); its time for all 40 modules is that
# time scaled by the number of modules the walks enter, counted exactly.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bench="$(realpath "${1:-$top/build/bench/cycle_bench}")"
[ -x "$bench" ] || { echo "cycle_bench not found at $bench: build it first" >&2; exit 1; }

csv="$("$bench" --benchmark_filter='OurCheckAllModules|PlainSearchModule1/10' --benchmark_format=csv 2>/dev/null)"
echo "$csv" | awk -F, '
  function seconds(value, unit) {
    return value * (unit == "ns" ? 1e-9 : unit == "us" ? 1e-6 : unit == "ms" ? 1e-3 : 1)
  }
  /^"OurCheckAllModules"/ { ours = seconds($4, $5); allCalls = $NF }
  /^"PlainSearchModule1\/10/ { plainOne = seconds($4, $5); oneCalls = $NF }
  END {
    plainAll = plainOne * allCalls / oneCalls
    printf "densest table: every module calls ten modules of 2..39\n"
    printf "  our check, all 40 modules:      %10.1f us  (%s 1 ms)\n", ours * 1e6, ours < 1e-3 ? "under" : "NOT under"
    printf "  plain walk, module 1 alone:     %10.2f s   (%.3g modules entered)\n", plainOne, oneCalls
    printf "  plain walk, all 40 (estimated): %10.0f s   (%.3g modules entered)\n", plainAll, allCalls
    printf "  plain / ours, module 1 alone against all 40: %.3g\n", plainOne / ours
    printf "  plain / ours, all 40 against all 40:         %.3g (estimated)\n", plainAll / ours
  }'
