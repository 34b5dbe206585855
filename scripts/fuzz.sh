#!/usr/bin/env bash
# Builds the loaders' libFuzzer targets with clang into build-fuzz/, makes their seed corpora
# from tests/data and runs them: `scripts/fuzz.sh [seconds] [target...]` (600 s each, all four
# one after another by default). Findings are written to build-fuzz/findings/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."
# Clang's fuzzer runtime, beside whatever else the caller asks for.
SHOOTER_SETUP_EXTRA="${SHOOTER_SETUP_EXTRA:-} fuzz" scripts/setup.sh
seconds=${1:-600}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(fuzz_bmp fuzz_wav fuzz_song fuzz_soundpack)

CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSHOOTER_FUZZ=ON \
  -DBUILD_TESTING=OFF >/dev/null
cmake --build build-fuzz --target "${targets[@]}"

seeds=build-fuzz/seeds
mkdir -p "$seeds"/{fuzz_bmp,fuzz_wav,fuzz_song,fuzz_soundpack}
cp tests/data/bmpsuite/good/*.bmp tests/data/bmpsuite/bad/*.bmp tests/data/faults/*.bmp "$seeds/fuzz_bmp/"
cp tests/data/wav/*.wav tests/data/faults/*.wav "$seeds/fuzz_wav/"
cp tests/data/faults/*.mid "$seeds/fuzz_song/"
if [ -d build/bin/MIDI ]; then cp build/bin/MIDI/*.MID "$seeds/fuzz_song/"; fi
python3 - "$seeds" <<'PY'
import struct, sys
seeds = sys.argv[1]
# A one-note song: a type-0 file, 480 ticks a quarter.
track = bytes([0, 0xC0, 0, 0, 0x90, 60, 100, 0x83, 0x60, 0x80, 60, 0, 0, 0xFF, 0x2F, 0])
song = b"MThd" + struct.pack(">IHHH", 6, 0, 1, 480) + b"MTrk" + struct.pack(">I", len(track)) + track
open(f"{seeds}/fuzz_song/one-note.mid", "wb").write(song)
# A sound pack: A.WAV (short, loaded whole) and B.WAV (six seconds, streamed).
def entry(name, rate, seconds):
    fmt = struct.pack("<HHIIHHH", 1, 1, rate, rate, 1, 8, 0)
    data = bytes((i * 7) & 0xFF for i in range(rate * seconds // 10)) if seconds < 1 else bytes((i * 7) & 0xFF for i in range(rate * seconds))
    return struct.pack("<I", len(data)) + name + b"\0" + struct.pack("<I", len(fmt)) + fmt + data
open(f"{seeds}/fuzz_soundpack/two.pak", "wb").write(entry(b"A.WAV", 8000, 0) + entry(b"B.WAV", 2000, 6))
PY

for t in "${targets[@]}"; do
  mkdir -p "build-fuzz/corpus/$t" "build-fuzz/findings/$t"
  echo "== $t: $seconds s"
  (cd build-fuzz/fuzz && ASAN_OPTIONS=detect_leaks=1 ./"$t" -max_total_time="$seconds" -timeout=10 \
     -rss_limit_mb=2048 -close_fd_mask=2 -print_final_stats=1 \
     -artifact_prefix="../findings/$t/" "../corpus/$t" "../seeds/$t")
done
