#!/usr/bin/env bash
# Sets up, builds and runs every test; then the same suite again under the sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
# Includes point down the folders' order (README, Layout).
bash scripts/check-layers.sh
scripts/setup.sh
scripts/build.sh
(cd build && ctest --output-on-failure -j "$(nproc)")

# AddressSanitizer (leaks included) and UndefinedBehaviorSanitizer over the programs, the
# asset generator and the tests, in a build folder of their own.
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSHOOTER_SANITIZE=ON >/dev/null
cmake --build build-sanitize
# Leaks of the system's graphics and desktop libraries are left out (scripts/lsan.supp).
supp="$PWD/scripts/lsan.supp"
cd build-sanitize
ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$supp" UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --output-on-failure -j "$(nproc)"
