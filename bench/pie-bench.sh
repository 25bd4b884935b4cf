#!/usr/bin/env bash
# Measures the pie chart on a pseudo-terminal: from the key that opens it in
# the project utilities menu to the last byte of the picture, and the bytes
# of the picture. Three terminals, as the workbench learns them by asking:
# one with block symbols in sixteen colours (xterm-256color, which answers
# the device attributes without sixels), one that answers with sixels (as
# xterm -ti vt340 does), and one that answers nothing at all, so that the
# question waits its 200 ms. The emulator that reads the bytes back shows
# no pixels, so the sixel run measures the time and the bytes of sending
# them. A project is made first; after each picture a key takes the menu
# back. The first picture of each run asks the question; the figures are of
# the pictures after it.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$top/scripts/build.sh" kovra shell_bench >/dev/null
terminals=("symbols none" "sixels \\e[?63;1;2;4;6;9;15;22c" "silent none-answer")
for entry in "${terminals[@]}"; do
  read -r label answer <<<"$entry"
  echo "== $label"
  answering=()
  [ "$answer" = none ] || answering=(--device-attributes "${answer/none-answer/none}")
  "$top/build/bench/shell_bench" --ready "Please Press any key" \
    --to-screen "xx12 Inventory Control<Enter>q6" --screen "KOVRA V1.2 PROJECT UTILITIES MENU" \
    --step "3" --after-step "x" --repeat 10 --quiet-ms 200 --quit "qq<Enter>ey" \
    --env TERM=xterm-256color "${answering[@]}" -- "$top/build/bin/kovra" | grep -E "^(bytes for 3|key to last byte|exit)"
done
