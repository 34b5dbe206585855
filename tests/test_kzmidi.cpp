// Music: one song at a time, the open flag, and looping through the end notification.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "kzMidi.h"
#include "kzSystem.h"
#include "pfAudio.h"
#include "pfMusic.h"
#include "pfWindow.h"

namespace fs = std::filesystem;

namespace {

const bool headless = [] {
    setenv("SHOOTER_HEADLESS", "1", 0);
    return true;
}();

// A one-track song: one quarter note at 120 beats a minute (half a second).
std::vector<uint8_t> Song(uint8_t note)
{
    std::vector<uint8_t> track{0x00, 0x90, note, 0x64, 0x60, 0x80, note, 0x40, 0x00, 0xFF, 0x2F, 0x00};
    std::vector<uint8_t> f{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 0x60,
                           'M', 'T', 'r', 'k', 0, 0, 0, uint8_t(track.size())};
    f.insert(f.end(), track.begin(), track.end());
    return f;
}

class Music : public ::testing::Test {
protected:
    std::string dir = "m" + std::to_string(getpid());
    fs::path root = fs::path(kzSystem::GetExeDir(0)) / dir;

    void SetUp() override
    {
        (void)headless;
        fs::create_directories(root);
        for (auto [name, note] : {std::pair{"a.mid", 60}, std::pair{"b.mid", 67}}) {
            auto bytes = Song(uint8_t(note));
            std::ofstream(root / name, std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        }
        ASSERT_TRUE(pf::openAudio());
        kzMidi::Init();
    }
    void TearDown() override
    {
        kzMidi::Stop();
        fs::remove_all(root);
    }
    std::string Name(const char* file) { return dir + "/" + file; }

    // Mixes until the current play's end arrives as an event (at most 3 seconds).
    bool MixToEnd()
    {
        for (int block = 0; block < 180; ++block) {
            pf::mixFrames(735);
            pf::Event e;
            while (pf::pollEvent(e))
                if (e.kind == pf::EventKind::MusicEnded &&
                    e.musicGeneration == pf::musicGeneration())
                    return true;
        }
        return false;
    }
};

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

TEST_F(Music, MissingFileKeepsTheFlagUntilStop)
{
    EXPECT_NE(kzMidi::Play(Name("none.mid"), 1), 0);
    EXPECT_EQ(kzMidi::IsOpen(), 1);
    EXPECT_EQ(pf::musicMode(), pf::MusicMode::NotOpen);
    kzMidi::Stop();
    EXPECT_EQ(kzMidi::IsOpen(), 0);
}

TEST_F(Music, LoopedSongRestartsAtEachEnd)
{
    kzMidi::Play(Name("a.mid"), 1);
    uint32_t generation = pf::musicGeneration();
    for (int end = 0; end < 2; ++end) {
        SCOPED_TRACE(end);
        ASSERT_TRUE(MixToEnd());
        EXPECT_EQ(pf::musicMode(), pf::MusicMode::Stopped);
        kzMidi::OnNotify();
        EXPECT_EQ(pf::musicMode(), pf::MusicMode::Playing);
        EXPECT_EQ(kzMidi::IsOpen(), 1);
    }
    EXPECT_EQ(pf::musicGeneration(), generation);  // the same open, played again
}

TEST_F(Music, UnloopedSongClosesAtItsEnd)
{
    kzMidi::Play(Name("a.mid"), 0);
    ASSERT_TRUE(MixToEnd());
    kzMidi::OnNotify();
    EXPECT_EQ(kzMidi::IsOpen(), 0);
    EXPECT_EQ(pf::musicMode(), pf::MusicMode::NotOpen);
}

}  // namespace
