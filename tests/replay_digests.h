// Replays that pin the whole game state: a run writes its state digests (SHOOTER_DIGESTS) and
// the replay compares them with the ones committed beside its input script,
// tests/data/replays/<name>.digests. The first scene frame whose digest differs fails the
// test with the pools and value groups whose own digests differ, and that frame's picture is
// written to replay-mismatch/ in the test's working folder. SHOOTER_RECORD_DIGESTS=1 writes
// the committed files instead (scripts/record-replays.sh).
#pragma once
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "program_run.h"

namespace replay {

namespace fs = std::filesystem;
using program_run::TraceTable;

struct Run {
    std::string name;  // tests/data/replays/<name>.digests
    const char* exe;
    std::map<std::string, std::string> vars;  // SHOOTER_INPUT, SHOOTER_SEED and so on
};

// A digest file line, each part's digest carried over from the lines before; `named`: the
// line carries the parts that changed (the first, every 600 scene frames and the last).
struct DigestLine {
    long frame = 0;
    std::string digest;
    bool named = false;
    std::map<std::string, std::string> parts;
};

inline std::vector<DigestLine> ReadDigests(const fs::path& path)
{
    std::vector<DigestLine> lines;
    std::istringstream in(program_run::ReadAll(path));
    std::string text;
    while (std::getline(in, text)) {
        if (text.empty() || text[0] == '#') continue;
        std::vector<std::string> cells;
        std::istringstream cellsIn(text);
        std::string cell;
        while (std::getline(cellsIn, cell, '\t')) cells.push_back(cell);
        if (cells.size() < 2) continue;
        DigestLine line;
        if (!lines.empty()) line.parts = lines.back().parts;
        line.frame = std::stol(cells[0]);
        line.digest = cells[1];
        line.named = lines.empty() || line.frame % 600 == 0;
        for (size_t i = 2; i < cells.size(); ++i) {
            const size_t eq = cells[i].rfind('=');
            if (eq != std::string::npos) line.parts[cells[i].substr(0, eq)] = cells[i].substr(eq + 1);
        }
        lines.push_back(std::move(line));
    }
    if (!lines.empty()) lines.back().named = true;
    return lines;
}

inline fs::path ExpectedFile(const std::string& name)
{
    return fs::path(TEST_DATA_DIR) / "replays" / (name + ".digests");
}

// Runs `run` headless in `dir`, which is also its working folder (the earlier build keeps
// score.dat there); `extra` adds or replaces variables. The exit code.
inline int Start(const Run& run, const fs::path& dir, const std::map<std::string, std::string>& extra)
{
    std::map<std::string, std::string> vars = run.vars;
    for (const auto& [k, v] : extra) vars[k] = v;
    const fs::path before = fs::current_path();
    fs::current_path(dir);
    const int code = program_run::RunProgram(run.exe, dir, vars);
    fs::current_path(before);
    return code;
}

// The names of the parts whose digests differ between two lines.
inline std::string PartsThatDiffer(const DigestLine& expected, const DigestLine& actual)
{
    std::string names;
    auto add = [&](const std::string& name) { names += (names.empty() ? "" : ", ") + name; };
    for (const auto& [name, digest] : expected.parts) {
        auto it = actual.parts.find(name);
        if (it == actual.parts.end() || it->second != digest) add(name);
    }
    for (const auto& [name, digest] : actual.parts)
        if (expected.parts.count(name) == 0) add(name);
    return names.empty() ? "(none named)" : names;
}

// The idle pass on which scene frame `frame` ran; 0 when the trace has none.
inline long PassOfSceneFrame(const TraceTable& t, long frame)
{
    long frames = 0;
    for (size_t r = 0; r < t.rows.size(); ++r)
        if (t.At(r, "scene_ran") == 1 && ++frames == frame) return long(t.At(r, "pass"));
    return 0;
}

// Plays the frames up to `pass` again and keeps that pass's picture; its path, or "".
inline std::string Screenshot(const Run& run, long pass, long frame, const fs::path& outDir)
{
    const fs::path dir = fs::temp_directory_path() / ("shooter-mismatch-" + std::to_string(getpid()) + "-" + run.name);
    fs::remove_all(dir);
    fs::create_directories(dir / "shots");
    Start(run, dir,
          {{"SHOOTER_FRAMES", std::to_string(pass)},
           {"SHOOTER_SCREENSHOT_DIR", (dir / "shots").string()},
           {"SHOOTER_SCREENSHOT_AT", std::to_string(pass)}});
    const fs::path shot = dir / "shots" / ("pass-" + std::to_string(pass) + ".bmp");
    std::string kept;
    if (fs::exists(shot)) {
        fs::create_directories(outDir);
        const fs::path to = outDir / (run.name + "-scene-frame-" + std::to_string(frame) + ".bmp");
        fs::copy_file(shot, to, fs::copy_options::overwrite_existing);
        kept = to.string();
    }
    fs::remove_all(dir);
    return kept;
}

// Compares the run's digests (`actual`) with the committed ones; records them instead under
// SHOOTER_RECORD_DIGESTS=1. `t` is the run's trace.
inline void CheckDigests(const Run& run, const fs::path& actual, const TraceTable& t, const fs::path& outDir)
{
    const std::vector<DigestLine> got = ReadDigests(actual);
    ASSERT_FALSE(got.empty()) << run.name << ": the run wrote no digests";
    // The trace's `state` column carries the same digest on the pass of each scene frame.
    {
        const int column = t.Column("state");
        ASSERT_GE(column, 0) << "trace column state";
        long frames = 0;
        size_t next = 0;
        for (size_t r = 0; r < t.rows.size() && next < got.size(); ++r) {
            if (t.At(r, "scene_ran") != 1 || ++frames != got[next].frame) continue;
            // (The closing line may repeat the last frame's.)
            for (; next < got.size() && got[next].frame == frames; ++next)
                ASSERT_EQ(t.Text(r, "state"), got[next].digest) << run.name << ": scene frame " << frames;
        }
        EXPECT_EQ(next, got.size()) << run.name << ": digest lines of frames the trace does not have";
    }
    const char* record = std::getenv("SHOOTER_RECORD_DIGESTS");
    if (record != nullptr && std::string(record) == "1") {
        fs::copy_file(actual, ExpectedFile(run.name), fs::copy_options::overwrite_existing);
        std::printf("recorded %s\n", ExpectedFile(run.name).c_str());
        return;
    }
    ASSERT_TRUE(fs::exists(ExpectedFile(run.name)))
        << run.name << ": no committed digests; scripts/record-replays.sh writes them";
    const std::vector<DigestLine> want = ReadDigests(ExpectedFile(run.name));
    for (size_t i = 0; i < want.size() || i < got.size(); ++i) {
        if (i < want.size() && i < got.size() && want[i].frame == got[i].frame && want[i].digest == got[i].digest)
            continue;
        std::ostringstream what;
        const long agreed = i > 0 ? want[i - 1].frame : 0;
        if (i >= got.size() || i >= want.size()) {
            what << run.name << ": the run's last scene frame is " << got.back().frame << ", the replay's "
                 << want.back().frame << "; at the end these differ: " << PartsThatDiffer(want.back(), got.back());
        } else {
            const long frame = got[i].frame;
            what << run.name << ": the game state first differs at scene frame " << frame;
            if (agreed > 0) what << " (the same at " << agreed << ")";
            // The parts are named on every tenth line: the first such line from here on.
            size_t named = i;
            while (named < want.size() && named < got.size() &&
                   !(want[named].named && got[named].named && want[named].frame == got[named].frame))
                ++named;
            if (named < want.size() && named < got.size())
                what << "; at scene frame " << got[named].frame << " these differ: "
                     << PartsThatDiffer(want[named], got[named]);
            else
                what << "; at the end of the run these differ: " << PartsThatDiffer(want.back(), got.back());
            const long pass = PassOfSceneFrame(t, frame);
            const std::string shot = pass > 0 ? Screenshot(run, pass, frame, outDir) : "";
            if (!shot.empty()) what << "; the frame's picture: " << shot;
        }
        what << ". If the game was meant to change, scripts/record-replays.sh records the replays again.";
        ADD_FAILURE() << what.str();
        return;
    }
}

// Plays `run` with a trace and its digests in a fresh folder, checks the digests and returns
// the trace.
inline TraceTable Play(const Run& run)
{
    const fs::path outDir = fs::current_path() / "replay-mismatch";
    const fs::path dir = fs::temp_directory_path() / ("shooter-replay-" + std::to_string(getpid()) + "-" + run.name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    const int code = Start(run, dir,
                           {{"SHOOTER_TRACE", (dir / "trace.tsv").string()},
                            {"SHOOTER_DIGESTS", (dir / "digests.txt").string()}});
    EXPECT_EQ(code, 0) << program_run::ReadAll(dir / "stderr.txt");
    TraceTable t = program_run::ReadTrace(dir / "trace.tsv");
    if (code == 0) CheckDigests(run, dir / "digests.txt", t, outDir);
    fs::remove_all(dir);
    return t;
}

// What a player sees of a stage fought to its boss, between rows `first` and `next`:
// enemies come, their kills add to the score before the boss arrives, the boss is brought
// below its attack gate and enemy shots fly while it is damaged.
inline void ExpectFought(const TraceTable& t, size_t first, size_t next, double gate, const std::string& stage)
{
    SCOPED_TRACE(stage);
    bool enemies = false, killed = false, shotsWhileDamaged = false;
    double lowest = 1e9;
    size_t boss = next;
    for (size_t r = first; r < next; ++r) {
        enemies = enemies || t.At(r, "enemies") > 0;
        const bool shown = t.Text(r, "boss_hp") != "-";
        if (shown && boss == next) boss = r;
        if (boss == next && r > first && t.At(r, "score") > t.At(r - 1, "score")) killed = true;
        if (!shown) continue;
        const double hp = t.At(r, "boss_hp");
        if (hp <= 0) continue;
        lowest = std::min(lowest, hp);
        if (hp < gate && t.At(r, "enemy_shots") > 0) shotsWhileDamaged = true;
    }
    EXPECT_TRUE(enemies) << "no enemy came";
    EXPECT_TRUE(killed) << "no kill scored before the boss";
    ASSERT_LT(boss, next) << "the boss never came";
    EXPECT_LT(lowest, gate) << "the boss was never brought below its gate";
    EXPECT_TRUE(shotsWhileDamaged) << "no enemy shot flew while the boss was damaged";
}

}  // namespace replay
