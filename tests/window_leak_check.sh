#!/usr/bin/env bash
# The sanitizer build played in a real window under Xvfb for 200 passes: it ends with 0 and
# the leak check at exit reports nothing that scripts/lsan.supp does not leave out.
# Usage: window_leak_check.sh <shooter> <suppressions> <work folder>; 77 (skipped) without xvfb-run.
set -uo pipefail
exe=$1 supp=$2 work=$3
if ! command -v xvfb-run >/dev/null; then
  echo "xvfb-run is not installed: skipped"
  exit 77
fi
rm -rf "$work" && mkdir -p "$work" && cd "$work" || exit 1
# A window, not headless; the lock in our own folder, so a game being played is not raised.
env -u SHOOTER_HEADLESS -u SHOOTER_INPUT -u SHOOTER_START_SCENE -u SHOOTER_TRACE -u SHOOTER_DIGESTS \
  SHOOTER_FRAMES=200 SHOOTER_LOCK_DIR="$work" \
  ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$supp" UBSAN_OPTIONS=print_stacktrace=1 \
  xvfb-run -a "$exe" >output.txt 2>&1
status=$?
if [ "$status" -ne 0 ] || grep -q -e "LeakSanitizer" -e "AddressSanitizer" -e "runtime error" output.txt; then
  cat output.txt
  echo "window run ended with status $status"
  exit 1
fi
echo "window run: status 0, no leak reported"
