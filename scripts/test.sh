#!/usr/bin/env bash
# Sets up, builds and runs every test; builds every target again with clang and checks the
# assets it generates; then runs the whole suite again under the sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
# Tests run CTEST_PARALLEL_LEVEL at a time where it is set, else one a core; the builds take
# CMAKE_BUILD_PARALLEL_LEVEL where it is set (cmake --build reads it), else Ninja's default.
jobs="${CTEST_PARALLEL_LEVEL:-$(nproc)}"
# Includes point down the folders' order (README, Layout).
bash scripts/check-layers.sh
scripts/setup.sh
scripts/build.sh
(cd build && ctest --output-on-failure -j "$jobs")

# Clang: every target (programs, asset generator, tests, benchmarks) in a build folder of its
# own, a warning an error. Its tests are not run again; only the assets it generated are
# checked against the committed list, which the GCC build's tests held above.
CXX=clang++ cmake -S . -B build-clang -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSHOOTER_BENCH=ON \
  -DCMAKE_CXX_FLAGS=-Werror >/dev/null
cmake --build build-clang
build-clang/tests/test_assets_gen_digests

# AddressSanitizer (leaks included) and UndefinedBehaviorSanitizer over the programs, the
# asset generator and the tests, in a build folder of their own.
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSHOOTER_SANITIZE=ON >/dev/null
cmake --build build-sanitize
# Leaks of the system's graphics and desktop libraries are left out (scripts/lsan.supp).
supp="$PWD/scripts/lsan.supp"
cd build-sanitize
ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$supp" UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --output-on-failure -j "$jobs"
