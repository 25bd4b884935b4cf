#!/usr/bin/env bash
# Builds the workbench and starts it in a working folder (default: the
# current folder). Every file the workbench keeps lives in that folder.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
folder="${1:-$PWD}"
"$top/scripts/build.sh" kovra kovrahlp >&2
mkdir -p "$folder"
cd "$folder"
exec "$top/build/bin/kovra"
