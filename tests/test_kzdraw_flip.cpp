// The present, every screen-transition kind and the scroll viewer.
#include <unistd.h>

#include <optional>
#include <string>

#include "kzdraw_fixture.h"
#include "platform/pfSystem.h"
#include "program_folder.h"

namespace {

constexpr uint16_t NewScene = 0x0001;
// The old picture tells its row exactly and its column modulo 16.
uint16_t Old(int x, int y) { return uint16_t(0x8000 | (y << 4) | (x & 15)); }

class KzFlip : public KzDisplay {
protected:
    KzFlip() : KzDisplay(800, 480) {}
    void SetUp() override
    {
        KzDisplay::SetUp();
        Paint(kzDraw::SlotSurface(1), Old);
        FillBack(NewScene);
    }
    void Arm(int kind, int steps, int level, int step = -1)
    {
        TransitionKind = kind;
        TransitionSteps = steps;
        TransitionLevel = level;
        TransitionStep = step;
    }
};

struct Probe {
    int kind, steps, level;
    int x, y;
    std::optional<std::pair<int, int>> old;  // where the pixel comes from; none: the new scene
};
using P = std::pair<int, int>;

// Windowed-size screen (800 x 480).
const Probe probes[] = {
    {1, 26, 26, 0, 0, {}},            {1, 26, 26, 0, 1, P{0, 1}},        {1, 26, 26, 0, 26, {}},
    {1, 26, 26, 0, 27, P{0, 27}},     {1, 26, 1, 0, 1, {}},              // last frame: all new
    {2, 26, 26, 3, 25, P{3, 25}},     {2, 26, 26, 3, 26, P{3, 26}},      {2, 26, 26, 3, 479, P{3, 479}},
    {2, 26, 1, 0, 26, P{0, 26}},      {2, 26, 1, 0, 27, P{0, 27}},       {2, 26, 1, 0, 28, {}},
    {5, 26, 26, 0, 0, P{0, 18}},      {5, 26, 26, 0, 461, P{0, 479}},    {5, 26, 26, 0, 462, {}},
    {5, 26, 1, 0, 11, P{0, 479}},     {5, 26, 1, 0, 12, {}},             // ends at y = -468
    {6, 26, 26, 0, 17, {}},           {6, 26, 26, 0, 18, P{0, 0}},
    {7, 26, 26, 0, 0, P{30, 0}},      {7, 26, 26, 769, 0, P{799, 0}},    {7, 26, 26, 770, 0, {}},
    {7, 26, 25, 0, 0, P{60, 0}},      // 30 pixels a frame
    {8, 26, 26, 29, 0, {}},           {8, 26, 26, 30, 0, P{0, 0}},
    {9, 26, 26, 0, 0, P{0, 9}},       {9, 26, 26, 0, 230, P{0, 239}},    {9, 26, 26, 0, 231, {}},
    {9, 26, 26, 0, 248, {}},          {9, 26, 26, 0, 249, P{0, 240}},
    {10, 26, 26, 0, 0, P{15, 0}},     {10, 26, 26, 384, 0, P{399, 0}},   {10, 26, 26, 385, 0, {}},
    {10, 26, 26, 414, 0, {}},         {10, 26, 26, 415, 0, P{400, 0}},
    {11, 26, 26, 779, 0, P{779, 0}},  {11, 26, 26, 780, 0, {}},          // 780 columns first
    {11, 26, 1, 29, 5, P{29, 5}},     {11, 26, 1, 30, 5, {}},            // 30 columns last
    {12, 26, 26, 29, 0, {}},          {12, 26, 26, 30, 0, P{30, 0}},     {12, 26, 1, 779, 0, {}},
    {12, 26, 1, 780, 0, P{780, 0}},
    {13, 26, 26, 0, 0, {}},           // no pattern: the new scene shows
};

TEST_F(KzFlip, OverlayProbes)
{
    for (const auto& p : probes) {
        SCOPED_TRACE("kind " + std::to_string(p.kind) + " S " + std::to_string(p.steps) + " L " +
                     std::to_string(p.level) + " at " + std::to_string(p.x) + "," + std::to_string(p.y));
        FillBack(NewScene);
        kzDraw::DrawTransition(p.kind, p.level, p.steps);
        EXPECT_EQ(Back(p.x, p.y), p.old ? Old(p.old->first, p.old->second) : NewScene);
    }
}

TEST_F(KzFlip, JitteredRowsStayWithinTheirRange)
{
    for (int kind : {3, 4}) {
        SCOPED_TRACE(kind);
        FillBack(NewScene);
        kzDraw::DrawTransition(kind, 26, 26);  // first frame: rows shift by -1 or 0
        for (int y = 1; y < 480; ++y) {
            if (kind == 3 && y % 26 == 0) {
                ASSERT_EQ(Back(5, y), NewScene);
                continue;
            }
            const uint16_t p = Back(5, y);
            ASSERT_TRUE(p == Old(5, y) || p == Old(6, y)) << "row " << y;
        }
        FillBack(NewScene);
        kzDraw::DrawTransition(kind, 1, 26);  // last frame of kind 3 shows only the new scene
        if (kind == 3) {
            EXPECT_EQ(Back(5, 7), NewScene);
        } else {
            // Kind 4's last frame: bands of 2 rows every 26, shifted by at most 26 pixels.
            const auto oldRow = [](uint16_t p) { return (p & 0x8000) ? (p >> 4) & 0x7FF : -1; };
            EXPECT_EQ(oldRow(Back(400, 26)), 26);
            EXPECT_EQ(oldRow(Back(400, 27)), 27);
            EXPECT_EQ(Back(400, 28), NewScene);
            EXPECT_EQ(Back(400, 51), NewScene);
        }
    }
}

TEST_F(KzFlip, OutOfRangeStepsDrawNothingButKeepCounting)
{
    struct Case {
        int kind, steps, level, step;
    };
    const Case cases[] = {
        {1, 0, 3, -1},  {5, -4, 3, -1}, {11, 0, 2, -1},  // no step count
        {3, 5, 6, 1},   {4, 5, 6, 1},                    // zero modulus in a fade-out
        {0, 26, 12, -1},                                 // past the pattern strip
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        FillBack(NewScene);
        Arm(c.kind, c.steps, c.level, c.step);
        kzDraw::Flip();
        EXPECT_EQ(TransitionLevel, c.level + c.step);
        EXPECT_EQ(Back(1, 1), NewScene);
        EXPECT_EQ(Back(400, 240), NewScene);
    }
}

TEST_F(KzFlip, TransitionLengths)
{
    Arm(7, 26, 26);
    for (int frame = 1; frame < 26; ++frame) kzDraw::Flip();
    EXPECT_EQ(TransitionLevel, 1);
    kzDraw::Flip();
    EXPECT_EQ(TransitionLevel, 0);
    EXPECT_EQ(TransitionStep, 0);

    kzDraw::FadeOut();
    int flips = 0;
    while (TransitionLevel != 0 && flips < 100) kzDraw::Flip(), ++flips;
    EXPECT_EQ(flips, 10);
    kzDraw::FadeIn();
    flips = 0;
    while (TransitionLevel != 0 && flips < 100) kzDraw::Flip(), ++flips;
    EXPECT_EQ(flips, 10);
}

TEST_F(KzFlip, PresentsTheFinishedFrameWithTheVSyncChoice)
{
    const long before = pf::presentCount();
    Arm(11, 26, 26);
    kzDraw::SetVSync(1);
    kzDraw::Flip();
    EXPECT_EQ(pf::presentCount(), before + 1);
    EXPECT_TRUE(pf::lastPresentWaitedVBlank());
    const pf::Surface* shown = pf::lastPresented();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(Pixel(shown, 100, 100), Old(100, 100));  // the overlay is in the presented picture
    EXPECT_EQ(Pixel(shown, 790, 100), NewScene);
    kzDraw::SetVSync(0);
    kzDraw::Flip();
    EXPECT_FALSE(pf::lastPresentWaitedVBlank());
    kzDraw::SetVSync(2);  // only 1 waits
    kzDraw::Flip();
    EXPECT_FALSE(pf::lastPresentWaitedVBlank());
}

TEST_F(KzFlip, CaptureCopiesTheBackBufferIntoAnObject)
{
    FillBack(0x1234);
    EXPECT_EQ(kzDraw::Capture(1, 0, 0, 800, 480), pf::Status::Ok);
    EXPECT_EQ(Pixel(kzDraw::SlotSurface(1), 799, 479), 0x1234);
    EXPECT_EQ(kzDraw::Capture(1, 0, 0, 801, 480), pf::Status::InvalidRect);
    EXPECT_EQ(kzDraw::Capture(777, 0, 0, 8, 8), pf::Status::NoSurface);
}

// A surface lost under the present or the capture is restored at once; the frame or the copy
// is not made again, and the next one goes through.
TEST_F(KzFlip, SurfaceLossAtThePresentOrTheCaptureRestores)
{
    struct Case {
        const char* what;
        void (*meetTheLoss)();
    };
    const Case cases[] = {
        {"present", [] { kzDraw::Flip(); }},
        {"capture", [] { kzDraw::Capture(1, 0, 0, 8, 8); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const long before = pf::presentCount();
        pf::detail::markAllSurfacesLost();
        c.meetTheLoss();
        EXPECT_EQ(pf::presentCount(), before);  // nothing went out
        EXPECT_FALSE(pf::isLost(kzDraw::BackBuffer));
        EXPECT_FALSE(pf::isLost(kzDraw::SlotSurface(1)));
        kzDraw::Flip();
        EXPECT_EQ(pf::presentCount(), before + 1);
    }
}

class KzFlipFiles : public KzFlip {
protected:
    const std::string folder = "kzflip";
    program_folder::OwnProgramFolder own;
    void SetUp() override
    {
        KzFlip::SetUp();
        own.Enter();
        std::filesystem::create_directories(pf::programDir() / folder);
    }
    void TearDown() override
    {
        KzFlip::TearDown();
        own.Leave();
    }
    std::string Write(const std::string& file, int w, int h, const std::function<uint16_t(int, int)>& at)
    {
        pf::Surface* s = pf::createSurface(w, h);
        Paint(s, at);
        const std::string name = folder + "/" + file;
        EXPECT_TRUE(pf::writeBmp24(s, (pf::programDir() / name).string()));
        pf::destroySurface(s);
        return name;
    }
};

TEST_F(KzFlipFiles, FadePatternTilesFrameLevelMinusOne)
{
    // Ten 64 x 48 frames; frame n is colour n + 1 on even columns, black (transparent) on odd.
    kzDraw::LoadFadePattern(Write("FADE.BMP", 640, 48, [](int x, int) {
        return uint16_t(x % 2 ? 0 : 0x0800 * (x / 64 + 1));
    }));
    kzDraw::DrawTransition(0, 3, 26);
    EXPECT_EQ(Back(64 * 2, 48 * 3), 0x0800 * 3);
    EXPECT_EQ(Back(64 * 9 + 62, 48 * 9 + 47), 0x0800 * 3);
    EXPECT_EQ(Back(1, 0), NewScene);
    EXPECT_EQ(Back(640, 0), NewScene);  // the grid covers 640 x 480
}

TEST_F(KzFlipFiles, ScrollViewerPageFollowsTheHeldKeyAndClamps)
{
    kzDraw::ToggleScrollView();
    EXPECT_FALSE(kzDraw::ScrollViewOn());  // nothing loaded yet

    kzDraw::SetClip(0, 0, 800, 480);
    const std::string page = Write("PAGE.BMP", 800, 1000, [](int, int y) { return uint16_t(0x4000 + y); });
    const std::string tile = Write("TILE.BMP", 64, 48, [](int, int) { return uint16_t(0x0001); });
    kzDraw::LoadScrollView(page, tile, 1000);
    kzDraw::ToggleScrollView();
    ASSERT_TRUE(kzDraw::ScrollViewOn());

    int state = 3;
    kzSystem::GetKeyEdge(pf::key::Space, state);
    EXPECT_EQ(state, 0);  // keys read as up while the viewer is on

    FrameTime = 0.5f;
    ViewerKey = pf::key::Down;  // 100 pixels a second
    kzDraw::Flip();
    EXPECT_EQ(Back(10, 0), 0x4000);  // drawn before the move
    kzDraw::Flip();
    EXPECT_EQ(Back(10, 0), 0x4000 + 50);
    ViewerKey = pf::key::Right;  // 300 pixels a second, clamped at 1000 - 480
    for (int i = 0; i < 5; ++i) kzDraw::Flip();
    kzDraw::Flip();
    EXPECT_EQ(Back(10, 0), 0x4000 + 520);
    ViewerKey = pf::key::Left;
    for (int i = 0; i < 5; ++i) kzDraw::Flip();
    kzDraw::Flip();
    EXPECT_EQ(Back(10, 0), 0x4000);
    ViewerKey = 0;
    FrameTime = 0.0f;
    kzDraw::ToggleScrollView();
    EXPECT_FALSE(kzDraw::ScrollViewOn());
}

// The tiles behind a page that is black (see-through) everywhere: they drift up and left by
// 10 pixels a second and are set back by a whole tile once they have gone a tile's width.
TEST_F(KzFlipFiles, ScrollViewerTilesDriftAndWrap)
{
    kzDraw::SetClip(0, 0, 800, 480);
    const std::string page = Write("DARK.BMP", 800, 480, [](int, int) { return uint16_t(0); });
    const std::string tile = Write("TILE.BMP", 64, 48, Mark);
    kzDraw::LoadScrollView(page, tile, 480);
    kzDraw::ToggleScrollView();
    ASSERT_TRUE(kzDraw::ScrollViewOn());

    FrameTime = 3.2f;  // 32 pixels a frame
    FillBack(NewScene);
    kzDraw::Flip();  // drawn at (0, 0), then moved to (-32, -32)
    EXPECT_EQ(Back(0, 0), Mark(0, 0));
    EXPECT_EQ(Back(700, 470), Mark(700 % 64, 470 % 48));
    FillBack(NewScene);
    kzDraw::Flip();  // then to (-64, -64): x set back to 0, y to -16
    EXPECT_EQ(Back(0, 0), Mark(32, 32));
    FillBack(NewScene);
    kzDraw::Flip();
    EXPECT_EQ(Back(0, 0), Mark(0, 16));
    EXPECT_EQ(Back(650, 0), Mark(10, 16));  // eleven columns from x 0 reach past x 640
    FrameTime = 0.0f;
}

// A second load puts the new pictures into the viewer's own two slots and starts the new page
// at its top.
TEST_F(KzFlipFiles, LoadingTheViewerAgainSwapsInPlaceAndRewinds)
{
    kzDraw::SetClip(0, 0, 800, 480);
    const std::string first = Write("PAGE1.BMP", 800, 1000, [](int, int y) { return uint16_t(0x4000 + y); });
    const std::string second = Write("PAGE2.BMP", 800, 1000, [](int, int y) { return uint16_t(0x2000 + y); });
    const std::string tile = Write("TILE.BMP", 64, 48, Mark);
    kzDraw::LoadScrollView(first, tile, 1000);  // slots 4 and 5
    kzDraw::ToggleScrollView();
    FrameTime = 1.0f;
    ViewerKey = pf::key::Down;
    kzDraw::Flip();
    kzDraw::Flip();
    EXPECT_EQ(Back(10, 0), 0x4000 + 100);
    ViewerKey = 0;

    kzDraw::LoadScrollView(second, tile, 1000);
    kzDraw::Flip();
    EXPECT_EQ(Back(10, 0), 0x2000);
    EXPECT_EQ(kzDraw::LoadObject(tile, 1), 6);
    FrameTime = 0.0f;
}

// The page fills the clip rectangle from its corner, as in the full-screen build's play area.
TEST_F(KzFlipFiles, ScrollViewerPageFillsTheClipRectangle)
{
    kzDraw::SetClip(0, 60, 800, 420);
    const std::string page = Write("PAGE.BMP", 800, 1000, [](int, int y) { return uint16_t(0x4000 + y); });
    const std::string tile = Write("TILE.BMP", 64, 48, [](int, int) { return uint16_t(0x0002); });
    kzDraw::LoadScrollView(page, tile, 1000);
    kzDraw::ToggleScrollView();
    FillBack(NewScene);
    kzDraw::Flip();
    EXPECT_EQ(Back(10, 59), NewScene);  // the tiles are cut to the clip rectangle too
    EXPECT_EQ(Back(10, 60), 0x4000);
    EXPECT_EQ(Back(10, 419), 0x4000 + 359);
    EXPECT_EQ(Back(10, 420), NewScene);
    // The page stops with its last row at the clip rectangle's bottom: 1000 - 360.
    FrameTime = 1.0f;
    ViewerKey = pf::key::Right;
    for (int i = 0; i < 4; ++i) kzDraw::Flip();
    ViewerKey = 0;
    kzDraw::Flip();
    EXPECT_EQ(Back(10, 60), 0x4000 + 640);
    FrameTime = 0.0f;
}

}  // namespace
