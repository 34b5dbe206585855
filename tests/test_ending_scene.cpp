// The ending frame by frame at a fixed frame time: its phases, the slides' timeline, the
// two ways back to the title, the full-screen offsets; and the ending with the real
// pictures in both main builds (SHOOTER_ENDING_SHOTS=dir keeps the screenshots).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/CommonObjects.h"
#include "app/GameReset.h"
#include "app/SceneEnding.h"
#include "app/SceneList.h"
#include "app/Shell.h"
#include "app/StageObjects.h"
#include "game/Assets.h"
#include "game/BuildSettings.h"
#include "game/GameValues.h"
#include "game/Scenes.h"
#include "game/StarField.h"
#include "headless_game.h"
#include "library/kzDraw.h"
#include "library/kzMidi.h"
#include "library/kzGlobals.h"
#include "library/kzSystem.h"
#include "library/kzSystemInternal.h"
#include "platform/pfAutomation.h"
#include "platform/pfDisplay.h"
#include "platform/pfSystem.h"
#include "platform/pfTypes.h"
#include "platform/pfWindow.h"

namespace fs = std::filesystem;

namespace {

constexpr uint16_t Closing = 0xF800, Boss1 = 0x07E0, Boss2 = 0x001F, Boss3 = 0xFFE0, Picture = 0xF81F;
constexpr uint16_t Navy = 0x0010;

class Ending : public ::testing::Test {
protected:
    void Open(const BuildSettings& build, bool realPictures = false)
    {
        ASSERT_EQ(StartHeadlessGame(3, build), 1);
        kzDraw::SetClip(build.clipLeft, build.clipTop, build.clipRight, build.clipBottom);
        if (realPictures) LoadPictures();
        else MarkPictures();
        KeyboardMode = 1;  // as the title leaves it
        Game::Reset();
        CommonObjects::Reset();
        StageObjects::Reset();
        SceneId = Scene::Ending;
        SceneChanged = 1;
        LastKey = 0;
    }
    void TearDown() override { kzDraw::ReleaseAll(); }

    // Plain pictures of one colour each, so a presented pixel tells which was drawn.
    static int Solid(int w, int h, uint16_t value) { return SolidPicture(w, h, value); }
    static void MarkPictures()
    {
        ImgMYGOODN = Solid(300, 100, Closing);
        ImgBOSS1 = Solid(400, 300, Boss1);
        ImgBOSS2 = Solid(400, 300, Boss2);
        ImgBOSS3 = Solid(400, 300, Boss3);
        ImgENDCG1 = Solid(640, 480, Picture);
    }
    // The generated pictures the ending draws, from the main builds' folder.
    static void LoadPictures()
    {
        const fs::path images = fs::relative(fs::path(GAME_DIR) / "IMAGE", pf::programDir());
        auto load = [&](int& handle, const char* file) {
            handle = kzDraw::LoadObject((images / file).string(), 1);
            EXPECT_GE(handle, kzDraw::FirstFreeSlot) << file;
        };
        load(ImgMYGOODN, "MYGOODN.BMP");
        load(ImgBOSS1, "BOSS1.BMP");
        load(ImgBOSS2, "BOSS2.BMP");
        load(ImgBOSS3, "BOSS3.BMP");
        load(ImgENDCG1, "ENDCG1.BMP");
        load(ImgMYMY, "MYMY.BMP");
        load(ImgMYME1, "MYME1.BMP");
        load(ImgSUJI09, "SUJI09.BMP");
        load(ImgBACK1, "BACK1.BMP");
        load(ImgBACK1U, "BACK1U.BMP");
    }

    // One frame of the ending at `frameTime`.
    static void Frame(float frameTime)
    {
        FrameTime = frameTime;
        SceneEnding::Run();
        SceneChanged = 0;
    }
    static uint16_t Shown(int x, int y) { return PresentedPixel(x, y); }
    static bool ShownAnywhere(uint16_t value)
    {
        auto* s = const_cast<pf::Surface*>(pf::lastPresented());
        pf::PixelView view;
        EXPECT_EQ(pf::lockSurface(s, view), pf::Status::Ok);
        bool found = false;
        for (int y = 0; y < view.height && !found; ++y)
            for (int x = 0; x < view.width && !found; ++x) found = view.row(y)[x] == value;
        pf::unlockSurface(s);
        return found;
    }
};

// 0.05 s a frame moves the clock by exactly 1: frame k runs at ScrollPos k.
constexpr float Step = 0.05f;

TEST_F(Ending, PhasesFollowTheClock)
{
    Open(WindowedSettings);
    Frame(Step);
    EXPECT_EQ(ScrollPos, 1.0f);
    EXPECT_EQ(StageFrame, 1);
    EXPECT_EQ(Shown(250, 190), Closing);
    EXPECT_EQ(Shown(549, 289), Closing);
    EXPECT_EQ(Shown(250, 290), 0);
    while (ScrollPos < 470.0f) Frame(Step);
    EXPECT_EQ(Shown(400, 240), Closing);  // 470 still shows the closing picture
    Frame(Step);                           // 471: the slides' part, none started yet
    EXPECT_FALSE(ShownAnywhere(Closing));
    EXPECT_EQ(EndingSlides::Records[0].clock, 1);
    while (ScrollPos < 1500.0f) Frame(Step);
    EXPECT_EQ(EndingSlides::Records[0].clock, 1030);
    Frame(Step);  // 1501: the full-screen picture
    EXPECT_EQ(Shown(80, 0), Picture);
    EXPECT_EQ(Shown(719, 479), Picture);
    EXPECT_EQ(Shown(79, 240), 0);
    EXPECT_EQ(EndingSlides::Records[0].clock, 1030);  // the slides stand still
    while (ScrollPos < 2000.0f) Frame(Step);
    Frame(Step);  // 2001: six credit lines in their navy cells
    EXPECT_FALSE(ShownAnywhere(Picture));
    for (int line = 0; line < 6; ++line) {
        EXPECT_EQ(Shown(360, 200 + 20 * line), Navy) << line;
        EXPECT_NE(Shown(359, 200 + 20 * line), Navy) << line;
        EXPECT_NE(Shown(360, 212 + 20 * line), Navy) << line;
    }
    while (ScrollPos < 2500.0f) Frame(Step);
    EXPECT_EQ(SceneId, Scene::Ending);
    Frame(Step);  // 2501: the title, without a transition
    EXPECT_EQ(SceneId, Scene::Title);
    EXPECT_EQ(PrevSceneId, 0);
}

// The ending's song starts, looped, on its first frame, and only then.
TEST_F(Ending, ItsSongStartsOnTheFirstFrame)
{
    Open(WindowedSettings);
    kzMidi::Stop();
    ASSERT_EQ(kzMidi::IsOpen(), 0);
    Frame(Step);
    EXPECT_EQ(kzMidi::IsOpen(), 1);
    EXPECT_EQ(kzMidi::IsLooping(), 1);
    kzMidi::Stop();
    for (int frame = 2; frame <= 30; ++frame) Frame(Step);
    EXPECT_EQ(kzMidi::IsOpen(), 0) << "started again after the first frame";
}

TEST_F(Ending, AFrameBetweenTwoPartsShowsOnlyTheClearedScreen)
{
    Open(WindowedSettings);
    Frame(470.5f / 20.0f);
    EXPECT_EQ(ScrollPos, 470.5f);
    EXPECT_FALSE(ShownAnywhere(Closing));
    EXPECT_EQ(EndingSlides::Records[0].clock, 0);
    Frame(Step);  // 471.5 already belongs to the slides
    EXPECT_EQ(EndingSlides::Records[0].clock, 1);
}

TEST_F(Ending, SlideZeroStartsOnTickTenStandsOneFrameCrossesAndIsParked)
{
    for (const BuildSettings* build : {&WindowedSettings, &FullScreenSettings}) {
        Open(*build);
        const float y = build == &FullScreenSettings ? 150.0f : 90.0f;
        while (ScrollPos < 479.0f) Frame(Step);
        EXPECT_EQ(EndingSlides::Records[0].active, 0);
        Frame(Step);  // slide tick 10
        const EndingSlide& s = EndingSlides::Records[0];
        EXPECT_EQ(s.active, 1);
        EXPECT_EQ(s.x, 800.0f);
        EXPECT_EQ(s.y, y);
        Frame(Step);  // the first frame stood still; from now on 178 a second
        EXPECT_EQ(s.x, 800.0f - 178.0f * Step);
        EXPECT_EQ(Shown(0, int(y)), 0);
        int frames = 1;
        float last = s.x;
        while (s.active) {
            last = s.x;
            Frame(Step);
            ++frames;
        }
        EXPECT_LT(last - 178.0f * Step, -420.0f);  // parked on the frame it passed -420
        EXPECT_GE(last, -420.0f);
        EXPECT_EQ(frames, 138);  // 1220 pixels at 8.9 a frame
        EXPECT_EQ(s.x, -500.0f);
        EXPECT_EQ(s.y, 2550.0f);
        // The next two slides follow on ticks 1000 and 2000; the part ends before 3000.
        while (EndingSlides::Records[0].clock < 1000) Frame(Step);
        EXPECT_EQ(EndingSlides::Records[1].active, 1);
        EXPECT_EQ(EndingSlides::Records[1].y, y);
        for (int i = 0; i < 10; ++i) Frame(Step);
        EXPECT_EQ(Shown(750, int(y) + 10), Boss2);
        EXPECT_EQ(EndingSlides::Records[2].active, 0);
        TearDown();
    }
}

// The three picture slides start on the frames their clocks reach 10, 1000 and 2000, each at
// the right edge, one after the other (full screen: 60 lines lower); record 3 on 3000, above
// the field in both builds.
TEST_F(Ending, EachPictureSlideStartsOnItsTick)
{
    struct Case {
        int tick, record;
        float x, y;
        bool lower;  // 60 lines lower in the full-screen build
    };
    const Case cases[] = {
        {10, 0, 800, 90, true}, {1000, 1, 800, 90, true}, {2000, 2, 800, 90, true}, {3000, 3, 100, -380, false}};
    for (const BuildSettings* build : {&WindowedSettings, &FullScreenSettings}) {
        SCOPED_TRACE(build->screenHeight);
        Open(*build);
        int clock = 0;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.tick);
            while (clock < c.tick - 1) {
                EndingSlides::Tick(0);
                ++clock;
            }
            EXPECT_EQ(EndingSlides::Records[size_t(c.record)].active, 0);
            EndingSlides::Tick(0);
            ++clock;
            const EndingSlide& s = EndingSlides::Records[size_t(c.record)];
            EXPECT_EQ(s.active, 1);
            EXPECT_EQ(s.x, c.x);
            EXPECT_EQ(s.y, c.y + (c.lower ? float(build->fieldTop) : 0.0f));
        }
        TearDown();
    }
}

// At 60 frames a second the slides' part lasts about 3087 frames: the clocks reach 3000, so
// record 3 starts and moves; 4000 is never reached.
TEST_F(Ending, AtSixtyFramesASecondRecordThreeStartsBeforeTheSlidesEnd)
{
    Open(WindowedSettings);
    while (ScrollPos + 20.0f / 60.0f <= 1500.0f) Frame(1.0f / 60.0f);
    const EndingSlide& r3 = EndingSlides::Records[3];
    EXPECT_GT(EndingSlides::Records[0].clock, 3000);
    EXPECT_LT(EndingSlides::Records[0].clock, 4000);
    EXPECT_EQ(r3.active, 1);
    EXPECT_EQ(r3.y, -380.0f);
    EXPECT_LT(r3.x, 100.0f);
    EXPECT_GT(r3.x, -420.0f);
    for (int i : {0, 1, 2, 4}) EXPECT_EQ(EndingSlides::Records[size_t(i)].active, 0) << i;
}

TEST_F(Ending, FullScreenOffsets)
{
    Open(FullScreenSettings);
    Frame(Step);
    EXPECT_EQ(Shown(250, 250), Closing);
    EXPECT_EQ(Shown(250, 249), 0);
    while (ScrollPos < 1501.0f) Frame(Step);
    EXPECT_EQ(Shown(80, 60), Picture);
    EXPECT_EQ(Shown(80, 59), 0);
    while (ScrollPos < 2001.0f) Frame(Step);
    EXPECT_EQ(Shown(360, 260), Navy);
    EXPECT_EQ(Shown(360, 360), Navy);
}

TEST_F(Ending, SpaceReturnsAtOnceWithANewGameTheEndKeepsTheScore)
{
    // Both ways back switch at once: no picture dissolves over the title.
    auto expectNoTransition = [] {
        EXPECT_EQ(TransitionKind, 0);
        EXPECT_EQ(TransitionLevel, 0);
        EXPECT_EQ(TransitionStep, 0);
    };
    // Both run the two pool resets: the star field the ending moved is the one a fresh pair
    // of resets lays out.
    auto expectFreshStars = [] {
        const auto left = StarField::Stars;
        CommonObjects::Reset();
        StageObjects::Reset();
        int differ = 0;
        for (size_t i = 0; i < left.size(); ++i) {
            const Star &a = left[i], &b = StarField::Stars[i];
            differ += a.x != b.x || a.y != b.y || a.speed != b.speed || a.colour != b.colour;
        }
        EXPECT_EQ(differ, 0);
    };
    Open(WindowedSettings);
    TransitionKind = TransitionLevel = TransitionStep = TransitionSteps = 0;
    Score = 123456;
    Energy = 40;
    while (ScrollPos < 550.0f) Frame(Step);
    ASSERT_EQ(EndingSlides::Records[0].active, 1);
    LastKey = pf::key::Space;
    Frame(Step);
    EXPECT_EQ(SceneId, Scene::Title);
    EXPECT_EQ(PrevSceneId, 0);
    expectNoTransition();
    EXPECT_EQ(Score, 0);
    EXPECT_EQ(Energy, WindowedSettings.newGameEnergy);
    EXPECT_EQ(EndingSlides::Records[0].active, 0);
    EXPECT_EQ(EndingSlides::Records[0].x, -500.0f);
    EXPECT_EQ(ScrollPos, 0.0f);
    expectFreshStars();

    Open(WindowedSettings);
    Score = 123456;
    Energy = 40;
    BombStock = 2;
    while (SceneId == Scene::Ending) Frame(0.25f);
    expectNoTransition();
    EXPECT_EQ(Score, 123456);
    EXPECT_EQ(Energy, 40);
    EXPECT_EQ(BombStock, 2);
    EXPECT_EQ(StageFrame, 0);  // the pools and per-stage values were reset
    expectFreshStars();
}

TEST_F(Ending, TheShipFliesThroughTheCredits)
{
    Open(WindowedSettings);
    while (ScrollPos < 2100.0f) Frame(Step);
    PlayerX = 100.0f;
    PlatformKey(pf::key::Right, true);
    for (int i = 0; i < 4; ++i) Frame(Step);
    PlatformKey(pf::key::Right, false);
    EXPECT_GT(PlayerX, 100.0f + 200.0f * Step);
}

TEST_F(Ending, TheRealPicturesInBothMainBuilds)
{
    if (!fs::exists(fs::path(GAME_DIR) / "IMAGE" / "ENDCG1.BMP")) GTEST_SKIP() << "asset set not built";
    const char* keep = std::getenv("SHOOTER_ENDING_SHOTS");
    for (const BuildSettings* build : {&WindowedSettings, &FullScreenSettings}) {
        Open(*build, true);
        const int top = build->fieldTop;
        const std::string name = build == &FullScreenSettings ? "full" : "windowed";
        PlayerX = 200.0f;  // where the last stage left the ship
        PlayerY = float(200 + top);
        // At 60 frames a second: the closing picture, the first and the third slide, the
        // full-screen picture, the credits.
        for (int at : {100, 540, 1210, 1700, 2200}) {
            while (ScrollPos < float(at)) Frame(1.0f / 60.0f);
            if (keep)
                pf::writeBmp24(pf::lastPresented(), std::string(keep) + "/ending-" + name + "-" + std::to_string(at) + ".bmp");
            int lit = 0;
            for (int y = top; y < top + 480; y += 4)
                for (int x = 0; x < 800; x += 4) lit += Shown(x, y) != 0;
            EXPECT_GT(lit, 500) << name << " at " << at;
            if (at == 2200) {
                EXPECT_EQ(Shown(360, 200 + top), Navy);
            }
        }
        TearDown();
    }
}

}  // namespace
