#!/usr/bin/env bash
# Measures the workbench on a pseudo-terminal: time to the first full frame,
# terminal bytes for one Down key in the main menu and for one full redraw
# of the menu (quit box answered no), and the peak resident memory.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$top/scripts/build.sh" >/dev/null
exec "$top/build/bench/shell_bench" --ready "Please Press any key" --to-screen "xx" \
  --screen "bytes free remaining" --step "<Down>" --repeat 10 --redraw "en" --quit "ey" \
  -- "$top/build/bin/kovra"
