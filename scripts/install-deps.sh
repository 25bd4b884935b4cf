#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need.
# Does nothing when they are all present, so it is cheap to call every time.
set -euo pipefail

# libchafa-dev (with the GLib headers it needs) shows the pie chart on the
# terminal, libpng-dev saves it as an image, and console-setup-linux brings
# the 8 x 8 console font its text is drawn in (Debian's kbd package itself
# ships no fonts). clang with libclang-rt-14-dev (libFuzzer and the
# sanitizers' run time) builds the fuzz targets; clang-format checks the
# layout of the sources. libgit2-dev merges hand changes into regenerated
# units; graphviz lays out the structure chart, whose SVG the tests read
# back with libxml2. xterm, xvfb and xdotool run
# the tests that need a real X terminal.
packages=(g++ cmake make pkg-config libncurses-dev libgtest-dev libgmock-dev
          libbenchmark-dev libvterm-dev faketime fp-compiler fp-units-rtl fp-utils tmux time
          libchafa-dev libglib2.0-dev libpng-dev zlib1g-dev console-setup-linux
          clang libclang-rt-14-dev clang-format libgit2-dev graphviz libxml2-dev
          xterm xvfb xdotool)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}" >&2
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
