// Pictures of the later stages' kinds drawn with the generated art: every kind in flight with
// its shots, every kind exploding, and the lock-on sight with lasers homing on locked
// members. Every recorded blit of a kind in play lies inside the clip, parked slots outside
// it; each frame is written as a BMP to look at (later-kinds-pictures/ below the test's
// working folder).
#include <string>
#include <vector>

#include "blit_log.h"
#include "enemies/EnemyCrossers.h"
#include "enemies/EnemyDivers.h"
#include "enemies/EnemyFallers.h"
#include "enemies/EnemyFighters.h"
#include "enemies/EnemyPools.h"
#include "enemies/EnemySwoopers.h"
#include "game/Assets.h"
#include "game/GameRandom.h"
#include "game/GameValues.h"
#include "generated_art.h"
#include "kzdraw_fixture.h"
#include "player/LockOn.h"

namespace {

// Fixture for the pictures on an 800 by 480 display. Each test starts from the same state: empty
// pools, markers and lasers, a fixed random seed, and the ship alive at a known position. The
// generated art must be present, or the test is skipped.
class LaterKindsPictures : public KzDisplay {
protected:
    LaterKindsPictures() : KzDisplay(800, 480) {}
    void SetUp() override
    {
        // Only K10BODY is checked, as the sign that the whole generated set was built.
        if (!GeneratedArtPresent("K10BODY"))
            GTEST_SKIP() << "the generated asset set is not built";
        KzDisplay::SetUp();
        SelectBuild(WindowedSettings);
        // Each entry pairs an image slot with the generated art name loaded into it; a kind whose
        // slot is not listed here would draw from an unloaded image.
        const ArtHandle art[] = {
            {&ImgZAK8, "ZAK8"},         {&ImgZAK9, "ZAK9"},         {&ImgZAK12, "ZAK12"},
            {&ImgZAK51, "ZAK51"},       {&ImgZBAK2B, "ZBAK2B"},     {&ImgZBAK3B, "ZBAK3B"},
            {&ImgK10Body, "K10BODY"},   {&ImgK13Body, "K13BODY"},   {&ImgK15Body, "K15BODY"},
            {&ImgK16Body, "K16BODY"},   {&ImgK19Body, "K19BODY"},   {&ImgW1Body, "W1BODY"},
            {&ImgZ2Body, "Z2BODY"},     {&ImgZ3Body, "Z3BODY"},     {&ImgZ4Body, "Z4BODY"},
            {&ImgVAL1, "VAL1"},         {&ImgVAL2, "VAL2"},         {&ImgVAL11, "VAL11"},
            {&ImgVAL12, "VAL12"},       {&ImgVAL13, "VAL13"},       {&ImgVAL201, "VAL201"},
            {&ImgDropShot, "DROPSHOT"}, {&ImgLockMarker, "LOCKMARKER"}, {&ImgLockSight, "LOCKSIGHT"},
        };
        LoadGeneratedArt(art);
        // The pools, markers and lasers are shared state, so they are cleared here; otherwise
        // members placed or locked by an earlier test would show up in this test's blit logs.
        Enemies::ResetPools();
        Enemies::ResetMarkers();
        LockLasers::ResetPointsAndLasers();
        // A fixed seed keeps shot spreads and explosions, and so the saved pictures, the same from
        // run to run.
        GameRandom::Seed(9);
        // Effects start off; Exploding turns them on only after its checks, for an extra unchecked
        // picture.
        EffectsOn = 0;
        BombRunning = 0;
        PlayerAlive = 1;
        DifficultyMode = 1;
        PlayerX = 380.0f;
        PlayerY = 420.0f;
        // A fixed step of 1/64 s makes the number of Move calls, not wall time, decide how far
        // shots have flown.
        FrameTime = 1.0f / 64.0f;
    }
    void TearDown() override
    {
        // SetUp raised the global DifficultyMode to 1; it is put back so tests outside this
        // fixture see the default.
        DifficultyMode = 0;
        KzDisplay::TearDown();
    }
    static void Save(const char* name) { SaveBackBuffer("later-kinds-pictures", name); }
    // Blits of parked slots (x -500) lie outside the clip; every other one reaches into it.
    static int ExpectInsideClip(const BlitLog& log)
    {
        // The bound is -400 rather than -500, so a parked slot drawn with an offset of up to 100
        // pixels still counts as parked. The returned count covers only the blits inside the clip,
        // and callers compare it against a lower bound.
        int inside = 0;
        for (const auto& c : log.Calls()) {
            if (c.x <= -400) {
                EXPECT_FALSE(BlitLog::Visible(c, WindowedSettings)) << c.slot;
                continue;
            }
            EXPECT_TRUE(BlitLog::Visible(c, WindowedSettings)) << c.slot << " at " << c.x << ", " << c.y;
            ++inside;
        }
        return inside;
    }
};

// One member of each kind put in play where the picture has room for it.
struct Placed {
    // Used in failure messages to say which kind missed its blit.
    const char* name;
    // Puts slot 0 of the kind's pool in play at x, y.
    void (*place)(float x, float y);
    void (*draw)(int);
    void (*hit)(int);
    // Both the place position and the spot where a body blit must land: InFlightWithTheirShots
    // looks for a blit at exactly (int(x), int(y)), for example (690, 100) for K16.
    float x, y;
};

// The pool is a template reference, so one function per kind fits the plain function pointer in
// Placed. The requires-expression sets phase only for kinds whose members have one; the rest
// compile without it.
template <auto& Pool>
void PlaceFirst(float x, float y)
{
    auto& m = Pool[0];
    m.x = x;
    m.y = y;
    m.active = 1;
    if constexpr (requires { m.phase; }) m.phase = 25.0f;  // the middle body frame
}

// clang-format off
const Placed Kinds[] = {
    {"K09", PlaceFirst<EnemyK09::Members>, EnemyK09::Draw, EnemyK09::Hit, 20, 10},
    {"K10", PlaceFirst<EnemyK10::Members>, EnemyK10::Draw, EnemyK10::Hit, 130, 10},
    {"K11", PlaceFirst<EnemyK11::Members>, EnemyK11::Draw, EnemyK11::Hit, 230, 10},
    {"K12", PlaceFirst<EnemyK12::Members>, EnemyK12::Draw, EnemyK12::Hit, 330, 10},
    {"K13", PlaceFirst<EnemyK13::Members>, EnemyK13::Draw, EnemyK13::Hit, 440, 10},
    {"K14", PlaceFirst<EnemyK14::Members>, EnemyK14::Draw, EnemyK14::Hit, 540, 10},
    {"K15", PlaceFirst<EnemyK15::Members>, EnemyK15::Draw, EnemyK15::Hit, 640, 10},
    {"K16", PlaceFirst<EnemyK16::Members>, EnemyK16::Draw, EnemyK16::Hit, 690, 100},
    {"K17", PlaceFirst<EnemyK17::Members>, EnemyK17::Draw, EnemyK17::Hit, 20, 120},
    {"K18", PlaceFirst<EnemyK18::Members>, EnemyK18::Draw, EnemyK18::Hit, 250, 120},
    {"K19", PlaceFirst<EnemyK19::Members>, EnemyK19::Draw, EnemyK19::Hit, 480, 120},
    {"K20", PlaceFirst<EnemyK20::Members>, EnemyK20::Draw, EnemyK20::Hit, 580, 120},
    {"K21", PlaceFirst<EnemyK21::Members>, EnemyK21::Draw, EnemyK21::Hit, 480, 220},
    {"W1", PlaceFirst<EnemyW1::Members>, EnemyW1::Draw, EnemyW1::Hit, 580, 220},
    {"W2", PlaceFirst<EnemyW2::Members>, EnemyW2::Draw, EnemyW2::Hit, 680, 220},
    {"W3", PlaceFirst<EnemyW3::Members>, EnemyW3::Draw, EnemyW3::Hit, 680, 320},
    {"Z1", PlaceFirst<EnemyZ1::Members>, EnemyZ1::Draw, EnemyZ1::Hit, 20, 300},
    {"Z2", PlaceFirst<EnemyZ2::Members>, EnemyZ2::Draw, EnemyZ2::Hit, 130, 300},
    {"Z3", PlaceFirst<EnemyZ3::Members>, EnemyZ3::Draw, EnemyZ3::Hit, 240, 300},
    {"Z4", PlaceFirst<EnemyZ4::Members>, EnemyZ4::Draw, EnemyZ4::Hit, 350, 300},
};

// Shot pools: fired from the placed members, flown a while, then drawn.
struct ShotPool {
    // Every entry is called with index 0, the slot PlaceAll filled. K12's seventh shot takes two
    // arguments, so the tests drive it separately.
    void (*fire)(int);
    void (*move)(int);
    void (*draw)(int);
};
const ShotPool Shots[] = {
    {EnemyK09Shot1::Fire, EnemyK09Shot1::Move, EnemyK09Shot1::Draw},
    {EnemyK09Shot2::Fire, EnemyK09Shot2::Move, EnemyK09Shot2::Draw},
    {EnemyK09Shot3::Fire, EnemyK09Shot3::Move, EnemyK09Shot3::Draw},
    {EnemyK10Shot1::Fire, EnemyK10Shot1::Move, EnemyK10Shot1::Draw},
    {EnemyK10Shot3::Fire, EnemyK10Shot3::Move, EnemyK10Shot3::Draw},
    {EnemyK11Shot4::Fire, EnemyK11Shot4::Move, EnemyK11Shot4::Draw},
    {EnemyK12Shot2::Fire, EnemyK12Shot2::Move, EnemyK12Shot2::Draw},
    {EnemyK13Shot1::Fire, EnemyK13Shot1::Move, EnemyK13Shot1::Draw},
    {EnemyK14Shot5::Fire, EnemyK14Shot5::Move, EnemyK14Shot5::Draw},
    {EnemyK15Shot2::Fire, EnemyK15Shot2::Move, EnemyK15Shot2::Draw},
    {EnemyK16Shot4::Fire, EnemyK16Shot4::Move, EnemyK16Shot4::Draw},
    {EnemyK17Shot1::Fire, EnemyK17Shot1::Move, EnemyK17Shot1::Draw},
    {EnemyK18Shot5::Fire, EnemyK18Shot5::Move, EnemyK18Shot5::Draw},
    {EnemyK19Shot1::Fire, EnemyK19Shot1::Move, EnemyK19Shot1::Draw},
    {EnemyW1Shot3::Fire, EnemyW1Shot3::Move, EnemyW1Shot3::Draw},
    {EnemyW3Shot2::Fire, EnemyW3Shot2::Move, EnemyW3Shot2::Draw},
    {EnemyK21Shot5::Fire, EnemyK21Shot5::Move, EnemyK21Shot5::Draw},
    {EnemyZ1Shot1::Fire, EnemyZ1Shot1::Move, EnemyZ1Shot1::Draw},
    {EnemyZ4Shot1::Fire, EnemyZ4Shot1::Move, EnemyZ4Shot1::Draw},
};
// clang-format on

void PlaceAll()
{
    // Only slot 0 of each kind is placed; every other slot stays as the pool reset left it.
    for (const Placed& k : Kinds) k.place(k.x, k.y);
}

}  // namespace

// Draws every kind, and every shot pool after 40 steps of flight, into one logged frame.
TEST_F(LaterKindsPictures, InFlightWithTheirShots)
{
    PlaceAll();
    for (const ShotPool& p : Shots) p.fire(0);
    EnemyK12Shot7::Fire(0, 0);
    for (int f = 0; f < 40; ++f) {
        for (const ShotPool& p : Shots) p.move(0);
        EnemyK12Shot7::Move(0, 0);
    }
    // The log is made after the flight, so it holds only the draws of the picture that gets saved.
    FillBack(0);
    BlitLog log;
    for (const Placed& k : Kinds) {
        // Only the blits added by this kind's draw are searched for one at its placed position.
        const std::size_t before = log.Calls().size();
        k.draw(0);
        bool drawn = false;
        for (std::size_t i = before; i < log.Calls().size(); ++i)
            drawn = drawn || (log.Calls()[i].x == int(k.x) && log.Calls()[i].y == int(k.y));
        EXPECT_TRUE(drawn) << k.name;
    }
    for (const ShotPool& p : Shots) p.draw(0);
    EnemyK12Shot7::Draw(0, 0);
    // With 20 kinds, at least 40 blits must be inside the clip: one body per kind plus at least 20
    // for the shots.
    EXPECT_GE(ExpectInsideClip(log), int(std::size(Kinds)) + 20);
    Save("in-flight.bmp");
}

TEST_F(LaterKindsPictures, Exploding)
{
    PlaceAll();
    // Every kind is hit in slot 0, the one PlaceAll filled.
    for (const Placed& k : Kinds) k.hit(0);
    // Three unlogged frames pass after the hit before the logged one.
    for (int f = 0; f < 3; ++f)
        for (const Placed& k : Kinds) k.draw(0);
    FillBack(0);
    BlitLog log;
    for (const Placed& k : Kinds) k.draw(0);
    // Bodies of the members in play are gone; every kind shows its explosion.
    for (const auto& c : log.Calls())
        if (c.x > -400) {
            // Only blits inside the clip are checked; parked slots may draw anything.
            EXPECT_TRUE(c.slot == ImgZBAK2B || c.slot == ImgZBAK3B) << c.slot;
        }
    // At least one explosion blit inside the clip for each of the 20 kinds.
    EXPECT_GE(ExpectInsideClip(log), int(std::size(Kinds)));
    Save("exploding.bmp");
    // Nothing is checked for this picture; SetUp turns effects off again for the next test.
    EffectsOn = 1;
    FillBack(0);
    for (const Placed& k : Kinds) k.draw(0);
    Save("exploding-effects.bmp");
}

// Four members from four kinds are placed around the sight, two of them outside slot 0, and the
// lasers fired at them are flown for six steps.
TEST_F(LaterKindsPictures, LockOnSightWithLasersInFlight)
{
    PlayerX = 300.0f;
    PlayerY = 400.0f;
    // Designated initializers leave every unnamed field zero-initialized.
    EnemyK10::Members[0] = {.x = 200, .y = 180, .active = 1};
    EnemyK13::Members[1] = {.x = 330, .y = 150, .active = 1};
    EnemyK19::Members[0] = {.x = 420, .y = 200, .active = 1};
    EnemyW1::Members[2] = {.x = 260, .y = 260, .active = 1};
    LockSight::Draw();
    LockSight::Scan();
    // Slots 1 and 2 are checked as well as slot 0, so Markers is indexed the same way as Members.
    EXPECT_EQ(EnemyK10::Markers[0].locked, 1);
    EXPECT_EQ(EnemyK13::Markers[1].locked, 1);
    EXPECT_EQ(EnemyK19::Markers[0].locked, 1);
    EXPECT_EQ(EnemyW1::Markers[2].locked, 1);
    auto drawMembers = [] {
        EnemyK10::Draw(0);
        EnemyK13::Draw(0);
        EnemyK19::Draw(0);
        EnemyW1::Draw(0);
    };
    drawMembers();
    LockLaserK10::Fire(0);
    LockLaserK13::Fire(0);
    LockLaserK19::Fire(0);
    LockLaserW1::Fire(0);
    for (int f = 0; f < 6; ++f) {
        LockLaserK10::Move(0);
        LockLaserK13::Move(0);
        LockLaserK19::Move(0);
        LockLaserW1::Move(0);
    }
    FillBack(0);
    BlitLog log;
    LockSight::Draw();
    drawMembers();
    LockLaserK10::Draw(0);
    LockLaserK13::Draw(0);
    LockLaserK19::Draw(0);
    LockLaserW1::Draw(0);
    // One marker for each of the four locked members and a single sight, counted in the logged
    // frame only.
    EXPECT_EQ(log.Of(ImgLockMarker).size(), 4u);
    EXPECT_EQ(log.Of(ImgLockSight).size(), 1u);
    // Only the visibility checks matter here; the count is ignored.
    ExpectInsideClip(log);
    for (const char* pool : {"LockLaserK10", "LockLaserK13", "LockLaserK19", "LockLaserW1"}) {
        int flying = 0;
        // Lasers are found by pool name. After six steps each pool must still have exactly one
        // laser flying.
        for (const LockLaser& l : LockLasers::Pool(pool)) flying += l.active;
        EXPECT_EQ(flying, 1) << pool;
    }
    Save("lock-on.bmp");
}
