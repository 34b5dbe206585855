#!/usr/bin/env bash
# Records the list of the generated asset set again (tests/data/assets.digests: each file's
# path under build/bin/, size and digest): builds what is out of date, then runs the asset
# digest test with SHOOTER_RECORD_ASSETS=1, which writes the list of what the generator made
# instead of comparing. Only for a change that is meant to alter the art, sounds or music;
# the commit that takes the new list says why.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
SHOOTER_RECORD_ASSETS=1 build/tests/test_assets_gen_digests --gtest_filter='AssetDigests.GeneratedSetIsTheCommittedList'
git status --short -- tests/data/assets.digests
