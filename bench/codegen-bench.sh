#!/usr/bin/env bash
# Measures the generation of a 40-module system (PROTYPES.PAS, 40 units,
# the menu file) against Free Pascal compiling the sources it generated,
# and prints their ratio; then a regeneration after a design change that
# touched every unit, with every source changed by hand (the hand changes
# merged in, each earlier source kept as .BAK) against the same run over
# untouched sources, with the merge's cost per source. Run it with TMPDIR on a memory file system to
# leave out the time the disk takes to confirm each file.
#
#   bench/codegen-bench.sh [path/to/codegen_bench]     (default: build/bench/codegen_bench)
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bench="$(realpath "${1:-$top/build/bench/codegen_bench}")"
[ -x "$bench" ] || { echo "codegen_bench not found at $bench: build it first" >&2; exit 1; }

csv="$("$bench" --benchmark_format=csv 2>/dev/null)"
echo "$csv" | awk -F, '
  function seconds(value, unit) {
    return value * (unit == "ns" ? 1e-9 : unit == "us" ? 1e-6 : unit == "ms" ? 1e-3 : 1)
  }
  /^"GenerateFortyModules"/ { generate = seconds($3, $5); generateCpu = seconds($4, $5) }
  /^"RegenerateFortyModules"/ { regenerate = seconds($3, $5) }
  /^"CompileFortyModules/ { compile = seconds($3, $5) }
  /^"RegenerateAfterADesignChange\/changedByHand:0"/ { untouched = seconds($3, $5) }
  /^"RegenerateAfterADesignChange\/changedByHand:1"/ { merged = seconds($3, $5); sources = $8; gsub(/"/, "", sources) }
  END {
    printf "a system of 40 modules (6 menus under the main one, 6 inputs, 6 outputs,\n"
    printf "6 screen forms, 6 reports, 9 algorithms) on three dictionaries:\n"
    printf "  generation into an empty folder:       %9.2f ms (%.2f ms of it on the processor,\n", generate * 1e3, generateCpu * 1e3
    printf "                                          the rest waiting for 42 files and their\n"
    printf "                                          merge bases to reach the disk)\n"
    printf "  generation again, nothing changed:     %9.2f ms\n", regenerate * 1e3
    printf "  fpc -Mtp building the system from nothing: %5.2f ms\n", compile * 1e3
    printf "  generation / compile:           %.4f\n", generate / compile
    printf "  processor time / compile:       %.4f\n", generateCpu / compile
    printf "  generation again / compile:     %.4f\n", regenerate / compile
    printf "after a design change that touched every one of the %d sources:\n", sources
    printf "  none changed by hand:                  %9.2f ms\n", untouched * 1e3
    printf "  every one changed by hand, merged:     %9.2f ms\n", merged * 1e3
    printf "  merged / untouched:             %.4f\n", merged / untouched
    printf "  the merge adds per source:             %9.3f ms\n", (merged - untouched) * 1e3 / sources
  }'
