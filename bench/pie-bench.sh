#!/usr/bin/env bash
# Measures the pie chart on a pseudo-terminal: from the key that opens it in
# the project utilities menu to the last byte of the picture, and the bytes
# of the picture. Three terminals as libchafa tells them from the
# environment: one with block symbols in 256 colours (xterm-256color), one
# with sixels (WezTerm's TERM_PROGRAM), and one with the kitty graphics
# protocol (TERM=xterm-kitty, when its terminal description is installed).
# The emulator that reads the bytes back shows neither kind of pixels, so
# those runs measure the time and the bytes of sending them. A project is
# made first; after each picture a key takes the menu back.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$top/scripts/build.sh" >/dev/null
terminals=("symbols TERM=xterm-256color" "sixels TERM_PROGRAM=WezTerm")
if infocmp xterm-kitty >/dev/null 2>&1; then
  terminals+=("kitty TERM=xterm-kitty")
else
  echo "(no terminal description for xterm-kitty: the kitty run is left out)"
fi
for entry in "${terminals[@]}"; do
  read -r label environment <<<"$entry"
  echo "== $label ($environment)"
  "$top/build/bench/shell_bench" --ready "Please Press any key" \
    --to-screen "xx12 Inventory Control<Enter>q6" --screen "KOVRA V1.2 PROJECT UTILITIES MENU" \
    --step "3" --after-step "x" --repeat 10 --quiet-ms 200 --quit "qq<Enter>ey" \
    --env "$environment" -- "$top/build/bin/kovra" | grep -E "^(bytes for 3|key to last byte|exit)"
done
