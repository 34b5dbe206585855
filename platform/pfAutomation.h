// Headless mode and run automation, driven by environment variables (the command line
// is not interpreted):
//   SHOOTER_HEADLESS=1          no window, no audio device, virtual clock
//   SHOOTER_SEED=n              seed used wherever the game seeds from the time
//   SHOOTER_INPUT=file          scripted input, one event a line (see README)
//   SHOOTER_FRAMES=n            close the window after n idle passes
//   SHOOTER_TRACE=file          per-pass trace (written by the shell)
//   SHOOTER_SCREENSHOT_DIR=dir  with SHOOTER_SCREENSHOT_AT=p1,p2,...: pass-<p>.bmp after those presents
//   SHOOTER_START_SCENE=n       after start-up the game enters scene n as a new game would
//   SHOOTER_DIGESTS=file        the game state's digests every 60 scene frames (written by the shell)
//   SHOOTER_AUDIO_OUT=file.wav  headless runs: everything mixed is recorded (pfAudio)
// The files named must be regular files (the outputs: or new ones in a folder that is there,
// the screenshots' folder: a folder or one that can be made); the script at most
// MaxInputScriptBytes and MaxEventsPerPass events on any one pass.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "pfDisplay.h"

namespace pf {

struct RunConfig {
    bool headless = false;
    std::optional<uint32_t> seed;
    std::string inputFile;
    std::string inputScript;  // the text of inputFile, read with the environment
    long frames = -1;  // -1: no limit
    std::string traceFile;
    std::string screenshotDir;
    std::string screenshotAt;  // comma-separated pass numbers
    int startScene = 0;        // 0: the program's own first scene; else a scene number 1..12
    std::string digestFile;
    // Variables whose value could not be taken, one message each ("SHOOTER_FRAMES: ...").
    std::vector<std::string> problems;
};

inline constexpr uint64_t MaxInputScriptBytes = 4u << 20;
// The event queue holds this many scripted events of one pass and room for the program's own
// besides; a script with more on a pass is refused before a window opens.
inline constexpr size_t MaxEventsPerPass = 1024;
// Lines of a script that are not understood are said one by one up to this many, the rest
// in one line with their count.
inline constexpr int MaxBadLinesSaid = 20;

// Reads the environment once (and the input script with it); later calls return the same
// record.
const RunConfig& runConfig();
bool headless();
// Overrides for tests that run the layer in-process.
void setRunConfig(const RunConfig&);
// Writes each problem of the environment to standard error; true when there was any (the
// program then ends before it opens a window).
bool reportRunConfigProblems();

// The shell numbers its idle passes from 1. beginIdlePass(n) queues the scripted events of
// pass n (they arrive through pollEvent before the pass runs) and, once n passes have run
// past the frame limit, requests the close.
void beginIdlePass(long pass);
long currentPass();

// Seconds since the epoch to seed from: SHOOTER_SEED when set, else the wall clock.
uint32_t timeSeed();

// Headless inspection for tests.
const Surface* lastPresented();
long presentCount();
bool lastPresentWaitedVBlank();

// Writes a surface as a 24-bit BMP; false on any failure (partial file removed).
bool writeBmp24(const Surface*, const std::string& path);

}  // namespace pf
