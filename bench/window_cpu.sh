#!/usr/bin/env bash
# What a game in a window costs: each program runs under Xvfb (software GL) in stage 1, its
# ship firing and moving, and on its title; for a stretch of SECONDS the script prints
# the main thread's and the whole process's share of one core (in %), the idle passes and
# the scene frames a second, and the spread of the scene's frame times in ms (median, 99th
# percentile, frames over 20 ms).
#
#   bash bench/window_cpu.sh [bin-dir]          (bin-dir: build/bin by default)
#
# SECONDS_PER_RUN (20) is the measured stretch, WARMUP (3) the seconds before it; CORE
# pins the game to one core with taskset (unset: no pinning); PROGRAMS and SCENES narrow
# the runs (shooter shooter_full shooter_classic; stage1 title); XVFB_DISPLAY names the
# display the script's own Xvfb takes (":95" or "95", read as a decimal number as Xvfb reads
# it, so ":061" is :61; unset: the first free number from 90); STARTUP (20) the seconds a
# program may take to start its trace. Needs Xvfb and python3: scripts/setup.sh always
# installs Xvfb. The machine's load average is printed with every line: other work on the
# machine moves the figures.
#
# An Xvfb that fails is said with the line of its log that says why, a program that does not
# start (or ends before its stretch does) with its own last lines; both end the script with 1.
#
# Frame times come from the trace: frame_ms of the passes that ran a scene is the frame
# time the scene saw, in whole milliseconds.
set -euo pipefail

BIN=$(cd "${1:-build/bin}" && pwd)
SECONDS_PER_RUN=${SECONDS_PER_RUN:-20}
WARMUP=${WARMUP:-3}
PROGRAMS=${PROGRAMS:-"shooter shooter_full shooter_classic"}
SCENES=${SCENES:-"stage1 title"}
CLK_TCK=$(getconf CLK_TCK)

WORK=$(mktemp -d)
XVFB_PID=""
GAME_PID=""
cleanup() {
  if [ -n "$GAME_PID" ] && kill -0 "$GAME_PID" 2>/dev/null; then kill -KILL "$GAME_PID" 2>/dev/null || true; fi
  if [ -n "$XVFB_PID" ]; then kill "$XVFB_PID" 2>/dev/null || true; wait "$XVFB_PID" 2>/dev/null || true; fi
  rm -rf "$WORK"
}
trap cleanup EXIT

display_taken() { [ -e "/tmp/.X11-unix/X$1" ] || [ -e "/tmp/.X$1-lock" ]; }
# A display of our own: the one named, or the first free number from 90.
if [ -n "${XVFB_DISPLAY:-}" ]; then
  DISPLAY_NUMBER=${XVFB_DISPLAY#:}
  case "$DISPLAY_NUMBER" in
    '' | *[!0-9]*) echo "XVFB_DISPLAY: \"$XVFB_DISPLAY\" is not a display number such as :95" >&2; exit 2 ;;
  esac
  # Xvfb reads the number in decimal (":061" is :61, its socket X61): leading zeros go.
  DISPLAY_NUMBER=${DISPLAY_NUMBER#"${DISPLAY_NUMBER%%[!0]*}"}
  DISPLAY_NUMBER=${DISPLAY_NUMBER:-0}
  if display_taken "$DISPLAY_NUMBER"; then
    echo "XVFB_DISPLAY: display :$DISPLAY_NUMBER is in use; name a free one" >&2
    exit 2
  fi
else
  DISPLAY_NUMBER=90
  while display_taken "$DISPLAY_NUMBER"; do
    DISPLAY_NUMBER=$((DISPLAY_NUMBER + 1))
  done
fi
Xvfb ":$DISPLAY_NUMBER" -screen 0 1024x768x24 -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
XVFB_PID=$!
for _ in $(seq 50); do
  [ -e "/tmp/.X11-unix/X$DISPLAY_NUMBER" ] && break
  kill -0 "$XVFB_PID" 2>/dev/null || break
  sleep 0.1
done
if [ ! -e "/tmp/.X11-unix/X$DISPLAY_NUMBER" ]; then
  # The line after "Fatal server error:" says why; else the last line with more than "(EE)".
  why=$(awk '
    fatal && why == "" { t = $0; sub(/^\(EE\)[ \t]*/, "", t); if (t != "") why = t }
    /Fatal server error:/ { fatal = 1 }
    { t = $0; sub(/^\(EE\)/, "", t); gsub(/^[ \t]+|[ \t]+$/, "", t); if (t != "") last = t }
    END { print (why != "" ? why : last != "" ? last : "nothing in its log") }' "$WORK/xvfb.log")
  echo "Xvfb did not start on :$DISPLAY_NUMBER: $why" >&2
  exit 1
fi
export DISPLAY=":$DISPLAY_NUMBER"
export LIBGL_ALWAYS_SOFTWARE=1

# Fire held from the start; the ship goes up and down, then left and right, 30 passes
# each way, for as many passes as any program runs (a pass is a frame or less).
awk 'BEGIN {
  print "1 down Shift"
  for (p = 100; p < 400000; p += 120) {
    print p " down Up";        print p + 30 " up Up"
    print p + 30 " down Down"; print p + 60 " up Down"
    print p + 60 " down Left"; print p + 90 " up Left"
    print p + 90 " down Right"; print p + 119 " up Right"
  }
}' >"$WORK/input.txt"

ticks_of() {  # utime + stime of a /proc stat file, in clock ticks
  awk '{ sub(/^.*\) /, ""); print $12 + $13 }' "$1"
}

# A program that did not start or ended early: what happened, then its own last lines (the
# log goes with the script's folder).
game_failed() {
  local said
  said=$(awk '{ gsub(/^[ \t]+|[ \t]+$/, "") } $0 != "" { line[n++] = $0 }
    END { for (i = (n > 3 ? n - 3 : 0); i < n; i++) printf "%s%s", line[i], (i < n - 1 ? " / " : "") }' "$WORK/game.log")
  echo "$program ($scene, from $BIN) $1: ${said:-nothing on its standard error}" >&2
  exit 1
}

printf '%-16s %-7s %6s %8s %8s %8s %6s %4s %8s  %s\n' program scene main% process% passes/s frames/s median p99 over20ms "load (1, 5, 15 min)"
for program in $PROGRAMS; do
  case "$program" in
    shooter_classic) exe="$BIN/classic/shooter_classic" ;;
    *) exe="$BIN/$program" ;;
  esac
  [ -x "$exe" ] || { echo "$exe: not built" >&2; exit 1; }
  for scene in $SCENES; do
    case "$scene" in
      stage1) scene_number=2 ;;
      title) scene_number=1 ;;
      *) echo "unknown scene $scene" >&2; exit 1 ;;
    esac
    trace="$WORK/$program-$scene.tsv"
    mkdir -p "$WORK/lock"
    pin=()
    [ -n "${CORE:-}" ] && pin=(taskset -c "$CORE")
    # In a folder of its own: the earlier build keeps score.dat in its working folder.
    (cd "$WORK" && SHOOTER_LOCK_DIR="$WORK/lock" SHOOTER_SEED=1 SHOOTER_START_SCENE=$scene_number \
      SHOOTER_INPUT="$WORK/input.txt" SHOOTER_TRACE="$trace" \
      exec "${pin[@]}" "$exe" >"$WORK/game.log" 2>&1) &
    GAME_PID=$!
    # Its trace shows it started: the program makes it once its window is open.
    waited=0
    until [ -e "$trace" ]; do
      kill -0 "$GAME_PID" 2>/dev/null || game_failed "ended before it started"
      [ "$waited" -lt "$((${STARTUP:-20} * 10))" ] || game_failed "made no trace in ${STARTUP:-20} s"
      sleep 0.1
      waited=$((waited + 1))
    done
    sleep "$WARMUP"
    kill -0 "$GAME_PID" 2>/dev/null || game_failed "ended in its warm-up"
    start_rows=$(wc -l <"$trace")
    start_main=$(ticks_of "/proc/$GAME_PID/task/$GAME_PID/stat")
    start_all=$(ticks_of "/proc/$GAME_PID/stat")
    start_time=$(date +%s.%N)
    sleep "$SECONDS_PER_RUN"
    kill -0 "$GAME_PID" 2>/dev/null || game_failed "ended before its stretch did"
    end_main=$(ticks_of "/proc/$GAME_PID/task/$GAME_PID/stat")
    end_all=$(ticks_of "/proc/$GAME_PID/stat")
    end_time=$(date +%s.%N)
    end_rows=$(wc -l <"$trace")
    load=$(cut -d' ' -f1-3 /proc/loadavg)
    kill -TERM "$GAME_PID"
    wait "$GAME_PID" 2>/dev/null || true
    GAME_PID=""
    # The rows written during the stretch (the trace is written through a buffer, so both
    # ends lag the same few rows).
    python3 - "$trace" "$start_rows" "$end_rows" "$start_main" "$end_main" "$start_all" "$end_all" \
      "$start_time" "$end_time" "$CLK_TCK" "$program" "$scene" "$load" <<'EOF'
import sys
(trace, r0, r1, m0, m1, a0, a1, t0, t1, tck, program, scene, load) = sys.argv[1:]
r0, r1 = int(r0), int(r1)
with open(trace) as f:
    header = f.readline().rstrip("\n").split("\t")
    rows = [line.rstrip("\n").split("\t") for line in f]
ran, ms = header.index("scene_ran"), header.index("frame_ms")
stretch = [r for r in rows[max(0, r0 - 1):max(0, r1 - 1)] if len(r) == len(header)]
frames = sorted(int(r[ms]) for r in stretch if r[ran] == "1")
seconds = float(t1) - float(t0)
main = (int(m1) - int(m0)) / float(tck) / seconds * 100
process = (int(a1) - int(a0)) / float(tck) / seconds * 100
if frames:
    rate = len(frames) / (sum(frames) / 1000.0) if sum(frames) else 0.0
    median = frames[len(frames) // 2]
    p99 = frames[min(len(frames) - 1, int(len(frames) * 0.99))]
    over = sum(1 for f in frames if f > 20)
else:
    rate, median, p99, over = 0.0, 0, 0, 0
# Passes a second of the scene's own time (the rows counted at both ends lag alike).
passes = len(stretch) / (sum(frames) / 1000.0) if sum(frames) else 0.0
print(f"{program:<16} {scene:<7} {main:6.1f} {process:8.1f} {passes:8.0f} {rate:8.2f} {median:6d} {p99:4d} {over:8d}  {load}")
EOF
  done
done
