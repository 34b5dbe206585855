// Music: one song at a time, the open flag, and looping through the end notification as
// the window procedure receives it (stale ends from a stopped or replaced play ignored).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/Shell.h"
#include "kzMidi.h"
#include "kzSystem.h"
#include "pfAudio.h"
#include "pfMusic.h"
#include "pfWindow.h"
#include "tests/program_folder.h"
#include "tests/smf_writer.h"

namespace fs = std::filesystem;

namespace {

const bool headless = [] {
    setenv("SHOOTER_HEADLESS", "1", 0);
    return true;
}();

class Music : public ::testing::Test {
protected:
    // Below the program's folder, a test's own (CTest runs the cases side by side).
    std::string dir = "m";
    fs::path root;
    program_folder::OwnProgramFolder own;

    void SetUp() override
    {
        (void)headless;
        own.Enter();
        root = fs::path(kzSystem::GetExeDir(0)) / dir;
        fs::create_directories(root);
        for (auto [name, note] : {std::pair{"a.mid", 60}, std::pair{"b.mid", 67}}) {
            auto bytes = smf::OneNote(480, note);  // half a second
            std::ofstream(root / name, std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        }
        ASSERT_TRUE(pf::openAudio());
        kzMidi::Init();
    }
    void TearDown() override
    {
        kzMidi::Stop();
        own.Leave();
    }
    std::string Name(const char* file) { return dir + "/" + file; }

    // Mixes `frames` sixtieths of a second without looking at the event queue.
    static void Mix(int frames) { pf::mixFrames(735 * uint32_t(frames)); }
    // Hands every waiting event to the window procedure; returns how many were music ends.
    static int Dispatch()
    {
        int ends = 0;
        pf::Event e;
        while (pf::pollEvent(e)) {
            ends += e.kind == pf::EventKind::MusicEnded;
            Shell::WndProc(e);
        }
        return ends;
    }
    // Frames, as the program runs them, until a music end reaches the window procedure;
    // 0 when none does within 3 seconds.
    static int FramesToEnd()
    {
        for (int frame = 1; frame <= 180; ++frame) {
            Mix(1);
            if (Dispatch()) return frame;
        }
        return 0;
    }
};

// The test song is half a second: 30 frames.
constexpr int SongFrames = 30;

TEST_F(Music, OneSongAtATime)
{
    EXPECT_EQ(kzMidi::IsOpen(), 0);
    EXPECT_EQ(kzMidi::Play(Name("a.mid"), 1), 0);
    EXPECT_EQ(kzMidi::IsOpen(), 1);
    EXPECT_EQ(pf::musicStem(), "a");
    uint32_t first = pf::musicGeneration();
    EXPECT_EQ(kzMidi::Play(Name("b.mid"), 1), 0);  // the first is stopped and closed
    EXPECT_EQ(pf::musicStem(), "b");
    EXPECT_NE(pf::musicGeneration(), first);
    EXPECT_EQ(pf::musicMode(), pf::MusicMode::Playing);
    kzMidi::Stop();
    EXPECT_EQ(kzMidi::IsOpen(), 0);
    EXPECT_EQ(pf::musicMode(), pf::MusicMode::NotOpen);
    kzMidi::Stop();
    EXPECT_EQ(kzMidi::IsOpen(), 0);
}

TEST_F(Music, PathsOfAnyLength)
{
    // Well past the old 256-byte command buffer, with a quote and spaces in a folder name.
    std::string deep = dir;
    for (int i = 0; i < 4; ++i) deep += "/" + std::string(90, char('p' + i)) + " \"q\"";
    fs::create_directories(fs::path(kzSystem::GetExeDir(0)) / deep);
    fs::copy_file(root / "a.mid", fs::path(kzSystem::GetExeDir(0)) / deep / "long.mid");
    ASSERT_GT(kzSystem::GetExeDir(0).size() + deep.size(), 400u);
    EXPECT_EQ(kzMidi::Play(deep + "/long.mid", 1), 0);
    EXPECT_EQ(pf::musicStem(), "long");
    EXPECT_EQ(pf::musicMode(), pf::MusicMode::Playing);
}

TEST_F(Music, MissingFileKeepsTheFlagUntilStop)
{
    EXPECT_NE(kzMidi::Play(Name("none.mid"), 1), 0);
    EXPECT_EQ(kzMidi::IsOpen(), 1);
    EXPECT_EQ(pf::musicMode(), pf::MusicMode::NotOpen);
    kzMidi::Stop();
    EXPECT_EQ(kzMidi::IsOpen(), 0);
}

TEST_F(Music, LoopedSongRestartsAtEachEndWithoutAGap)
{
    kzMidi::Play(Name("a.mid"), 1);
    uint32_t generation = pf::musicGeneration();
    for (int end = 0; end < 3; ++end) {
        SCOPED_TRACE(end);
        // Each pass ends in its 30th frame and the restart plays from the very next one.
        EXPECT_EQ(FramesToEnd(), SongFrames);
        EXPECT_EQ(pf::musicMode(), pf::MusicMode::Playing);
        EXPECT_EQ(kzMidi::IsOpen(), 1);
    }
    EXPECT_EQ(pf::musicGeneration(), generation);  // the same open, played again
}

TEST_F(Music, UnloopedSongClosesAtItsEnd)
{
    using Start = void (*)(const std::string&);
    const std::pair<const char*, Start> starts[] = {
        {"played without loop", [](const std::string& f) { kzMidi::Play(f, 0); }},
        {"looped, then the loop taken away", [](const std::string& f) { kzMidi::Play(f, 1); kzMidi::NoLoop(); }},
    };
    for (const auto& [what, start] : starts) {
        SCOPED_TRACE(what);
        start(Name("a.mid"));
        EXPECT_EQ(FramesToEnd(), SongFrames);
        EXPECT_EQ(kzMidi::IsOpen(), 0);
        EXPECT_EQ(pf::musicMode(), pf::MusicMode::NotOpen);
    }
}

TEST_F(Music, CloseLeavesTheOpenFlag)
{
    kzMidi::Play(Name("a.mid"), 1);
    kzMidi::Close();
    EXPECT_EQ(pf::musicMode(), pf::MusicMode::NotOpen);
    EXPECT_EQ(kzMidi::IsOpen(), 1);
    EXPECT_EQ(FramesToEnd(), 0);
    kzMidi::Stop();
    EXPECT_EQ(kzMidi::IsOpen(), 0);
}

TEST_F(Music, EndsOvertakenBeforeTheyArriveAreIgnored)
{
    // The end of a looped play is queued, then something happens to the music before the
    // window procedure sees the end, and 10 more frames are mixed.
    using Overtake = void (*)(const std::string&);
    struct Case {
        const char* what;
        Overtake overtake;
        int nextEnd;  // frames from the dispatch to the next end; 0 none
        int open;
    } cases[] = {
        {"nothing: the end restarts the song", [](const std::string&) {}, SongFrames, 1},
        {"stopped", [](const std::string&) { kzMidi::Stop(); }, 0, 0},
        {"replaced by another song", [](const std::string& d) { kzMidi::Play(d + "/b.mid", 1); },
         SongFrames - 10, 1},
        {"the same song played anew", [](const std::string& d) { kzMidi::Play(d + "/a.mid", 1); },
         SongFrames - 10, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kzMidi::Play(Name("a.mid"), 1);
        Mix(SongFrames);
        c.overtake(dir);
        Mix(10);
        EXPECT_EQ(Dispatch(), 1);
        EXPECT_EQ(kzMidi::IsOpen(), c.open);
        // A stale end taken for current would restart the new song 10 frames late.
        EXPECT_EQ(FramesToEnd(), c.nextEnd);
        kzMidi::Stop();
        Dispatch();
    }
}

}  // namespace
