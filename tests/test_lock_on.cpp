// The lock-on weapon, called as a caller of the sight, the scans and Fire would: the sight's
// place, the scan boxes at their edges, a laser homing on a locked marker and hitting, the
// bomb clearing lasers but not locks, the boss lock points and the boss lasers' damage.
#include <cmath>
#include <string>

#include "app/Assets.h"
#include "app/CommonObjects.h"
#include "app/GameRandom.h"
#include "blit_log.h"
#include "enemies/BossLockPoints.h"
#include "enemies/BossRecords.h"
#include "enemies/EnemyCrossers.h"
#include "enemies/EnemyDivers.h"
#include "enemies/EnemyShared.h"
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
    // The first move drifts it left and down, then homes at 700 px/s.
    LockLaserK10::Move(0);
    EXPECT_LT(l.x, 220.0f + 700.0f / 64.0f);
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

// A running bomb clears every flying laser at its next Move and leaves the locks; a laser
// whose marker has no member (K19's third) flies through it without a hit.
TEST_F(LockOn, BombClearsLasersKeepsLocksAndAStrayIndexHitsNothing)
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

    // K19 record 2 serves no member: its marker locked on the field draws a laser that
    // reaches it and passes on, hitting nothing and scoring nothing.
    EnemyK19::Members[2] = {.x = 300, .y = 100};
    LockLaserK19::Lock(2);
    EnemyK19::Markers[2].x = 300;
    EnemyK19::Markers[2].y = 100;
    LockLaserK19::Fire(0);
    const LockLaser& stray = LockLasers::Pool("LockLaserK19")[2];
    ASSERT_EQ(stray.active, 1);
    FlyUntilIdle(LockLaserK19::Move, stray);
    EXPECT_EQ(EnemyK19::Members[2].exploding, 0);
    EXPECT_EQ(EnemyK19::Markers[2].locked, 1);
    EXPECT_EQ(Score, 0);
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
        void (*drawB)(int);
        const char* poolA;
        const char* poolB;
        float rate;
    };
    const Case cases[] = {
        {1, BossLockLaser1A::Lock, BossLockLaser1A::Fire, BossLockLaser1A::Move,
         BossLockLaser1B::Fire, BossLockLaser1B::Draw, "BossLockLaser1A", "BossLockLaser1B", 100},
        {6, BossLockLaser6A::Lock, BossLockLaser6A::Fire, BossLockLaser6A::Move,
         BossLockLaser6B::Fire, BossLockLaser6B::Draw, "BossLockLaser6A", "BossLockLaser6B", 150},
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
        BlitLog log;
        c.drawB(0);
        EXPECT_TRUE(log.Calls().empty());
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
