#!/usr/bin/env bash
# Measures cfilter against cat (the limit of copying standard input to
# standard output) and against a sed script making the same substitutions,
# on a large C-like input made in a temporary folder and removed afterwards.
#
#   bench/cfilter-bench.sh [path/to/cfilter]     (default: build/bin/cfilter)
#   BENCH_MB=512 bench/cfilter-bench.sh          (input size in MiB, default 256)
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cfilter="$(realpath "${1:-$top/build/bin/cfilter}")"
size_mb="${BENCH_MB:-256}"
[ -x "$cfilter" ] || { echo "cfilter not found at $cfilter: build it first" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "/usr/bin/time is needed for the peak memory" >&2; exit 1; }
export LC_ALL=C

work="$(mktemp -d "${TMPDIR:-/tmp}/cfilter-bench.XXXXXX")"
trap 'rm -rf "$work"' EXIT

# One block of C, tab-indented, using every rewritten token. It avoids the
# spots where cfilter passes the byte after a two-byte candidate through
# untranslated and a line-by-line sed could not follow it (a tab after "=",
# "()" after "(" ...), except those the sed script below handles, so that
# both must give the very same output.
cat >"$work/block.c" <<'C'
/* Sum the numbers of a file and report them. */
#include <stdio.h>

int total_of(int *values, int count)
{
	int i = 0, sum = 0;
	while (i != count && values[i] >= 0) {
		sum = sum + values[i];
		i = i + 1;
	}
	return sum;
}

int main()
{
	int values[100], n = 0, x;
	printf("Enter numbers, end with -1\n");
	while (scanf("%d", &x) == 1 || n < 100) {
		if (x == -1) break;   /* the end mark */
		values[n] = x;
		n = n + 1;
	}
	if (n > 0 && total_of(values, n) <= 1000)
		printf("Total: %d\n", total_of(values, n));
	else
		printf("Nothing to add or too much\n");
	return 0;
}
C
block_bytes=$(stat -c %s "$work/block.c")
for _ in $(seq $((1048576 / block_bytes))); do cat "$work/block.c"; done >"$work/chunk.c"
for _ in $(seq "$size_mb"); do cat "$work/chunk.c"; done >"$work/input.c"
input_bytes=$(stat -c %s "$work/input.c")
mib() { awk -v b="$1" 'BEGIN { printf "%.0f", b / 1048576 }'; }

# The same substitutions for sed, one line at a time. \x01 and \x02 stand in
# for bytes that a rule must leave alone: the quote after "(" and the "="
# of "<=", ">=" and "==".
cat >"$work/c-to-pascal.sed" <<'SED'
s/\r//g
s/\("/(\x01/g
s/\t/  /g
s/"/'/g
s/\x01/"/g
s/\{/BEGIN/g
s/\}/END;/g
s/\/\*/{/g
s/\*\//}/g
s/!=/<>/g
s/([<>])=/\1\x02/g
s/==/\x02/g
s/=/:=/g
s/\x02/=/g
s/&&/AND  /g
s/\|\|/OR  /g
s/\(\)//g
s/(^|[^A-Za-z(=<>!&|/*])while([^A-Za-z]|$)/\1WHILE\2/g
s/(^|[^A-Za-z(=<>!&|/*])scanf([^A-Za-z]|$)/\1readln\2/g
s/(^|[^A-Za-z(=<>!&|/*])printf([^A-Za-z]|$)/\1writeln\2/g
s/$/\r/
SED

now_ns() { date +%s%N; }

# Best wall time of $1 runs, in seconds, of "${@:2}" <input >/dev/null.
best_seconds() {
  local runs="$1" best="" start end took
  shift
  for _ in $(seq "$runs"); do
    start=$(now_ns)
    "$@" <"$work/input.c" >/dev/null
    end=$(now_ns)
    took=$((end - start))
    if [ -z "$best" ] || [ "$took" -lt "$best" ]; then best=$took; fi
  done
  awk -v ns="$best" 'BEGIN { printf "%.3f", ns / 1e9 }'
}

peak_rss_kb() {  # peak resident memory of "$@" reading $1 as input
  local input="$1"; shift
  /usr/bin/time -f %M "$@" <"$input" 2>&1 >/dev/null | tail -1
}

cat "$work/input.c" >/dev/null  # into the page cache before the first run

echo "input: $(mib "$input_bytes") MiB of C-like text; output to /dev/null; best of 3 runs (sed: 1 run)"
t_cat=$(best_seconds 3 cat)
t_cfilter=$(best_seconds 3 "$cfilter")
t_sed=$(best_seconds 1 sed -E -f "$work/c-to-pascal.sed")

rate() { awk -v b="$input_bytes" -v s="$1" 'BEGIN { printf "%8.1f MiB/s", b / 1048576 / s }'; }
printf '  %-8s %7s s  %s\n' cat "$t_cat" "$(rate "$t_cat")" cfilter "$t_cfilter" "$(rate "$t_cfilter")" \
  sed "$t_sed" "$(rate "$t_sed")"
awk -v c="$t_cat" -v f="$t_cfilter" -v s="$t_sed" 'BEGIN {
  printf "  cfilter / cat = %.2f   (time, 1 = as fast as cat)\n", f / c
  printf "  sed / cfilter = %.2f   (time, how many times faster cfilter is)\n", s / f }'

echo "  cfilter peak RSS: $(peak_rss_kb "$work/chunk.c" "$cfilter") KiB on 1 MiB," \
  "$(peak_rss_kb "$work/input.c" "$cfilter") KiB on $(mib "$input_bytes") MiB"

# The input repeats one chunk, so one chunk shows that both do the same.
if cmp -s <("$cfilter" <"$work/chunk.c") <(sed -E -f "$work/c-to-pascal.sed" <"$work/chunk.c"); then
  echo "  cfilter and sed outputs are identical (on one MiB)"
else
  echo "  WARNING: cfilter and sed outputs differ" >&2
fi
