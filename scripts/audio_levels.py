#!/usr/bin/env python3
"""Loudness of the game's mix, second by second, from headless recordings of one replay.

    scripts/audio_levels.py [--program build/bin/shooter] [--replay tests/data/replays/course_f3.txt]
                            [--frames 90000] [--seed 5] [--keep DIR] [--per-second]

The earlier build: --program build/bin/classic/shooter_classic
                   --replay tests/data/replays/classic_course.txt

Plays the replay three times, each in a copy of the program and of the pictures, sounds and songs
it reads (beside it and in its IMAGE, SOUND and MIDI folders): as built, with the explosion
silent, and with both effects silent (the music alone). Sound never enters the game state, so
the three runs play the same game and the music lies sample for sample under each; the
explosions alone are the first recording less the second. Prints, over the whole mix, the
samples at full scale, the seconds with a DC offset above 100, and how far the seconds with
explosions lie above the music's own RMS in those seconds.

The copies lie in a temporary folder (TMPDIR), removed however the script ends; --keep DIR
makes them in DIR and keeps them. What the program says on standard error in runs that end
well (a replay line it skipped, no SoundFont) is shown on standard error, once for the three.

Status: 0 the mix is within the limits; 1 a run failed, said in one line naming it and giving
the last lines of the program's standard error, and the other runs are stopped (also a
recording that cannot be read); 2 a program, replay or option that cannot serve, said in one
line before anything is copied; 3 the mix is over a limit, the line names each; 4 nothing to
measure (no second with an explosion, or less than a second recorded); 129, 130, 143 a hang-up,
Ctrl+C or SIGTERM, which stop the runs too. Every status but 0 comes with one line saying why.

Analyse recordings made elsewhere with --mix, --no-explosion and --music (WAV files of 44,100 Hz
stereo 16-bit, as SHOOTER_AUDIO_OUT writes them).
"""
import argparse
import array
import contextlib
import errno
import math
import os
import shutil
import signal
import stat
import struct
import subprocess
import sys
import tempfile
import time

RATE = 44100
FULL = 32767
DC_LIMIT = 100
# An explosion second: the explosions alone reach this RMS (dBFS) in it.
EXPLOSION_FLOOR_DB = -45.0
# How far the explosion seconds may lie above the music's own RMS, on average (dB).
OVER_LIMIT_DB = 6.0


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
    """Prints the figures; a Failure when the mix is over a limit (status 3) or holds nothing
    to measure (status 4)."""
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
    def mean(values, form):
        return format(sum(values) / len(values), form) if values else "none"
    print(f"seconds: {n}, with explosions: {len(over)}")
    print(f"samples at full scale: {total_full} ({100.0 * total_full / max(1, n * 2 * RATE):.4f} %)")
    print(f"seconds with |DC| > {DC_LIMIT}: {len(dc_seconds)} (largest {worst_dc:.0f})")
    print(f"mix RMS (dBFS): {mean(quiet_mix, '.1f')} without explosions, {mean(loud_mix, '.1f')} with them")
    print(f"explosion seconds over the music's RMS (dB): mix {mean(over, '+.1f')}, "
          f"explosions alone {mean(alone_over, '+.1f')}")
    # What the mix must keep to: no sample at full scale, no second off zero, explosions at
    # most OVER_LIMIT_DB above the music.
    over_limits = []
    if total_full:
        over_limits.append(f"{total_full} samples at full scale")
    if dc_seconds:
        over_limits.append(f"{len(dc_seconds)} seconds with |DC| > {DC_LIMIT} (first at second {dc_seconds[0]})")
    over_db = sum(over) / len(over) if over else None
    if over_db is not None and over_db > OVER_LIMIT_DB:
        over_limits.append(f"explosion seconds {over_db:+.1f} dB over the music (limit {OVER_LIMIT_DB:+.1f})")
    if over_limits:
        raise Failure("over the limits: " + "; ".join(over_limits), 3)
    if n == 0:
        raise Failure("nothing to measure: the recordings hold less than a second", 4)
    if not over:
        raise Failure(f"nothing to measure: no second of the {n} recorded has an explosion in it "
                      f"(the explosions alone above {EXPLOSION_FLOOR_DB:.0f} dBFS)", 4)


NAME = os.path.basename(__file__)
# The three runs: their names in messages, the effects made silent, their folders.
RUNS = [("as built", []), ("explosion silent", ["BOM"]), ("both effects silent", ["BOM", "SHOT"])]
ASSET_FOLDERS = ["IMAGE", "SOUND", "MIDI"]
ASSET_EXTENSIONS = {".BMP", ".WAV", ".MID"}
# How many of the last lines of a failed run's standard error its message shows.
REASON_LINES = 3


class Failure(Exception):
    """Ends the script with one line on standard error and `status`."""

    def __init__(self, message, status):
        super().__init__(message)
        self.status = status


class Stopped(BaseException):
    """A signal that ends the script (Ctrl+C, SIGTERM, SIGHUP) arrived."""

    def __init__(self, signum):
        super().__init__(signum)
        self.signum = signum


# While held, a signal waits (in `pending`) instead of ending the script at once: a run started
# is always known, and the runs' ending and the folder's removal are never cut short.
held = False
pending = []


def on_signal(signum, frame):
    if held:
        pending.append(signum)
    else:
        raise Stopped(signum)


@contextlib.contextmanager
def signals_held():
    global held
    held = True
    try:
        yield
    finally:
        held = False
        if pending:
            raise Stopped(pending[0])


def quoted(text):
    """`text` in double quotes: a quote or backslash escaped, control characters and bytes that
    are not UTF-8 as \\xNN, a line end as \\n, so that a message stays one line."""
    out = []
    for ch in text:
        code = ord(ch)
        if ch in '"\\':
            out.append("\\" + ch)
        elif ch == "\n":
            out.append("\\n")
        elif code < 0x20 or 0x7F <= code <= 0x9F:
            out.append(f"\\x{code:02X}")
        elif 0xDC80 <= code <= 0xDCFF:  # a byte the file system's name held that is not UTF-8
            out.append(f"\\x{code - 0xDC00:02X}")
        else:
            out.append(ch)
    return '"' + "".join(out) + '"'


def check_file(what, path, executable=False):
    """A Failure (status 2) unless `path` is a file this user may read (and run)."""
    try:
        info = os.stat(path)
    except OSError as e:
        raise Failure(f"{what} {quoted(path)}: {e.strerror}", 2)
    if stat.S_ISDIR(info.st_mode):
        raise Failure(f"{what} {quoted(path)}: {os.strerror(errno.EISDIR)}", 2)
    if executable and not stat.S_ISREG(info.st_mode):
        raise Failure(f"{what} {quoted(path)}: not a regular file", 2)
    if not os.access(path, os.R_OK):
        raise Failure(f"{what} {quoted(path)}: {os.strerror(errno.EACCES)}", 2)
    if executable and not os.access(path, os.X_OK):
        raise Failure(f"{what} {quoted(path)}: not executable", 2)


def program_files(program):
    """The program's folder and what a run needs from it, relative to it: the program, then
    the asset files beside it and in its asset folders (not its score, other programs or the
    earlier build's folder)."""
    src = os.path.dirname(os.path.realpath(program))
    files = [os.path.basename(os.path.realpath(program))]
    for sub in [""] + ASSET_FOLDERS:
        folder = os.path.join(src, sub)
        if sub and not os.path.isdir(folder):
            continue
        with os.scandir(folder) as entries:
            files += sorted(os.path.join(sub, e.name) for e in entries
                            if e.is_file() and os.path.splitext(e.name)[1].upper() in ASSET_EXTENSIONS)
    # The main builds keep their sounds in SOUND/, the earlier build beside the program.
    for stem in ["BOM", "SHOT"]:
        if not any(f in files for f in (os.path.join("SOUND", stem + ".WAV"), stem + ".WAV")):
            raise Failure(f"program {quoted(program)}: no {stem}.WAV beside it or in its SOUND folder", 2)
    return src, files


class Run:
    def __init__(self, name, silence, folder):
        self.name, self.silence = name, silence
        self.work = os.path.join(folder, "run-" + ("-".join(silence) or "full"))
        self.out = os.path.join(self.work, "mix.wav")
        self.errors = os.path.join(self.work, "stderr.txt")
        self.proc = None


def record(run, src, files, replay, frames, seed):
    """Copies the program and its assets into the run's folder, silences its effects and
    starts it headless there."""
    for rel in files:
        dst = os.path.join(run.work, rel)
        os.makedirs(os.path.dirname(dst), exist_ok=True)
        if os.path.lexists(dst):  # a kept folder's earlier run
            os.remove(dst)
        shutil.copyfile(os.path.join(src, rel), dst)
    exe = os.path.join(run.work, files[0])
    os.chmod(exe, 0o755)
    for stem in run.silence:
        sound = os.path.join(run.work, "SOUND", stem + ".WAV")
        silent_copy(sound if os.path.exists(sound) else os.path.join(run.work, stem + ".WAV"))
    env = {k: v for k, v in os.environ.items() if not k.startswith("SHOOTER_")}
    env.update(SHOOTER_HEADLESS="1", SHOOTER_SEED=str(seed), SHOOTER_FRAMES=str(frames),
               SHOOTER_INPUT=os.path.abspath(replay), SHOOTER_AUDIO_OUT=run.out)
    # Standard error goes to a file, which no amount of output fills up.
    with open(run.errors, "wb") as errors, signals_held():
        try:
            run.proc = subprocess.Popen([exe], cwd=run.work, env=env, stdin=subprocess.DEVNULL,
                                        stdout=subprocess.DEVNULL, stderr=errors)
        except OSError as e:
            raise Failure(f'run "{run.name}" did not start: {quoted(exe)}: {e.strerror}', 1)


def said(path, last):
    """The non-empty lines of a run's standard error (its last 64 KiB when `last`, else its
    first), each made one line of at most 500 characters."""
    try:
        with open(path, "rb") as f:
            if last:
                f.seek(0, os.SEEK_END)
                f.seek(max(0, f.tell() - 65536))
            text = f.read(65536).decode("utf-8", "replace")
    except OSError:
        text = ""
    lines = [" ".join(line.split()) for line in text.splitlines()]
    return [line[:500] for line in lines if line]


def last_lines(path):
    """The last non-empty lines of a run's standard error, joined into one."""
    return " / ".join(said(path, True)[-REASON_LINES:]) or "nothing on its standard error"


def show_warnings(runs):
    """What the program said in runs that ended well (a replay line it skipped, no SoundFont),
    each line once, on standard error: it goes with the runs' folder otherwise. A line not
    every run said names the runs that did."""
    lines = {}
    for run in runs:
        for line in said(run.errors, False):
            lines.setdefault(line, [])
            if run.name not in lines[line]:
                lines[line].append(run.name)
    for line, names in lines.items():
        who = "" if len(names) == len(runs) else " (run " + ", ".join(f'"{n}"' for n in names) + ")"
        print(f"{NAME}: the program{who}: {line}", file=sys.stderr)


def wait_for(runs):
    """Waits until every run has ended well; a Failure at the first that did not."""
    pending = list(runs)
    while pending:
        for run in list(pending):
            code = run.proc.poll()
            if code is None:
                continue
            pending.remove(run)
            if code != 0:
                try:
                    how = f"signal {signal.Signals(-code).name}" if code < 0 else f"status {code}"
                except ValueError:
                    how = f"signal {-code}"
                raise Failure(f'run "{run.name}" failed ({how}): {last_lines(run.errors)}', 1)
            if not os.path.isfile(run.out):
                raise Failure(f'run "{run.name}" made no recording {quoted(run.out)}', 1)
        if pending:
            time.sleep(0.05)


def stop(runs):
    """Ends the runs still going (as a close would, then for good) and waits for them."""
    going = [run.proc for run in runs if run.proc and run.proc.poll() is None]
    for proc in going:
        proc.terminate()
    for proc in going:
        try:
            proc.wait(timeout=5)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()


def measure(a):
    """Checks the arguments, makes the three recordings and analyses them. Whatever happens
    after the checks, the runs are stopped and the folder removed (unless kept)."""
    check_file("program", a.program, executable=True)
    check_file("replay", a.replay)
    src, files = program_files(a.program)
    if a.keep and os.path.exists(a.keep) and not os.path.isdir(a.keep):
        raise Failure(f"--keep {quoted(a.keep)}: {os.strerror(errno.ENOTDIR)}", 2)
    folder, runs = None, []
    try:
        if a.keep:
            os.makedirs(a.keep, exist_ok=True)
            folder = a.keep
        else:
            with signals_held():
                folder = tempfile.mkdtemp(prefix="audio-levels-")
        for name, silence in RUNS:
            runs.append(Run(name, silence, folder))
            record(runs[-1], src, files, a.replay, a.frames, a.seed)
        wait_for(runs)
        show_warnings(runs)
        analyse(*(read_wav(run.out) for run in runs), a.per_second)
    finally:
        with signals_held():
            stop(runs)
            if folder and not a.keep:
                try:
                    shutil.rmtree(folder)
                except OSError as e:
                    print(f"{NAME}: {quoted(folder)} not removed: {e.strerror}", file=sys.stderr)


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
    # Ctrl+C only where it is not ignored (a run in the background of a shell).
    for signum in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
        if signum != signal.SIGINT or signal.getsignal(signum) is signal.default_int_handler:
            signal.signal(signum, on_signal)
    try:
        if a.mix:
            if not (a.no_explosion and a.music):
                raise Failure("--mix needs --no-explosion and --music", 2)
            paths = [a.mix, a.no_explosion, a.music]
            for option, path in zip(["--mix", "--no-explosion", "--music"], paths):
                check_file(option, path)
            analyse(*(read_wav(x) for x in paths), a.per_second)
        else:
            measure(a)
        return 0
    except Failure as f:
        print(f"{NAME}: {f}", file=sys.stderr)
        return f.status
    except Stopped as s:
        how = "interrupted" if s.signum == signal.SIGINT else f"stopped by {signal.Signals(s.signum).name}"
        print(f"{NAME}: {how}", file=sys.stderr)
        return 128 + s.signum
    except OSError as e:
        where = f"{quoted(e.filename)}: " if e.filename else ""
        print(f"{NAME}: {where}{e.strerror or e}", file=sys.stderr)
        return 1


if __name__ == "__main__":
    sys.exit(main())
