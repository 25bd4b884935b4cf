#!/usr/bin/env bash
# Builds the workbench (and the other programs) and starts it in a working
# folder (default: the current folder). Every file the workbench keeps
# lives in that folder.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
folder="${1:-$PWD}"
# Every program and what an installation holds, so that
# `cmake --install build --prefix DIR` works right after this.
"$top/scripts/build.sh" kovra_installed_programs >&2
mkdir -p "$folder"
cd "$folder"
exec "$top/build/bin/kovra"
