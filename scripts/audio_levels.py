#!/usr/bin/env python3
"""Loudness of the game's mix, second by second, from headless recordings of one replay.

    scripts/audio_levels.py [--program build/bin/shooter] [--replay tests/data/replays/course_f3.txt]
                            [--frames 90000] [--seed 5] [--keep DIR] [--per-second]

The earlier build: --program build/bin/classic/shooter_classic
                   --replay tests/data/replays/classic_course.txt

Plays the replay three times in a copy of the program's folder: as built, with the explosion
silent, and with both effects silent (the music alone). Sound never enters the game state, so
the three runs play the same game and the music lies sample for sample under each; the
explosions alone are the first recording less the second. Prints, over the whole mix, the
samples at full scale, the seconds with a DC offset above 100, and how far the seconds with
explosions lie above the music's own RMS in those seconds.

Analyse recordings made elsewhere with --mix, --no-explosion and --music (WAV files of 44,100 Hz
stereo 16-bit, as SHOOTER_AUDIO_OUT writes them).
"""
import argparse
import array
import math
import os
import shutil
import struct
import subprocess
import sys
import tempfile

RATE = 44100
FULL = 32767
DC_LIMIT = 100
# An explosion second: the explosions alone reach this RMS (dBFS) in it.
EXPLOSION_FLOOR_DB = -45.0


def read_wav(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:4] != b"RIFF" or data[8:12] != b"WAVE":
        sys.exit(f"{path}: not a WAV file")
    at, fmt, samples = 12, None, None
    while at + 8 <= len(data):
        tag, size = data[at:at + 4], struct.unpack_from("<I", data, at + 4)[0]
        body = data[at + 8:at + 8 + size]
        if tag == b"fmt ":
            fmt = struct.unpack_from("<HHIIHH", body)
        elif tag == b"data":
            samples = array.array("h")
            samples.frombytes(body[:len(body) // 2 * 2])
        at += 8 + size + (size & 1)
    if fmt is None or samples is None:
        sys.exit(f"{path}: no format or data chunk")
    if fmt[0] != 1 or fmt[1] != 2 or fmt[2] != RATE or fmt[5] != 16:
        sys.exit(f"{path}: expected 44,100 Hz stereo 16-bit PCM, found {fmt}")
    if sys.byteorder != "little":
        samples.byteswap()
    return samples


def silent_copy(path):
    """Rewrites a WAV file in place with the same format and length, all zero."""
    with open(path, "rb") as f:
        data = bytearray(f.read())
    at = 12
    while at + 8 <= len(data):
        size = struct.unpack_from("<I", data, at + 4)[0]
        if data[at:at + 4] == b"data":
            data[at + 8:at + 8 + size] = bytes(size)
        at += 8 + size + (size & 1)
    with open(path, "wb") as f:
        f.write(data)


def rms_db(sum_squares, count):
    if count == 0 or sum_squares == 0:
        return -120.0
    return 20 * math.log10(math.sqrt(sum_squares / count) / 32768)


def seconds(samples):
    step = 2 * RATE
    for at in range(0, len(samples) - step + 1, step):
        yield samples[at:at + step]


def second_stats(chunk):
    left, right = chunk[0::2], chunk[1::2]
    dc = max(abs(sum(left) / len(left)), abs(sum(right) / len(right)))
    peak = max(max(chunk), -min(chunk))
    full = sum(1 for s in chunk if s >= FULL or s <= -FULL - 1)
    squares = sum(s * s for s in chunk)
    return dc, peak, full, squares


def analyse(mix, no_explosion, music, per_second):
    n = min(len(mix), len(no_explosion), len(music)) // (2 * RATE)
    total_full = 0
    dc_seconds = []
    over = []          # explosion seconds: mix RMS less the music's RMS, dB
    alone_over = []    # explosion seconds: the explosions' own RMS less the music's, dB
    quiet_mix = []     # seconds without explosions: the mix's RMS
    loud_mix = []
    worst_dc = 0.0
    if per_second:
        print("second  dc      peak   full  mix_db  music_db  explosion_db")
    for i, (m, q, u) in enumerate(zip(seconds(mix), seconds(no_explosion), seconds(music))):
        if i >= n:
            break
        dc, peak, full, squares = second_stats(m)
        total_full += full
        worst_dc = max(worst_dc, dc)
        if dc > DC_LIMIT:
            dc_seconds.append(i)
        mix_db = rms_db(squares, len(m))
        music_db = rms_db(sum(s * s for s in u), len(u))
        boom = [a - b for a, b in zip(m, q)]
        boom_db = rms_db(sum(s * s for s in boom), len(boom))
        if boom_db > EXPLOSION_FLOOR_DB:
            over.append(mix_db - music_db)
            alone_over.append(boom_db - music_db)
            loud_mix.append(mix_db)
        else:
            quiet_mix.append(mix_db)
        if per_second:
            print(f"{i:6d}  {dc:6.0f}  {peak:5d}  {full:4d}  {mix_db:6.1f}  {music_db:8.1f}  {boom_db:12.1f}")
    mean = lambda v: sum(v) / len(v) if v else float("nan")
    print(f"seconds: {n}, with explosions: {len(over)}")
    print(f"samples at full scale: {total_full} ({100.0 * total_full / max(1, n * 2 * RATE):.4f} %)")
    print(f"seconds with |DC| > {DC_LIMIT}: {len(dc_seconds)} (largest {worst_dc:.0f})")
    print(f"mix RMS: {mean(quiet_mix):.1f} dBFS without explosions, {mean(loud_mix):.1f} dBFS with them")
    print(f"explosion seconds over the music's RMS: mix {mean(over):+.1f} dB, explosions alone {mean(alone_over):+.1f} dB")
    return total_full == 0 and not dc_seconds and mean(over) <= 6.0


def record(program, replay, frames, seed, folder, silence):
    """Runs the program headless from a copy of its folder; returns the recording's path."""
    src = os.path.dirname(os.path.abspath(program))
    work = os.path.join(folder, "run-" + ("-".join(silence) or "full"))
    shutil.copytree(src, work, ignore=shutil.ignore_patterns("classic"), dirs_exist_ok=True)
    for stem in silence:
        # The main builds keep their sounds in SOUND/, the earlier build beside the program.
        sound = os.path.join(work, "SOUND", stem + ".WAV")
        silent_copy(sound if os.path.exists(sound) else os.path.join(work, stem + ".WAV"))
    env = {k: v for k, v in os.environ.items() if not k.startswith("SHOOTER_")}
    out = os.path.join(work, "mix.wav")
    env.update(SHOOTER_HEADLESS="1", SHOOTER_SEED=str(seed), SHOOTER_FRAMES=str(frames),
               SHOOTER_INPUT=os.path.abspath(replay), SHOOTER_AUDIO_OUT=out)
    return subprocess.Popen([os.path.join(work, os.path.basename(program))], cwd=work, env=env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL), out


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--program", default="build/bin/shooter")
    p.add_argument("--replay", default="tests/data/replays/course_f3.txt")
    p.add_argument("--frames", type=int, default=90000)
    p.add_argument("--seed", type=int, default=5)
    p.add_argument("--keep", help="make the runs in this folder and keep them")
    p.add_argument("--mix"), p.add_argument("--no-explosion"), p.add_argument("--music")
    p.add_argument("--per-second", action="store_true")
    a = p.parse_args()
    if a.mix:
        if not (a.no_explosion and a.music):
            sys.exit("--mix needs --no-explosion and --music")
        paths = [a.mix, a.no_explosion, a.music]
    else:
        folder = a.keep or tempfile.mkdtemp(prefix="audio-levels-")
        os.makedirs(folder, exist_ok=True)
        runs = [record(a.program, a.replay, a.frames, a.seed, folder, s) for s in ([], ["BOM"], ["BOM", "SHOT"])]
        for proc, _ in runs:
            if proc.wait() != 0:
                sys.exit(f"a run ended with status {proc.returncode}")
        paths = [out for _, out in runs]
    ok = analyse(*(read_wav(x) for x in paths), a.per_second)
    if not a.mix and not a.keep:
        shutil.rmtree(folder)
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
