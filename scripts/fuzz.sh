#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz with clang and libFuzzer (with
# AddressSanitizer and UndefinedBehaviorSanitizer) in build-fuzz/, then runs
# each for a bounded time, a few at a time, and prints the executions each
# made. A target that finds a fault stops; its input is kept in
# build-fuzz/fuzz-findings/TARGET/ and the script fails.
#
#   scripts/fuzz.sh [--seconds N] [--jobs J] [--keep-corpus] [TARGET ...]
#
#   --seconds N     how long each target runs (default 3)
#   --jobs J        how many run at once (default 4)
#   --keep-corpus   grow a lasting corpus in build-fuzz/fuzz-corpus/TARGET
#                   (default: a fresh one each run); the seeds of
#                   tests/fuzz/corpus/TARGET are read either way, never written
#   TARGET          project_file, menu_token, ... (default: every target)
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$top/build-fuzz"
seconds=3
jobs=4
keep=0
targets=()
while [ $# -gt 0 ]; do
  case "$1" in
    --seconds) seconds="$2"; shift 2 ;;
    --jobs) jobs="$2"; shift 2 ;;
    --keep-corpus) keep=1; shift ;;
    -h|--help) sed -n '2,16p' "$0"; exit 0 ;;
    *) targets+=("$1"); shift ;;
  esac
done

# Only the folders the targets link are built.
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DKOVRA_FUZZ=ON \
  "-DKOVRA_FOLDERS=common;shell;project;phases;charts;reference;design;designers;codegen;tools_common" \
  -DKOVRA_TEST_FOLDERS=fuzz >/dev/null
cmake --build "$build" -j "$(nproc)" >/dev/null

if [ ${#targets[@]} -eq 0 ]; then
  for seeds in "$top"/tests/fuzz/corpus/*/; do targets+=("$(basename "$seeds")"); done
fi

runs="$(mktemp -d)"
# The targets write a folder of files at every execution: on a memory file
# system, where flushing a file to the disk costs nothing, they run faster.
work_base="$runs"
if [ -d /dev/shm ] && [ -w /dev/shm ]; then work_base="$(mktemp -d /dev/shm/kovra-fuzz.XXXXXX)"; fi
trap 'rm -rf "$runs" "$work_base"' EXIT

fuzz_one() {
  local target="$1" corpus findings
  if [ "$keep" -eq 1 ]; then corpus="$build/fuzz-corpus/$target"; else corpus="$runs/corpus-$target"; fi
  findings="$build/fuzz-findings/$target"
  mkdir -p "$corpus" "$findings" "$work_base/work-$target"
  # The targets make their private folder under TMPDIR.
  local status=0
  (cd "$work_base/work-$target" && TMPDIR="$work_base/work-$target" \
    "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=20 -print_final_stats=1 \
      -artifact_prefix="$findings/" "$corpus" "$top/tests/fuzz/corpus/$target") \
    >"$runs/$target.log" 2>&1 || status=$?
  echo "$status" >"$runs/$target.status"
}

for target in "${targets[@]}"; do
  [ -x "$build/fuzz/fuzz_$target" ] || { echo "no fuzz target $target" >&2; exit 2; }
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do sleep 0.2; done
  fuzz_one "$target" &
done
wait

failed=0
for target in "${targets[@]}"; do
  if [ "$(cat "$runs/$target.status")" = 0 ]; then status=ok; else status=FAULT; failed=1; fi
  executions="$(sed -n 's/^stat::number_of_executed_units: *//p' "$runs/$target.log")"
  printf '%-16s %-6s %12s executions in %ss\n' "$target" "$status" "${executions:-?}" "$seconds"
  if [ "$status" = FAULT ]; then
    grep -E 'ERROR|rule broken|SUMMARY|Test unit written' "$runs/$target.log" | head -20 >&2 || true
    tail -40 "$runs/$target.log" >&2
  fi
done
exit "$failed"
