// The enemy kinds of stages 1 to 3 and their shots, driven as a stage frame drives them:
// entry, motion, bounds and parking in every build, the explosion cycles, the aimed-shot
// contract, the swoopers' spawn timers and phase windows, and what a frame draws.
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "app/Assets.h"
#include "app/GameRandom.h"
#include "blit_log.h"
#include "collision/ShotCollision.h"
#include "enemies/EnemyFighters.h"
#include "enemies/EnemyRisers.h"
#include "enemies/EnemySwoopers.h"
#include "player/Bomb.h"
#include "player/PlayerShot.h"
#include "player_fixture.h"

namespace {

using Kind = kzDraw::detail::BlitKind;
const BuildSettings* const AllBuilds[] = {&WindowedSettings, &FullScreenSettings,
                                          &ClassicSettings};

class EnemyKinds : public PlayerStage {
protected:
    void SetUp() override
    {
        PlayerStage::SetUp();
        GameRandom::Seed(7);
        EffectsOn = 0;
        // Every picture a handle of its own, so the blits tell them apart.
        int n = 100;
        for (int* h : {&ImgZAK1, &ImgZAK2, &ImgZAK3, &ImgZAK4, &ImgZAK7, &ImgZAK12, &ImgZBAK2B,
                       &ImgZBAK3B, &ImgZBAK6B, &ImgVAL11, &ImgVAL1624, &ImgVAL2024, &ImgLockMarker})
            *h = n++;
    }
    void TearDown() override
    {
        EffectsOn = 0;
        PlayerStage::TearDown();
    }
    static void Reset(const BuildSettings& b)
    {
        SelectBuild(b);
        Enemies::ResetPools();
        Enemies::ResetMarkers();
        Player::ResetPools();
    }
};

// A member of any layout, seen through its fields.
struct Member {
    float *x, *y, *vx, *vy;
    int *active, *exploding;
};
template <auto& Pool>
Member At(int i)
{
    auto& m = Pool[std::size_t(i)];
    return {&m.x, &m.y, &m.vx, &m.vy, &m.active, &m.exploding};
}

// A kind as the stage scripts drive it.
struct KindRoutines {
    const char* name;
    Member (*at)(int);
    int members;
    void (*spawn)();  // the fill form, or every member's Spawn for the timed kinds
    void (*move)(int);
    void (*draw)(int);
};

template <auto& Pool, void (*Spawn)(int)>
void SpawnEach()
{
    for (int i = 0; i < int(std::size(Pool)); ++i) Spawn(i);
}
template <void (*Spawn)(int)>
void SpawnAll()
{
    Spawn(0);
}

// clang-format off
const KindRoutines Kinds[] = {
    {"EnemyK01", At<EnemyK01::Members>, 3, SpawnAll<EnemyK01::Spawn>, EnemyK01::Move, EnemyK01::Draw},
    {"EnemyK02", At<EnemyK02::Members>, 3, SpawnAll<EnemyK02::Spawn>, EnemyK02::Move, EnemyK02::Draw},
    {"EnemyK03", At<EnemyK03::Members>, 3, SpawnAll<EnemyK03::Spawn>, EnemyK03::Move, EnemyK03::Draw},
    {"EnemyK04", At<EnemyK04::Members>, 5, SpawnAll<EnemyK04::Spawn>, EnemyK04::Move, EnemyK04::Draw},
    {"EnemyK05", At<EnemyK05::Members>, 5, SpawnAll<EnemyK05::Spawn>, EnemyK05::Move, EnemyK05::Draw},
    {"EnemyK06", At<EnemyK06::Members>, 3, SpawnAll<EnemyK06::Spawn>, EnemyK06::Move, EnemyK06::Draw},
    {"EnemyK07", At<EnemyK07::Members>, 3, SpawnAll<EnemyK07::Spawn>, EnemyK07::Move, EnemyK07::Draw},
    {"EnemyK08", At<EnemyK08::Members>, 3, SpawnAll<EnemyK08::Spawn>, EnemyK08::Move, EnemyK08::Draw},
    {"EnemyS1", At<EnemyS1::Members>, 5, SpawnEach<EnemyS1::Members, EnemyS1::Spawn>, EnemyS1::Move, EnemyS1::Draw},
    {"EnemyS2", At<EnemyS2::Members>, 5, SpawnEach<EnemyS2::Members, EnemyS2::Spawn>, EnemyS2::Move, EnemyS2::Draw},
    {"EnemyS3", At<EnemyS3::Members>, 5, SpawnEach<EnemyS3::Members, EnemyS3::Spawn>, EnemyS3::Move, EnemyS3::Draw},
    {"EnemyS4", At<EnemyS4::Members>, 5, SpawnEach<EnemyS4::Members, EnemyS4::Spawn>, EnemyS4::Move, EnemyS4::Draw},
    {"EnemyM1", At<EnemyM1::Members>, 5, SpawnEach<EnemyM1::Members, EnemyM1::Spawn>, EnemyM1::Move, EnemyM1::Draw},
    {"EnemyM2", At<EnemyM2::Members>, 5, SpawnEach<EnemyM2::Members, EnemyM2::Spawn>, EnemyM2::Move, EnemyM2::Draw},
    {"EnemyM3", At<EnemyM3::Members>, 5, SpawnEach<EnemyM3::Members, EnemyM3::Spawn>, EnemyM3::Move, EnemyM3::Draw},
    {"EnemyM4", At<EnemyM4::Members>, 5, SpawnEach<EnemyM4::Members, EnemyM4::Spawn>, EnemyM4::Move, EnemyM4::Draw},
};
// clang-format on

const KindRoutines& KindNamed(const std::string& name)
{
    for (const KindRoutines& k : Kinds)
        if (name == k.name) return k;
    throw std::runtime_error("no kind " + name);
}

}  // namespace

// --- The worked event: a main shot destroys a fighter --------------------------------------

TEST_F(EnemyKinds, MainShotDestroysFightersWhichBurstParkAndComeBack)
{
    EnemyK01::Spawn(0);
    ASSERT_EQ(EnemyK01::Members[2].x, 800.0f);
    // Members 1 and 2 side by side where the shot comes; member 0 well below.
    EnemyK01::Members[0].y = 400.0f;
    EnemyK01::Members[1].x = 380.0f;
    EnemyK01::Members[1].y = 200.0f;
    EnemyK01::Members[2].x = 400.0f;
    EnemyK01::Members[2].y = 205.0f;
    ShotArrayN(4)[5] = PlayerShot{330, 210, 20, 0, 1};  // moves to 350: inside both boxes
    ShotCollision::Run();
    EXPECT_EQ(EnemyK01::Members[0].exploding, 0);
    EXPECT_EQ(EnemyK01::Members[1].exploding, 1);
    EXPECT_EQ(EnemyK01::Members[2].exploding, 1);
    EXPECT_EQ(Score, 2 * (50 + 5));  // 50 and five bombs in stock at factor 1, twice
    EXPECT_EQ(ShotArrayN(4)[5].active, 1) << "the shot flies on";

    // The stage frame: Move twice (stages 1 to 3), then Draw. The burst halts the member and
    // plays the ten-frame cluster three times: 30 drawn frames, then the member is parked.
    BlitLog log;
    const float hitX = EnemyK01::Members[2].x;
    int drawn = 0;
    while (EnemyK01::Members[2].exploding == 1 && drawn < 100) {
        EnemyK01::Move(0);
        EnemyK01::Move(0);
        log.Clear();
        EnemyK01::Draw(0);
        const int f = drawn % 10;
        // Member 2's five cells of frame f of the explosion strip (members 1 and 2 both burst).
        int cells = 0;
        for (const auto& c : log.Of(ImgZBAK3B))
            cells += c.srcLeft == 80 * f && c.srcRight == 80 * f + 80 ? 1 : 0;
        EXPECT_EQ(cells, 10) << "frame " << drawn;
        ++drawn;
        if (EnemyK01::Members[2].exploding == 1) {
            EXPECT_LT(std::abs(EnemyK01::Members[2].x - hitX), 4.0f);
        }
    }
    EXPECT_EQ(drawn, 30);
    EXPECT_EQ(EnemyK01::Members[2].active, 0);
    EXPECT_EQ(EnemyK01::Members[2].x, -500.0f);
    EXPECT_EQ(EnemyK01::Members[2].y, 2550.0f);
    EXPECT_EQ(EnemyK01::Members[2].blastCycle, 0);
    // The spawn window brings it back at the right edge.
    EnemyK01::Spawn(0);
    EXPECT_EQ(EnemyK01::Members[2].active, 1);
    EXPECT_EQ(EnemyK01::Members[2].exploding, 0);
    EXPECT_EQ(EnemyK01::Members[2].x, 800.0f);
}

// The clusters: K01 five cells of its strip, K06 the main cell and three flames, K07 five;
// with the effects off every piece is a keyed copy at the mirrored place.
TEST_F(EnemyKinds, ExplosionClustersInBothEffectModes)
{
    struct Case {
        const char* kind;
        int effects;
        std::vector<Kind> ways;
        int secondX, secondY;  // the second blit at f = 2 from a member at (300, 200)
    };
    const Case cases[] = {
        {"EnemyK01", 1, {Kind::Add, Kind::Half, Kind::Add, Kind::Keyed, Kind::Add}, 308, 208},
        {"EnemyK01", 0, std::vector<Kind>(5, Kind::Keyed), 332, 232},
        {"EnemyK06", 1, std::vector<Kind>(4, Kind::Add), 310, 210},
        {"EnemyK06", 0, std::vector<Kind>(4, Kind::Keyed), 330, 230},
        {"EnemyK07", 1, std::vector<Kind>(6, Kind::Add), 312, 208},
        {"EnemyK04", 1, {Kind::Add}, 0, 0},
        {"EnemyK08", 0, {Kind::Keyed}, 0, 0},
    };
    for (const Case& c : cases) {
        Reset(WindowedSettings);
        EffectsOn = c.effects;
        const KindRoutines& k = KindNamed(c.kind);
        Member m = k.at(0);
        *m.x = 300.0f;
        *m.y = 200.0f;
        *m.active = 1;
        *m.exploding = 1;
        k.draw(0);
        k.draw(0);  // frames 0 and 1
        BlitLog log;
        k.draw(0);  // frame 2
        // The explosion's blits (the parked members' bodies are drawn too, off screen).
        std::vector<BlitLog::Call> burst;
        for (const auto& call : log.Calls())
            if (call.slot == ImgZBAK2B || call.slot == ImgZBAK3B || call.slot == ImgZBAK6B)
                burst.push_back(call);
        std::vector<Kind> ways;
        for (const auto& call : burst) ways.push_back(call.kind);
        EXPECT_EQ(ways, c.ways) << c.kind << " effects " << c.effects;
        if (burst.size() > 1) {
            EXPECT_EQ(burst[1].x, c.secondX) << c.kind;
            EXPECT_EQ(burst[1].y, c.secondY) << c.kind;
        }
    }
}

// --- Entry, bounds and parking in every build ----------------------------------------------

TEST_F(EnemyKinds, EntryPointsPerBuild)
{
    struct Range {
        float xMin, xMax, yMin, yMax;
    };
    struct Case {
        const char* kind;
        Range (*entry)(const BuildSettings&);
    };
    const Case cases[] = {
        {"EnemyK01", [](const BuildSettings& b) { return Range{float(b.fieldRight), float(b.fieldRight), 20.0f + b.fieldTop, 429.0f + b.fieldTop}; }},
        {"EnemyK02", [](const BuildSettings&) { return Range{100, 459, 480, 480}; }},
        {"EnemyK03", [](const BuildSettings&) { return Range{100, 439, 480, 480}; }},
        {"EnemyK04", [](const BuildSettings& b) { float y = b.fieldTop == 60 ? 170.0f : 50.0f; return Range{float(b.fieldRight), float(b.fieldRight), y, y}; }},
        {"EnemyK05", [](const BuildSettings& b) { return Range{float(b.fieldRight), float(b.fieldRight), 370, 370}; }},
        {"EnemyK06", [](const BuildSettings& b) { return Range{float(b.fieldRight), float(b.fieldRight), 20.0f + b.fieldTop, 429.0f + b.fieldTop}; }},
        {"EnemyK07", [](const BuildSettings& b) { return Range{float(b.fieldRight), float(b.fieldRight), 20.0f + b.fieldTop, 429.0f + b.fieldTop}; }},
        {"EnemyK08", [](const BuildSettings& b) { return Range{float(b.fieldRight), float(b.fieldRight), 20.0f + b.fieldTop, 429.0f + b.fieldTop}; }},
        {"EnemyS1", [](const BuildSettings&) { return Range{-140, -140, 100, 100}; }},
        {"EnemyS2", [](const BuildSettings& b) { return Range{float(b.fieldRight), float(b.fieldRight), 100, 100}; }},
        {"EnemyS3", [](const BuildSettings&) { return Range{-140, -140, 240, 240}; }},
        {"EnemyS4", [](const BuildSettings& b) { return Range{float(b.fieldRight), float(b.fieldRight), 240, 240}; }},
        {"EnemyM1", [](const BuildSettings&) { return Range{125, 125, -70, -70}; }},
        {"EnemyM2", [](const BuildSettings&) { return Range{415, 415, -70, -70}; }},
        {"EnemyM3", [](const BuildSettings&) { return Range{105, 105, 480, 480}; }},
        {"EnemyM4", [](const BuildSettings&) { return Range{435, 435, 480, 480}; }},
    };
    for (const BuildSettings* b : AllBuilds) {
        for (const Case& c : cases) {
            const KindRoutines& k = KindNamed(c.kind);
            const Range r = c.entry(*b);
            // Several spawns, so the random heights and places spread over their range.
            for (int round = 0; round < 20; ++round) {
                Reset(*b);
                k.spawn();
                for (int i = 0; i < k.members; ++i) {
                    const Member m = k.at(i);
                    ASSERT_EQ(*m.active, 1) << c.kind;
                    EXPECT_GE(*m.x, r.xMin) << c.kind << " " << b->fieldRight;
                    EXPECT_LE(*m.x, r.xMax) << c.kind << " " << b->fieldRight;
                    EXPECT_GE(*m.y, r.yMin) << c.kind << " " << b->fieldTop;
                    EXPECT_LE(*m.y, r.yMax) << c.kind << " " << b->fieldTop;
                }
            }
        }
    }
}

// Each bound: a member standing on it stays, one pixel beyond it is retired and parked at
// (-500, ParkY) in the same Move, active or not.
TEST_F(EnemyKinds, BoundsAndParkingPerBuild)
{
    struct Case {
        const char* kind;
        // (x, y) on the bound and one beyond it, for build b
        void (*places)(const BuildSettings& b, float on[2], float out[2]);
    };
    // clang-format off
    const Case cases[] = {
        {"EnemyK01", [](const BuildSettings&, float on[2], float out[2]) { on[0] = -60; on[1] = 200; out[0] = -60.5f; out[1] = 200; }},
        {"EnemyK04", [](const BuildSettings&, float on[2], float out[2]) { on[0] = -80; on[1] = -300; out[0] = -81; out[1] = -300; }},
        {"EnemyK05", [](const BuildSettings&, float on[2], float out[2]) { on[0] = -80; on[1] = 900; out[0] = -81; out[1] = 900; }},
        {"EnemyK06", [](const BuildSettings&, float on[2], float out[2]) { on[0] = -60; on[1] = 200; out[0] = -61; out[1] = 200; }},
        {"EnemyK07", [](const BuildSettings&, float on[2], float out[2]) { on[0] = -60; on[1] = 200; out[0] = -61; out[1] = 200; }},
        {"EnemyK08", [](const BuildSettings&, float on[2], float out[2]) { on[0] = 800; on[1] = 480; out[0] = 800; out[1] = 481; }},
        {"EnemyK02", [](const BuildSettings&, float on[2], float out[2]) { on[0] = 20; on[1] = -100; out[0] = 19; out[1] = -100; }},
        {"EnemyK02", [](const BuildSettings&, float on[2], float out[2]) { on[0] = 540; on[1] = 480; out[0] = 540; out[1] = 481; }},
        {"EnemyK03", [](const BuildSettings&, float on[2], float out[2]) { on[0] = 0; on[1] = -120; out[0] = 0; out[1] = -121; }},
        {"EnemyS1", [](const BuildSettings& b, float on[2], float out[2]) { on[0] = 100; on[1] = float(b.fieldBottom); out[0] = 100; out[1] = b.fieldBottom + 1.0f; }},
        {"EnemyS1", [](const BuildSettings& b, float on[2], float out[2]) { on[0] = float(b.fieldRight); on[1] = 100; out[0] = b.fieldRight + 1.0f; out[1] = 100; }},
        {"EnemyS2", [](const BuildSettings&, float on[2], float out[2]) { on[0] = -140; on[1] = 100; out[0] = -141; out[1] = 100; }},
        {"EnemyS3", [](const BuildSettings&, float on[2], float out[2]) { on[0] = 100; on[1] = -100; out[0] = 100; out[1] = -101; }},
        {"EnemyS4", [](const BuildSettings&, float on[2], float out[2]) { on[0] = -140; on[1] = -100; out[0] = -140; out[1] = -101; }},
        {"EnemyM1", [](const BuildSettings&, float on[2], float out[2]) { on[0] = -90; on[1] = -70; out[0] = -91; out[1] = -70; }},
        {"EnemyM2", [](const BuildSettings& b, float on[2], float out[2]) { on[0] = float(b.fieldRight); on[1] = 100; out[0] = b.fieldRight + 1.0f; out[1] = 100; }},
        {"EnemyM3", [](const BuildSettings& b, float on[2], float out[2]) { on[0] = 100; on[1] = float(b.fieldBottom); out[0] = 100; out[1] = b.fieldBottom + 1.0f; }},
        {"EnemyM4", [](const BuildSettings&, float on[2], float out[2]) { on[0] = 100; on[1] = -70; out[0] = 100; out[1] = -71; }},
    };
    // clang-format on
    FrameTime = 0.0f;  // nothing moves: the test is the bound alone
    for (const BuildSettings* b : AllBuilds) {
        for (const Case& c : cases) {
            const KindRoutines& k = KindNamed(c.kind);
            float on[2], out[2];
            c.places(*b, on, out);
            for (int beyond : {0, 1}) {
                Reset(*b);
                const Member m = k.at(1);
                *m.x = beyond ? out[0] : on[0];
                *m.y = beyond ? out[1] : on[1];
                *m.vx = *m.vy = 0.0f;
                *m.active = 1;
                k.move(0);
                const std::string what = std::string(c.kind) + (beyond ? " beyond" : " on") +
                                         " field right " + std::to_string(b->fieldRight);
                EXPECT_EQ(*m.active, beyond ? 0 : 1) << what;
                if (beyond) {
                    EXPECT_EQ(*m.x, -500.0f) << what;
                    EXPECT_EQ(*m.y, b->parkY) << what;
                }
            }
        }
    }
}
