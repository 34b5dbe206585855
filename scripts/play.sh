#!/usr/bin/env bash
# Sets up, builds and starts the game. PROGRAM=shooter_full or shooter_classic picks another build.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
prog=${PROGRAM:-shooter}
if [ "$prog" = shooter_classic ]; then exec build/bin/classic/shooter_classic; fi
exec "build/bin/$prog"
