#!/usr/bin/env bash
# Records the state digests of every committed replay again (tests/data/replays/*.digests):
# builds what is out of date, then runs the replay tests with SHOOTER_RECORD_DIGESTS=1, which
# makes them write the digests of their runs instead of comparing. Only for a change that is
# meant to alter play; the commit that takes the new files says why the game changed.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
cd build
status=0
# CTEST_PARALLEL_LEVEL where it is set, else one replay a core.
SHOOTER_RECORD_DIGESTS=1 ctest -j "${CTEST_PARALLEL_LEVEL:-$(nproc)}" -R 'Replay' --output-on-failure || status=$?
cd ..
git status --short -- tests/data/replays
if [ "$status" -ne 0 ]; then
    echo "record-replays: some replay checks failed (above); their digests were recorded all the same" >&2
fi
exit "$status"
