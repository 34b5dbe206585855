// The digest of what the game asks to be heard, which the replays compare as their "sound"
// part: every kind of sound and music call moves it, a start is told apart by its object,
// buffer, volume and pan and a song by its file and loop flag, and what the game does not
// ask (reading a position, the mixer running, a song reaching its end) leaves it as it is.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "kzMidi.h"
#include "kzSoundCalls.h"
#include "kzsound_fixture.h"
#include "pfAudio.h"
#include "tests/smf_writer.h"

namespace {

using namespace soundtest;

class SoundCalls : public SoundTest {
protected:
    int o = -1, other = -1;
    std::string songA, songB;

    void SetUp() override
    {
        SoundTest::SetUp();
        const std::string tone = Put("t.wav", Wave(Fmt{1, 1, 22050, 44100, 2, 16}, Samples(4000)));
        o = kzSound::LoadObject(tone, 3);
        other = kzSound::LoadObject(tone, 3);
        ASSERT_EQ(o, 0);
        ASSERT_EQ(other, 1);
        songA = Put("a.mid", smf::OneNote(480, 60));
        songB = Put("b.mid", smf::OneNote(480, 67));
        kzMidi::Init();
    }
    void TearDown() override
    {
        kzMidi::Stop();
        SoundTest::TearDown();
    }

    // The digest after `calls`, folded from `start`.
    static uint64_t From(uint64_t start, const std::function<void()>& calls)
    {
        kzSound::calls::digest = start;
        calls();
        return kzSound::CallDigest();
    }
};

TEST_F(SoundCalls, EveryKindOfCallMovesTheDigest)
{
    struct Case {
        const char* call;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"play, next buffer in turn", [&] { kzSound::Play(o, -1); }},
        {"play, buffer 2", [&] { kzSound::Play(o, 2); }},
        {"play looped", [&] { kzSound::PlayLoop(o, -1); }},
        {"play of an object never loaded", [&] { kzSound::Play(40, -1); }},
        {"stop, every buffer", [&] { kzSound::Stop(o, -1); }},
        {"stop, buffer 1", [&] { kzSound::Stop(o, 1); }},
        {"pause", [&] { kzSound::Pause(o, -1); }},
        {"volume", [&] { kzSound::SetVolume(o, -10, -1); }},
        {"pan", [&] { kzSound::SetPan(o, 20, 0); }},
        {"frequency", [&] { kzSound::AddFrequency(o, 5, 0); }},
        {"music play", [&] { kzMidi::Play(songA, 1); }},
        {"music changed", [&] { kzMidi::Play(songB, 1); }},
        {"music without loop", [&] { kzMidi::NoLoop(); }},
        {"music stop", [&] { kzMidi::Stop(); }},
        {"music stop with none playing", [&] { kzMidi::Stop(); }},
    };
    for (const Case& c : cases) {
        const uint64_t before = kzSound::CallDigest();
        c.make();
        EXPECT_NE(kzSound::CallDigest(), before) << c.call;
    }
}

TEST_F(SoundCalls, AStartIsToldByItsObjectBufferVolumeAndPan)
{
    constexpr uint64_t Start = 0x0123456789abcdefu;
    auto playNext = [&] {
        Obj(o).next = 0;
        kzSound::Play(o, -1);
    };
    const uint64_t first = From(Start, playNext);
    EXPECT_EQ(From(Start, playNext), first) << "the same call from the same digest folds the same";
    // The same call asked of the game: only the object's state at the start differs.
    struct Case {
        const char* what;
        std::function<void()> differ;
    };
    const Case cases[] = {
        {"the next buffer in turn", [&] { Obj(o).next = 1; }},
        {"the buffer's volume", [&] { Obj(o).volume[0] = -100; }},
        {"the buffer's pan", [&] { Obj(o).pan[0] = 300; }},
    };
    for (const Case& c : cases) {
        const auto kept = Obj(o);
        const uint64_t got = From(Start, [&] {
            Obj(o).next = 0;
            c.differ();
            kzSound::Play(o, -1);
        });
        Obj(o) = kept;
        EXPECT_NE(got, first) << c.what;
    }
    EXPECT_NE(From(Start, [&] { kzSound::Play(other, -1); }), first) << "another object";
    EXPECT_NE(From(Start, [&] { kzSound::Play(o, 0); }), first) << "buffer 0 asked by number";
}

TEST_F(SoundCalls, ASongIsToldByItsFileAndLoop)
{
    constexpr uint64_t Start = 0x0123456789abcdefu;
    const uint64_t looped = From(Start, [&] { kzMidi::Play(songA, 1); });
    EXPECT_EQ(From(Start, [&] { kzMidi::Play(songA, 1); }), looped);
    EXPECT_NE(From(Start, [&] { kzMidi::Play(songB, 1); }), looped) << "another file";
    EXPECT_NE(From(Start, [&] { kzMidi::Play(songA, 0); }), looped) << "played once";
}

TEST_F(SoundCalls, WhatTheGameDoesNotAskLeavesTheDigest)
{
    kzSound::Play(o, -1);
    kzSound::PlayLoop(other, -1);
    kzMidi::Play(songA, 1);
    const uint64_t asked = kzSound::CallDigest();
    // A second of mixing: the sounds run out or loop and the song ends and starts again.
    pf::mixFrames(44100);
    kzMidi::OnNotify();
    EXPECT_EQ(kzMidi::IsOpen(), 1);
    (void)kzSound::GetPosition(o);
    (void)kzSound::Streaming();
    (void)kzMidi::IsLooping();
    EXPECT_EQ(kzSound::CallDigest(), asked);
    // A song played once closes at its end, which the game did not ask for either.
    kzMidi::Play(songB, 0);
    const uint64_t once = kzSound::CallDigest();
    kzMidi::OnNotify();
    EXPECT_EQ(kzMidi::IsOpen(), 0);
    EXPECT_EQ(kzSound::CallDigest(), once);
    // A stop is the same call whether or not its song had already reached its end.
    constexpr uint64_t Start = 0x0123456789abcdefu;
    const uint64_t afterEnd = From(Start, [] { kzMidi::Stop(); });
    kzMidi::Play(songA, 1);
    EXPECT_EQ(From(Start, [] { kzMidi::Stop(); }), afterEnd);
}

}  // namespace
