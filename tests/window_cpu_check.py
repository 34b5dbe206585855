#!/usr/bin/env python3
"""bench/window_cpu.sh saying why it cannot measure: a program that does not start (a bin folder
holding the program without the game's files) is said with the program's own line, an Xvfb that
fails with the line of its log that says why (the real Xvfb refusing a display number, and a
stand-in printing what Xvfb prints when another server took the display meanwhile, where the
reason is not the last line), a display number that is none is refused; and a
display number with a leading zero is taken as Xvfb takes it (":061" is :61), so the run
measures. Each in one line (or the figures), run without a display of the test's own: the
script starts its own Xvfb. Skipped (77) where Xvfb is missing.

    window_cpu_check.py SCRIPT SHOOTER
"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile

SCRIPT, SHOOTER = sys.argv[1], sys.argv[2]
# Only guards a hang.
HANG = 200

if shutil.which("Xvfb") is None:
    print("SKIP: no Xvfb")
    sys.exit(77)

failures = []


def fail(case, what):
    failures.append(f"{case}: {what}")
    print(f"FAIL {case}: {what}", flush=True)


def run(bin_dir, **more):
    """The script on `bin_dir` for a short stretch of shooter's title, with no display, game
    variable or benchmark setting from outside; its status, standard output and error."""
    env = {k: v for k, v in os.environ.items()
           if not k.startswith("SHOOTER_") and k not in
           ("DISPLAY", "WAYLAND_DISPLAY", "XVFB_DISPLAY", "CORE", "STARTUP", "PROGRAMS", "SCENES")}
    env.update(PROGRAMS="shooter", SCENES="title", WARMUP="1", SECONDS_PER_RUN="1", **more)
    proc = subprocess.Popen(["bash", SCRIPT, bin_dir], env=env, stdin=subprocess.DEVNULL,
                            stdout=subprocess.PIPE, stderr=subprocess.PIPE, start_new_session=True)
    try:
        out, err = proc.communicate(timeout=HANG)
    except subprocess.TimeoutExpired:
        # Not reaped yet, so the group is still the script's own: it, its Xvfb and its game.
        os.killpg(proc.pid, signal.SIGKILL)
        out, err = proc.communicate()
        return None, out.decode(errors="replace"), "the script did not end"
    return proc.returncode, out.decode(errors="replace"), err.decode(errors="replace")


# What Xvfb prints when the display's lock is held by another server.
TAKEN = """#!/bin/sh
printf '(EE) \\nFatal server error:\\n(EE) Server is already active for display %s\\n' "${1#:}" >&2
printf '\\tIf this server is no longer running, remove /tmp/.X%s-lock\\n\\tand start again.\\n(EE) \\n' "${1#:}" >&2
exit 1
"""


def free_display():
    """A display number no server holds (neither its socket nor its lock), from 600."""
    for number in range(600, 1000):
        if not any(os.path.exists(p) for p in (f"/tmp/.X11-unix/X{number}", f"/tmp/.X{number}-lock")):
            return number
    sys.exit("no free display number from 600 to 999")


folder = tempfile.mkdtemp(prefix="window-cpu-check-")
try:
    # The program alone, without its IMAGE, SOUND and MIDI folders.
    bare = os.path.join(folder, "bin")
    os.makedirs(bare)
    shutil.copy2(SHOOTER, os.path.join(bare, "shooter"))
    built = os.path.dirname(os.path.abspath(SHOOTER))
    number = free_display()
    stand_in = os.path.join(folder, "xvfb-taken")
    os.makedirs(stand_in)
    with open(os.path.join(stand_in, "Xvfb"), "w") as f:
        f.write(TAKEN)
    os.chmod(os.path.join(stand_in, "Xvfb"), 0o755)
    taken_path = stand_in + os.pathsep + os.environ.get("PATH", "")
    # name; bin folder; variables; status; what standard error holds (in one line), or the
    # row the figures must have when None
    table = [
        ("a bin folder without the game's files", bare, {"STARTUP": "10"}, 1,
         [f"shooter (title, from {bare}) ", "shooter: the game's files are not in its folder"]),
        ("an Xvfb that fails", built, {"XVFB_DISPLAY": ":99999999999"}, 1,
         ["Xvfb did not start on :99999999999: Bad display name"]),
        ("a display another server took meanwhile", built, {"XVFB_DISPLAY": str(number), "PATH": taken_path}, 1,
         [f"Xvfb did not start on :{number}: Server is already active for display {number}\n"]),
        ("a display that is no number", built, {"XVFB_DISPLAY": ":6x1"}, 2,
         ['XVFB_DISPLAY: ":6x1" is not a display number']),
        ("a display number with a leading zero", built, {"XVFB_DISPLAY": f":0{number}"}, 0, None),
    ]
    for name, bin_dir, more, wanted_status, wanted in table:
        status, out, err = run(bin_dir, **more)
        if status != wanted_status:
            fail(name, f"status {status}, expected {wanted_status}: {err!r}")
        if wanted is None:
            rows = [line for line in out.splitlines() if line.split()[:2] == ["shooter", "title"]]
            if err or len(rows) != 1:
                fail(name, f"no figures: {out!r} {err!r}")
            continue
        if err.count("\n") != 1 or not err.endswith("\n"):
            fail(name, f"expected one line, got {err!r}")
        for w in wanted:
            if w not in err:
                fail(name, f"{w!r} not in {err!r}")
finally:
    shutil.rmtree(folder, ignore_errors=True)
print(f"{len(failures)} failure(s)" if failures else "window_cpu.sh: says why on each case")
sys.exit(1 if failures else 0)
