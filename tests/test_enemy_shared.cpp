// The routines every enemy kind shares: hits, the explosion cycle, launch and aim, a shot's
// retire test and its touch of the ship, lock markers, animation wrap.
#include <cmath>
#include <numbers>
#include <string>

#include "enemies/EnemyPools.h"
#include "enemies/EnemyShared.h"
#include "game/Assets.h"
#include "game/GameValues.h"
#include "kzdraw_fixture.h"
#include "library/kzDrawEffect.h"

namespace {

// Every test here draws on an 800 x 480 display and starts from reset pools, a living ship at
// (300, 200), no bomb running, effects off and a frame time of 0.25 seconds, which the routines
// read as globals.
class EnemyRoutines : public KzDisplay {
protected:
    EnemyRoutines() : KzDisplay(800, 480) {}
    void SetUp() override
    {
        KzDisplay::SetUp();
        SelectBuild(WindowedSettings);
        Enemies::ResetPools();
        PlayerX = 300.0f;
        PlayerY = 200.0f;
        PlayerAlive = 1;
        BombRunning = 0;
        EffectsOn = 0;
        // With this frame time a shot at speed 240 moves 240 × 0.25 = 60 pixels per MoveAlong,
        // which is the distance the launch test checks.
        FrameTime = 0.25f;
    }
    void TearDown() override
    {
        // EffectsOn is a global that the explosion-cell test turns on, so it is put back to 0 here
        // before the next test's SetUp runs.
        EffectsOn = 0;
        KzDisplay::TearDown();
    }
};

// The exploding flags of a pool, as "0100" for member 1 of four.
template <class Pool>
std::string Exploding(const Pool& pool)
{
    std::string s;
    // Each member adds one character, so the string's length is the pool's size: a case that wants
    // "00" is reading a two-member pool.
    for (const auto& m : pool) s += char('0' + m.exploding);
    return s;
}

}  // namespace

// Each case hits one index twice, then compares the pool's exploding flags with the wanted string,
// so an index past either end must leave every flag at 0.
TEST_F(EnemyRoutines, HitMarksOnlyItsMemberAndIgnoresIndexesOutsideThePool)
{
    // A case pairs a kind's Hit with a lambda that reads back that same kind's pool, so one table
    // can cover pools of different sizes.
    struct Case {
        const char* what;
        void (*hit)(int);
        int slot;
        std::string (*read)();
        const char* want;
    };
    // Worked ends: K20 has two members, so index 2 is one past its last member and marks nothing;
    // M4 has five members, so index 5 is likewise past the end, while Z3's index 4 marks its last
    // member.
    const Case cases[] = {
        {"K01 member 1", &EnemyK01::Hit, 1, [] { return Exploding(EnemyK01::Members); }, "010"},
        {"K19 keeps a third member", &EnemyK19::Hit, 2, [] { return Exploding(EnemyK19::Members); },
         "001"},
        {"K20 has two", &EnemyK20::Hit, 2, [] { return Exploding(EnemyK20::Members); }, "00"},
        {"K17 below zero", &EnemyK17::Hit, -1, [] { return Exploding(EnemyK17::Members); }, "00"},
        {"K10 record", &EnemyK10::Hit, 0, [] { return Exploding(EnemyK10::Members); }, "100"},
        {"K11 record", &EnemyK11::Hit, 2, [] { return Exploding(EnemyK11::Members); }, "001"},
        {"timed kind", &EnemyZ3::Hit, 4, [] { return Exploding(EnemyZ3::Members); }, "00001"},
        {"timed kind past its end", &EnemyM4::Hit, 5, [] { return Exploding(EnemyM4::Members); },
         "00000"},
    };
    for (const Case& c : cases) {
        // Pools are reset for each case so that the flags set by the previous case cannot show up
        // in this one's string.
        Enemies::ResetPools();
        c.hit(c.slot);
        c.hit(c.slot);  // a second hit keeps the explosion going
        EXPECT_EQ(c.read(), c.want) << c.what;
    }
    // The Craft kinds keep a single Record and their Hit takes no index; L3 stays at 0, which
    // shows the two hits marked only their own records.
    CraftL2::Hit();
    CraftB3::Hit();
    EXPECT_EQ(CraftL2::Record.exploding, 1);
    EXPECT_EQ(CraftB3::Record.exploding, 1);
    EXPECT_EQ(CraftL3::Record.exploding, 0);
}

// The wanted counts follow (lastFrame + 1) × (cycleLimit + 1): 8 × 3 = 24, 8 × 4 = 32, 8 × 5 = 40
// and 10 × 3 = 30 calls, counting the final call that returns true.
TEST_F(EnemyRoutines, ExplosionLastsItsFramesTimesItsCyclesThenParks)
{
    struct Case {
        int lastFrame, cycleLimit, frames;
    };
    const Case cases[] = {{7, 2, 24}, {7, 3, 32}, {7, 4, 40}, {9, 2, 30}};
    for (const Case& c : cases) {
        // The member starts moving and guarded so the test can see that the explosion halts it and
        // that the end clears hitGuard.
        EnemySlot m{.x = 100.0f, .y = 50.0f, .vx = 30.0f, .vy = -5.0f, .hitGuard = 1, .active = 1};
        EnemyK01::Members[0] = m;
        EnemySlot& member = EnemyK01::Members[0];
        EnemyK01::Hit(0);
        const EnemyShared::Blast blast{ImgZBAK2B, c.lastFrame, c.cycleLimit};
        int drawn = 0;
        bool ended = false;
        // The cap of 100 stops the loop if ExplosionFrame never returns true; the largest wanted
        // count is 40.
        while (!ended && drawn < 100) {
            ended = EnemyShared::ExplosionFrame(member, member.blastFrame, blast);
            ++drawn;
            // The call that returns true has already parked the member, so the halted position is
            // only checked on the frames before it.
            if (!ended) {
                EXPECT_EQ(member.vx, 0.0f);  // halted where it was hit
                EXPECT_EQ(member.x, 100.0f);
            }
        }
        EXPECT_EQ(drawn, c.frames) << c.lastFrame << "/" << c.cycleLimit;
        EXPECT_EQ(member.active, 0);
        EXPECT_EQ(member.exploding, 0);
        EXPECT_EQ(member.hitGuard, 0);
        EXPECT_EQ(member.blastFrame, 0);
        EXPECT_EQ(member.blastCycle, 0);
        // A finished explosion parks the member off screen at (-500, 2550) with its flags and
        // blast counters zeroed.
        EXPECT_EQ(member.x, -500.0f);
        EXPECT_EQ(member.y, 2550.0f);
    }
}

TEST_F(EnemyRoutines, ExplosionCellIsAddedWhileEffectsAreOn)
{
    // A two-frame strip of 80-pixel cells: frame 0 dark red, frame 1 dark blue.
    ImgZBAK2B = Sprite(160, 80, [](int x, int) { return uint16_t(x < 80 ? 8 << 11 : 8); });
    // The back buffer is refilled with dark red on each pass, so the added result of frame 0 is 8
    // + 8 = 16 in red and frame 1 adds its blue 8 to the red 8 beneath.
    for (int effects : {0, 1}) {
        EffectsOn = effects;
        FillBack(uint16_t(8 << 11));
        // The frame number picks an 80-pixel cell of the strip: frame 0 reads columns 0 to 79,
        // frame 1 reads columns 80 to 159.
        EnemyShared::BlastCell(10, 10, ImgZBAK2B, 0);
        EnemyShared::BlastCell(200, 10, ImgZBAK2B, 1);
        // Copied: the cell itself; added: the sum with what lay beneath.
        EXPECT_EQ(Back(20, 20), effects ? 16 << 11 : 8 << 11);
        EXPECT_EQ(Back(210, 20), effects ? (8 << 11 | 8) : 8);
    }
}

// Worked angles: (10, 10) gives atan(1) = π/4; (-10, 10) adds π to -π/4, giving 3π/4; (10, -10)
// stays at -π/4 with no wrap; with dx 0, a positive dy gives π/2 and both dy 0 and dy -5 give
// 3π/2.
TEST_F(EnemyRoutines, AimAngleTurnsLeftAndStraightUp)
{
    struct Case {
        double dx, dy, want;
    };
    constexpr double pi = std::numbers::pi;
    const Case cases[] = {
        {0, 5, pi / 2},       {0, 0, 3 * pi / 2},         {0, -5, 3 * pi / 2},
        {10, 10, pi / 4},     {-10, 10, 3 * pi / 4},      {-10, -10, 5 * pi / 4},
        {10, -10, -pi / 4},   {-3, 0, pi},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(EnemyShared::AimAngle(c.dx, c.dy), c.want, 1e-12) << c.dx << "," << c.dy;
}

// Member k sits at (700, 100 + 50k); the launch offset (20, 10) puts shot 0 at (720, 110) and shot
// 4 at (720, 310).
TEST_F(EnemyRoutines, SameIndexLaunchFillsFreeSlotsAimedAtTheShip)
{
    for (int k = 0; k < 5; ++k) {
        EnemyK04::Members[k].x = 700.0f;
        EnemyK04::Members[k].y = 100.0f + 50.0f * k;
    }
    // Only free slots are filled, so this active slot keeps its x of 1.
    EnemyK04Shot1::Slots[2].active = 1;  // still flying: left alone
    EnemyK04Shot1::Slots[2].x = 1.0f;
    EnemyShared::LaunchFromMembers(EnemyK04Shot1::Slots, EnemyK04::Members, 20.0f, 10.0f,
                                   [](AimedShot& s) { EnemyShared::Aim(s, 22.0f, 22.0f, 240.0f); });
    const AimedShot& s = EnemyK04Shot1::Slots[0];
    EXPECT_EQ(s.active, 1);
    EXPECT_EQ(s.x, 720.0f);
    EXPECT_EQ(s.y, 110.0f);
    // The aim offset (22, 22) is added to the ship's (300, 200), so the target is (322, 222): dx =
    // -398 and dy = 112.
    EXPECT_EQ(s.dx, 322.0f - 720.0f);
    EXPECT_EQ(s.dy, 222.0f - 110.0f);
    EXPECT_EQ(s.x0, 720.0f);
    EXPECT_EQ(s.speed, 240.0f);
    // Since dx is negative the angle is atan(dy / dx) + π; it is computed in double and compared
    // exactly after narrowing to float.
    EXPECT_EQ(s.angle, float(std::atan((222.0 - 110.0) / (322.0 - 720.0)) + std::numbers::pi));
    EXPECT_EQ(EnemyK04Shot1::Slots[2].x, 1.0f);
    EXPECT_EQ(EnemyK04Shot1::Slots[4].y, 310.0f);

    // A quarter second along its angle.
    AimedShot moved = s;
    EnemyShared::MoveAlong(moved);
    EXPECT_NEAR(moved.x, 720.0 + std::cos(double(s.angle)) * 60.0, 1e-3);
    EXPECT_NEAR(moved.y, 110.0 + std::sin(double(s.angle)) * 60.0, 1e-3);
}

// The box {14, 30, 24, 30} accepts offsets from the ship with 14 ≤ dx ≤ 30 and 24 ≤ dy ≤ 30, edges
// included; 13.9 and 30.1 fall just outside.
TEST_F(EnemyRoutines, ShotTouchesTheShipInsideItsInclusiveBox)
{
    struct Case {
        float dx, dy;
        bool downs;
    };
    const EnemyShared::ContactBox box{14, 30, 24, 30};
    const Case cases[] = {
        {14.0f, 24.0f, true},  {30.0f, 30.0f, true},   {22.0f, 27.0f, true},
        {13.9f, 27.0f, false}, {30.1f, 27.0f, false},  {22.0f, 23.9f, false},
        {22.0f, 30.1f, false}, {-500.0f - 300.0f, 2350.0f, false},  // a parked slot
    };
    for (const Case& c : cases) {
        PlayerAlive = 1;
        LineShot s{.x = PlayerX + c.dx, .y = PlayerY + c.dy, .active = 1};
        // The bomb rule is on, but SetUp leaves BombRunning at 0, so no case retires and only the
        // box test decides.
        EnemyShared::RetireAndTouch(s, false, true, box);
        EXPECT_EQ(PlayerAlive, c.downs ? 0 : 1) << c.dx << "," << c.dy;
        EXPECT_EQ(s.active, 1);  // touching the ship does not retire the shot
    }
}

// A shot is retired when it is beyond its bounds, or when the bomb rule is on and a bomb is
// running; in the fourth case a running bomb is ignored because the rule is off.
TEST_F(EnemyRoutines, ShotRetiresBeyondItsBoundsAndUnderTheBombRule)
{
    struct Case {
        bool beyond, bombRunning, bombRule, retired;
    };
    const Case cases[] = {
        {false, false, true, false}, {true, false, true, true},   {false, true, true, true},
        {false, true, false, false}, {true, true, false, true},
    };
    for (const Case& c : cases) {
        BombRunning = c.bombRunning ? 1 : 0;
        // Inside the contact box: a shot parked by this Move cannot down the ship.
        PlayerAlive = 1;
        AimedShot s{.x = PlayerX + 20.0f, .y = PlayerY + 25.0f, .active = 1};
        EnemyShared::RetireAndTouch(s, c.beyond, c.bombRule, {14, 30, 24, 30});
        EXPECT_EQ(s.active, c.retired ? 0 : 1);
        // The shot sits inside the box, so the ship falls only when the shot stays active, which
        // shows the retire step comes before the touch test.
        EXPECT_EQ(PlayerAlive, c.retired ? 1 : 0);
        if (c.retired) {
            EXPECT_EQ(s.x, -500.0f);
            // Float shots park at a y taken from the selected build, unlike the integer bolt
            // below.
            EXPECT_EQ(s.y, Build().parkY);
        }
    }
    // Integer bolts park at (-500, 500) in every build.
    MissileShot bolt{.x = 100, .y = 100, .active = 1};
    // With beyond set, the bolt retires, so its all-zero contact box never decides anything.
    EnemyShared::RetireAndTouch(bolt, true, false, {0, 0, 0, 0});
    EXPECT_EQ(bolt.x, -500);
    EXPECT_EQ(bolt.y, 500);
}

// Sprite pixel (215, 125) lies inside the 60 × 60 marker drawn at (210, 120), so reading it shows
// whether the marker was drawn.
TEST_F(EnemyRoutines, LockedMarkerFollowsItsMemberUntilCleared)
{
    ImgLockMarker = Sprite(60, 60, [](int, int) { return uint16_t(0x07E0); });
    LockMarker& m = EnemyK02::Markers[1];
    FillBack(0);
    EnemyShared::FollowMarker(m, 200.7f, 100.2f, 10, 20);  // not locked: stays parked
    EXPECT_EQ(m.x, -500);
    EXPECT_EQ(Back(215, 125), 0);
    m.locked = 1;
    EnemyShared::FollowMarker(m, 200.7f, 100.2f, 10, 20);
    // The marker is the member's position plus (10, 20) with the fraction dropped: 200.7 + 10
    // gives 210 and 100.2 + 20 gives 120.
    EXPECT_EQ(m.x, 210);
    EXPECT_EQ(m.y, 120);
    EXPECT_EQ(Back(215, 125), 0x07E0);
    // Clearing unlocks the marker and parks it at (-500, 500).
    EnemyShared::ClearMarker(m);
    EXPECT_EQ(m.locked, 0);
    EXPECT_EQ(m.x, -500);
    EXPECT_EQ(m.y, 500);
}

// The next cell is frame + 1 while that is still below cells, otherwise 0: frame 8 of 10 goes to
// 9, and frame 9 of 10, frames 6 and 7 of 7, and frame 9 of 7 all go back to 0.
TEST(AnimationCells, WrapFromAnyStartPastTheLastCell)
{
    struct Case {
        int frame, cells, next;
    };
    const Case cases[] = {{0, 7, 1}, {5, 7, 6}, {6, 7, 0}, {7, 7, 0}, {9, 7, 0}, {9, 10, 0}, {8, 10, 9}};
    for (const Case& c : cases) EXPECT_EQ(EnemyShared::NextCell(c.frame, c.cells), c.next);
}
