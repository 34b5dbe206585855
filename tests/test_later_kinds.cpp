// The enemy kinds of the later stages and their shots, driven as a stage frame drives them:
// entry and bounds, streams, drops, spread columns and the fan burst, the explosion clusters,
// the spawn clocks across resets, the shared markers and the phase-clock divers' frames.
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "blit_log.h"
#include "collision/ShotCollision.h"
#include "enemies/EnemyCrossers.h"
#include "enemies/EnemyDivers.h"
#include "enemies/EnemyFallers.h"
#include "enemies/EnemyFighters.h"
#include "enemies/EnemyShared.h"
#include "enemies/EnemySwoopers.h"
#include "game/Assets.h"
#include "game/GameRandom.h"
#include "player/PlayerShot.h"
#include "player_fixture.h"

namespace {

using Kind = kzDraw::detail::BlitKind;

class LaterKinds : public PlayerStage {
protected:
    void SetUp() override
    {
        PlayerStage::SetUp();
        GameRandom::Seed(11);
        EffectsOn = 0;
        int n = 200;
        for (int* h : {&ImgZAK8, &ImgZAK9, &ImgZAK12, &ImgZAK51, &ImgZBAK2B, &ImgZBAK3B,
                       &ImgK10Body, &ImgK13Body, &ImgK15Body, &ImgK16Body, &ImgK19Body,
                       &ImgW1Body, &ImgZ2Body, &ImgZ3Body, &ImgZ4Body, &ImgVAL1, &ImgVAL2,
                       &ImgVAL11, &ImgVAL12, &ImgVAL13, &ImgVAL201, &ImgDropShot, &ImgLockMarker})
            *h = n++;
        Enemies::ResetMarkers();
    }
    void TearDown() override
    {
        EffectsOn = 0;
        DifficultyMode = 0;
        PlayerStage::TearDown();
    }
};

}  // namespace

// The crossers enter at their side, the divers at a height 0..99 and the level crossers
// 0..199; both are retired outside 10..540, the divers also below 480.
TEST_F(LaterKinds, CrossersEntryAndBounds)
{
    struct Case {
        const char* what;
        void (*spawn)(int);
        void (*move)(int);
        float (*x)(int);
        float (*y)(int);
        int (*active)(int);
        float entryX, maxY;
    };
    const Case cases[] = {
        {"K10", EnemyK10::Spawn, EnemyK10::Move, [](int i) { return EnemyK10::Members[i].x; },
         [](int i) { return EnemyK10::Members[i].y; }, [](int i) { return EnemyK10::Members[i].active; }, 10, 99},
        {"K11", EnemyK11::Spawn, EnemyK11::Move, [](int i) { return EnemyK11::Members[i].x; },
         [](int i) { return EnemyK11::Members[i].y; }, [](int i) { return EnemyK11::Members[i].active; }, 540, 99},
        {"K13", EnemyK13::Spawn, EnemyK13::Move, [](int i) { return EnemyK13::Members[i].x; },
         [](int i) { return EnemyK13::Members[i].y; }, [](int i) { return EnemyK13::Members[i].active; }, 10, 199},
        {"K14", EnemyK14::Spawn, EnemyK14::Move, [](int i) { return EnemyK14::Members[i].x; },
         [](int i) { return EnemyK14::Members[i].y; }, [](int i) { return EnemyK14::Members[i].active; }, 540, 199},
    };
    for (const Case& c : cases) {
        Enemies::ResetPools();
        c.spawn(0);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(c.x(i), c.entryX) << c.what;
            EXPECT_GE(c.y(i), 0.0f) << c.what;
            EXPECT_LE(c.y(i), c.maxY) << c.what;
        }
        // On the entry line it is not retired; it flies until it leaves 10..540 (or 480).
        c.move(0);
        EXPECT_EQ(c.active(0), 1) << c.what;
        int frames = 0;
        while (c.active(0) == 1 && frames < 5000) {
            c.move(0);
            ++frames;
        }
        EXPECT_EQ(c.active(0), 0) << c.what;
        EXPECT_EQ(c.x(0), -500.0f) << c.what;
        EXPECT_EQ(c.y(0), Build().parkY) << c.what;
    }
    // Parked members release their markers unless the marker lies in 30..540.
    Enemies::ResetPools();
    EnemyK13::Markers[0] = {100, 50, 1, 0};
    EnemyK13::Markers[1] = {20, 50, 1, 0};
    EnemyK13::Move(0);
    EXPECT_EQ(EnemyK13::Markers[0].locked, 1);
    EXPECT_EQ(EnemyK13::Markers[1].locked, 0);
}

namespace {

// Member 0 of a diver pool, held still at (x, y) so that only the retire test acts on it.
template <auto& Pool>
void PlaceStill(float x, float y)
{
    Pool[0].x = x;
    Pool[0].y = y;
    Pool[0].vx = 0.0f;
    Pool[0].vy = 0.0f;
    Pool[0].active = 1;
}

template <auto& Pool>
int FirstActive()
{
    return Pool[0].active;
}

}  // namespace

// The corner divers stay while inside 10..540 by -90..480 (bounds included) and are
// retired one pixel past any edge, in every build.
TEST_F(LaterKinds, DiversRetireOnePastEachEdge)
{
    struct Kind {
        const char* what;
        void (*place)(float, float);
        void (*move)(int);
        int (*active)();
    };
    const Kind kinds[] = {
        {"K19", PlaceStill<EnemyK19::Members>, EnemyK19::Move, FirstActive<EnemyK19::Members>},
        {"K20", PlaceStill<EnemyK20::Members>, EnemyK20::Move, FirstActive<EnemyK20::Members>},
        {"K21", PlaceStill<EnemyK21::Members>, EnemyK21::Move, FirstActive<EnemyK21::Members>},
        {"W1", PlaceStill<EnemyW1::Members>, EnemyW1::Move, FirstActive<EnemyW1::Members>},
        {"W2", PlaceStill<EnemyW2::Members>, EnemyW2::Move, FirstActive<EnemyW2::Members>},
        {"W3", PlaceStill<EnemyW3::Members>, EnemyW3::Move, FirstActive<EnemyW3::Members>},
    };
    struct Spot {
        float x, y;
        bool stays;
    };
    const Spot spots[] = {
        {10, 200, true},  {9, 200, false},  {540, 200, true}, {541, 200, false},
        {300, -90, true}, {300, -91, false}, {300, 480, true}, {300, 481, false},
    };
    for (const BuildSettings* b : {&WindowedSettings, &FullScreenSettings, &ClassicSettings}) {
        SelectBuild(*b);
        for (const Kind& k : kinds) {
            for (const Spot& s : spots) {
                SCOPED_TRACE(testing::Message() << k.what << " at (" << s.x << ", " << s.y << ")");
                Enemies::ResetPools();
                k.place(s.x, s.y);
                k.move(0);
                EXPECT_EQ(k.active(), s.stays ? 1 : 0);
            }
        }
    }
}

// Streams: every free slot leaves one member together, slot j at 120 + 40j px/s, on one line
// toward the ship; retired past x 540 in every build. Drops fall from member k.
TEST_F(LaterKinds, StreamsAndDrops)
{
    for (const BuildSettings* b : {&WindowedSettings, &FullScreenSettings, &ClassicSettings}) {
        SelectBuild(*b);
        Enemies::ResetPools();
        EnemyK13::Members[1] = {.x = 100, .y = 50, .active = 1};
        PlayerX = 300.0f;
        PlayerY = 300.0f;
        EnemyK13Shot2::Fire(0);
        for (int j = 0; j < 5; ++j) {
            const AimedShot& s = EnemyK13Shot2::Slots[std::size_t(j)];
            EXPECT_EQ(s.active, 1);
            EXPECT_EQ(s.x, 130.0f);
            EXPECT_EQ(s.y, 90.0f);
            EXPECT_EQ(s.speed, 120.0f + 40.0f * float(j));
            EXPECT_FLOAT_EQ(s.angle, float(std::atan((322.0 - 90.0) / (322.0 - 130.0))));
        }
        // The stream flies right until x passes 540 (not the field's edge).
        PlayerX = 700.0f;
        PlayerY = 60.0f;
        EnemyK10::Members[0] = {.x = 300, .y = 20, .active = 1};
        EnemyK10Shot1::Fire(0);
        float last = 0;
        while (EnemyK10Shot1::Slots[3].active == 1) {
            last = EnemyK10Shot1::Slots[3].x;
            EnemyK10Shot1::Move(0);
        }
        EXPECT_LE(last, 540.0f);
        EXPECT_GT(last, 500.0f);
        // Drops: straight down, down-left, down-right from (x + 32, y + 50), 100..149 px/s.
        EnemyK10::Members[2] = {.x = 200, .y = 100, .active = 1};
        EnemyK10Shot3::Fire(0);
        EnemyK10Shot4::Fire(0);
        EnemyK10Shot5::Fire(0);
        const LineShot d3 = EnemyK10Shot3::Slots[2], d4 = EnemyK10Shot4::Slots[2];
        EXPECT_EQ(d3.x, 232.0f);
        EXPECT_EQ(d3.y, 150.0f);
        EXPECT_GE(d3.vy, 100.0f);
        EXPECT_LE(d3.vy, 149.0f);
        EXPECT_EQ(d4.vx, 30.0f);
        FrameTime = 0.25f;
        EnemyK10Shot4::Move(0);
        EnemyK10Shot5::Move(0);
        EXPECT_EQ(EnemyK10Shot4::Slots[2].x, 232.0f - 7.5f);
        EXPECT_EQ(EnemyK10Shot5::Slots[2].x, 232.0f + 7.5f);
        // A bomb retires them all at the next Move.
        BombRunning = 1;
        EnemyK10Shot3::Move(0);
        EXPECT_EQ(EnemyK10Shot3::Slots[2].active, 0);
        BombRunning = 0;
        FrameTime = 1.0f / 64.0f;
    }
}

// The fan burst counts its calls: groups 0..4 leave on calls 40, 80 .. 200 as five-way fans
// 12 degrees apart around the aim; nothing else until call 290 brings group 0 again.
TEST_F(LaterKinds, FanBurstOnItsCallsOfTheCycle)
{
    EnemyK10::Members[0] = {.x = 100, .y = 100, .active = 1};
    PlayerX = 300.0f;
    PlayerY = 80.0f;
    std::vector<int> launchedOn;
    for (int call = 1; call <= 300; ++call) {
        int before = 0;
        for (const FanBurstShot& s : EnemyK10Shot6::Slots) before += s.active;
        EnemyK10Shot6::Fire(0);
        int after = 0;
        for (const FanBurstShot& s : EnemyK10Shot6::Slots) after += s.active;
        if (after > before) {
            launchedOn.push_back(call);
            EXPECT_EQ(after - before, 5) << call;
        }
        if (call == 40) {
            const double aim = std::atan((100.0 - 140.0) / (320.0 - 132.0));
            for (int p = 0; p < 5; ++p) {
                const FanBurstShot& s = EnemyK10Shot6::Slots[std::size_t(p)];
                EXPECT_FLOAT_EQ(s.angle, float(aim + (p - 2) * 2.0 * std::numbers::pi / 30.0));
                EXPECT_EQ(s.speed, 180.0f);
            }
        }
        for (int m = 0; m < 5; ++m) EnemyK10Shot6::Move(0);
    }
    EXPECT_EQ(launchedOn, (std::vector<int>{40, 80, 120, 160, 200, 290}));
}

// K12's spread: each group leaves its member as a column of five at 140..220 px/s; after one
// second the bullets lie 140..220 rows below the launch point, drifting by the pool's speed.
TEST_F(LaterKinds, SpreadColumns)
{
    EnemyK12::Members[1] = {.x = 200, .y = 0, .active = 1};
    EnemyK12Shot9::Fire(0, 0);
    const auto& g = EnemyK12Shot9::Groups[1];
    for (int j = 0; j < 5; ++j) {
        EXPECT_EQ(g[std::size_t(j)].x, 230.0f);
        EXPECT_EQ(g[std::size_t(j)].y, 63.0f);
    }
    FrameTime = 0.25f;
    for (int f = 0; f < 4; ++f) EnemyK12Shot9::Move(0, 0);
    for (int j = 0; j < 5; ++j) {
        EXPECT_EQ(g[std::size_t(j)].y, 63.0f + 140.0f + 20.0f * float(j)) << j;
        EXPECT_EQ(g[std::size_t(j)].x, 230.0f - 17.0f) << j;
    }
    // The other groups left their own (parked) members and are gone at once.
    EXPECT_EQ(EnemyK12Shot9::Groups[0][0].active, 0);
    // Shot6 keeps its launch x.
    EnemyK12Shot6::Fire(0, 0);
    EnemyK12Shot6::Move(0, 0);
    EXPECT_EQ(EnemyK12Shot6::Groups[1][4].x, 230.0f);
}

// The large craft's ring of eight moves with the diving craft for its 24 frames; plain blits
// whatever the effects setting.
TEST_F(LaterKinds, RingTravelsWithTheCraft)
{
    EffectsOn = 1;
    FrameTime = 1.0f / 16.0f;
    EnemyK18::Members[0] = {.x = 400, .y = 100, .vy = 100, .active = 1, .exploding = 1};
    BlitLog log;
    for (int frame = 0; frame < 24; ++frame) {
        EXPECT_EQ(EnemyK18::Members[0].exploding, 1) << frame;
        const int x = int(EnemyK18::Members[0].x), y = int(EnemyK18::Members[0].y);
        log.Clear();
        EnemyK18::Draw(0);
        std::vector<BlitLog::Call> ring;
        for (const auto& c : log.Calls())
            if (c.slot != ImgZAK51) ring.push_back(c);  // the parked member's body aside
        ASSERT_EQ(ring.size(), 8u);
        EXPECT_EQ(ring[0].x, x - 25);
        EXPECT_EQ(ring[0].y, y + 35);
        EXPECT_EQ(ring[7].x, x + 112);
        EXPECT_EQ(ring[7].y, y + 92);
        EXPECT_EQ(ring[6].slot, ImgZBAK2B);  // K17 has ZBAK3B there
        for (const auto& c : ring) EXPECT_EQ(c.kind, Kind::Keyed);
        EnemyK18::Move(0);
    }
    EXPECT_EQ(EnemyK18::Members[0].exploding, 0);
    EXPECT_EQ(EnemyK18::Members[0].active, 0);
}

// The formations' clocks: K21 starts from 0 after a reset (member 0 on the 30th Tick, member
// 4 on the 150th, member 0 again on the 181st), W3's keep their count across resets.
TEST_F(LaterKinds, FormationClocksAcrossResets)
{
    for (int t = 1; t <= 200; ++t) {
        EnemyK21::Tick(0);
        if (t == 29) {
            EXPECT_EQ(EnemyK21::Members[0].active, 0);
        }
        if (t == 30) {
            EXPECT_EQ(EnemyK21::Members[0].active, 1);
        }
        if (t == 149) {
            EXPECT_EQ(EnemyK21::Members[4].active, 0);
        }
        if (t == 150) {
            EXPECT_EQ(EnemyK21::Members[4].active, 1);
        }
        if (t == 100) EnemyShared::Park(EnemyK21::Members[0]);
        if (t == 180) {
            EXPECT_EQ(EnemyK21::Members[0].active, 0);
        }
        if (t == 181) {
            EXPECT_EQ(EnemyK21::Members[0].active, 1);
        }
    }
    for (TimedEnemySlot& m : EnemyW3::Members) m.spawnTimer = 0;
    for (int t = 0; t < 20; ++t) EnemyW3::Tick(0);
    Enemies::ResetPools();
    EXPECT_EQ(EnemyK21::Members[0].spawnTimer, 0);
    for (const TimedEnemySlot& m : EnemyW3::Members) EXPECT_EQ(m.spawnTimer, 20);
    for (int t = 20; t < 29; ++t) EnemyW3::Tick(0);
    EXPECT_EQ(EnemyW3::Members[0].active, 0);
    EnemyW3::Tick(0);
    EXPECT_EQ(EnemyW3::Members[0].active, 1) << "W3's clock ran on through the reset";
    EXPECT_EQ(EnemyW3::Members[0].x, 540.0f);
    // W3 stands while it bursts; K21 drifts on along its dive.
    EnemyK21::Members[1] = {.x = 100, .y = 100, .vx = 200, .vy = 200, .active = 1, .exploding = 1};
    EnemyW3::Members[1] = {.x = 300, .y = 100, .vx = -200, .vy = 200, .active = 1, .exploding = 1};
    EnemyK21::Draw(0);
    EnemyW3::Draw(0);
    EnemyK21::Move(0);
    EnemyW3::Move(0);
    EXPECT_GT(EnemyK21::Members[1].y, 100.0f);
    EXPECT_EQ(EnemyW3::Members[1].y, 100.0f);
}

// K19 and K20 (W1 and W2) share markers by index: a K20 spawn unlocks K19's marker; the
// locked marker follows whichever member is drawn; K19's own routines use two records.
TEST_F(LaterKinds, SharedMarkersCountsAndBounds)
{
    EnemyK19::Spawn(0);
    EXPECT_EQ(EnemyK19::Members[0].active, 1);
    EXPECT_EQ(EnemyK19::Members[1].active, 1);
    EXPECT_EQ(EnemyK19::Members[2].active, 0) << "the third record stays parked";
    EXPECT_EQ(EnemyK19::Members[0].x, 10.0f);
    EXPECT_EQ(EnemyK19::Members[0].y, -90.0f);
    EXPECT_GE(EnemyK19::Members[0].vx, 60.0f);
    EXPECT_LE(EnemyK19::Members[0].vx, 129.0f);
    EnemyK19::Markers[1].locked = 1;
    EnemyK19::Draw(0);
    EXPECT_EQ(EnemyK19::Markers[1].x, 25);
    EXPECT_EQ(EnemyK19::Markers[1].y, -75);
    EnemyK20::Spawn(0);
    EXPECT_EQ(EnemyK19::Markers[1].locked, 0) << "K20's spawn released K19's marker";
    EXPECT_EQ(EnemyK20::Members[1].y, 60.0f);
    // W2 leaves from the right at 60; W1 has three members.
    EnemyW1::Spawn(0);
    EnemyW2::Spawn(0);
    EXPECT_EQ(EnemyW1::Members[2].active, 1);
    EXPECT_EQ(EnemyW2::Members[0].x, 540.0f);
    // Everything dives out at the bottom or the side and is parked.
    FrameTime = 0.25f;
    for (int f = 0; f < 60; ++f) {
        EnemyK19::Move(0);
        EnemyK20::Move(0);
        EnemyW1::Move(0);
        EnemyW2::Move(0);
    }
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(EnemyK19::Members[std::size_t(i)].active, 0);
        EXPECT_EQ(EnemyW2::Members[std::size_t(i)].active, 0);
    }
    // Slot k of every pool leaves member k of its own kind.
    EnemyW1::Members[2] = {.x = 200, .y = 100, .active = 1};
    EnemyK19::Members[2] = {.x = 400, .y = 300};
    EnemyW1Shot4::Fire(0);
    EXPECT_EQ(EnemyW1Shot4::Slots[2].x, 237.0f);
    EXPECT_EQ(EnemyW1Shot4::Slots[2].y, 130.0f);
    EnemyK19Shot1::Fire(0);
    EXPECT_EQ(EnemyK19Shot1::Slots.size(), 2u);
    // Straight shots ignore the bomb.
    BombRunning = 1;
    EnemyW1Shot4::Move(0);
    EXPECT_EQ(EnemyW1Shot4::Slots[2].active, 1);
    BombRunning = 0;
}

// The phase-clock divers: the body frame follows the phase (both neighbours on a border,
// none above 100); Z3 and Z4 fire only in difficulty mode 1, Z1 always.
TEST_F(LaterKinds, PhaseFramesAndModeOneFiring)
{
    struct FrameCase {
        float phase;
        std::vector<int> frames;
    };
    const FrameCase frames[] = {{0, {0}},     {5, {0}},  {10, {0, 1}}, {15, {1}},
                                {30, {2, 3}}, {40, {3, 4}}, {99, {4}},   {100.5f, {}}};
    BlitLog log;
    for (const FrameCase& c : frames) {
        EnemyZ2::Members[0] = {.phase = c.phase, .x = 200, .y = 100, .active = 1};
        log.Clear();
        EnemyZ2::Draw(0);
        std::vector<int> seen;
        for (const auto& b : log.Of(ImgZ2Body))
            if (b.x == 200) seen.push_back(b.srcLeft / 100);
        EXPECT_EQ(seen, c.frames) << c.phase;
    }
    for (int mode : {0, 1}) {
        Enemies::ResetPools();
        DifficultyMode = mode;
        for (auto* pool : {&EnemyZ1::Members, &EnemyZ3::Members}) {
            (*pool)[0] = {.phase = 12, .x = 200, .y = 200, .active = 1};
            (*pool)[1] = {.phase = 22, .x = 220, .y = 200, .active = 1};
        }
        EnemyZ1::Move(0);
        EnemyZ3::Move(0);
        EXPECT_EQ(EnemyZ1Shot1::Slots[0].active, 1) << mode;
        EXPECT_EQ(EnemyZ1Shot2::Slots[4].speed, 340.0f) << mode;
        EXPECT_EQ(EnemyZ3Shot1::Slots[0].active, mode) << mode;
        EXPECT_EQ(EnemyZ3Shot2::Slots[0].active, mode) << mode;
        EXPECT_EQ(EnemyZ1::Members[1].vx, 210.0f);
        EXPECT_EQ(EnemyZ3::Members[1].vy, -220.0f);
    }
    // Every diver's phase clock runs at 25 units a second.
    for (auto [move, pool] : {std::pair{&EnemyZ1::Move, &EnemyZ1::Members}, std::pair{&EnemyZ2::Move, &EnemyZ2::Members},
                              std::pair{&EnemyZ3::Move, &EnemyZ3::Members}, std::pair{&EnemyZ4::Move, &EnemyZ4::Members}}) {
        Enemies::ResetPools();
        (*pool)[3] = {.phase = 50, .x = 300, .y = 200, .active = 1};
        move(0);
        EXPECT_EQ((*pool)[3].phase, 50.0f + 25.0f / 64.0f);
    }
    // A hit diver moves once more, then stands while its clock runs on.
    EnemyZ4::Members[2] = {.phase = 5, .x = 300, .y = 300, .vy = -220, .active = 1};
    EnemyZ4::Hit(2);
    EnemyZ4::Move(0);
    EnemyZ4::Draw(0);
    const float y = EnemyZ4::Members[2].y;
    EXPECT_LT(y, 300.0f);
    EnemyZ4::Move(0);
    EXPECT_EQ(EnemyZ4::Members[2].y, y);
}

// --- A stage-like frame, watched through its blits -----------------------------------------

namespace {

// A kind as a stage script drives it, seen through its members' fields.
struct Driven {
    const char* name;
    int members;
    void (*spawn)();  // the fill form, or the spawn clock
    void (*move)(int);
    void (*draw)(int);
    float (*x)(int);
    float (*y)(int);
    int (*active)(int);
    int (*exploding)(int);
    std::vector<void (*)(int)> fire;
    std::vector<void (*)(int)> shotMove;
    std::vector<void (*)(int)> shotDraw;
};

template <auto& Pool>
float X(int i) { return Pool[std::size_t(i)].x; }
template <auto& Pool>
float Y(int i) { return Pool[std::size_t(i)].y; }
template <auto& Pool>
int Active(int i) { return Pool[std::size_t(i)].active; }
template <auto& Pool>
int Exploding(int i) { return Pool[std::size_t(i)].exploding; }
template <void (*F)(int)>
void Call() { F(0); }

#define DRIVEN(Kind, n, Spawn) \
    #Kind, n, Call<Kind::Spawn>, Kind::Move, Kind::Draw, X<Kind::Members>, Y<Kind::Members>, \
        Active<Kind::Members>, Exploding<Kind::Members>
#define POOLS1(P) {P::Fire}, {P::Move}, {P::Draw}
#define POOLS3(A, B, C) {A::Fire, B::Fire, C::Fire}, {A::Move, B::Move, C::Move}, {A::Draw, B::Draw, C::Draw}

const std::vector<Driven>& DrivenKinds()
{
    static const std::vector<Driven> kinds{
        {DRIVEN(EnemyK09, 3, Spawn), POOLS3(EnemyK09Shot1, EnemyK09Shot2, EnemyK09Shot3)},
        {DRIVEN(EnemyK10, 3, Spawn), POOLS3(EnemyK10Shot1, EnemyK10Shot3, EnemyK10Shot5)},
        {DRIVEN(EnemyK11, 3, Spawn), POOLS3(EnemyK11Shot2, EnemyK11Shot4, EnemyK11Shot6)},
        {DRIVEN(EnemyK12, 3, Spawn), POOLS3(EnemyK12Shot1, EnemyK12Shot3, EnemyK12Shot5)},
        {DRIVEN(EnemyK13, 3, Spawn), POOLS3(EnemyK13Shot1, EnemyK13Shot2, EnemyK13Shot4)},
        {DRIVEN(EnemyK14, 3, Spawn), POOLS3(EnemyK14Shot1, EnemyK14Shot3, EnemyK14Shot5)},
        {DRIVEN(EnemyK15, 3, Spawn), POOLS3(EnemyK15Shot1, EnemyK15Shot2, EnemyK15Shot3)},
        {DRIVEN(EnemyK16, 3, Spawn), POOLS3(EnemyK16Shot1, EnemyK16Shot2, EnemyK16Shot5)},
        {DRIVEN(EnemyK17, 2, Spawn), POOLS3(EnemyK17Shot1, EnemyK17Shot2, EnemyK17Shot5)},
        {DRIVEN(EnemyK18, 2, Spawn), POOLS3(EnemyK18Shot1, EnemyK18Shot3, EnemyK18Shot4)},
        {DRIVEN(EnemyK19, 2, Spawn), POOLS3(EnemyK19Shot1, EnemyK19Shot4, EnemyK19Shot5)},
        {DRIVEN(EnemyK20, 2, Spawn), POOLS1(EnemyK20Shot2)},
        {DRIVEN(EnemyW1, 3, Spawn), POOLS3(EnemyW1Shot1, EnemyW1Shot4, EnemyW1Shot5)},
        {DRIVEN(EnemyW2, 2, Spawn), POOLS1(EnemyW2Shot3)},
        {DRIVEN(EnemyK21, 5, Tick), POOLS3(EnemyK21Shot1, EnemyK21Shot2, EnemyK21Shot3)},
        {DRIVEN(EnemyW3, 5, Tick), POOLS3(EnemyW3Shot1, EnemyW3Shot4, EnemyW3Shot5)},
        // The phase-clock divers fire from their own Move.
        {DRIVEN(EnemyZ1, 5, Tick), {}, {EnemyZ1Shot1::Move, EnemyZ1Shot2::Move}, {EnemyZ1Shot1::Draw, EnemyZ1Shot2::Draw}},
        {DRIVEN(EnemyZ2, 5, Tick), {}, {EnemyZ2Shot1::Move, EnemyZ2Shot2::Move}, {EnemyZ2Shot1::Draw, EnemyZ2Shot2::Draw}},
        {DRIVEN(EnemyZ3, 5, Tick), {}, {EnemyZ3Shot1::Move, EnemyZ3Shot2::Move}, {EnemyZ3Shot1::Draw, EnemyZ3Shot2::Draw}},
        {DRIVEN(EnemyZ4, 5, Tick), {}, {EnemyZ4Shot1::Move, EnemyZ4Shot2::Move}, {EnemyZ4Shot1::Draw, EnemyZ4Shot2::Draw}},
    };
    return kinds;
}
#undef DRIVEN
#undef POOLS1
#undef POOLS3

bool Overlaps(float x, float y, int w, int h, const BuildSettings& b)
{
    const int X = int(x), Y = int(y);
    return X < b.clipRight && X + w > b.clipLeft && Y < b.clipBottom && Y + h > b.clipTop;
}

}  // namespace

// Frames in the stage order with every spawn window open, every pool firing and both weapons
// firing, in every build: a member in play is drawn where it is, visible whenever its sprite
// reaches into the clip; parked records and shots are drawn, if at all, outside it; every
// kind is seen flying and bursting.
TEST_F(LaterKinds, StageFrameDrawsKindsInsideTheClipAndParkedOnesOutside)
{
    FrameTime = 1.0f / 60.0f;
    for (const BuildSettings* b : {&WindowedSettings, &FullScreenSettings, &ClassicSettings}) {
        SelectBuild(*b);
        Enemies::ResetPools();
        Enemies::ResetMarkers();
        Player::ResetPools();
        DifficultyMode = 1;
        PlayerX = 20.0f;
        Hold({pf::key::Shift, pf::key::letter('V')});
        const auto& kinds = DrivenKinds();
        std::vector<int> bodies(kinds.size()), bursts(kinds.size());
        BlitLog log;
        for (int frame = 0; frame < 1500; ++frame) {
            PlayerY = float(b->fieldTop + 10 + (frame * 3) % 420);
            for (std::size_t n = 0; n < kinds.size(); ++n) {
                const Driven& k = kinds[n];
                k.move(0);
                std::vector<std::array<float, 4>> seen;
                for (int i = 0; i < k.members; ++i)
                    seen.push_back({k.x(i), k.y(i), float(k.active(i)), float(k.exploding(i))});
                log.Clear();
                k.draw(0);
                for (const auto& c : log.Calls())
                    if (c.x <= -400) {
                        EXPECT_FALSE(BlitLog::Visible(c, *b)) << k.name;
                    }
                for (const auto& s : seen) {
                    if (s[2] != 1.0f) continue;
                    // The large craft's ring has no cell at the corner: its first one.
                    const bool ring = s[3] != 0.0f && (n == 8 || n == 9);
                    const int ax = int(s[0]) + (ring ? -25 : 0), ay = int(s[1]) + (ring ? 35 : 0);
                    const BlitLog::Call* at = nullptr;
                    for (const auto& c : log.Calls())
                        if (c.x == ax && c.y == ay) at = &c;
                    ASSERT_NE(at, nullptr) << k.name << " member not drawn";
                    const int w = at->srcRight - at->srcLeft, h = at->srcBottom - at->srcTop;
                    EXPECT_EQ(BlitLog::Visible(*at, *b), Overlaps(float(ax), float(ay), w, h, *b))
                        << k.name;
                    if (BlitLog::Visible(*at, *b)) ++(s[3] != 0.0f ? bursts : bodies)[n];
                }
                k.spawn();
                for (auto fire : k.fire) fire(0);
            }
            PlayerAlive = 1;  // the ship survives, so it keeps firing
            Player::Draw();
            PlayerShot::Draw();
            for (const Driven& k : kinds) {
                for (std::size_t p = 0; p < k.shotMove.size(); ++p) {
                    k.shotMove[p](0);
                    log.Clear();
                    k.shotDraw[p](0);
                    for (const auto& c : log.Calls())
                        if (c.x <= -400) {
                            EXPECT_FALSE(BlitLog::Visible(c, *b)) << k.name << " shots";
                        }
                }
            }
            Player::Move();
            ShotCollision::Run();
        }
        Release({pf::key::Shift, pf::key::letter('V')});
        for (std::size_t n = 0; n < kinds.size(); ++n) {
            EXPECT_GT(bodies[n], 0) << kinds[n].name << " clip bottom " << b->clipBottom;
            EXPECT_GT(bursts[n], 0) << kinds[n].name << " clip bottom " << b->clipBottom;
        }
        DifficultyMode = 0;
    }
}
