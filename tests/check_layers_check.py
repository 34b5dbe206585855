#!/usr/bin/env python3
"""scripts/check-layers.sh on each form of include: a small tree of the game's folders, one file
of it written with one name included in every form at a time, each upward include (into a
folder above, or of SDL outside platform/) named as file:line with status 1, each downward one
passed; and the repository's own tree passes.

    check_layers_check.py SCRIPT ROOT
"""
import os
import shutil
import subprocess
import sys
import tempfile

SCRIPT, ROOT = sys.argv[1], sys.argv[2]
# Only guards a hang.
HANG = 60
failures = []


def fail(case, what):
    failures.append(f"{case}: {what}")
    print(f"FAIL {case}: {what}", flush=True)


# One header in each folder, lowest first.
TREE = ["platform/pfThing.h", "library/kzThing.h", "game/Values.h", "enemies/Kinds.h", "player/Ship.h",
        "collision/Shots.h", "stages/Frame.h", "stages/attacks/Fan.h", "app/Shell.h", "builds/main/Entry.h"]

# The include forms of one name: (what the form is, how it is written). A directive continued
# over lines is named by its first.
def forms(name, angled=True, quoted=True):
    made = []
    for left, right, spelling in [("<", ">", "angled"), ('"', '"', "quoted")]:
        if (left == "<" and not angled) or (left == '"' and not quoted):
            continue
        n = left + name + right
        made += [
            (f"{spelling} #include", f"#include {n}"),
            (f"{spelling} # include", f"# include {n}"),
            (f"{spelling} #include after spaces, none before the name", f"  #include{n}"),
            (f"{spelling} tabs", f"\t#\tinclude\t{n}"),
            (f"{spelling} %:include", f"%:include {n}"),
            (f"{spelling} #include_next", f"#include_next {n}"),
            (f"{spelling} #import", f"#import {n}"),
            (f"{spelling} continued", f"#include \\\n  {n}"),
        ]
    return made


def up(to, frm):
    return f"includes {to} ({to.split('/')[0]}/ is above {frm}/)"


SDL = "includes SDL ({}; only platform/ may)"

# (the file written, the name included, which forms, what is said: None when it passes)
TABLE = [
    ("platform/pfProbe.cpp", "app/Shell.h", {}, up("app/Shell.h", "platform")),
    ("platform/pfProbe.cpp", "library/kzThing.h", {}, up("library/kzThing.h", "platform")),
    ("platform/pfProbe.cpp", "kzThing.h", {}, up("library/kzThing.h", "platform")),  # by bare name
    ("stages/StageProbe.cpp", "../app/Shell.h", {"angled": False}, up("app/Shell.h", "stages")),
    ("stages/attacks/FanProbe.cpp", "../../builds/main/Entry.h", {"angled": False}, up("builds/main/Entry.h", "stages")),
    ("game/GameProbe.cpp", "player/../app/./Shell.h", {}, up("app/Shell.h", "game")),
    ("enemies/EnemyProbe.h", "stages/attacks/Fan.h", {}, up("stages/attacks/Fan.h", "enemies")),
    ("game/GameProbe.cpp", "SDL.h", {}, SDL.format("SDL.h")),
    ("game/GameProbe.cpp", "SDL2/SDL.h", {}, SDL.format("SDL2/SDL.h")),
    ("library/kzProbe.cpp", "SDL_events.h", {}, SDL.format("SDL_events.h")),
    ("app/AppProbe.cpp", "SDL2/SDL_mixer.h", {}, SDL.format("SDL2/SDL_mixer.h")),
    ("builds/main/BuildProbe.cpp", "SDL2/SDL2_rotozoom.h", {}, SDL.format("SDL2/SDL2_rotozoom.h")),
    ("stages/StageProbe.cpp", "/usr/include/SDL2/SDL.h", {}, SDL.format("/usr/include/SDL2/SDL.h")),
    # Downward, beside, within a folder, and SDL in platform/: passed.
    ("app/AppProbe.cpp", "game/Values.h", {}, None),
    ("app/AppProbe.cpp", "kzThing.h", {}, None),
    ("app/AppProbe.cpp", "pfThing.h", {}, None),
    ("stages/StageProbe.cpp", "../game/Values.h", {"angled": False}, None),
    ("stages/StageProbe.cpp", "attacks/Fan.h", {"angled": False}, None),
    ("stages/attacks/FanProbe.cpp", "stages/Frame.h", {}, None),
    ("builds/main/BuildProbe.cpp", "app/Shell.h", {}, None),
    ("platform/pfProbe.cpp", "SDL2/SDL.h", {}, None),
    ("platform/pfProbe.cpp", "SDL_syswm.h", {}, None),
    ("game/GameProbe.cpp", "vector", {"quoted": False}, None),
]


def run(root):
    try:
        proc = subprocess.run(["bash", SCRIPT] + ([root] if root else []), stdin=subprocess.DEVNULL,
                              capture_output=True, timeout=HANG)
    except subprocess.TimeoutExpired:
        return None, "", "the script did not end"
    return proc.returncode, proc.stdout.decode(errors="replace"), proc.stderr.decode(errors="replace")


folder = tempfile.mkdtemp(prefix="check-layers-check-")
try:
    tree = os.path.join(folder, "tree")
    for rel in TREE:
        os.makedirs(os.path.join(tree, os.path.dirname(rel)), exist_ok=True)
        with open(os.path.join(tree, rel), "w") as f:
            f.write("#pragma once\n")
    # The tree as it is passes: the probes below are what makes it fail.
    status, out, err = run(tree)
    if status != 0:
        fail("the small tree", f"status {status}: {out!r} {err!r}")
    for probe, name, which, said in TABLE:
        # Every form in one file, each on lines of its own after a comment and a blank line.
        text, expected, at = "// a probe\n\n", [], 3
        for form, line in forms(name, **which):
            text += line + "\n"
            expected.append((form, f"{probe}:{at}: {said}"))
            at += line.count("\n") + 1
        path = os.path.join(tree, probe)
        with open(path, "w") as f:
            f.write(text + "int x;\n")
        status, out, err = run(tree)
        os.remove(path)
        case = f"{probe} including {name}"
        if said is None:
            if status != 0:
                fail(case, f"refused: status {status}, {out!r} {err!r}")
            continue
        named = out.splitlines()
        for form, wanted in expected:
            if wanted not in named:
                fail(case, f"{form} not named: {wanted!r} not in {named!r}")
        if len(named) != len(expected) or status != 1 or "point upward" not in err:
            fail(case, f"status {status}, {out!r} {err!r}, expected {len(expected)} lines and status 1")
    # The repository's own tree, named and by default.
    for root in (ROOT, None):
        status, out, err = run(root)
        if status != 0:
            fail(f"the repository's tree ({root or 'by default'})", f"status {status}: {out!r} {err!r}")
finally:
    shutil.rmtree(folder, ignore_errors=True)
print(f"{len(failures)} failure(s)" if failures else "check-layers.sh: every form of include read")
sys.exit(1 if failures else 0)
