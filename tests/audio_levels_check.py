#!/usr/bin/env python3
"""scripts/audio_levels.py on each way out: a bad argument, a run that fails, a bad recording,
a mix over a limit, a replay with nothing to measure, Ctrl+C and SIGTERM are said in one line
with a status of their own, a good run prints its figures and what the program warned of, and
the script's temporary folder (TMPDIR, a fresh one of this test's own) holds afterwards what it
held before. The real program serves the runs that fail at once and the README's own replay; a
stand-in program (a Python script, "shooter" with its asset folders and the things the script
must not copy beside it, kept in TMPDIR itself) serves the runs that must be stopped, its
recordings and what a copy holds.

The test is the subreaper of whatever the script leaves: a run still going once the script has
ended is the test's own child, which only it can reap, so its id can be signalled safely.

    audio_levels_check.py SCRIPT SHOOTER
"""
import array
import ctypes
import inspect
import os
import re
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time

SCRIPT, SHOOTER = sys.argv[1], sys.argv[2]
# Only guards a hang.
HANG = 200
failures = []
# Every case's folder, removed at the end whatever happened.
folders = []


def fail(case, what):
    failures.append(f"{case}: {what}")
    print(f"FAIL {case}: {what}", flush=True)


def wav(samples):
    """A 44,100 Hz stereo 16-bit WAV file's bytes holding `samples` (interleaved)."""
    body = array.array("h", samples)
    if sys.byteorder != "little":
        body.byteswap()
    data = body.tobytes()
    return (b"RIFF" + struct.pack("<I", 36 + len(data)) + b"WAVE" +
            b"fmt " + struct.pack("<IHHIIHH", 16, 1, 2, 44100, 44100 * 4, 4, 16) +
            b"data" + struct.pack("<I", len(data)) + data)


# The stand-in program. FAKE_MODE says what it does: "fail" (the run as built says why on its
# standard error and ends with 3 once the other two have started; they wait), "wait" (all
# three wait to be stopped), "record" (each writes its recording: two seconds of a tone, the
# music, with a second tone, the explosion, in the run as built) or "bad-wav" (a recording that
# is no WAV). "record" takes FAKE_RECORD, "music explosion offset" (amplitudes and a DC offset;
# 8000 4000 0 unless set), and says FAKE_SAY on its standard error when that is set. Each
# first lists the files of its folder and leaves its process id in FAKE_REPORT.
FAKE = r'''#!@PYTHON@
import array, math, os, struct, sys, time
@WAV@
here = os.path.dirname(os.path.abspath(__file__))
report, mode = os.environ["FAKE_REPORT"], os.environ["FAKE_MODE"]
files = sorted(os.path.relpath(os.path.join(d, f), here) for d, _, fs in os.walk(here) for f in fs)
def leave(name, text):
    with open(os.path.join(report, name + ".part"), "w") as f:
        f.write(text)
    os.rename(os.path.join(report, name + ".part"), os.path.join(report, name))
leave(f"list-{os.getpid()}", "\n".join(files))
leave(f"pid-{os.getpid()}", str(os.getpid()))
def silent(stem):
    with open(os.path.join(here, "SOUND", stem + ".WAV"), "rb") as f:
        return not any(f.read()[44:])
built = not silent("BOM")
def started():
    return sum(1 for n in os.listdir(report) if n.startswith("pid-") and not n.endswith(".part"))
if mode == "fail" and built:
    end = time.monotonic() + 100
    while started() < 3 and time.monotonic() < end:
        time.sleep(0.05)
    sys.stderr.write("fake: loading\n\nfake: the replay is not one of ours\n")
    sys.exit(3)
if mode in ("fail", "wait"):
    time.sleep(200)
    sys.exit(0)
if os.environ.get("FAKE_SAY"):
    sys.stderr.write(os.environ["FAKE_SAY"] + "\n")
music, boom, offset = (float(x) for x in (os.environ.get("FAKE_RECORD") or "8000 4000 0").split())
with open(os.environ["SHOOTER_AUDIO_OUT"], "wb") as out:
    if mode == "bad-wav":
        out.write(b"no wave here")
        sys.exit(0)
    samples = []
    for i in range(2 * 44100):
        s = offset + music * math.sin(2 * math.pi * 441 * i / 44100)
        if built:
            s += boom * math.sin(2 * math.pi * 882 * i / 44100)
        s = int(max(-32768, min(32767, s)))
        samples += [s, s]
    out.write(wav(samples))
'''

# The stand-in's folder: what a copy must hold, then what it must not.
FAKE_ASSETS = {"SOUND/BOM.WAV", "SOUND/SHOT.WAV", "IMAGE/BACK.BMP", "MIDI/SONG.MID", "TITLE.bmp"}
FAKE_OTHERS = {"score.dat", "shooter_full", "notes.txt", "IMAGE/readme.txt",
               "classic/shooter_classic", "classic/BOM.WAV"}


def make_fake(folder):
    for rel in FAKE_ASSETS | FAKE_OTHERS:
        path = os.path.join(folder, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(wav([0x55] * 200) if rel.endswith(".WAV") else b"x" * 100)
    exe = os.path.join(folder, "shooter")
    with open(exe, "w") as f:
        f.write(FAKE.replace("@WAV@", inspect.getsource(wav)).replace("@PYTHON@", sys.executable))
    for path in (exe, os.path.join(folder, "shooter_full"), os.path.join(folder, "classic/shooter_classic")):
        os.chmod(path, 0o755)
    return exe


def listing(folder):
    """Every file and folder under `folder`, folders with a slash."""
    found = []
    for d, ds, fs in os.walk(folder):
        found += [os.path.relpath(os.path.join(d, f), folder) for f in fs]
        found += [os.path.relpath(os.path.join(d, f), folder) + "/" for f in ds]
    return sorted(found)


def own_children():
    """This test's children that it has not reaped, with their state ("Z" once ended): the
    scripts it starts, and the runs a script left going (this test is their subreaper)."""
    found = []
    for name in os.listdir("/proc"):
        if not name.isdigit():
            continue
        try:
            with open(f"/proc/{name}/stat") as f:
                fields = f.read().rsplit(")", 1)[1].split()
        except (OSError, IndexError):
            continue  # ended meanwhile
        if int(fields[1]) == os.getpid():
            found.append((int(name), fields[0]))
    return found


# Orphans of the scripts come to this test rather than to init (Linux 3.4 and later).
PR_SET_CHILD_SUBREAPER = 36
if ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) != 0:
    sys.exit(f"cannot become the subreaper of the runs: {os.strerror(ctypes.get_errno())}")


class Case:
    """A fresh folder of the case's own: tmp/ (the script's TMPDIR), files/ and report/."""

    def __init__(self, name, fake=False):
        self.name = name
        self.base = tempfile.mkdtemp(prefix="audio-levels-check-")
        folders.append(self.base)
        self.tmp, self.files, self.report = (os.path.join(self.base, n) for n in ("tmp", "files", "report"))
        for d in (self.tmp, self.files, self.report):
            os.makedirs(d)
        self.fake = make_fake(self.tmp) if fake else None
        self.before = listing(self.tmp)

    def env(self, mode=None, **more):
        env = {k: v for k, v in os.environ.items() if not k.startswith(("SHOOTER_", "FAKE_"))}
        env.update(TMPDIR=self.tmp, FAKE_REPORT=self.report, FAKE_MODE=mode or "", **more)
        return env

    def start(self, args, mode=None, **more):
        return subprocess.Popen([sys.executable, SCRIPT] + args, env=self.env(mode, **more), stdin=subprocess.DEVNULL,
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE, start_new_session=True)

    def finish(self, proc):
        try:
            out, err = proc.communicate(timeout=HANG)
        except subprocess.TimeoutExpired:
            # Not reaped yet, so the group is still the script's own: it and its runs.
            os.killpg(proc.pid, signal.SIGKILL)
            out, err = proc.communicate()
            fail(self.name, "the script did not end")
        return proc.returncode, out.decode(errors="replace"), err.decode(errors="replace")

    def run(self, args, mode=None, **more):
        return self.finish(self.start(args, mode, **more))

    def pids(self):
        return [int(n[4:]) for n in os.listdir(self.report) if n.startswith("pid-") and not n.endswith(".part")]

    def wait_started(self, proc, count):
        """Whether `count` runs started before the script ended."""
        end = time.monotonic() + HANG
        while len(self.pids()) < count and proc.poll() is None and time.monotonic() < end:
            time.sleep(0.05)
        return len(self.pids()) >= count

    def check_left(self):
        """TMPDIR as it was, no stand-in still running; then the case's folder goes."""
        left = [p for p in listing(self.tmp) if p not in self.before]
        if left:
            fail(self.name, f"left in TMPDIR: {left[:5]}")
        # The script has been reaped: every child left is a run it left, the test's own until
        # reaped here, so no other process can have taken its id.
        left = own_children()
        running = [pid for pid, state in left if state != "Z"]
        if running:
            fail(self.name, f"runs left going: {running}")
        for pid, state in left:
            if state != "Z":
                os.kill(pid, signal.SIGKILL)
            os.waitpid(pid, 0)

    def check_one_line(self, status, out, err, wanted_status, *wanted, own=True):
        """One line in all (the script's own, when `own`, by its name) holding each of `wanted`,
        and `wanted_status` (any but 0 when None)."""
        said = out + err
        if own and not said.startswith("audio_levels.py: "):
            fail(self.name, f"not the script's own line: {said!r}")
        if status == 0 or (wanted_status is not None and status != wanted_status):
            fail(self.name, f"status {status}, expected {wanted_status or 'not 0'}")
        if said.count("\n") != 1 or not said.endswith("\n"):
            fail(self.name, f"expected one line, got {said!r}")
        if "Traceback" in said:
            fail(self.name, f"a traceback: {said!r}")
        for w in wanted:
            if w not in said:
                fail(self.name, f"{w!r} not in {said!r}")


def bad_arguments():
    """Each refused before anything is made: one line naming it and why, status 2."""
    case = Case("bad arguments")
    replay = os.path.join(case.files, "replay.txt")
    with open(replay, "w") as f:
        f.write("30 down Enter\n")
    plain = os.path.join(case.files, "plain")
    shutil.copyfile(SHOOTER, plain)
    os.chmod(plain, 0o644)
    missing_replay = os.path.join(case.files, "no-such-replay.txt")
    missing_program = os.path.join(case.files, "no-such-shooter")
    table = [
        (["--replay", missing_replay], ["No such file or directory", '"' + missing_replay + '"']),
        (["--replay", case.files], ["replay", "Is a directory"]),
        (["--program", missing_program], ["program", "No such file or directory", "no-such-shooter"]),
        (["--program", case.files], ["program", "Is a directory"]),
        (["--program", plain], ["program", "not executable"]),
        (["--mix", missing_replay, "--no-explosion", replay, "--music", replay],
         ["--mix", "No such file or directory", "no-such-replay.txt"]),
    ]
    for args, wanted in table:
        full = ["--program", SHOOTER, "--replay", replay, "--frames", "60"] + args
        status, out, err = case.run(full)
        case.check_one_line(status, out, err, 2, *wanted)
    case.check_left()


def refused_run():
    """A replay the program refuses (1,025 events on one pass): the run named and the program's
    own reason, all three runs gone."""
    case = Case("run the program refuses")
    replay = os.path.join(case.files, "crowded.txt")
    with open(replay, "w") as f:
        f.write("1 down Enter\n" * 1025)
    status, out, err = case.run(["--program", SHOOTER, "--replay", replay, "--frames", "60"])
    case.check_one_line(status, out, err, 1, "failed (status 2)", "pass 1 has 1025 events", "crowded.txt")
    if not any(f'run "{n}" failed' in err for n in ("as built", "explosion silent", "both effects silent")):
        fail(case.name, f"no run named in {err!r}")
    case.check_left()


def failed_run():
    """The run as built fails while the others go on: its reason shown, the others stopped; the
    copies held the program and its assets only."""
    case = Case("a run fails, the others stopped", fake=True)
    status, out, err = case.run(["--program", case.fake, "--replay", case.fake], "fail")
    case.check_one_line(status, out, err, 1, 'run "as built" failed (status 3)',
                        "fake: loading / fake: the replay is not one of ours")
    lists = [n for n in os.listdir(case.report) if n.startswith("list-")]
    if len(lists) != 3:
        fail(case.name, f"{len(lists)} runs started, not 3")
    for n in lists:
        with open(os.path.join(case.report, n)) as f:
            copied = set(f.read().split("\n")) & set(case.before)
        if copied != FAKE_ASSETS | {"shooter"}:
            fail(case.name, f"a copy held {sorted(copied)}")
    case.check_left()


def stopped_from_outside():
    """Ctrl+C (SIGINT to the script alone) and SIGTERM while the runs go on."""
    for signum, wanted in ((signal.SIGINT, 130), (signal.SIGTERM, 143)):
        case = Case(f"{signal.Signals(signum).name} while the runs go on", fake=True)
        proc = case.start(["--program", case.fake, "--replay", case.fake], "wait")
        if not case.wait_started(proc, 3):
            fail(case.name, "the runs did not start")
        proc.send_signal(signum)
        status, out, err = case.finish(proc)
        case.check_one_line(status, out, err, wanted)
        case.check_left()


def recordings():
    """A good run prints its figures and leaves nothing; --keep keeps its folder; a recording
    that is no WAV file is said in one line and leaves nothing."""
    case = Case("recordings", fake=True)
    status, out, err = case.run(["--program", case.fake, "--replay", case.fake], "record")
    if status != 0 or err or "seconds: 2, with explosions: 2\n" not in out:
        fail(case.name, f"status {status}, {out!r} {err!r}")
    kept = os.path.join(case.files, "kept")
    status, out, err = case.run(["--program", case.fake, "--replay", case.fake, "--keep", kept], "record")
    if status != 0 or err:
        fail(case.name, f"--keep: status {status}, {err!r}")
    for run in ("run-full", "run-BOM", "run-BOM-SHOT"):
        if not os.path.isfile(os.path.join(kept, run, "mix.wav")):
            fail(case.name, f"--keep: no {run}/mix.wav")
    status, out, err = case.run(["--program", case.fake, "--replay", case.fake], "bad-wav")
    case.check_one_line(status, out, err, None, "not a WAV file", own=False)
    case.check_left()


def verdicts():
    """Recordings whose figures are printed, then judged: within the limits (status 0), over
    each limit (status 3, the line naming it) or with no explosion (status 4), each reason in
    one line of its own on standard error; what the program said in runs that ended well shown
    there too, once for the three."""
    case = Case("verdicts", fake=True)
    warning = "SHOOTER_INPUT: line 5 not understood, skipped"
    # music, explosion and offset; the status; the whole line, after the script's name
    table = [
        ("8000 4000 0", 0, None),
        ("40000 4000 0", 3, r"over the limits: [1-9][0-9]* samples at full scale"),
        ("8000 4000 500", 3, r"over the limits: 2 seconds with \|DC\| > 100 \(first at second 0\)"),
        # the mix sqrt(2000² + 8000²) against the music's 2000: 20 log10(sqrt(17)) dB
        ("2000 8000 0", 3, r"over the limits: explosion seconds \+12\.3 dB over the music \(limit \+6\.0\)"),
        ("8000 0 0", 4, r"nothing to measure: no second of the 2 recorded has an explosion in it .*"),
    ]
    for record, wanted_status, wanted in table:
        status, out, err = case.run(["--program", case.fake, "--replay", case.fake], "record",
                                    FAKE_RECORD=record)
        if "seconds: 2, with explosions: " not in out:
            fail(case.name, f"{record}: no figures in {out!r}")
        if wanted is None:
            if status != 0 or err:
                fail(case.name, f"{record}: status {status}, {err!r}")
            continue
        case.check_one_line(status, "", err, wanted_status)
        if not re.fullmatch("audio_levels\\.py: " + wanted + "\n", err):
            fail(case.name, f"{record}: {err!r} is not {wanted!r}")
    status, out, err = case.run(["--program", case.fake, "--replay", case.fake], "record", FAKE_SAY=warning)
    if status != 0 or err != f"audio_levels.py: the program: {warning}\n":
        fail(case.name, f"a warning: status {status}, {err!r}")
    case.check_left()


def readme_replay():
    """The README's own replay, start and quit, with the real program: no explosion, so nothing
    to measure (status 4, one line); with a line the program does not understand, its warning
    shown before that line."""
    case = Case("the README's replay")
    lines = ["30 down Enter", "31 up Enter", "80 down F1", "81 up F1", "400 down Esc"]
    for name, text, said in [("plain", lines, []),
                             ("with a line not understood", lines[:4] + ["82 sideways F1"] + lines[4:],
                              ["audio_levels.py: the program: SHOOTER_INPUT: line 5 not understood, skipped"])]:
        replay = os.path.join(case.files, name.replace(" ", "-") + ".txt")
        with open(replay, "w") as f:
            f.write("\n".join(text) + "\n")
        status, out, err = case.run(["--program", SHOOTER, "--replay", replay, "--frames", "600"])
        if "with explosions: 0\n" not in out:
            fail(case.name, f"{name}: figures {out!r}")
        err_lines = err.splitlines(keepends=True)
        if err_lines[:-1] != [line + "\n" for line in said]:
            fail(case.name, f"{name}: the program's lines {err_lines[:-1]!r}, expected {said!r}")
        case.check_one_line(status, "", "".join(err_lines[-1:]), 4, "nothing to measure: no second of the ")
    case.check_left()


try:
    for check in (bad_arguments, refused_run, failed_run, stopped_from_outside, recordings, verdicts, readme_replay):
        check()
finally:
    for folder in folders:
        shutil.rmtree(folder, ignore_errors=True)
print(f"{len(failures)} failure(s)" if failures else "audio_levels.py: every way out as it should be")
sys.exit(1 if failures else 0)
