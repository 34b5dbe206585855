// The bosses' attack families: where a launch puts its shots and where they head (the fan's
// arrowhead, the volley's aim, the burst's muzzles, the bolts' slopes), their retire bounds,
// their contact boxes with one pixel out safe, the beam's cycle and parked first step, and the
// ship's launch intro.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "blit_log.h"
#include "boss_fixture.h"
#include "game/Assets.h"
#include "player/LaunchIntro.h"
#include "stages/attacks/BossAttacks.h"

namespace {

// Worked example: Pi / 2 radians gives 90 degrees. The heading checks below compare in degrees, so
// a tolerance of 1e-3 means a thousandth of a degree.
constexpr double Pi = std::numbers::pi;
double Deg(double radians) { return radians * 180.0 / Pi; }

using Attacks = BossStage;

// Writes both coordinates into the state of the stage's boss, which lets each test give its launch
// points as plain sums such as boss + (210, 130).
void PlaceBoss(int stage, float x, float y)
{
    Bosses::OfStage(stage)->state.x = x;
    Bosses::OfStage(stage)->state.y = y;
}

// --- Five-way fans ---------------------------------------------------------------------

TEST_F(Attacks, FiveWayFanFliesAnArrowhead)
{
    PlaceBoss(2, 300.0f, 100.0f);
    // Setting every slot's timer to 29 lets one Tick bring the count to 30 without 29 earlier
    // calls.
    for (auto& s : Boss2FiveWayFan1::Slots) s.timer = 29;
    Boss2FiveWayFan1::Tick(0);  // the counter reaches key 30: volley 0 leaves as a whole
    // Only group 0 (slots 0 to 4) leaves on this key; slot 5, the first of the next group, stays
    // idle.
    for (int p = 0; p < 5; ++p) EXPECT_EQ(Boss2FiveWayFan1::Slots[std::size_t(p)].active, 1);
    EXPECT_EQ(Boss2FiveWayFan1::Slots[5].active, 0);
    for (int call = 0; call < 64; ++call) Boss2FiveWayFan1::Move(0);  // one second
    struct Want {
        float x, y;
    };
    // The middle shot leads; 1 and 3 follow 4 px behind, 40 px off; 0 and 4 14 behind, 80 off.
    const Want want[] = {{278, 160}, {268, 200}, {264, 240}, {268, 280}, {278, 320}};
    // Worked for the middle shot: it leaves at boss x 300 + 140 = 440, and 176 px/s over the
    // second brings it to 264. Its y stays at 100 + 140 = 240. The outer pairs spread 5 passes × 8
    // or 16 px/s over the second, which gives the 40 and 80 px offsets.
    for (int p = 0; p < 5; ++p) {
        EXPECT_FLOAT_EQ(Boss2FiveWayFan1::Slots[std::size_t(p)].x, want[p].x) << p;
        EXPECT_FLOAT_EQ(Boss2FiveWayFan1::Slots[std::size_t(p)].y, want[p].y) << p;
    }
}

TEST_F(Attacks, FanBoundsAndContactBox)
{
    // The cases probe the box edges: each edge is inside, and a tenth of a pixel past it is
    // outside. The shot stays active at x -20 but retires at -20.1.
    struct Case {
        float x, y;  // the shot after its move
        bool active, downs;
    };
    // The ship at (100, 200): the box is x 110..130, y 220..230 for the shot's corner.
    const Case cases[] = {
        {110, 220, true, true},    {130, 230, true, true},    {109.9f, 225, true, false},
        {130.1f, 225, true, false}, {120, 219.9f, true, false}, {120, 230.1f, true, false},
        {-20, 225, true, false},    {-20.1f, 225, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ")");
        // Each case restarts so that a ship downed, or a slot moved, by the previous case does not
        // carry over.
        Restart();
        PlayerX = 100.0f;
        PlayerY = 200.0f;
        // Boss2FiveWayFan2 flies at (-100, 30) px/s: place the shot one step before the spot.
        LineShot& s = Boss2FiveWayFan2::Slots[2];  // the middle shot does not spread
        s.active = 1;
        // Worked: case (110, 220) starts at (111.5625, 219.53125). One Move at 1/64 s lands it
        // exactly on the case's point, so the bounds and contact checks see that point.
        s.x = c.x + 100.0f / 64;
        s.y = c.y - 30.0f / 64;
        Boss2FiveWayFan2::Move(0);
        // In every hit case the shot stays active, so a fan shot flies on after downing the ship.
        EXPECT_EQ(s.active, c.active ? 1 : 0);
        EXPECT_EQ(PlayerAlive, c.downs ? 0 : 1);
    }
}

// --- Aimed volleys ----------------------------------------------------------------------

TEST_F(Attacks, VolleyHeadingsAboutTheAim)
{
    struct Case {
        float shipDx, shipDy;  // the aim point (ship + 20) from the muzzle
        double base;           // degrees
    };
    // Headings are taken in 0 to 360 degrees from the aim offset. Worked: (-200, 100) gives about
    // 153.4 and (-200, -100) about 206.6. An aim point on the muzzle gives 270, the same as (0,
    // -100).
    const Case cases[] = {
        {200, 100, Deg(std::atan(0.5))},
        {-200, 100, Deg(std::atan(-0.5)) + 180},
        {-200, -100, Deg(std::atan(0.5)) + 180},
        {-200, 0, 180},
        {0, 100, 90},
        {0, -100, 270},
        {0, 0, 270},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "aim (" << c.shipDx << ", " << c.shipDy << ")");
        Restart();
        // With the boss at (300, 100), the muzzle sits at (510, 230). The ship's corner is placed
        // 20 px short of the wanted aim point, so the ship + 20 lands at muzzle + (shipDx,
        // shipDy). Worked for (200, 100): the ship goes to (690, 310).
        PlaceBoss(1, 300.0f, 100.0f);
        // The muzzle of Boss1AimedVolley2 is boss + (210, 130).
        PlayerX = 510.0f + c.shipDx - 20.0f;
        PlayerY = 230.0f + c.shipDy - 20.0f;
        // A timer of 119 lets one Tick reach key 120.
        for (auto& s : Boss1AimedVolley2::Slots) s.timer = 119;
        Boss1AimedVolley2::Tick(0);  // key 120: group 2, slots 14 to 20
        for (int i = 14; i <= 20; ++i) {
            const VolleyShot& s = Boss1AimedVolley2::Slots[std::size_t(i)];
            ASSERT_EQ(s.active, 1);
            // Every shot of the group starts on the muzzle and stores the raw aim offset, not a
            // normalised one, together with a fixed speed of 200.
            EXPECT_EQ(s.x, 510.0f);
            EXPECT_EQ(s.y, 230.0f);
            EXPECT_EQ(s.dx, c.shipDx);
            EXPECT_EQ(s.dy, c.shipDy);
            EXPECT_EQ(s.speed, 200.0f);
            // Slot 17 is the middle shot and flies the base heading. The others step 12 degrees
            // apart, from -36 to +36. The offset is not wrapped: for aim (200, 100), slot 14 is
            // near -9.4 degrees.
            EXPECT_NEAR(Deg(s.angle), c.base + 12.0 * (i - 17), 1e-3) << "slot " << i;
        }
        // The neighbouring slots of groups 1 and 3 stay idle.
        EXPECT_EQ(Boss1AimedVolley2::Slots[13].active, 0);
        EXPECT_EQ(Boss1AimedVolley2::Slots[21].active, 0);
    }
}

TEST_F(Attacks, RingTurnsOneShotOntoTheShip)
{
    PlaceBoss(2, 300.0f, 100.0f);
    // The boss at (300, 100) puts the muzzle at (410, 230). The aim point lies straight along +x,
    // so the base heading is 0.
    PlayerX = 410.0f + 100.0f - 20.0f;  // aim point 100 px right of the muzzle (boss + 110, 130)
    PlayerY = 230.0f - 20.0f;
    for (auto& s : Boss2AimedVolley1::Slots) s.timer = 79;
    Boss2AimedVolley1::Tick(0);  // key 80: group 3, slots 36 to 47
    for (int i = 36; i < 48; ++i) {
        const AimedShot& s = Boss2AimedVolley1::Slots[std::size_t(i)];
        ASSERT_EQ(s.active, 1);
        // Takes the fractional turn of the angle, which wraps it into 0 to 360. Worked: -30
        // degrees gives 330. Adding 1e-9 before the floor maps an angle a hair under a whole turn
        // to 0 instead of 360.
        const double turns = Deg(s.angle) / 360.0 - std::floor(Deg(s.angle) / 360.0 + 1e-9);
        // Slot 36 points straight at the ship, and each later slot turns 30 degrees further.
        // Twelve slots therefore close a full ring.
        EXPECT_NEAR(turns * 360.0, 30.0 * (i - 36), 1e-3) << "slot " << i;
    }
}

TEST_F(Attacks, VolleyBoundsPerBuild)
{
    struct Case {
        const BuildSettings* build;
        float x, y;
        bool active;
    };
    // Each bound is inclusive and per build: x 800 and y 480 windowed, y 540 full screen, x 640
    // classic. Half a pixel past a bound retires the shot. -20 on x is still kept, but -20.5 on y
    // is not.
    const Case cases[] = {
        {&WindowedSettings, 800, 300, true},    {&WindowedSettings, 800.5f, 300, false},
        {&WindowedSettings, 400, 480, true},    {&WindowedSettings, 400, 480.5f, false},
        {&FullScreenSettings, 400, 540, true},  {&FullScreenSettings, 400, 540.5f, false},
        {&ClassicSettings, 640, 300, true},     {&ClassicSettings, 640.5f, 300, false},
        {&WindowedSettings, -20, 300, true},    {&WindowedSettings, 400, -20.5f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ")");
        SelectBuild(*c.build);
        Restart();
        VolleyShot& s = Boss3AimedVolley4::Slots[0];
        s.active = 1;
        s.x = c.x;
        s.y = c.y;
        // Speed 0 keeps the Move from shifting the shot, so only the bounds check decides the
        // outcome.
        s.speed = 0.0f;
        Boss3AimedVolley4::Move(0);
        EXPECT_EQ(s.active, c.active ? 1 : 0);
        if (!c.active) {
            // A retired volley shot is moved to the build's parking row.
            EXPECT_EQ(s.y, c.build->parkY);
        }
    }
    // Restores the windowed build before the final check.
    SelectBuild(WindowedSettings);
    Restart();
    // While a bomb runs, Move retires the shot even at x 300, well inside the field.
    BombRunning = 1;
    Boss3AimedVolley4::Slots[3].active = 1;
    Boss3AimedVolley4::Slots[3].x = 300.0f;
    Boss3AimedVolley4::Move(0);
    EXPECT_EQ(Boss3AimedVolley4::Slots[3].active, 0);
}

// --- Aimed bursts ----------------------------------------------------------------------

TEST_F(Attacks, BurstLeavesFourMusclesAimedAtTheShip)
{
    PlaceBoss(1, 400.0f, 50.0f);
    PlayerX = 400.0f - 180.0f;  // the ship's corner at boss + (-180, 280)
    PlayerY = 50.0f + 280.0f;
    // A timer of 99 lets one Tick reach the burst's key of 100.
    for (auto& s : Boss1AimedBurst1::Slots) s.timer = 99;
    Boss1AimedBurst1::Tick(0);
    // The four muzzles, given as offsets from the boss: two upper and two lower, mirrored about
    // the boss x + 210.
    const float muzzles[4][2] = {{150, 100}, {270, 100}, {90, 150}, {330, 150}};
    for (int p = 0; p < 4; ++p) {
        const BurstShot& s = Boss1AimedBurst1::Slots[std::size_t(p)];
        ASSERT_EQ(s.active, 1);
        EXPECT_EQ(s.x, 400.0f + muzzles[p][0]);
        EXPECT_EQ(s.y, 50.0f + muzzles[p][1]);
        EXPECT_GE(s.speed, 180.0f);
        EXPECT_LE(s.speed, 209.0f);
        // The stored angle is atan2 of the stored offset, lifted by 2π when dy is negative, so it
        // lies in 0 to 2π.
        EXPECT_NEAR(s.angle, std::atan2(s.dy, s.dx) + (s.dy < 0 ? 2 * Pi : 0), 1e-5);
    }
    // Worked for slot 0: the muzzle is at (550, 150) and the aim point is the ship + 20, at (240,
    // 350). That gives the offset (-310, 200) and a heading of 180 - atan(200/310) ≈ 147.2
    // degrees.
    EXPECT_EQ(Boss1AimedBurst1::Slots[0].dx, -310.0f);
    EXPECT_EQ(Boss1AimedBurst1::Slots[0].dy, 200.0f);
    EXPECT_NEAR(Deg(Boss1AimedBurst1::Slots[0].angle), 147.2, 0.1);
    EXPECT_EQ(Boss1AimedBurst1::Slots[4].active, 0);
}

TEST_F(Attacks, BurstParksWhenItDownsTheShip)
{
    struct Case {
        float dx, dy;  // the shot's corner from the ship's after the move
        bool downs;
    };
    // The contact box is ship + 10 to 30 in x and ship + 20 to 30 in y. Its edges count as inside;
    // half a pixel past an edge misses.
    const Case cases[] = {{10, 20, true}, {30, 30, true}, {9.5f, 25, false}, {30.5f, 25, false},
                          {20, 19.5f, false}, {20, 30.5f, false}};
    for (const Case& c : cases) {
        Restart();
        PlayerX = 200.0f;
        PlayerY = 200.0f;
        BurstShot& s = Boss1AimedBurst1::Slots[0];
        s.active = 1;
        s.speed = 0.0f;
        s.x = 200.0f + c.dx;
        s.y = 200.0f + c.dy;
        Boss1AimedBurst1::Move(0);
        EXPECT_EQ(PlayerAlive, c.downs ? 0 : 1);
        // Unlike a fan shot, a burst shot that downs the ship is itself retired.
        EXPECT_EQ(s.active, c.downs ? 0 : 1);
    }
}

// --- Bolt streams ----------------------------------------------------------------------

TEST_F(Attacks, TriBoltStreamsCrossTheStraightOne)
{
    PlaceBoss(1, 300.9f, 100.9f);  // truncated to (300, 100) at launch
    // Calls 1 to 3 launch nothing into slot 1 yet.
    for (int call = 1; call <= 3; ++call) Boss1TriBolt1::Tick(0);
    EXPECT_EQ(Boss1TriBolt1::Slots[0][1].active, 0);
    Boss1TriBolt1::Tick(0);  // clock 4: slot 1 of every stream
    // Boss y 100 plus the stream muzzles 100, 70 and 130. The x is 300 + 170 = 470.
    const int startY[] = {200, 170, 230};
    for (int n = 0; n < 3; ++n) {
        const BoltShot& b = Boss1TriBolt1::Slots[std::size_t(n)][1];
        ASSERT_EQ(b.active, 1);
        EXPECT_EQ(b.x, 470);
        EXPECT_EQ(b.y, startY[n]);
    }
    // One Move steps every stream 20 px left. Stream 1 gains 4 in y and stream 2 loses 4.
    Boss1TriBolt1::Move(0);
    EXPECT_EQ(Boss1TriBolt1::Slots[0][1].x, 450);
    EXPECT_EQ(Boss1TriBolt1::Slots[1][1].y, 174);  // falls
    EXPECT_EQ(Boss1TriBolt1::Slots[2][1].y, 226);  // rises
    // After eight Moves, stream 1 is at 170 + 32 = 202 and stream 2 at 230 - 32 = 198. Both have
    // crossed the straight stream at 200.
    for (int call = 2; call <= 8; ++call) Boss1TriBolt1::Move(0);
    EXPECT_EQ(Boss1TriBolt1::Slots[1][1].y, 202);
    EXPECT_EQ(Boss1TriBolt1::Slots[2][1].y, 198);
    // Slot 0 never leaves; slot 12 at clock 48, then slot 1 again at 52.
    for (int call = 5; call <= 52; ++call) Boss1TriBolt1::Tick(0);
    EXPECT_EQ(Boss1TriBolt1::Slots[0][0].active, 0);
    EXPECT_EQ(Boss1TriBolt1::Slots[0][12].active, 1);
    EXPECT_EQ(Boss1TriBolt1::Clock, 4);
}

TEST_F(Attacks, BoltSlopesOfEachKind)
{
    struct Case {
        const char* kind;
        void (*tick)(int);
        void (*move)(int);
        // Returns slot 1 of the given stream. Single-stream kinds ignore the argument.
        const BoltShot* (*slot1)(int stream);
        int stage;
        std::vector<std::pair<int, int>> step;  // per stream: (x, y) change of one move
    };
    const std::vector<Case> cases = {
        {"Boss2TriBolt2", Boss2TriBolt2::Tick, Boss2TriBolt2::Move,
         [](int n) -> const BoltShot* { return &Boss2TriBolt2::Slots[std::size_t(n)][1]; }, 2,
         {{-20, 0}, {-20, 4}, {-20, -4}}},
        {"Boss3TriBolt1", Boss3TriBolt1::Tick, Boss3TriBolt1::Move,
         [](int n) -> const BoltShot* { return &Boss3TriBolt1::Slots[std::size_t(n)][1]; }, 3,
         {{-20, 0}, {-20, 10}, {-20, -10}}},
        {"Boss2TriBolt1", Boss2TriBolt1::Tick, Boss2TriBolt1::Move,
         [](int n) -> const BoltShot* { return &Boss2TriBolt1::Slots[std::size_t(n)][1]; }, 2,
         {{-10, 0}, {-10, -3}, {-10, 3}}},  // slow while Boss2's counter is below 650
        {"Boss2StraightBolt2", Boss2StraightBolt2::Tick, Boss2StraightBolt2::Move,
         [](int) -> const BoltShot* { return &Boss2StraightBolt2::Slots[1]; }, 2, {{-20, -4}}},
        {"Boss2StraightBolt3", Boss2StraightBolt3::Tick, Boss2StraightBolt3::Move,
         [](int) -> const BoltShot* { return &Boss2StraightBolt3::Slots[1]; }, 2, {{-20, 4}}},
        {"Boss1ZigzagBolt1", Boss1ZigzagBolt1::Tick, Boss1ZigzagBolt1::Move,
         [](int) -> const BoltShot* { return &Boss1ZigzagBolt1::Slots[1]; }, 1, {{10, -10}}},
        {"Boss1ZigzagBolt4", Boss1ZigzagBolt4::Tick, Boss1ZigzagBolt4::Move,
         [](int) -> const BoltShot* { return &Boss1ZigzagBolt4::Slots[1]; }, 1, {{10, 10}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Restart();
        PlaceBoss(c.stage, 300.0f, 100.0f);
        PlayerAlive = 0;  // no contact in the way
        // Four Ticks bring the clock to 4, which launches slot 1 of each stream, as in the test
        // above.
        for (int call = 0; call < 4; ++call) c.tick(0);
        std::vector<std::pair<int, int>> before;
        // Records each stream's position before the Move, so the check compares steps rather than
        // absolute places.
        for (std::size_t n = 0; n < c.step.size(); ++n) before.emplace_back(c.slot1(int(n))->x, c.slot1(int(n))->y);
        c.move(0);
        for (std::size_t n = 0; n < c.step.size(); ++n) {
            EXPECT_EQ(c.slot1(int(n))->x - before[n].first, c.step[n].first) << "stream " << n;
            EXPECT_EQ(c.slot1(int(n))->y - before[n].second, c.step[n].second) << "stream " << n;
        }
    }
}

TEST_F(Attacks, BoltContactBoxesCostTheShipAndPoints)
{
    struct Case {
        char box;
        int dx, dy;  // the bolt's corner after its step, from the ship's truncated corner
        bool downs;
    };
    // Contact boxes, as the bolt's corner relative to the ship: P is x 10 to 40 and y -60 to 50; R
    // is -30 to 30 on both axes; Z is x 10 to 37 and y -44 to 44.
    const Case cases[] = {
        {'P', 10, -60, true}, {'P', 40, 50, true}, {'P', 9, 0, false}, {'P', 41, 0, false},
        {'P', 20, -61, false}, {'P', 20, 51, false},
        {'R', 30, 30, true}, {'R', -30, -30, true}, {'R', 31, 0, false}, {'R', 0, -31, false},
        {'Z', 10, -44, true}, {'Z', 37, 44, true}, {'Z', 38, 0, false}, {'Z', 20, 45, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.box << " (" << c.dx << ", " << c.dy << ")");
        Restart();
        // Score and PlayerAlive reflect a hit in each case, with no bombs in stock.
        BombStock = 0;
        Score = 5000;
        PlayerX = 200.7f;  // truncated to 200
        PlayerY = 200.7f;
        BombRunning = 1;  // bolts fly on through the bomb
        BoltShot* b = nullptr;
        if (c.box == 'P') {  // Boss2StraightBolt1: level, 20 px a call
            // The bolt starts 20 px to the right because it steps 20 px left per Move; its y does
            // not change.
            b = &Boss2StraightBolt1::Slots[3];
            *b = BoltShot{0.0f, 200 + c.dx + 20, 200 + c.dy, 20, 0, 1};
            Boss2StraightBolt1::Move(0);
        } else if (c.box == 'R') {  // Boss3TriBolt3's straight stream
            b = &Boss3TriBolt3::Slots[0][3];
            *b = BoltShot{0.0f, 200 + c.dx + 20, 200 + c.dy, 20, 0, 1};
            Boss3TriBolt3::Move(0);
        } else {  // a zigzag bolt in its last band: x - 10, y + 10 (up-first)
            // The zigzag starts 10 right and 10 up, matching its last band's step of x - 10, y +
            // 10.
            b = &Boss1ZigzagBolt1::Slots[3];
            *b = BoltShot{100.0f, 200 + c.dx + 10, 200 + c.dy - 10, 10, 0, 1};
            Boss1ZigzagBolt1::Move(0);
        }
        EXPECT_EQ(PlayerAlive, c.downs ? 0 : 1);
        // A hit takes 2000 points off the score.
        EXPECT_EQ(Score, c.downs ? 3000 : 5000);
        EXPECT_EQ(b->active, 1);  // a bolt flies on after a hit
    }
}

TEST_F(Attacks, BoltRetiresAtMinusSixty)
{
    for (int x : {-39, -40}) {
        Restart();
        BoltShot& b = Boss2StraightBolt1::Slots[5];
        b = BoltShot{0.0f, x, 100, 20, 0, 1};
        Boss2StraightBolt1::Move(0);
        // From -39 the bolt reaches -59 and stays; from -40 it reaches -60 and retires. A bolt
        // retires once x has come down to -60.
        EXPECT_EQ(b.active, x == -39 ? 1 : 0);
        EXPECT_EQ(b.x, x - 20);  // a retired bolt keeps its place
    }
}

// --- Laser beam -------------------------------------------------------------------------

TEST_F(Attacks, BeamCycleAndKillBox)
{
    PlaceBoss(1, 400.0f, 90.0f);
    // The ship is far below the kill box, so the cycle runs without downing it.
    PlayerX = 0.0f;
    PlayerY = 400.0f;
    BlitLog log;
    std::vector<int> drawnSteps;
    for (int call = 1; call <= 44; ++call) {
        log.Clear();
        Boss1LaserBeam1::Fire();
        // A call counts as drawn when it logs any blit at all.
        if (!log.Calls().empty()) drawnSteps.push_back(call);
    }
    EXPECT_EQ(drawnSteps.size(), 43u);  // steps 1..42, a blank call, then step 1 again
    // Call 43 draws nothing and call 44 draws step 1, so the cycle is 43 calls long.
    EXPECT_EQ(drawnSteps[41], 42);
    EXPECT_EQ(drawnSteps[42], 44);
    // Anchor (400 - 520, 90 + 90) = (-120, 180): the kill box for the ship's corner.
    struct Case {
        float px, py;
        int step;
        bool downs;
    };
    // The kill box for the ship's corner is x -150 to 450 and y 150 to 220, that is anchor + (-30
    // to 570, -30 to 40). It is live only from step 13 to step 36: steps 12 and 37 miss inside the
    // box.
    const Case cases[] = {
        {-150, 150, 13, true}, {450, 220, 36, true}, {-150.1f, 150, 20, false},
        {450.1f, 200, 20, false}, {0, 149.9f, 20, false}, {0, 220.1f, 20, false},
        {0, 200, 12, false}, {0, 200, 37, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.px << ", " << c.py << ") step " << c.step);
        // No Restart between cases, so the ship is revived by hand.
        PlayerAlive = 1;
        PlayerX = c.px;
        PlayerY = c.py;
        // The step is set one below the case's step, so this Fire runs the case's step.
        Boss1LaserBeam1::Record.step = c.step - 1;
        Boss1LaserBeam1::Fire();
        EXPECT_EQ(PlayerAlive, c.downs ? 0 : 1);
    }
}

TEST_F(Attacks, BeamFirstStepAfterAResetDrawsNothingInAnyBuild)
{
    for (const BuildSettings* build : {&WindowedSettings, &FullScreenSettings, &ClassicSettings}) {
        SelectBuild(*build);
        Restart();
        // The boss y is shifted by the build's field top, which keeps the beam at the same place
        // within the field in every build.
        PlaceBoss(1, 400.0f, 90.0f + float(build->fieldTop));
        BlitLog log;
        Boss1LaserBeam1::Fire();
        // Each step logs three blits. After a reset, none of the first step's blits is visible.
        ASSERT_EQ(log.Calls().size(), 3u);
        for (const auto& c : log.Calls()) EXPECT_FALSE(BlitLog::Visible(c, *build));
        log.Clear();
        Boss1LaserBeam1::Fire();
        ASSERT_EQ(log.Calls().size(), 3u);
        // The second call's first blit is visible in each build.
        EXPECT_TRUE(BlitLog::Visible(log.Calls()[0], *build));
    }
}

// --- Ship launch intro --------------------------------------------------------------------

TEST_F(Attacks, LaunchIntroRisesHoldsTheShipAndEnds)
{
    // Ship type 2 drives States[1]; the copy of States[0] checks later that the other type's state
    // is left untouched.
    ShipType = 2;
    const LaunchIntro::State first = LaunchIntro::States[0];
    // Before the intro runs, the ship's state is parked at y 2550.
    EXPECT_EQ(LaunchIntro::States[1].y, 2550.0f);
    BlitLog log;
    ShipLaunchIntro();  // drawn at its parked place first
    EXPECT_FALSE(BlitLog::Visible(log.Calls().at(0), WindowedSettings));
    // Calls 2 to 10 bring it to (80, 480).
    for (int call = 2; call <= 10; ++call) ShipLaunchIntro();
    EXPECT_EQ(LaunchIntro::States[1].y, 480.0f);
    EXPECT_EQ(LaunchIntro::States[1].x, 80.0f);
    ShipLaunchIntro();  // frame 11: rising at 160 px/s
    // 160 px/s over a 1/64 s frame is 2.5 px per call.
    EXPECT_EQ(LaunchIntro::States[1].y, 480.0f - 2.5f);
    int calls = 11;
    // It rises until y drops below 50.
    while (LaunchIntro::States[1].y >= 50.0f) {
        ShipLaunchIntro();
        ++calls;
    }
    // While the intro runs, it holds the ship at (290, 210).
    EXPECT_EQ(PlayerX, 290.0f);
    EXPECT_EQ(PlayerY, 210.0f);
    // The cap of 1000 calls turns an intro that never ends into a test failure instead of a hang.
    while (LaunchIntro::States[1].done == 0 && calls < 1000) {
        ShipLaunchIntro();
        ++calls;
    }
    EXPECT_EQ(LaunchIntro::States[1].done, 1);
    EXPECT_EQ(LaunchIntro::States[1].y, -500.0f);
    // Ship type 1's state was left alone; once done nothing is drawn and the ship is free.
    EXPECT_EQ(LaunchIntro::States[0].y, first.y);
    log.Clear();
    PlayerX = 10.0f;
    ShipLaunchIntro();
    EXPECT_TRUE(log.Calls().empty());
    EXPECT_EQ(PlayerX, 10.0f);
    // A game reset clears done and parks the state at 2550 again.
    Game::Reset();
    EXPECT_EQ(LaunchIntro::States[1].done, 0);
    EXPECT_EQ(LaunchIntro::States[1].y, 2550.0f);
}

}  // namespace
