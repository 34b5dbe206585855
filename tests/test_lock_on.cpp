// The lock-on weapon, called as a caller of the sight, the scans and Fire would: the sight's
// place, the scan boxes at their edges, a laser homing on a locked marker and hitting, the
// bomb clearing lasers but not locks, the boss lock points and the boss lasers' damage.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "app/CommonObjects.h"
#include "blit_log.h"
#include "enemies/BossLockPoints.h"
#include "enemies/BossRecords.h"
#include "enemies/EnemyCrossers.h"
#include "enemies/EnemyDivers.h"
#include "enemies/EnemyShared.h"
#include "enemy_kinds.h"
#include "game/Assets.h"
#include "game/GameRandom.h"
#include "player/LockOn.h"
#include "player_fixture.h"

namespace {

class LockOn : public PlayerStage {
protected:
    void SetUp() override
    {
        PlayerStage::SetUp();
        GameRandom::Seed(5);
        Enemies::ResetMarkers();
        LockLasers::ResetPointsAndLasers();
        LockSight::Reset();
        for (int s = 1; s <= 8; ++s) Bosses::Reset(s);
        ImgLockSight = 300;
        ImgLockMarker = 301;
        ImgK10Body = 302;
        Score = 0;
    }
    // Runs Move of a family until its laser i is idle again; the number of moves.
    static int FlyUntilIdle(void (*move)(int), const LockLaser& l, int limit = 400)
    {
        int n = 0;
        while (l.active != 0 && n < limit) {
            move(0);
            ++n;
        }
        return n;
    }
};

}  // namespace

// The sight stands 120 px left of and 270 px above the ship's truncated corner; while the ship
// is down nothing is drawn and the corner stays.
TEST_F(LockOn, SightFollowsTheLivingShip)
{
    EXPECT_EQ(LockSightPos.x, -500);
    EXPECT_EQ(LockSightPos.y, 500);
    BlitLog log;
    PlayerX = 300.7f;
    PlayerY = 350.2f;
    LockSight::Draw();
    ASSERT_EQ(log.Of(ImgLockSight).size(), 1u);
    EXPECT_EQ(log.Of(ImgLockSight)[0].x, 180);
    EXPECT_EQ(log.Of(ImgLockSight)[0].y, 80);
    EXPECT_EQ(LockSightPos.x, 180);
    EXPECT_EQ(LockSightPos.y, 80);
    PlayerAlive = 0;
    PlayerX = 500.0f;
    log.Clear();
    LockSight::Draw();
    EXPECT_TRUE(log.Calls().empty());
    EXPECT_EQ(LockSightPos.x, 180);
}

// The scan locks a member whose truncated corner lies on an edge of its kind's box, not one
// pixel beyond; not a member above y -30 or with its guard up; a second scan changes nothing.
TEST_F(LockOn, ScanBoxesAtTheirEdges)
{
    LockSightPos = {200, 100};
    struct Case {
        const char* what;
        void (*place)(float x, float y);
        const LockMarker* marker;
        float x, y;
        bool locks;
    };
    auto k02 = [](float x, float y) { EnemyK02::Members[1] = {.x = x, .y = y, .active = 1}; };
    auto k13 = [](float x, float y) { EnemyK13::Members[0] = {.x = x, .y = y, .active = 1}; };
    auto k19 = [](float x, float y) { EnemyK19::Members[1] = {.x = x, .y = y, .active = 1}; };
    auto m4 = [](float x, float y) { EnemyM4::Members[4] = {.x = x, .y = y, .active = 1}; };
    const Case cases[] = {
        {"K02 left edge", k02, &EnemyK02::Markers[1], 140, 150, true},
        {"K02 left of it", k02, &EnemyK02::Markers[1], 139, 150, false},
        {"K02 right edge", k02, &EnemyK02::Markers[1], 480.9f, 150, true},
        {"K02 right of it", k02, &EnemyK02::Markers[1], 481, 150, false},
        {"K13 bottom edge", k13, &EnemyK13::Markers[0], 300, 340, true},
        {"K13 below it", k13, &EnemyK13::Markers[0], 300, 341, false},
        {"K19 top edge", k19, &EnemyK19::Markers[1], 300, 40, true},
        {"K19 above it", k19, &EnemyK19::Markers[1], 300, 39, false},
        {"M4 left edge", m4, &EnemyM4::Markers[4], 120, 150, true},
        {"M4 left of it", m4, &EnemyM4::Markers[4], 119, 150, false},
    };
    for (const Case& c : cases) {
        Enemies::ResetPools();
        Enemies::ResetMarkers();
        c.place(c.x, c.y);
        LockSight::Scan();
        EXPECT_EQ(c.marker->locked, c.locks ? 1 : 0) << c.what;
        LockSight::Scan();
        EXPECT_EQ(c.marker->locked, c.locks ? 1 : 0) << c.what;
    }
    // Far above the field or guarded: never locked, wherever the sight is.
    Enemies::ResetPools();
    Enemies::ResetMarkers();
    LockSightPos = {200, -100};
    EnemyK10::Members[0] = {.x = 250, .y = -31, .active = 1};
    EnemyK10::Members[1] = {.x = 250, .y = -30, .active = 1};
    EnemyK10::Members[2] = {.x = 250, .y = 0, .hitGuard = 1, .active = 1};
    LockSight::Scan();
    EXPECT_EQ(EnemyK10::Markers[0].locked, 0);
    EXPECT_EQ(EnemyK10::Markers[1].locked, 1);
    EXPECT_EQ(EnemyK10::Markers[2].locked, 0);
    // Lock routines take only indexes of their pool.
    LockLaserK10::Lock(3);
    LockLaserK10::Lock(-1);
    LockLaserSpare1::Lock(2);
    EXPECT_EQ(LockLaserSpare1::Markers[2].locked, 1);
}

// The worked event: a K10 member in the sight is locked; its marker follows it; Fire starts
// the laser from the ship; the laser drifts, homes, reaches the hit window, frees the marker,
// bursts the member and scores 300 with the bomb-stock bonus.
TEST_F(LockOn, LaserHomesHitsFreesTheMarkerAndScores)
{
    EnemyK10::Members[1] = {.x = 300, .y = 60, .active = 1};
    PlayerX = 200.0f;
    PlayerY = 380.0f;
    LockSight::Draw();
    LockSight::Scan();
    ASSERT_EQ(EnemyK10::Markers[1].locked, 1);
    EnemyK10::Draw(0);  // the marker follows the member: (310, 70)
    EXPECT_EQ(EnemyK10::Markers[1].x, 310);
    LockLaserK10::Fire(0);
    const LockLaser& l = LockLasers::Pool("LockLaserK10")[1];
    ASSERT_EQ(l.active, 1);
    EXPECT_EQ(l.x, 220.0f);
    EXPECT_EQ(l.y, 390.0f);
    EXPECT_EQ(l.dx0, 330.0f - 220.0f);
    EXPECT_EQ(l.dy0, 90.0f - 390.0f);
    // The first move drifts it left by 350 and down by 70 px/s, then homes at 700 px/s.
    LockLaserK10::Move(0);
    const double x1 = 220.0 - 350.0 / 64.0, y1 = 390.0 + 70.0 / 64.0;
    const double heading = std::atan2(90.0 - y1, 330.0 - x1);
    EXPECT_NEAR(l.x, x1 + std::cos(heading) * 700.0 / 64.0, 1e-3);
    EXPECT_NEAR(l.y, y1 + std::sin(heading) * 700.0 / 64.0, 1e-3);
    int moves = 1;
    while (l.active != 0 && moves < 200) {
        EnemyK10::Draw(0);
        LockLaserK10::Draw(0);
        LockLaserK10::Move(0);
        ++moves;
    }
    EXPECT_LT(moves, 200);
    EXPECT_EQ(l.x, -500.0f);
    EXPECT_EQ(EnemyK10::Markers[1].locked, 0);
    EXPECT_EQ(EnemyK10::Markers[1].x, -500);
    EXPECT_EQ(EnemyK10::Members[1].exploding, 1);
    EXPECT_EQ(Score, 300 + 5);
}

// The bolt: seven segments shaped by the launch aim, the last one to the marker + (29, 29);
// a 5-slot family's aim is (0, 0), so only its last segment has length.
TEST_F(LockOn, BoltShape)
{
    const BoltPoints p = Bolt(100, 300, 90.7f, -180.2f, 329, 129);
    const int xs[] = {100, 150, 180, 190, 190, 180, 180, 329};
    const int ys[] = {300, 300, 280, 260, 220, 180, 140, 129};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(p.x[std::size_t(i)], xs[i]) << i;
        EXPECT_EQ(p.y[std::size_t(i)], ys[i]) << i;
    }
    const BoltPoints q = Bolt(100, 300, 0.0f, 0.0f, 329, 129);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(q.x[std::size_t(i)], 100);
}

// A running bomb clears every flying laser at its next Move and leaves the locks; the laser
// of K19's third marker, whose member K19's own routines never fly, hits that member as any
// other laser hits its own.
TEST_F(LockOn, BombClearsLasersKeepsLocksAndK19sThirdMemberTakesItsLaser)
{
    EnemyW1::Members[0] = {.x = 300, .y = 100, .active = 1};
    EnemyW1::Markers[0] = {315, 115, 1, 0};
    EnemyM2::Markers[3] = {300, 100, 1, 0};
    PlayerX = 100.0f;
    PlayerY = 350.0f;
    LockLaserW1::Fire(0);
    LockLaserM2::Fire(0);
    ASSERT_EQ(LockLasers::Pool("LockLaserW1")[0].active, 1);
    ASSERT_EQ(LockLasers::Pool("LockLaserM2")[3].active, 1);
    EXPECT_EQ(LockLasers::Pool("LockLaserM2")[3].y, 359.0f);
    BombRunning = 1;
    LockLaserW1::Move(0);
    LockLaserM2::Move(0);
    EXPECT_EQ(LockLasers::Pool("LockLaserW1")[0].active, 0);
    EXPECT_EQ(LockLasers::Pool("LockLaserM2")[3].active, 0);
    EXPECT_EQ(EnemyW1::Markers[0].locked, 1);
    EXPECT_EQ(EnemyM2::Markers[3].locked, 1);
    BombRunning = 0;

    // Laser 2 of the K19 family: parked on arrival, the marker freed, member 2 hit, 300 points.
    EnemyK19::Members[2] = {.x = 300, .y = 100};
    LockLaserK19::Lock(2);
    EnemyK19::Markers[2].x = 300;
    EnemyK19::Markers[2].y = 100;
    LockLaserK19::Fire(0);
    const LockLaser& stray = LockLasers::Pool("LockLaserK19")[2];
    ASSERT_EQ(stray.active, 1);
    FlyUntilIdle(LockLaserK19::Move, stray);
    EXPECT_EQ(stray.x, -500.0f);
    EXPECT_EQ(EnemyK19::Members[2].exploding, 1);
    EXPECT_EQ(EnemyK19::Markers[2].locked, 0);
    EXPECT_EQ(EnemyK19::Markers[2].x, -500);
    EXPECT_EQ(Score, 300 + 5);
}

// The boss scan locks every point of both pools when the sight's centre lies in the boss's
// box; bosses 2 to 8 move every point of the pool with each lock, boss 1 only the one.
TEST_F(LockOn, BossLockPoints)
{
    Boss2::Record.x = 300.0f;
    Boss2::Record.y = 50.0f;
    LockSightPos = {250, 30};  // the centre (400, 150) lies in the box
    LockSight::ScanBosses();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(BossLockPoints::A(2)[std::size_t(i)].locked, 1);
        EXPECT_EQ(BossLockPoints::B(2)[std::size_t(i)].locked, 1);
    }
    EXPECT_EQ(BossLockPoints::A(2)[1].x, 420);
    EXPECT_EQ(BossLockPoints::A(2)[1].y, 170);
    // One point freed, the boss moved: the next lock moves all three.
    EnemyShared::ClearMarker(BossLockPoints::A(2)[0]);
    Boss2::Record.x = 310.0f;
    LockSight::ScanBosses();
    EXPECT_EQ(BossLockPoints::A(2)[0].x, 500);
    EXPECT_EQ(BossLockPoints::A(2)[1].x, 430);
    EXPECT_EQ(BossLockPoints::B(2)[1].x, 420) << "pool B had nothing to lock";
    // Boss 6's pools differ at point 8; a boss with noHit locks nothing.
    Boss6::Record.x = 100.0f;
    Boss6::Record.y = 0.0f;
    LockSightPos = {100 + 200 - 150, 100 - 120};
    Boss7::Record.noHit = 1;
    Boss7::Record.x = 100.0f;
    Boss7::Record.y = 0.0f;
    LockSight::ScanBosses();
    EXPECT_EQ(BossLockPoints::A(6)[8].y, -40);
    EXPECT_EQ(BossLockPoints::B(6)[8].y, 70);
    EXPECT_EQ(BossLockPoints::A(7)[0].locked, 0);
}

// A boss laser hit: the point freed, the boss's Hit, 300 with the bonus, and the hit points
// lowered by FrameTime times the rate (100 for boss 1, 150 for the others); pool B flies
// unseen, 80 px right of pool A.
TEST_F(LockOn, BossPoolHitTakesItsDamagePerFrameTime)
{
    struct Case {
        int stage;
        void (*lockA)(int);
        void (*fireA)(int);
        void (*moveA)(int);
        void (*fireB)(int);
        void (*drawA)(int);
        void (*drawB)(int);
        const char* poolA;
        const char* poolB;
        float rate;
    };
    const Case cases[] = {
        {1, BossLockLaser1A::Lock, BossLockLaser1A::Fire, BossLockLaser1A::Move,
         BossLockLaser1B::Fire, BossLockLaser1A::Draw, BossLockLaser1B::Draw, "BossLockLaser1A", "BossLockLaser1B", 100},
        {6, BossLockLaser6A::Lock, BossLockLaser6A::Fire, BossLockLaser6A::Move,
         BossLockLaser6B::Fire, BossLockLaser6A::Draw, BossLockLaser6B::Draw, "BossLockLaser6A", "BossLockLaser6B", 150},
    };
    FrameTime = 1.0f / 64.0f;
    for (const Case& c : cases) {
        Bosses::Boss& boss = *Bosses::OfStage(c.stage);
        boss.state.x = 100.0f;
        boss.state.y = 100.0f;
        boss.state.hitPoints = 1000.0f;
        boss.state.hitFlag = 0;
        Score = 0;
        PlayerX = 100.0f;
        PlayerY = 400.0f;
        c.lockA(0);
        BossLockPoints::B(c.stage)[0] = {290, 250, 1, 0};
        c.fireA(0);
        c.fireB(0);
        const LockLaser& a = LockLasers::Pool(c.poolA)[0];
        const LockLaser& b = LockLasers::Pool(c.poolB)[0];
        EXPECT_EQ(a.x, 80.0f);
        EXPECT_EQ(b.x, 160.0f);
        EXPECT_EQ(a.y, 410.0f);
        // The bolts are lines: pool B draws none (and no blit, and no random number), while
        // pool A's one laser draws its seven.
        BlitLog log;
        const uint32_t random = GameRandom::State();
        c.drawB(0);
        EXPECT_TRUE(BlitLog::Lines().empty()) << c.stage;
        EXPECT_TRUE(log.Calls().empty()) << c.stage;
        EXPECT_EQ(GameRandom::State(), random) << c.stage;
        c.drawA(0);
        EXPECT_EQ(BlitLog::Lines().size(), 7u) << c.stage;
        FlyUntilIdle(c.moveA, a);
        EXPECT_EQ(BossLockPoints::A(c.stage)[0].locked, 0) << c.stage;
        EXPECT_EQ(boss.state.hitFlag, 1) << c.stage;
        EXPECT_EQ(Score, 305) << c.stage;
        EXPECT_FLOAT_EQ(boss.state.hitPoints, 1000.0f - c.rate / 64.0f) << c.stage;
    }
}

// The common reset leaves every lock record idle: the sight's corner, markers, lock points
// and lasers.
TEST_F(LockOn, CommonResetLeavesTheWeaponIdle)
{
    LockSightPos = {10, 20};
    BossLockPoints::A(5)[4] = {100, 100, 1, 0};
    LockLasers::Pool("BossLockLaser8B")[4].active = 1;
    LockLasers::Pool("LockLaserM3")[2] = {.x = 200, .y = 200, .active = 1, .speed = 750};
    CommonObjects::Reset();
    EXPECT_EQ(LockSightPos.x, -500);
    EXPECT_EQ(BossLockPoints::A(5)[4].locked, 0);
    EXPECT_EQ(BossLockPoints::A(5)[4].y, 500);
    EXPECT_EQ(LockLasers::Pool("BossLockLaser8B")[4].active, 0);
    EXPECT_EQ(LockLasers::Pool("LockLaserM3")[2].y, Build().parkY);
    EXPECT_EQ(LockLasers::Pool("LockLaserM3")[2].speed, 0.0f);
}

// --- The tables of the weapon, row by row ------------------------------------------------------

namespace {

// One laser family as the tables give it.
struct FamilyRow {
    const char* name;
    void (*fire)(int);
    void (*move)(int);
    LockMarker* markers;
    int slots;
    float speed;
    float startY;         // from the ship's y; x always starts 20 right of it
    int drift[3];         // -1 left, +1 right, 0 none, for slots 0, 1, 2
    int xLimit, hitTop;
};
// clang-format off
const FamilyRow Families[] = {
    {"LockLaserK10", LockLaserK10::Fire, LockLaserK10::Move, EnemyK10::Markers.data(), 3, 700, 10, {-1, -1, +1}, 540, 20},
    {"LockLaserK11", LockLaserK11::Fire, LockLaserK11::Move, EnemyK11::Markers.data(), 3, 700, 10, {+1, +1, -1}, 540, 20},
    {"LockLaserK13", LockLaserK13::Fire, LockLaserK13::Move, EnemyK13::Markers.data(), 3, 700, 10, {-1, -1, +1}, 540, 20},
    {"LockLaserK14", LockLaserK14::Fire, LockLaserK14::Move, EnemyK14::Markers.data(), 3, 700, 10, {+1, +1, -1}, 540, 20},
    {"LockLaserK02", LockLaserK02::Fire, LockLaserK02::Move, EnemyK02::Markers.data(), 3, 700, 10, {-1, -1, +1}, 540, 20},
    {"LockLaserK03", LockLaserK03::Fire, LockLaserK03::Move, EnemyK03::Markers.data(), 3, 700, 10, {+1, +1, -1}, 540, 20},
    {"LockLaserK19", LockLaserK19::Fire, LockLaserK19::Move, EnemyK19::Markers.data(), 3, 700, 10, {-1, -1, -1}, 540, 20},
    {"LockLaserW1",  LockLaserW1::Fire,  LockLaserW1::Move,  EnemyW1::Markers.data(),  3, 700, 10, {+1, +1, +1}, 540, 20},
    {"LockLaserM1",  LockLaserM1::Fire,  LockLaserM1::Move,  EnemyM1::Markers.data(),  5, 750, 10, {0, 0, 0}, 540, 20},
    {"LockLaserM2",  LockLaserM2::Fire,  LockLaserM2::Move,  EnemyM2::Markers.data(),  5, 750, 9,  {0, 0, 0}, 541, 21},
    {"LockLaserM3",  LockLaserM3::Fire,  LockLaserM3::Move,  EnemyM3::Markers.data(),  5, 750, 9,  {0, 0, 0}, 542, 22},
    {"LockLaserM4",  LockLaserM4::Fire,  LockLaserM4::Move,  EnemyM4::Markers.data(),  5, 750, 8,  {0, 0, 0}, 543, 23},
};
// clang-format on

}  // namespace

// Each slot of each family: where Fire starts it and how fast, and its first Move: the
// launch drift of its slot (half its speed sideways, a tenth of it downward), then homing on
// its marker + (20, 20).
TEST_F(LockOn, FamiliesStartDriftAndHomeBySlot)
{
    for (const FamilyRow& f : Families) {
        for (int i = 0; i < f.slots; ++i) {
            LockLasers::ResetPointsAndLasers();
            Enemies::ResetMarkers();
            PlayerX = 100.0f;
            PlayerY = 400.0f;
            LockMarker& m = f.markers[i];
            m = {300, 100, 1, 0};
            f.fire(0);
            const LockLaser& l = LockLasers::Pool(f.name)[std::size_t(i)];
            const std::string what = std::string(f.name) + " slot " + std::to_string(i);
            ASSERT_EQ(l.active, 1) << what;
            EXPECT_EQ(l.x, 120.0f) << what;
            EXPECT_EQ(l.y, 400.0f + f.startY) << what;
            EXPECT_EQ(l.speed, f.speed) << what;
            f.move(0);
            const int drift = i < 3 ? f.drift[i] : 0;
            const double x1 = 120.0 + drift * f.speed / 2.0 / 64.0;
            const double y1 = 400.0 + f.startY + (f.slots == 3 ? f.speed / 10.0 / 64.0 : 0.0);
            const double heading = std::atan2(120.0 - y1, 320.0 - x1);
            EXPECT_NEAR(l.x, x1 + std::cos(heading) * f.speed / 64.0, 1e-3) << what;
            EXPECT_NEAR(l.y, y1 + std::sin(heading) * f.speed / 64.0, 1e-3) << what;
        }
    }
}

// The x limit of each family: a marker left of it is on the field and takes a laser, one on
// it does not; a laser on the limit flies on, one past it is cleared. The hit window's rows
// start 20 (M2 to M4: 21, 22, 23) below the marker and end 30 below; its columns 10 to 30.
TEST_F(LockOn, FamilyLimitsAndHitWindowsAtTheirEdges)
{
    for (const FamilyRow& f : Families) {
        const int last = f.slots - 1;
        for (auto [mx, launches] : {std::pair{f.xLimit - 1, true}, std::pair{f.xLimit, false}}) {
            LockLasers::ResetPointsAndLasers();
            Enemies::ResetMarkers();
            PlayerX = 100.0f;
            PlayerY = 400.0f;
            f.markers[last] = {mx, 100, 1, 0};
            f.fire(0);
            EXPECT_EQ(LockLasers::Pool(f.name)[std::size_t(last)].active, launches ? 1 : 0)
                << f.name << " marker at " << mx;
        }
        FrameTime = 0.0f;  // Move places nothing: only its clear and hit tests act
        struct Probe {
            float dx, dy;  // the laser's place from the marker
            bool hits;
        };
        const float top = float(f.hitTop);
        const Probe probes[] = {{10, top, true},  {30, 30, true},     {9.5f, top, false}, {30.5f, 30, false},
                                {20, top - 0.5f, false}, {20, 30.5f, false}};
        for (const Probe& p : probes) {
            LockLasers::ResetPointsAndLasers();
            Enemies::ResetMarkers();
            LockMarker& m = f.markers[0];
            m = {200, 100, 1, 0};
            LockLaser& l = LockLasers::Pool(f.name)[0];
            l = LockLaser{.x = 200 + p.dx, .y = 100 + p.dy, .active = 1, .speed = f.speed, .launchTimer = 300};
            f.move(0);
            EXPECT_EQ(m.locked, p.hits ? 0 : 1) << f.name << " at +" << p.dx << ", +" << p.dy;
        }
        for (auto [x, kept] : {std::pair{float(f.xLimit), true}, std::pair{f.xLimit + 0.5f, false}}) {
            LockLasers::ResetPointsAndLasers();
            Enemies::ResetMarkers();
            LockLaser& l = LockLasers::Pool(f.name)[std::size_t(last)];
            l = LockLaser{.x = x, .y = 200, .active = 1, .speed = f.speed, .launchTimer = 300};
            f.move(0);
            EXPECT_EQ(l.active, kept ? 1 : 0) << f.name << " laser at " << x;
        }
        FrameTime = 1.0f / 64.0f;
    }
}

// Each lockable kind's scan box around the sight's corner, on every edge and one pixel beyond
// it, through the kinds' list: a lockable kind without its row here is named.
TEST_F(LockOn, EnemyScanBoxesOfEveryPool)
{
    struct Row {
        const char* name;
        int slots;
        int left, right, top, bottom;
    };
    // clang-format off
    const Row rows[] = {
        {"EnemyK02", 3, 60, 280, 60, 200}, {"EnemyK03", 3, 60, 260, 60, 180},
        {"EnemyK10", 3, 60, 280, 60, 220}, {"EnemyK11", 3, 60, 280, 60, 220},
        {"EnemyK13", 3, 60, 280, 60, 240}, {"EnemyK14", 3, 60, 280, 60, 240},
        {"EnemyK19", 3, 60, 270, 60, 210}, {"EnemyW1",  3, 60, 270, 60, 210},
        {"EnemyM1",  5, 80, 260, 80, 200}, {"EnemyM2",  5, 80, 260, 80, 200},
        {"EnemyM3",  5, 80, 260, 80, 200}, {"EnemyM4",  5, 80, 260, 80, 200},
    };
    // clang-format on
    LockSightPos = {200, 100};
    for (const EnemyKinds::Pooled& k : EnemyKinds::PooledKinds()) {
        const Row* row = nullptr;
        for (const Row& r : rows)
            if (k.name == r.name) row = &r;
        EXPECT_EQ(row != nullptr, k.Lockable()) << k.name << (k.Lockable() ? " has no scan row" : " has a scan row");
        if (row == nullptr || !k.Lockable()) continue;
        const Row& r = *row;
        ASSERT_EQ(r.slots, k.members) << k.name;
        const float cx = 200.0f + float(r.right - r.left) / 2, cy = 100.0f + float(r.bottom - r.top) / 2;
        struct Probe {
            float x, y;
            bool locks;
        };
        const Probe probes[] = {
            {float(200 - r.left), cy, true},      {float(200 - r.left - 1), cy, false},
            {float(200 + r.right), cy, true},     {float(200 + r.right + 1), cy, false},
            {cx, float(100 - r.top), true},       {cx, float(100 - r.top - 1), false},
            {cx, float(100 + r.bottom), true},    {cx, float(100 + r.bottom + 1), false},
        };
        for (const Probe& p : probes) {
            Enemies::ResetPools();
            Enemies::ResetMarkers();
            k.place(k.Last(), p.x, p.y);
            LockSight::Scan();
            EXPECT_EQ(k.markers[std::size_t(k.Last())].locked, p.locks ? 1 : 0) << k.name << " at " << p.x << ", " << p.y;
        }
    }
}

// Every kind of the list with a member of each slot well inside the sight: a lockable kind
// locks its own markers and no other, every other kind (K20 and W2, whose markers K19 and W1
// own, among them) locks none.
TEST_F(LockOn, OnlyTheLockableKindsAreScanned)
{
    LockSightPos = {200, 100};
    for (const EnemyKinds::Pooled& k : EnemyKinds::PooledKinds()) {
        Enemies::ResetPools();
        Enemies::ResetMarkers();
        for (int i = 0; i < k.members; ++i) k.place(i, 300.0f, 150.0f);
        LockSight::Scan();
        for (const Pools::View& v : Enemies::MarkerViews()) {
            const bool own = k.Lockable() && v.base == k.markers.data();
            for (int i = 0; i < v.count; ++i)
                EXPECT_EQ(v.Read(i).active, own ? 1 : 0) << k.name << " in the sight: " << v.name << " " << i;
        }
    }
}

// Every boss: its lowest lockable y, its box for the sight's centre from (40, 40) to (X, Y)
// off its corner, and the points both pools take when it is locked.
TEST_F(LockOn, BossScanBoxesAndLockPoints)
{
    struct Row {
        float top;
        int right, bottom;
        std::vector<std::pair<int, int>> points;  // pool A; pool B differs only at boss 6's 8
    };
    // clang-format off
    const Row rows[] = {
        {-10, 400, 320, {{190, 150}, {190, 150}, {190, 150}}},
        {-10, 400, 340, {{190, 160}, {120, 120}, {260, 120}}},
        {-10, 420, 340, {{200, 160}, {130, 90}, {270, 90}, {80, 10}, {320, 10}}},
        {-10, 340, 340, {{190, 160}, {120, 100}, {260, 100}}},
        {-10, 340, 340, {{160, 120}, {110, 80}, {210, 80}, {40, 130}, {280, 130}}},
        {0,   400, 340, {{190, 170}, {100, 170}, {280, 170}, {20, 10}, {360, 10}, {110, 120}, {270, 120}, {70, 70}, {310, -40}}},
        {0,   460, 340, {{220, 120}, {150, 210}, {290, 210}, {80, 70}, {360, 70}}},
        {0,   440, 340, {{220, 100}, {150, 150}, {290, 150}, {80, 70}, {360, 70}}},
    };
    // clang-format on
    for (int stage = 1; stage <= 8; ++stage) {
        const Row& r = rows[stage - 1];
        BossState& boss = Bosses::OfStage(stage)->state;
        // The sight's centre (cx, cy) is its corner + (150, 120); the boss's corner at (100, by).
        struct Probe {
            float by;
            int cx, cy;
            bool locks;
        };
        const int mx = 100 + (40 + r.right) / 2, my = 50 + (40 + r.bottom) / 2;
        const Probe probes[] = {
            {50, 140, my, true},             {50, 139, my, false},
            {50, 100 + r.right, my, true},   {50, 100 + r.right + 1, my, false},
            {50, mx, 90, true},              {50, mx, 89, false},
            {50, mx, 50 + r.bottom, true},   {50, mx, 50 + r.bottom + 1, false},
            {r.top, mx, int(r.top) + 40 + 10, true}, {r.top - 0.5f, mx, int(r.top) + 40 + 10, false},
        };
        for (const Probe& p : probes) {
            for (int s = 1; s <= 8; ++s) Bosses::Reset(s);
            LockLasers::ResetPointsAndLasers();
            boss.x = 100.0f;
            boss.y = p.by;
            LockSightPos = {p.cx - 150, p.cy - 120};
            LockSight::ScanBosses();
            const std::string what = "boss " + std::to_string(stage) + " y " + std::to_string(p.by) +
                                     " centre " + std::to_string(p.cx) + ", " + std::to_string(p.cy);
            ASSERT_EQ(BossLockPoints::A(stage).size(), r.points.size()) << what;
            for (std::size_t k = 0; k < r.points.size(); ++k) {
                EXPECT_EQ(BossLockPoints::A(stage)[k].locked, p.locks ? 1 : 0) << what;
                EXPECT_EQ(BossLockPoints::B(stage)[k].locked, p.locks ? 1 : 0) << what;
                if (!p.locks) continue;
                const int bx = 100, by = int(p.by);
                const auto [ox, oy] = r.points[k];
                const int oyB = stage == 6 && k == 8 ? 70 : oy;
                EXPECT_EQ(BossLockPoints::A(stage)[k].x, bx + ox) << what << " point " << k;
                EXPECT_EQ(BossLockPoints::A(stage)[k].y, by + oy) << what << " point " << k;
                EXPECT_EQ(BossLockPoints::B(stage)[k].x, bx + ox) << what << " point " << k;
                EXPECT_EQ(BossLockPoints::B(stage)[k].y, by + oyB) << what << " point " << k;
            }
        }
    }
}

// The drawn bolt: seven lines of pen widths 7, 6, 5, 4, 3, 2, 2 from the ship's nose, jittered
// by two draws, in the colours of two more: the first (0, 155 - c1, 255), the rest
// (0, 155 - c1, 255 - c2), fresh for every laser.
TEST_F(LockOn, BoltColoursAndPenWidths)
{
    const auto rgb = [](int r, int g, int b) { return uint32_t(r) | uint32_t(g) << 8 | uint32_t(b) << 16; };
    for (uint32_t seed : {1u, 2u, 3u, 77u}) {
        LockLasers::ResetPointsAndLasers();
        Enemies::ResetMarkers();
        EnemyK13::Markers[2] = {300, 100, 1, 0};
        PlayerX = 100.6f;
        PlayerY = 400.2f;
        LockLaserK13::Fire(0);
        GameRandom::Seed(seed);
        const int plus = GameRandom::Below(5), minus = GameRandom::Below(5);
        const int c1 = GameRandom::Below(100), c2 = GameRandom::Below(100);
        GameRandom::Seed(seed);
        BlitLog log;
        LockLaserK13::Draw(0);
        const auto& lines = BlitLog::Lines();
        ASSERT_EQ(lines.size(), 7u);
        const int widths[] = {7, 6, 5, 4, 3, 2, 2};
        for (std::size_t s = 0; s < 7; ++s) {
            EXPECT_EQ(lines[s].width, widths[s]) << s;
            EXPECT_EQ(lines[s].color, s == 0 ? rgb(0, 155 - c1, 255) : rgb(0, 155 - c1, 255 - c2)) << s;
        }
        EXPECT_EQ(lines[0].x1, 100 + 27 + plus - minus);
        EXPECT_EQ(lines[0].y1, 440);
        EXPECT_EQ(lines[6].x2, 329);
        EXPECT_EQ(lines[6].y2, 129);
    }
}
