#!/usr/bin/env bash
# Builds into build/ (installing the Debian packages first when some are
# missing): every program and test, or only the targets named.
#   scripts/build.sh                 everything
#   scripts/build.sh kovra kovrahlp  just those
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$top/scripts/install-deps.sh"
cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build "$top/build" -j "$(nproc)" "${targets[@]}"
