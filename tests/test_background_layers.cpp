// The scroll layers and the star field at their speeds, per build.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "app/GameReset.h"
#include "blit_log.h"
#include "game/Background.h"
#include "game/Assets.h"
#include "game/BuildSettings.h"
#include "game/GameRandom.h"
#include "game/GameValues.h"
#include "game/StarField.h"
#include "headless_layer.h"
#include "library/kzDraw.h"
#include "library/kzGlobals.h"
#include "library/kzSystem.h"
#include "library/kzSystemInternal.h"
#include "platform/pfAutomation.h"

namespace {

class Layers : public ::testing::Test {
protected:
    void SetUp() override
    {
        UseHeadlessLayer(3);
        SelectBuild(WindowedSettings);
        FullScreen = 0;
        TransitionLevel = TransitionStep = 0;
        kzSystem::detail::ResetForTest();
        ASSERT_EQ(kzDraw::Screen(800, 480, 2), 1);
        KeyboardMode = 1;
        MouseMode = 0;
        Game::Reset();
        FrameTime = 0.25f;  // exact in binary, so sums stay exact
    }
    void TearDown() override
    {
        kzDraw::ReleaseAll();
        SelectBuild(WindowedSettings);
    }
};

TEST_F(Layers, HorizontalLayersScrollAtTheirSpeedsAndJoinWithoutGaps)
{
    ScrollPos = 200.0f;
    ScrollPos2 = -50.0f;  // BACK1U without its extra 160
    for (int frame = 0; frame < 4; ++frame) {
        ScrollLayerBack1::Draw();
        ScrollLayerBack2::Draw();
        ScrollLayerBack1U::Draw();
    }
    // One second: 140, 100 and 130 pixels.
    EXPECT_EQ(ScrollLayerBack1::Panels[0].x, -140.0f);
    EXPECT_EQ(ScrollLayerBack2::Panels[0].x, -100.0f);
    EXPECT_EQ(ScrollLayerBack1U::Panels[0].x, -130.0f);
    EXPECT_EQ(ScrollLayerBack2::Panels[1].x - ScrollLayerBack2::Panels[0].x, 640.0f);
    EXPECT_EQ(ScrollLayerBack2::Panels[4999].x - ScrollLayerBack2::Panels[4998].x, 640.0f);
    EXPECT_EQ(ScrollLayerBack1::Panels[0].y, 1.0f);
    EXPECT_EQ(ScrollLayerBack2::Panels[0].y, 0.0f);
}

TEST_F(Layers, Back1USpeedFollowsTheScrollWindows)
{
    struct Case {
        float scrollPos, scrollPos2;
        float pixelsPerSecond;
    };
    const Case cases[] = {
        {0.0f, -1.0f, 130.0f},
        {500.0f, 0.0f, 130.0f + 150.0f + 160.0f},  // a shared end counts twice
        {515.0f, -1.0f, 150.0f},
        {640.0f, -1.0f, 550.0f},
        {1150.0f, -1.0f, 250.0f + 160.0f},
        {5000.0f, 3.0f, 160.0f + 160.0f},
        {-10.0f, -1.0f, 0.0f},  // no window below 0
    };
    for (const Case& c : cases) {
        Game::Reset();
        ScrollPos = c.scrollPos;
        ScrollPos2 = c.scrollPos2;
        ScrollLayerBack1U::Draw();
        EXPECT_EQ(ScrollLayerBack1U::Panels[7].x, 640.0f * 7 - c.pixelsPerSecond * 0.25f)
            << "ScrollPos " << c.scrollPos;
    }
}

TEST_F(Layers, LayersStandLowerInTheFullScreenBuild)
{
    SelectBuild(FullScreenSettings);
    ScrollLayerBack1::Draw();
    ScrollLayerBack2::Draw();
    EXPECT_EQ(ScrollLayerBack1::Panels[3].y, 61.0f);
    EXPECT_EQ(ScrollLayerBack2::Panels[3].y, 60.0f);
}

TEST_F(Layers, TheLastPanelRunningOutStartsAgainAlone)
{
    ScrollLayerBack2::Panels[4999].x = 10.0f;
    ScrollLayerBack2::Draw();  // 10 - 25 < 0
    EXPECT_EQ(ScrollLayerBack2::Panels[4999].x, 640.0f * 4999);
    EXPECT_EQ(ScrollLayerBack2::Panels[0].x, -25.0f);
}

// Every strip is drawn as one piece: at every scroll position a whole second of 60 frames
// steps through, the panels a layer draws meet their neighbours exactly, with no seam
// and no overlap, whether the strip is fresh from a reset or far along and at a fraction.
TEST_F(Layers, NeighbouringPanelsMeetExactlyAtEveryStep)
{
    struct Case {
        const char* name;
        void (*draw)();
        Background::PanelTable& panels;
        bool vertical;
        std::vector<float> scrollPos;  // one run per value; the vertical speeds follow it
    };
    const std::vector<float> back1uWindows{100, 500, 515, 545, 575, 605, 640, 800, 1100, 1200};
    const std::vector<float> verticalWindows{100, 425, 625, 700, 1100, 1200};
    const Case cases[] = {
        {"BACK1", ScrollLayerBack1::Draw, ScrollLayerBack1::Panels, false, {0}},
        {"BACK2", ScrollLayerBack2::Draw, ScrollLayerBack2::Panels, false, {0}},
        {"BACK1U", ScrollLayerBack1U::Draw, ScrollLayerBack1U::Panels, false, back1uWindows},
        {"vertical", ScrollLayerVertical::Draw, ScrollLayerVertical::Panels, true, verticalWindows},
        {"stage 5", ScrollLayerStage5::Draw, ScrollLayerStage5::Panels, true, verticalWindows},
        {"stage 6", ScrollLayerStage6::Draw, ScrollLayerStage6::Panels, true, verticalWindows},
        {"stage 7", ScrollLayerStage7::Draw, ScrollLayerStage7::Panels, true, verticalWindows},
        {"stage 8", ScrollLayerStage8::Draw, ScrollLayerStage8::Panels, true, verticalWindows},
    };
    // A strip far along its course, at a fraction, as hours at the level select leave it.
    const auto farAlong = [](Background::PanelTable& panels, bool vertical) {
        for (int i = 0; i < Background::PanelCount; ++i) {
            ScrollPanel& p = panels[i];
            if (vertical) {
                p.x = 37.3f;
                p.y = 123.37f - float(480 * i);
            } else {
                p.x = -20000.37f + float(640 * i);
            }
        }
    };
    BlitLog log;
    FrameTime = 1.0f / 60.0f;
    for (const Case& c : cases) {
        for (float pos : c.scrollPos) {
            for (bool fresh : {true, false}) {
                Game::Reset();
                if (!fresh) farAlong(c.panels, c.vertical);
                ScrollPos = pos;
                ScrollPos2 = 0.0f;  // BACK1U with its extra 160
                for (int frame = 0; frame < 60; ++frame) {
                    for (int bank = 0; bank < Background::PanelCount; ++bank)
                        c.panels[bank].vx = frame % 3 == 0 ? 55.0f : 0.0f;  // the ship banking
                    log.Clear();
                    c.draw();
                    const auto& calls = BlitLog::Calls();
                    int seams = 0;
                    for (size_t i = 1; i < calls.size(); ++i) {
                        const auto &a = calls[i - 1], &b = calls[i];
                        const bool meet = c.vertical ? b.x == a.x && a.y - b.y == 480
                                                     : b.x - a.x == 640 && b.y == a.y;
                        seams += !meet;
                    }
                    ASSERT_EQ(seams, 0) << c.name << ", ScrollPos " << pos << (fresh ? ", fresh" : ", far along")
                                        << ", frame " << frame;
                }
            }
        }
    }
}

TEST_F(Layers, VerticalLayersRestackOnTheirFirstFrameThenFall)
{
    ScrollPos = 100.0f;
    ScrollLayerStage6::Draw();
    EXPECT_EQ(ScrollLayerStage6::Panels[0].y, 0.0f);
    EXPECT_EQ(ScrollLayerStage6::Panels[2].y, -960.0f);
    ScrollLayerStage6::Draw();
    EXPECT_EQ(ScrollLayerStage6::Panels[0].y, 140.0f * 0.25f);
    EXPECT_EQ(ScrollLayerStage6::Panels[2].y, -960.0f + 140.0f * 0.25f);
}

TEST_F(Layers, BankingShiftStopsAtTheEdgeAndStage8IgnoresIt)
{
    ScrollPos = 100.0f;
    ScrollLayerStage5::Draw();  // restack
    ScrollLayerStage8::Draw();
    for (int frame = 0; frame < 8; ++frame) {  // two seconds at 60 pixels a second
        ScrollLayerStage5::Panels[0].vx = 60.0f;
        ScrollLayerStage8::Panels[0].vx = -60.0f;  // would pull it off 100
        ScrollLayerStage5::Draw();
        ScrollLayerStage8::Draw();
    }
    EXPECT_EQ(ScrollLayerStage5::Panels[0].x, 100.0f);
    EXPECT_EQ(ScrollLayerStage5::Panels[0].vx, 0.0f);
    EXPECT_EQ(ScrollLayerStage8::Panels[0].x, 100.0f);
}

// The speed profiles of the vertical layers: at each ScrollPos, the pixels a second the strip
// falls (at a shared end of two windows both apply; below 0 none does).
TEST_F(Layers, VerticalLayersFallByTheirProfiles)
{
    struct Point {
        float scrollPos, pixelsPerSecond;
    };
    struct Case {
        const char* name;
        void (*draw)();
        Background::PanelTable& panels;
        std::vector<Point> points;
    };
    const Case cases[] = {
        {"vertical", ScrollLayerVertical::Draw, ScrollLayerVertical::Panels,
         {{-1, 0}, {0, 140}, {200, 140}, {425, 200}, {475, 250}, {525, 320}, {575, 390},
          {625, 450}, {800, 400}, {1100, 360}, {1150, 360 + 140}, {2000, 140}}},
        {"stage 5", ScrollLayerStage5::Draw, ScrollLayerStage5::Panels,
         {{-1, 0}, {0, 150}, {250, 150}, {500, 150 + 150}, {515, 150}, {545, 250}, {575, 350},
          {605, 450}, {635, 2550}, {800, 600}, {1100, 2550}, {1150, 2550 + 400}, {2000, 400}}},
        {"stage 6", ScrollLayerStage6::Draw, ScrollLayerStage6::Panels,
         {{-1, 0}, {0, 140}, {300, 140}, {625, 200}, {675, 250}, {725, 300}, {775, 370},
          {825, 430}, {875, 530}, {900, 530 + 320}, {1000, 320}, {2000, 140}}},
        {"stage 7", ScrollLayerStage7::Draw, ScrollLayerStage7::Panels,
         {{-1, 0}, {0, 150}, {250, 150}, {515, 200}, {545, 300}, {575, 400}, {605, 2550},
          {620, 2550 + 600}, {635, 600}, {800, 640}, {1100, 360}, {2000, 200}}},
        {"stage 8", ScrollLayerStage8::Draw, ScrollLayerStage8::Panels,
         {{-1, 0}, {0, 150}, {250, 150}, {515, 200}, {545, 300}, {575, 400}, {605, 2550},
          {635, 600}, {800, 450}, {1000, 450 + 300}, {1100, 300}, {2000, 140}}},
    };
    for (const Case& c : cases) {
        for (const Point& p : c.points) {
            Game::Reset();
            ScrollPos = 100.0f;
            c.draw();  // the first frame restacks the strip at 0
            ScrollPos = p.scrollPos;
            c.draw();
            EXPECT_EQ(c.panels[0].y, p.pixelsPerSecond * 0.25f) << c.name << ", ScrollPos " << p.scrollPos;
        }
    }
}

// Every layer that banks follows the ship both ways and stops at 100 pixels either side.
TEST_F(Layers, BankingLayersStopAtBothEdges)
{
    struct Case {
        const char* name;
        void (*draw)();
        Background::PanelTable& panels;
    };
    const Case cases[] = {
        {"vertical", ScrollLayerVertical::Draw, ScrollLayerVertical::Panels},
        {"stage 5", ScrollLayerStage5::Draw, ScrollLayerStage5::Panels},
        {"stage 6", ScrollLayerStage6::Draw, ScrollLayerStage6::Panels},
        {"stage 7", ScrollLayerStage7::Draw, ScrollLayerStage7::Panels},
    };
    for (const Case& c : cases) {
        for (float vx : {60.0f, -60.0f}) {
            Game::Reset();
            ScrollPos = 100.0f;
            c.panels[0].vx = 0.0f;
            c.draw();  // restack
            c.panels[0].vx = vx;
            c.draw();
            EXPECT_EQ(c.panels[0].x, vx * 0.25f) << c.name;
            for (int frame = 0; frame < 8; ++frame) {
                c.panels[0].vx = vx;
                c.draw();
            }
            EXPECT_EQ(c.panels[0].x, vx > 0 ? 100.0f : -100.0f) << c.name;
        }
    }
}

// The end of a strip is met only past it: a horizontal strip's last panel starts again once it
// is below x 0, not at 0; a vertical strip restacks once its last panel is at y 0 or lower on
// the screen (the unused layer only once it is below 0).
TEST_F(Layers, StripsStartAgainOnlyPastTheirEnd)
{
    // BACK2's last panel out of line, 25 pixels from the end of its run this frame.
    for (float lastX : {25.0f, 25.25f, 24.75f}) {
        Game::Reset();
        ScrollLayerBack2::Panels[4999].x = lastX;
        ScrollLayerBack2::Draw();
        const float moved = lastX - 25.0f;
        EXPECT_EQ(ScrollLayerBack2::Panels[4999].x, moved < 0.0f ? 640.0f * 4999 : moved) << "from " << lastX;
    }
    struct Case {
        const char* name;
        void (*draw)();
        Background::PanelTable& panels;
        float lastY;
        bool restacks;
    };
    const Case cases[] = {
        {"stage 5", ScrollLayerStage5::Draw, ScrollLayerStage5::Panels, 0.0f, true},
        {"stage 6", ScrollLayerStage6::Draw, ScrollLayerStage6::Panels, 0.0f, true},
        {"stage 7", ScrollLayerStage7::Draw, ScrollLayerStage7::Panels, 0.0f, true},
        {"stage 8", ScrollLayerStage8::Draw, ScrollLayerStage8::Panels, 0.0f, true},
        {"stage 5", ScrollLayerStage5::Draw, ScrollLayerStage5::Panels, -0.5f, false},
        {"vertical", ScrollLayerVertical::Draw, ScrollLayerVertical::Panels, 0.0f, false},
        {"vertical", ScrollLayerVertical::Draw, ScrollLayerVertical::Panels, 0.5f, true},
    };
    for (const Case& c : cases) {
        Game::Reset();
        ScrollPos = -1.0f;  // no window: the strip stands still
        for (int j = 0; j < Background::PanelCount; ++j) {
            c.panels[std::size_t(j)].x = 100.0f;
            c.panels[std::size_t(j)].y = c.lastY + float(480 * (Background::PanelCount - 1 - j));
        }
        c.draw();
        EXPECT_EQ(c.panels[0].y, c.restacks ? 0.0f : c.lastY + 480.0f * 4999) << c.name << ", last panel at " << c.lastY;
    }
}

TEST_F(Layers, RushWindowsAreSlowerInTheEarlierBuild)
{
    for (const BuildSettings* b : {&WindowedSettings, &ClassicSettings}) {
        SelectBuild(*b);
        Game::Reset();
        ScrollPos = 100.0f;
        ScrollLayerStage5::Draw();  // restack
        ScrollPos = 625.0f;
        ScrollLayerStage5::Draw();
        EXPECT_EQ(ScrollLayerStage5::Panels[0].y, b->rushLayerSpeed * 0.25f);
    }
}

class Stars : public Layers {};

TEST_F(Stars, SeedingCoversTheLeftOfTheField)
{
    StarField::Seed();
    for (const Star& s : StarField::Stars) {
        EXPECT_GE(s.colour, 0);
        EXPECT_LE(s.colour, 6);
        EXPECT_GE(s.x, 0.0f);
        EXPECT_LE(s.x, 639.0f);
        EXPECT_GE(s.y, 0.0f);
        EXPECT_LE(s.y, 479.0f);
        EXPECT_GE(s.speed, 100.0f);
        EXPECT_LE(s.speed, 199.0f);
    }
}

TEST_F(Stars, AStarReentersOnlyPastSixPixelsLeft)
{
    struct Case {
        const BuildSettings* build;
        float startX;  // moves 25 pixels left this frame
        bool reenters;
    };
    const Case cases[] = {
        {&WindowedSettings, 19.1f, false},  // -5.9 after the move
        {&WindowedSettings, 18.9f, true},   // -6.1
        {&WindowedSettings, 19.0f, false},  // -6 exactly is not below -6
        {&FullScreenSettings, 18.9f, true},
        {&ClassicSettings, 18.9f, true},
    };
    for (const Case& c : cases) {
        SelectBuild(*c.build);
        StarField::Seed();
        for (Star& s : StarField::Stars) {
            s.x = 400.0f;
            s.speed = 0.0f;
        }
        Star& s = StarField::Stars[17];
        s.x = c.startX;
        s.speed = 100.0f;
        StarField::Draw(80, 80);
        if (c.reenters) {
            EXPECT_EQ(s.x, float(c.build->fieldRight));
            EXPECT_GE(s.y, float(c.build->fieldTop));
            EXPECT_LT(s.y, float(c.build->fieldTop + 480));
            EXPECT_GE(s.speed, 80.0f);
            EXPECT_LE(s.speed, 159.0f);
        } else {
            EXPECT_FLOAT_EQ(s.x, c.startX - 25.0f);
            EXPECT_EQ(s.speed, 100.0f);
        }
        EXPECT_EQ(StarField::Stars[16].x, 400.0f);
    }
}

// Each star draws the cell of its colour, 3 x 10 at (139 + 3 c, 70) of the small sheet, at
// its position cut to whole pixels.
TEST_F(Stars, EachColourDrawsItsOwnCell)
{
    StarField::Seed();
    for (int c = 0; c < 7; ++c) {
        Star& s = StarField::Stars[std::size_t(c)];
        s.colour = c;
        s.x = 100.75f + float(10 * c);
        s.y = 200.75f;
    }
    FrameTime = 0.0f;
    BlitLog log;
    StarField::Draw(80, 80);
    const auto& calls = BlitLog::Calls();
    ASSERT_EQ(calls.size(), StarField::Stars.size());
    for (int c = 0; c < 7; ++c) {
        const auto& call = calls[std::size_t(c)];
        EXPECT_EQ(call.slot, ImgMYMY) << "colour " << c;
        EXPECT_EQ(call.x, 100 + 10 * c) << "colour " << c;
        EXPECT_EQ(call.y, 200) << "colour " << c;
        EXPECT_EQ(call.srcLeft, 139 + 3 * c) << "colour " << c;
        EXPECT_EQ(call.srcRight, 142 + 3 * c) << "colour " << c;
        EXPECT_EQ(call.srcTop, 70) << "colour " << c;
        EXPECT_EQ(call.srcBottom, 80) << "colour " << c;
    }
}

// Stars that leave at the left all come back at the right edge, each with one of the seven
// colours, a height on the field and a speed of base + 0 .. range - 1; the seeding uses the
// same seven colours.
TEST_F(Stars, EveryColourComesBackAtTheRightEdge)
{
    StarField::Seed();
    std::set<int> seeded;
    for (const Star& s : StarField::Stars) seeded.insert(s.colour);
    EXPECT_EQ(seeded, (std::set<int>{0, 1, 2, 3, 4, 5, 6}));

    for (Star& s : StarField::Stars) {
        s.x = -10.0f;
        s.speed = 0.0f;
    }
    StarField::Draw(80, 80);
    std::set<int> colours;
    for (const Star& s : StarField::Stars) {
        colours.insert(s.colour);
        EXPECT_EQ(s.x, 800.0f);
        EXPECT_GE(s.y, 0.0f);
        EXPECT_LE(s.y, 479.0f);
        EXPECT_GE(s.speed, 80.0f);
        EXPECT_LE(s.speed, 159.0f);
    }
    EXPECT_EQ(colours, (std::set<int>{0, 1, 2, 3, 4, 5, 6}));
}

// The draws of the field: seeding takes colour, x, y and speed in that order for each star,
// from the first to the last; a star that re-enters takes colour, height and speed.
TEST_F(Stars, DrawsComeInTheirOrder)
{
    struct Raw {
        int colour, x, y, speed;
    };
    GameRandom::Seed(11);
    std::vector<Raw> raw;
    for (int i = 0; i < 3; ++i) {
        Raw r{};
        r.colour = GameRandom::Next();
        r.x = GameRandom::Next();
        r.y = GameRandom::Next();
        r.speed = GameRandom::Next();
        raw.push_back(r);
    }
    GameRandom::Seed(11);
    StarField::Seed();
    for (int i = 0; i < 2; ++i) {
        const Star& s = StarField::Stars[std::size_t(i)];
        const Raw& r = raw[std::size_t(i)];
        EXPECT_EQ(s.colour, r.colour % 7) << "star " << i;
        EXPECT_EQ(s.x, float(r.x % 640)) << "star " << i;
        EXPECT_EQ(s.y, float(r.y % 480)) << "star " << i;
        EXPECT_EQ(s.speed, float(100 + r.speed % 100)) << "star " << i;
    }

    for (const BuildSettings* b : {&WindowedSettings, &FullScreenSettings}) {
        SelectBuild(*b);
        for (Star& s : StarField::Stars) {
            s.x = 400.0f;
            s.speed = 0.0f;
        }
        StarField::Stars[5].x = -7.0f;
        GameRandom::Seed(11);
        StarField::Draw(30, 70);
        const Star& s = StarField::Stars[5];
        EXPECT_EQ(s.colour, raw[0].colour % 7);
        EXPECT_EQ(s.y, float(raw[0].x % 480 + b->fieldTop));
        EXPECT_EQ(s.speed, float(70 + raw[0].y % 30));
    }
}

TEST_F(Stars, NothingMovesWithoutFrameTime)
{
    StarField::Seed();
    const auto before = StarField::Stars;
    FrameTime = 0.0f;
    StarField::Draw(80, 80);
    for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(StarField::Stars[i].x, before[i].x);
}

}  // namespace
