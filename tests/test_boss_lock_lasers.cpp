// The bosses' lock-on lasers, stage by stage: each pool's size, where Fire starts a laser and
// how fast it flies, the hit points a hit takes at its stage's rate, pool A drawing its bolt
// while pool B draws nothing (no line, no pixel, no random draw), and the stage scripts that
// draw both pools, but stage 3's, which only moves them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "blit_log.h"
#include "boss_fixture.h"
#include "enemies/BossLockPoints.h"
#include "game/GameRandom.h"
#include "platform/pfDisplay.h"
#include "player/LockOn.h"
#include "stages/StageScenes.h"

namespace {

struct Pool {
    const char* name;
    void (*draw)(int);
    void (*fire)(int);
    void (*move)(int);
};

// One stage's row: its pools, the hit points a hit takes per second of FrameTime, and
// whether its script draws the pools.
struct StageRow {
    int stage;
    int slots;
    float rate;
    bool scriptDraws;
    Pool a, b;
    void (*run)();
};

#define POOLS(n)                                                                                   \
    Pool{"BossLockLaser" #n "A", BossLockLaser##n##A::Draw, BossLockLaser##n##A::Fire,              \
         BossLockLaser##n##A::Move},                                                                \
        Pool{"BossLockLaser" #n "B", BossLockLaser##n##B::Draw, BossLockLaser##n##B::Fire,          \
             BossLockLaser##n##B::Move}
// clang-format off
const StageRow Rows[] = {
    {1, 3, 100, true,  POOLS(1), Stage1::Run},
    {2, 3, 150, true,  POOLS(2), Stage2::Run},
    {3, 5, 150, false, POOLS(3), Stage3::Run},
    {4, 3, 150, true,  POOLS(4), Stage4::Run},
    {5, 5, 150, true,  POOLS(5), Stage5::Run},
    {6, 9, 150, true,  POOLS(6), Stage6::Run},
    {7, 5, 150, true,  POOLS(7), Stage7::Run},
    {8, 5, 150, true,  POOLS(8), Stage8::Run},
};
// clang-format on
#undef POOLS

constexpr float Speed = 600.0f;

class BossLasers : public BossStage {
protected:
    void SetUp() override
    {
        BossStage::SetUp();
        FrameTime = 1.0f / 64.0f;
        PlayerX = 100.0f;
        PlayerY = 400.0f;
        BombStock = 2;
        Score = 0;
        GameRandom::Seed(9);
    }
    static std::span<LockMarker> Points(const StageRow& r, bool b)
    {
        return b ? BossLockPoints::B(r.stage) : BossLockPoints::A(r.stage);
    }
    // Every pixel of the back buffer, summed with its place, so any drawn pixel shows.
    static uint64_t BackDigest()
    {
        pf::PixelView view;
        EXPECT_EQ(pf::lockSurface(kzDraw::BackBuffer, view), pf::Status::Ok);
        uint64_t sum = 0;
        for (int y = 0; y < view.height; ++y)
            for (int x = 0; x < view.width; ++x) sum += uint64_t(view.row(y)[x]) * uint64_t(1 + x + y * view.width);
        pf::unlockSurface(kzDraw::BackBuffer);
        return sum;
    }
    static void ClearBack()
    {
        pf::PixelView view;
        ASSERT_EQ(pf::lockSurface(kzDraw::BackBuffer, view), pf::Status::Ok);
        for (int y = 0; y < view.height; ++y)
            for (int x = 0; x < view.width; ++x) view.row(y)[x] = 0;
        pf::unlockSurface(kzDraw::BackBuffer);
    }
};

}  // namespace

// Every slot of both pools of every stage: Fire starts it 20 px left of the ship's corner
// (pool A) or 60 px right of it (pool B), 10 below, at 600 px/s; a move carries it 600/64 px
// straight at its point + (20, 20); its hit frees the point, calls the boss's Hit, scores 300
// with the bonus and takes FrameTime times the stage's rate from the boss.
TEST_F(BossLasers, EverySlotStartsFliesAndTakesItsStagesRate)
{
    for (const StageRow& r : Rows) {
        for (bool b : {false, true}) {
            const Pool& pool = b ? r.b : r.a;
            ASSERT_EQ(LockLasers::Pool(pool.name).size(), std::size_t(r.slots)) << pool.name;
            ASSERT_EQ(Points(r, b).size(), std::size_t(r.slots)) << pool.name;
            for (int i = 0; i < r.slots; ++i) {
                const std::string what = std::string(pool.name) + " slot " + std::to_string(i);
                LockLasers::ResetPointsAndLasers();
                BossState& boss = Bosses::OfStage(r.stage)->state;
                boss.hitPoints = 1000.0f;
                boss.hitFlag = 0;
                Score = 0;
                Points(r, b)[std::size_t(i)] = {300, 100, 1, 0};
                pool.fire(0);
                const LockLaser& l = LockLasers::Pool(pool.name)[std::size_t(i)];
                int flying = 0;
                for (const LockLaser& o : LockLasers::Pool(pool.name)) flying += o.active;
                ASSERT_EQ(flying, 1) << what;
                ASSERT_EQ(l.active, 1) << what;
                EXPECT_EQ(l.x, b ? 160.0f : 80.0f) << what;
                EXPECT_EQ(l.y, 410.0f) << what;
                EXPECT_EQ(l.speed, Speed) << what;
                const float x0 = l.x, y0 = l.y;
                pool.move(0);
                const double heading = std::atan2(120.0 - y0, 320.0 - x0);
                EXPECT_NEAR(l.x, x0 + std::cos(heading) * Speed / 64.0, 1e-3) << what;
                EXPECT_NEAR(l.y, y0 + std::sin(heading) * Speed / 64.0, 1e-3) << what;
                int moves = 1;
                while (l.active != 0 && moves < 400) {
                    pool.move(0);
                    ++moves;
                }
                EXPECT_EQ(l.x, -500.0f) << what;
                EXPECT_EQ(Points(r, b)[std::size_t(i)].locked, 0) << what;
                EXPECT_EQ(boss.hitFlag, 1) << what;
                EXPECT_EQ(Score, 302) << what;
                EXPECT_FLOAT_EQ(boss.hitPoints, 1000.0f - r.rate / 64.0f) << what;
            }
        }
    }
}

// With a laser in every slot of both pools: pool A draws the bolt of each, seven lines of
// which the first six stand still at the ship's nose (the launch aim stays (0, 0)) and the
// last, 2 px wide, runs to its point + (29, 29); pool B draws no line and no pixel and draws
// no random number.
TEST_F(BossLasers, PoolADrawsItsBoltsPoolBNothing)
{
    for (const StageRow& r : Rows) {
        LockLasers::ResetPointsAndLasers();
        for (int i = 0; i < r.slots; ++i) {
            BossLockPoints::A(r.stage)[std::size_t(i)] = {200 + 20 * i, 50 + 10 * i, 1, 0};
            BossLockPoints::B(r.stage)[std::size_t(i)] = {210 + 20 * i, 60 + 10 * i, 1, 0};
        }
        r.a.fire(0);
        r.b.fire(0);
        for (int i = 0; i < r.slots; ++i) {
            ASSERT_EQ(LockLasers::Pool(r.a.name)[std::size_t(i)].active, 1) << r.stage;
            ASSERT_EQ(LockLasers::Pool(r.b.name)[std::size_t(i)].active, 1) << r.stage;
        }
        BlitLog log;
        ClearBack();
        const uint64_t empty = BackDigest();
        const uint32_t random = GameRandom::State();
        r.b.draw(0);
        EXPECT_TRUE(BlitLog::Lines().empty()) << r.b.name;
        EXPECT_TRUE(BlitLog::Calls().empty()) << r.b.name;
        EXPECT_EQ(BackDigest(), empty) << r.b.name;
        EXPECT_EQ(GameRandom::State(), random) << r.b.name;

        r.a.draw(0);
        EXPECT_NE(BackDigest(), empty) << r.a.name;
        const auto& lines = BlitLog::Lines();
        ASSERT_EQ(lines.size(), std::size_t(7 * r.slots)) << r.a.name;
        for (int i = 0; i < r.slots; ++i) {
            const std::string what = std::string(r.a.name) + " laser " + std::to_string(i);
            const BlitLog::LineCall* bolt = &lines[std::size_t(7 * i)];
            const int x0 = bolt[0].x1, y0 = bolt[0].y1;
            EXPECT_GE(x0, 100 + 27 - 4) << what;
            EXPECT_LE(x0, 100 + 27 + 4) << what;
            EXPECT_EQ(y0, 440) << what;
            for (int s = 0; s < 6; ++s) {
                EXPECT_EQ(bolt[s].x2, x0) << what << " segment " << s;
                EXPECT_EQ(bolt[s].y2, y0) << what << " segment " << s;
            }
            EXPECT_EQ(bolt[6].x1, x0) << what;
            EXPECT_EQ(bolt[6].x2, 200 + 20 * i + 29) << what;
            EXPECT_EQ(bolt[6].y2, 50 + 10 * i + 29) << what;
            EXPECT_EQ(bolt[6].width, 2) << what;
        }
    }
}

// A whole frame of each stage with one laser of each pool in flight: the scripts of stages 1,
// 2 and 4 to 8 draw pool A's bolt to its point and nothing to pool B's; stage 3's draws
// neither, and every script moves both.
TEST_F(BossLasers, StageScriptsDrawPoolABoltsButStageThreeNone)
{
    for (const StageRow& r : Rows) {
        Restart();
        PlayerX = 100.0f;
        PlayerY = 400.0f;
        SceneChanged = 0;
        Paused = ContinuePrompt = GameOver = 0;
        BossLockPoints::A(r.stage)[0] = {300, 100, 1, 0};
        BossLockPoints::B(r.stage)[0] = {380, 160, 1, 0};
        r.a.fire(0);
        r.b.fire(0);
        const LockLaser& a = LockLasers::Pool(r.a.name)[0];
        const LockLaser& b = LockLasers::Pool(r.b.name)[0];
        ASSERT_EQ(a.active, 1) << r.stage;
        ASSERT_EQ(b.active, 1) << r.stage;
        BlitLog log;
        r.run();
        int toA = 0, toB = 0;
        for (const BlitLog::LineCall& l : BlitLog::Lines()) {
            toA += l.x2 == 329 && l.y2 == 129;
            toB += l.x2 == 409 && l.y2 == 189;
        }
        EXPECT_EQ(toA, r.scriptDraws ? 1 : 0) << "stage " << r.stage;
        EXPECT_EQ(toB, 0) << "stage " << r.stage;
        EXPECT_EQ(BlitLog::Lines().size(), r.scriptDraws ? 7u : 0u) << "stage " << r.stage;
        // Moved once after the draw, both pools, in every stage.
        EXPECT_EQ(a.active, 1) << "stage " << r.stage;
        EXPECT_EQ(b.active, 1) << "stage " << r.stage;
        EXPECT_LT(a.y, 410.0f) << "stage " << r.stage;
        EXPECT_LT(b.y, 410.0f) << "stage " << r.stage;
    }
}
