#!/usr/bin/env bash
# Installs the build into a fresh prefix, as the README says, and checks what
# lands there: the six programs without their debug information, a manual
# page for each, and the Pascal units of the generated systems.
#   install_test.sh BUILD_DIR
set -euo pipefail
build="$1"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
status=0
for program in kovra kovrahlp menucast scrncast cfilter makepro; do
  [ -x "$prefix/bin/$program" ] || { echo "missing: bin/$program"; status=1; continue; }
  if readelf -S "$prefix/bin/$program" | grep -q '\.debug_info'; then
    echo "not stripped: bin/$program"
    status=1
  fi
  [ -f "$prefix/share/man/man1/$program.1" ] || { echo "missing: share/man/man1/$program.1"; status=1; }
done
for unit in PROSOURC.PAS GEN_MENU.PAS CRT.PAS CRTTABLE.INC; do
  [ -f "$prefix/share/kovra/pascal/$unit" ] || { echo "missing: share/kovra/pascal/$unit"; status=1; }
done
# The installed workbench answers as the built one does.
"$prefix/bin/kovra" --version | grep -qx 'kovra (KOVRA) 1.2' || { echo "installed kovra does not answer --version"; status=1; }
[ $status -eq 0 ] && echo "installed: six programs stripped, their manual pages and the Pascal units"
exit $status
