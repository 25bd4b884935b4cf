#!/usr/bin/env bash
# Builds everything and runs the whole test suite; then builds the unit and
# screen tests a second time with AddressSanitizer, UndefinedBehaviorSanitizer
# and -Werror (build-sanitize/) and runs them there too; then builds the
# fuzz targets with clang and libFuzzer (build-fuzz/) and runs each for a
# few seconds. First of all it checks the layout of every source.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$top/scripts/install-deps.sh"
"$top/scripts/check-format.sh"
"$top/scripts/build.sh"
# A test that fails is run again, up to twice, before it counts as failed:
# a few end-to-end tests drive real terminals (tmux, xterm) and programs
# that time out under the load of the whole suite run side by side; the
# run's output still names every test that needed another run.
(cd "$top/build" && ctest --output-on-failure -j "$(nproc)" --timeout 600 --repeat until-pass:3)

# The checking build leaves out the end-to-end folder: those tests drive the
# programs of the normal build on a pseudo-terminal.
test_folders=()
for dir in "$top"/tests/*/; do
  name="$(basename "$dir")"
  [ "$name" = e2e ] || [ "$name" = support ] || test_folders+=("$name")
done
cmake -S "$top" -B "$top/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DKOVRA_SANITIZE=ON \
  "-DKOVRA_TEST_FOLDERS=$(IFS=';'; echo "${test_folders[*]}")" >/dev/null
cmake --build "$top/build-sanitize" -j "$(nproc)"
cd "$top/build-sanitize"
ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}" ctest --output-on-failure -j "$(nproc)" --timeout 600

"$top/scripts/fuzz.sh" --seconds 3
