// Clip-rectangle wipes: the starting shapes, how many frames each kind takes, the step
// size from the frame time, refusals, the random kind, and the scene change's cancel.
#include <set>
#include <span>

#include "app/SceneMachine.h"
#include "app/Shell.h"
#include "game/Scenes.h"
#include "kzdraw_fixture.h"

namespace {

class Wipes : public KzDisplay {
protected:
    Wipes() : KzDisplay(800, 480) {}
    void SetUp() override
    {
        KzDisplay::SetUp();
        FrameTime = 1.0f / 60;
    }
    void TearDown() override
    {
        kzDraw::Wipe = kzDraw::WipeRecord{};
        KzDisplay::TearDown();
    }
    // Steps until the wipe stops; -1 if it still runs after `limit` frames.
    static int FramesToEnd(int limit = 5000)
    {
        for (int frame = 1; frame <= limit; ++frame) {
            EXPECT_EQ(kzDraw::StepWipe(), 1);
            if (kzDraw::Wipe.state != 1 && kzDraw::Wipe.state != 2) return frame;
        }
        return -1;
    }
    static void ExpectClip(const pf::Rect& r)
    {
        EXPECT_EQ(ClipRect.left, r.left);
        EXPECT_EQ(ClipRect.top, r.top);
        EXPECT_EQ(ClipRect.right, r.right);
        EXPECT_EQ(ClipRect.bottom, r.bottom);
    }
};

// Speed 0 moves every edge one pixel a frame on (0, 0, 800, 480); centre (400, 240).
struct WipeCase {
    int kind;
    pf::Rect start;     // opening: the collapsed shape
    int openFrames;
    int closeFrames;
    pf::Rect closedAt;  // where a closing wipe stops
};
constexpr WipeCase cases[] = {
    {1, {0, 480, 800, 480}, 480, 480, {0, 480, 800, 480}},
    {2, {0, 0, 800, 0}, 480, 480, {0, 0, 800, 0}},
    {3, {800, 0, 800, 480}, 800, 800, {800, 0, 800, 480}},
    {4, {0, 0, 0, 480}, 800, 800, {0, 0, 0, 480}},
    {5, {0, 240, 800, 240}, 240, 240, {0, 240, 800, 240}},
    {6, {400, 0, 400, 480}, 400, 400, {400, 0, 400, 480}},
    {7, {400, 240, 400, 240}, 400, 400, {400, 240, 400, 240}},
    // Band 100: up and down first (240), then sideways from 350 (350).
    {8, {350, 240, 450, 240}, 590, 590, {350, 240, 450, 240}},
    {9, {400, 190, 400, 290}, 590, 590, {400, 190, 400, 290}},
};

// The same on a rectangle away from the origin with odd sizes and an odd band: (100, 40,
// 701, 441), centre (300 + 100, 200 + 40) = (400, 240), band 51 (a half of 25).
constexpr WipeCase offsetCases[] = {
    {1, {100, 441, 701, 441}, 401, 401, {100, 441, 701, 441}},
    {2, {100, 40, 701, 40}, 401, 401, {100, 40, 701, 40}},
    {3, {701, 40, 701, 441}, 601, 601, {701, 40, 701, 441}},
    {4, {100, 40, 100, 441}, 601, 601, {100, 40, 100, 441}},
    // Top and bottom 200 and 201 from their edges: the nearer ends the opening; closing, they
    // cross after 201 frames.
    {5, {100, 240, 701, 240}, 200, 201, {100, 241, 701, 240}},
    {6, {400, 40, 400, 441}, 300, 301, {401, 40, 400, 441}},
    {7, {400, 240, 400, 240}, 300, 301, {400, 240, 400, 240}},
    {8, {375, 240, 425, 240}, 200 + 275, 275 + 201, {375, 241, 425, 240}},
    {9, {400, 215, 400, 265}, 300 + 175, 175 + 301, {401, 215, 400, 265}},
};

TEST_F(Wipes, EveryKindOpensFromItsShapeAndClosesAtItsEnd)
{
    struct Table {
        pf::Rect full;
        int band;
        std::span<const WipeCase> cases;
    };
    for (const Table& t : {Table{{0, 0, 800, 480}, 100, cases}, Table{{100, 40, 701, 441}, 51, offsetCases}})
        for (const WipeCase& c : t.cases) {
            SCOPED_TRACE(testing::Message() << "kind " << c.kind << " in " << t.full.left << "," << t.full.top);
            kzDraw::SetClip(t.full.left, t.full.top, t.full.right, t.full.bottom);
            ASSERT_EQ(kzDraw::StartWipe(0, c.kind, 0.0f, t.band), 1);
            EXPECT_EQ(kzDraw::Wipe.state, 1);
            ExpectClip(c.start);
            EXPECT_EQ(FramesToEnd(), c.openFrames);
            EXPECT_EQ(kzDraw::Wipe.state, 0);
            ExpectClip(t.full);
            EXPECT_EQ(kzDraw::StepWipe(), 0);

            ASSERT_EQ(kzDraw::StartWipe(1, c.kind, 0.0f, t.band), 1);
            ExpectClip(t.full);  // a closing wipe starts full
            EXPECT_EQ(FramesToEnd(), c.closeFrames);
            EXPECT_EQ(kzDraw::Wipe.state, -1);
            ExpectClip(c.closedAt);
            EXPECT_EQ(kzDraw::StepWipe(), 0);
            // The next start gives the full rectangle back first.
            ASSERT_EQ(kzDraw::StartWipe(0, c.kind, 0.0f, t.band), 1);
            EXPECT_EQ(kzDraw::Wipe.saved.right, t.full.right);
            EXPECT_EQ(kzDraw::Wipe.saved.bottom, t.full.bottom);
            EXPECT_EQ(FramesToEnd(), c.openFrames);
        }
}

TEST_F(Wipes, EachEdgeMovesTheTruncatedFrameDistancePlusOne)
{
    FrameTime = 0.5f;
    ASSERT_EQ(kzDraw::StartWipe(0, 1, 21.0f, 0), 1);  // 10.5 pixels this frame: 11
    kzDraw::StepWipe();
    EXPECT_EQ(ClipRect.top, 480 - 11);
    // A speed that would overflow an int, or no speed at all, still ends the wipe.
    FrameTime = 1.0f;
    for (float speed : {3.0e38f, -50.0f}) {
        kzDraw::Wipe = kzDraw::WipeRecord{};
        kzDraw::SetClip(0, 0, 800, 480);
        ASSERT_EQ(kzDraw::StartWipe(0, 4, speed, 0), 1);
        EXPECT_GT(FramesToEnd(), 0) << speed;
        ExpectClip({0, 0, 800, 480});
    }
}

TEST_F(Wipes, AStartWhileOneRunsIsRefusedAndChangesNothing)
{
    ASSERT_EQ(kzDraw::StartWipe(0, 5, 0.0f, 0), 1);
    kzDraw::StepWipe();
    const kzDraw::WipeRecord before = kzDraw::Wipe;
    const pf::Rect clip = ClipRect;
    EXPECT_EQ(kzDraw::StartWipe(1, 2, 99.0f, 7), 0);
    EXPECT_EQ(kzDraw::Wipe.kind, before.kind);
    EXPECT_EQ(kzDraw::Wipe.close, before.close);
    ExpectClip(clip);
}

TEST_F(Wipes, AnUnknownKindRunsUntilTheSceneChangeCancelsIt)
{
    ASSERT_EQ(kzDraw::StartWipe(0, 12, 0.0f, 0), 1);
    EXPECT_EQ(FramesToEnd(100), -1);
    ExpectClip({0, 0, 800, 480});
    EXPECT_EQ(kzDraw::StartWipe(0, 1, 0.0f, 0), 0);
    kzDraw::CancelWipe();
    EXPECT_EQ(kzDraw::Wipe.state, 0);
    EXPECT_EQ(kzDraw::StartWipe(0, 1, 0.0f, 0), 1);
}

TEST_F(Wipes, KindZeroPicksEachOfTheNineAtRandom)
{
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) {
        kzDraw::Wipe = kzDraw::WipeRecord{};
        kzDraw::SetClip(0, 0, 800, 480);
        ASSERT_EQ(kzDraw::StartWipe(1, 0, 0.0f, 0), 1);
        seen.insert(kzDraw::Wipe.kind);
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(Wipes, TheClipRectangleDecidesWhatIsDrawn)
{
    const int sprite = Sprite(10, 10, [](int, int) { return uint16_t(0x1234); });
    kzDraw::ResetWipe();  // blank before an opening wipe
    kzDraw::Clear();
    kzDraw::BltClip(0, 0, sprite, 0, 0, 10, 10);
    EXPECT_EQ(Back(5, 5), 0);
    ASSERT_EQ(kzDraw::StartWipe(0, 4, 0.0f, 0), 1);  // opens rightward from x 0
    for (int i = 0; i < 5; ++i) kzDraw::StepWipe();
    kzDraw::BltClip(0, 0, sprite, 0, 0, 10, 10);
    EXPECT_EQ(Back(4, 5), 0x1234);
    EXPECT_EQ(Back(5, 5), 0);
    // A closing kind 5 that has met draws nothing until the next start.
    kzDraw::Wipe = kzDraw::WipeRecord{};
    kzDraw::SetClip(0, 0, 800, 480);
    kzDraw::Clear();
    ASSERT_EQ(kzDraw::StartWipe(1, 5, 0.0f, 0), 1);
    FramesToEnd();
    kzDraw::BltClip(0, 235, sprite, 0, 0, 10, 10);
    EXPECT_EQ(Back(5, 240), 0);
}

// However the wipe stands when the area is blanked (blanked already, closed, or part way
// through), the next opening ends on the full rectangle, not on the wipe's own.
TEST_F(Wipes, BlankingKeepsTheFullRectangleForTheNextOpening)
{
    struct Case {
        const char* before;
        void (*setUp)();
    };
    const Case cases[] = {
        {"idle", [] {}},
        {"blanked", [] { kzDraw::ResetWipe(); }},
        {"blanked twice", [] { kzDraw::ResetWipe(), kzDraw::ResetWipe(); }},
        {"closed", [] { kzDraw::StartWipe(1, 5, 0.0f, 0), FramesToEnd(); }},
        {"opening", [] { kzDraw::StartWipe(0, 7, 0.0f, 0), kzDraw::StepWipe(); }},
        {"closing", [] { kzDraw::StartWipe(1, 3, 0.0f, 0), kzDraw::StepWipe(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        kzDraw::Wipe = kzDraw::WipeRecord{};
        kzDraw::SetClip(0, 40, 800, 440);
        c.setUp();
        kzDraw::ResetWipe();
        EXPECT_EQ(ClipRect.right, ClipRect.left);
        EXPECT_EQ(ClipRect.bottom, ClipRect.top);
        ASSERT_EQ(kzDraw::StartWipe(0, 6, 0.0f, 0), 1);
        EXPECT_GT(FramesToEnd(), 0);
        ExpectClip({0, 40, 800, 440});
    }
}

// The scene change inside a pass restores the full rectangle of a running wipe; a closed
// one stays closed.
TEST_F(Wipes, ASceneChangeCancelsARunningWipe)
{
    Shell::ResetAppState();
    auto pass = [](auto body) {
        SceneMachine::BeforeDispatch();
        body();
        SceneMachine::AfterDispatch(true);
    };
    SceneMachine::SwitchNow(Scene::Title);
    pass([] {});
    pass([] { kzDraw::StartWipe(0, 7, 0.0f, 0); });
    pass([] { kzDraw::StepWipe(); });
    EXPECT_EQ(kzDraw::Wipe.state, 1);
    pass([] { SceneMachine::SwitchNow(Scene::LevelSelect); });
    EXPECT_EQ(kzDraw::Wipe.state, 0);
    ExpectClip({0, 0, 800, 480});

    pass([] { kzDraw::ResetWipe(); });
    pass([] { SceneMachine::SwitchNow(Scene::Title); });
    EXPECT_EQ(kzDraw::Wipe.state, -1);
    EXPECT_EQ(ClipRect.right, ClipRect.left);
}

}  // namespace
