// The large craft and their weapons, driven as a stage frame drives them: CraftL5's hold path
// in every build, the shared explosion and what it keeps, the lasers, the drop formations,
// the bolt streams and the volleys of L1 to L3.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <tuple>
#include <numbers>
#include <vector>

#include "blit_log.h"
#include "enemies/Craft.h"
#include "game/Assets.h"
#include "game/GameRandom.h"
#include "player_fixture.h"

namespace {

const BuildSettings* const AllBuilds[] = {&WindowedSettings, &FullScreenSettings,
                                          &ClassicSettings};

class Craft : public PlayerStage {
protected:
    void SetUp() override
    {
        PlayerStage::SetUp();
        GameRandom::Seed(11);
        // Every picture a handle of its own, so the blits tell them apart.
        int n = 100;
        for (int* h : {&ImgZAK50, &ImgZAK51, &ImgZAK52, &ImgZAK54, &ImgZAK60, &ImgZBAK2B,
                       &ImgZBAK3B, &ImgZBAK6B, &ImgLZ1, &ImgBLZS12, &ImgVAL201, &ImgVAL2024,
                       &ImgBLZS1, &ImgBLZS2, &ImgBLZS3, &ImgBLZS10, &ImgBLZS2_1, &ImgBLZS2_2,
                       &ImgBLZS2_3, &ImgVAL1624, &ImgVAL3, &ImgBombPair})
            *h = n++;
    }
    static void Reset(const BuildSettings& b)
    {
        SelectBuild(b);
        Enemies::ResetPools();
    }
    // One stage frame of a craft: Move, then Draw.
    static void Frame(void (*move)(), void (*draw)())
    {
        move();
        draw();
    }
};

double Degrees(double radians) { return radians * 180.0 / std::numbers::pi; }

}  // namespace

// --- CraftL5: the gate of stage 1 ------------------------------------------------------------

TEST_F(Craft, CraftL5EntersHoldsAndLoopsInEveryBuild)
{
    for (const BuildSettings* b : AllBuilds) {
        SCOPED_TRACE(b->windowTitle);
        Reset(*b);
        CraftSlot& c = CraftL5::Record;
        CraftL5::Spawn();
        EXPECT_EQ(c.x, float(b->fieldRight));
        EXPECT_GE(c.y, float(b->fieldTop + 150));
        EXPECT_LE(c.y, float(b->fieldTop + 169));
        EXPECT_EQ(c.hitPoints, 280.0f);
        const float y0 = c.y;
        CraftL5::Move();  // 1/64 s of the entry leg at 220 px/s, level
        EXPECT_EQ(c.x, float(b->fieldRight) - 3.4375f);
        EXPECT_EQ(c.y, y0);
        // The first hold: snapped to (PlayFieldRight - 280, 140), 30 rows lower in full screen.
        while (c.phase < 51.0f) CraftL5::Move();
        EXPECT_EQ(c.x, float(b->fieldRight - 280));
        EXPECT_EQ(c.y, b->kind == BuildKind::FullScreen ? 170.0f : 140.0f);
        EXPECT_EQ(c.speedX, 0.0f);
        // A whole loop stays inside the bounds and comes back to 51: the entry leg flies once.
        float lastPhase = c.phase;
        int wraps = 0;
        for (int i = 0; i < 2 * 64 * 14 && wraps < 2; ++i) {
            CraftL5::Move();
            ASSERT_EQ(c.active, 1) << "phase " << c.phase;
            if (c.phase < lastPhase) {
                EXPECT_EQ(c.phase, 51.0f);
                ++wraps;
            }
            lastPhase = c.phase;
        }
        EXPECT_EQ(wraps, 2);
    }
}

// At the hold point the whole body lies inside each build's clip rectangle.
TEST_F(Craft, HoldPointKeepsTheBodyInsideTheClipOfEveryBuild)
{
    for (const BuildSettings* b : AllBuilds) {
        Reset(*b);
        CraftL5::Spawn();
        while (CraftL5::Record.phase < 51.0f) CraftL5::Move();
        BlitLog log;
        CraftL5::Draw();
        ASSERT_EQ(log.Of(ImgZAK52).size(), 1u);
        const BlitLog::Call c = log.Of(ImgZAK52)[0];
        EXPECT_GE(c.x, b->clipLeft) << b->windowTitle;
        EXPECT_GE(c.y, b->clipTop) << b->windowTitle;
        EXPECT_LE(c.x + c.srcRight, b->clipRight) << b->windowTitle;
        EXPECT_LE(c.y + c.srcBottom, b->clipBottom) << b->windowTitle;
    }
}

TEST_F(Craft, MidBossCraftFlyThePathAndB3MirrorsTheDiamonds)
{
    for (auto [spawn, move, craft] :
         {std::tuple{&CraftB1::Spawn, &CraftB1::Move, &CraftB1::Record},
          std::tuple{&CraftB3::Spawn, &CraftB3::Move, &CraftB3::Record}}) {
        spawn();
        while (craft->phase <= 70.0f) move();
    }
    // Phase 71.. of the first diamond: B1 goes up and left, B3 down and right.
    CraftB1::Move();
    CraftB3::Move();
    EXPECT_LT(CraftB1::Record.y, 140.0f);
    EXPECT_LT(CraftB1::Record.x, 520.0f);
    EXPECT_GT(CraftB3::Record.y, 140.0f);
    EXPECT_GT(CraftB3::Record.x, 520.0f);
    // B2's entry height has a value of its own per build.
    for (const BuildSettings* b : AllBuilds) {
        Reset(*b);
        CraftB2::Spawn();
        EXPECT_GE(CraftB2::Record.y, b->craftB2EntryY);
        EXPECT_LE(CraftB2::Record.y, b->craftB2EntryY + 19.0f);
    }
}

// The hold path window by window, probed on each bound and half a unit beyond: the closed
// windows of the phase, the direction of every leg (B3 flying the diamonds reversed and its
// last leg from 462), the holds at (520, 140), the weapons of CraftL5's windows, and the wrap
// to 51 after 601. Between two windows nothing moves.
TEST_F(Craft, HoldPathLegsAtTheirBounds)
{
    enum Motion { Stay, Entry, Hold, Leg };
    enum Weapon { NoWeapon, Drops, Zigzag1, Zigzag2 };
    struct Window {
        float from, to;
        Motion motion;
        int dy, dx;             // CraftL5, B1, B2: y by speedY, x by 250 a second
        int dyB3, dxB3;         // CraftB3
        float fromB3 = -1.0f;   // where B3 opens the window later
    };
    // clang-format off
    const Window path[] = {
        {0,   50,  Entry, 0, 0, 0, 0},
        {51,  70,  Hold,  0, 0, 0, 0},
        {71,  80,  Leg,  -1, -1, +1, +1},
        {81,  90,  Leg,  +1, +1, -1, -1},
        {91,  100, Leg,  +1, -1, -1, +1},
        {101, 110, Leg,  -1, +1, +1, -1},
        {111, 150, Hold,  0, 0, 0, 0},
        {151, 170, Leg,   0, -1, 0, -1},
        {171, 190, Stay,  0, 0, 0, 0},
        {191, 210, Leg,   0, +1, 0, +1},
        {211, 240, Hold,  0, 0, 0, 0},
        {241, 260, Leg,  +1, -1, +1, -1},
        {261, 320, Stay,  0, 0, 0, 0},
        {321, 340, Leg,  -1, +1, -1, +1},
        {341, 380, Hold,  0, 0, 0, 0},
        {381, 410, Leg,  -1, -1, +1, +1},
        {411, 440, Leg,  +1, +1, -1, -1},
        {441, 460, Leg,  +1, -1, -1, +1},
        {461, 480, Leg,  -1, +1, +1, -1, 462},
        {481, 600, Hold,  0, 0, 0, 0},
    };
    struct Arms {
        float from, to;
        Weapon weapon;
    };
    const Arms arms[] = {{51, 70, Drops}, {176, 190, Zigzag1}, {276, 290, Zigzag1}, {306, 320, Zigzag1},
                         {500, 540, Zigzag2}};
    // clang-format on
    struct Flier {
        const char* name;
        void (*move)();
        CraftSlot* craft;
        bool b3, armed;
    };
    const Flier fliers[] = {{"CraftL5", &CraftL5::Move, &CraftL5::Record, false, true},
                            {"CraftB1", &CraftB1::Move, &CraftB1::Record, false, false},
                            {"CraftB2", &CraftB2::Move, &CraftB2::Record, false, false},
                            {"CraftB3", &CraftB3::Move, &CraftB3::Record, true, false}};
    const float step = 45.0f / 64.0f;  // one frame of the phase clock
    const auto windowAt = [&](float phase, bool b3) -> const Window* {
        for (const Window& w : path)
            if (phase >= (b3 && w.fromB3 >= 0 ? w.fromB3 : w.from) && phase <= w.to) return &w;
        return nullptr;
    };
    for (const Flier& f : fliers) {
        std::vector<float> probes;
        for (const Window& w : path) {
            const float from = f.b3 && w.fromB3 >= 0 ? w.fromB3 : w.from;
            for (float p : {from - 0.5f, from, w.to, w.to + 0.5f})
                if (p > 0.0f) probes.push_back(p);
        }
        for (const Arms& a : arms)
            for (float p : {a.from - 0.5f, a.from, a.to, a.to + 0.5f}) probes.push_back(p);
        for (float p : {600.5f, 601.0f, 601.5f}) probes.push_back(p);
        for (float p : probes) {
            Reset(WindowedSettings);
            CraftSlot& c = *f.craft;
            c.active = 1;
            c.x = 300.0f;
            c.y = 200.0f;
            c.speedX = 220.0f;
            c.speedY = 280.0f;
            c.phase = p - step;
            f.move();
            const std::string what = std::string(f.name) + " phase " + std::to_string(p);
            const Window* w = windowAt(p, f.b3);
            const Motion m = w ? w->motion : Stay;
            const int dy = w ? (f.b3 ? w->dyB3 : w->dy) : 0, dx = w ? (f.b3 ? w->dxB3 : w->dx) : 0;
            if (m == Hold) {
                EXPECT_EQ(c.x, 520.0f) << what;
                EXPECT_EQ(c.y, 140.0f) << what;
                EXPECT_EQ(c.speedX, 0.0f) << what;
            } else {
                const float x = m == Entry ? 300.0f - 220.0f / 64.0f : 300.0f + float(dx) * 250.0f / 64.0f;
                EXPECT_EQ(c.x, x) << what;
                EXPECT_EQ(c.y, 200.0f + float(dy) * 280.0f / 64.0f) << what;
                EXPECT_EQ(c.speedX, 220.0f) << what;
            }
            EXPECT_EQ(c.phase, p >= 601.0f ? 51.0f : p) << what;
            Weapon weapon = NoWeapon;
            for (const Arms& a : arms)
                if (f.armed && p >= a.from && p <= a.to) weapon = a.weapon;
            EXPECT_EQ(CraftL5Shot1::Slots[0].active, weapon == Drops ? 1 : 0) << what;
            EXPECT_EQ(c.counters[CraftCounter::ZigzagClock1], weapon == Zigzag1 ? 1 : 0) << what;
            EXPECT_EQ(c.counters[CraftCounter::ZigzagClock2], weapon == Zigzag2 ? 1 : 0) << what;
        }
    }
}

// The path's bounds per build: kept on them, retired and parked just past them, whatever the
// phase (here a window where the craft stays).
TEST_F(Craft, HoldPathCraftRetireJustPastTheirBounds)
{
    for (const BuildSettings* b : AllBuilds) {
        const float right = float(b->fieldRight), bottom = float(b->fieldBottom);
        const std::pair<float, float> kept[] = {{-260.0f, 200.0f}, {right, 200.0f}, {300.0f, -200.0f},
                                                {300.0f, bottom}};
        const std::pair<float, float> gone[] = {{-260.5f, 200.0f}, {right + 0.5f, 200.0f},
                                                {300.0f, -200.5f}, {300.0f, bottom + 0.5f}};
        for (auto [move, craft] : {std::pair{&CraftL5::Move, &CraftL5::Record}, std::pair{&CraftB1::Move, &CraftB1::Record},
                                   std::pair{&CraftB2::Move, &CraftB2::Record}, std::pair{&CraftB3::Move, &CraftB3::Record}}) {
            for (bool retire : {false, true}) {
                for (auto [x, y] : retire ? gone : kept) {
                    Reset(*b);
                    *craft = CraftSlot{};
                    craft->active = 1;
                    craft->x = x;
                    craft->y = y;
                    craft->phase = 265.0f;
                    FrameTime = 0.0f;
                    move();
                    EXPECT_EQ(craft->active, retire ? 0 : 1) << b->windowTitle << " at " << x << ", " << y;
                }
            }
        }
    }
}

// Every craft's entry values per build over many spawns: the entry point, and each random
// term reaching exactly its least and its greatest value.
TEST_F(Craft, EntryValuesPerBuild)
{
    struct Range {
        float lo, hi;
    };
    struct Entry {
        const char* name;
        void (*spawn)();
        float* x;
        float* y;
        float* speedX;
        float* speedY;  // null: L1 to L3 keep no vertical speed
        int* active;
        float entryX;   // offset from the right edge; L9 enters at 540 in every build
        bool fixedX;
        Range y0;       // below the play field's top
        Range vx, vy;
    };
    auto l = [](auto& r) { return std::tuple{&r.x, &r.y, &r.vx, static_cast<float*>(nullptr), &r.active}; };
    auto c = [](auto& r) { return std::tuple{&r.x, &r.y, &r.speedX, &r.speedY, &r.active}; };
    auto entry = [](const char* name, void (*spawn)(), auto fields, float x, bool fixedX, Range y,
                    Range vx, Range vy) {
        auto [px, py, pvx, pvy, pa] = fields;
        return Entry{name, spawn, px, py, pvx, pvy, pa, x, fixedX, y, vx, vy};
    };
    for (const BuildSettings* b : AllBuilds) {
        const bool full = b == &FullScreenSettings, classic = b == &ClassicSettings;
        const float right = classic ? 640.0f : 800.0f, top = full ? 60.0f : 0.0f;
        const float b2 = full ? 200.0f : classic ? -30.0f : 140.0f;
        // clang-format off
        const Entry entries[] = {
            entry("CraftL1", &CraftL1::Spawn, l(CraftL1::Record), 0, false, {top + 30, top + 109}, {160, 219}, {}),
            entry("CraftL2", &CraftL2::Spawn, l(CraftL2::Record), 0, false, {top + 240, top + 289}, {180, 249}, {}),
            entry("CraftL3", &CraftL3::Spawn, l(CraftL3::Record), 0, false, {top + 30, top + 109}, {90, 179}, {}),
            entry("CraftL4", &CraftL4::Spawn, c(CraftL4::Record), 0, false, {top + 240, top + 259}, {80, 159}, {60, 89}),
            entry("CraftL5", &CraftL5::Spawn, c(CraftL5::Record), 0, false, {top + 150, top + 169}, {220, 220}, {280, 280}),
            entry("CraftL6", &CraftL6::Spawn, c(CraftL6::Record), 0, false, {top + 146, top + 184}, {220, 220}, {280, 280}),
            entry("CraftL7", &CraftL7::Spawn, c(CraftL7::Record), 0, false, {top + 6, top + 44}, {220, 220}, {280, 280}),
            entry("CraftL8", &CraftL8::Spawn, c(CraftL8::Record), 0, false, {top + 306, top + 344}, {220, 220}, {280, 280}),
            entry("CraftL9", &CraftL9::Spawn, c(CraftL9::Record), 540, true, {-150, -150}, {200, 200}, {280, 280}),
            entry("CraftB1", &CraftB1::Spawn, c(CraftB1::Record), 0, false, {top + 150, top + 169}, {220, 220}, {280, 280}),
            entry("CraftB2", &CraftB2::Spawn, c(CraftB2::Record), 0, false, {b2, b2 + 19}, {220, 220}, {280, 280}),
            entry("CraftB3", &CraftB3::Spawn, c(CraftB3::Record), 0, false, {top + 160, top + 179}, {220, 220}, {280, 280}),
        };
        // clang-format on
        Reset(*b);
        for (const Entry& e : entries) {
            Range y{1e9f, -1e9f}, vx = y, vy = y;
            for (int i = 0; i < 6000; ++i) {
                *e.active = 0;
                e.spawn();
                ASSERT_EQ(*e.x, e.fixedX ? e.entryX : right) << b->windowTitle << " " << e.name;
                y = {std::min(y.lo, *e.y), std::max(y.hi, *e.y)};
                vx = {std::min(vx.lo, *e.speedX), std::max(vx.hi, *e.speedX)};
                if (e.speedY) vy = {std::min(vy.lo, *e.speedY), std::max(vy.hi, *e.speedY)};
            }
            const std::string what = std::string(b->windowTitle) + " " + e.name;
            EXPECT_EQ(y.lo, e.y0.lo) << what;
            EXPECT_EQ(y.hi, e.y0.hi) << what;
            EXPECT_EQ(vx.lo, e.vx.lo) << what;
            EXPECT_EQ(vx.hi, e.vx.hi) << what;
            if (e.speedY) {
                EXPECT_EQ(vy.lo, e.vy.lo) << what;
                EXPECT_EQ(vy.hi, e.vy.hi) << what;
            }
        }
    }
}

// The retire bounds of the crossing and stopping craft per build: kept on a bound, retired
// just past it. Frame time 0 keeps every craft where it is put.
TEST_F(Craft, CrossingCraftRetireJustPastTheirBounds)
{
    struct Bounds {
        const char* name;
        void (*move)();
        float* x;
        float* y;
        int* active;
        float left, right, top, bottom;  // +-inf: no bound on that side
    };
    constexpr float None = std::numeric_limits<float>::infinity();
    auto at = [](auto& r) { return std::tuple{&r.x, &r.y, &r.active}; };
    auto bounds = [](const char* name, void (*move)(), auto fields, float l, float r, float t, float bo) {
        auto [x, y, a] = fields;
        return Bounds{name, move, x, y, a, l, r, t, bo};
    };
    for (const BuildSettings* b : AllBuilds) {
        const bool full = b == &FullScreenSettings, classic = b == &ClassicSettings;
        const float right = classic ? 640.0f : 800.0f, bottom = full ? 540.0f : 480.0f;
        // clang-format off
        const Bounds all[] = {
            bounds("CraftL1", &CraftL1::Move, at(CraftL1::Record), -200, None, -None, bottom),
            bounds("CraftL2", &CraftL2::Move, at(CraftL2::Record), -200, None, -None, bottom),
            bounds("CraftL3", &CraftL3::Move, at(CraftL3::Record), -270, None, -None, bottom),
            bounds("CraftL4", &CraftL4::Move, at(CraftL4::Record), -270, None, -None, bottom),
            bounds("CraftL6", &CraftL6::Move, at(CraftL6::Record), -200, right + 10, -150, bottom),
            bounds("CraftL7", &CraftL7::Move, at(CraftL7::Record), -200, right + 10, -150, bottom),
            bounds("CraftL8", &CraftL8::Move, at(CraftL8::Record), -200, right + 10, -150, bottom),
            bounds("CraftL9", &CraftL9::Move, at(CraftL9::Record), -100, 540, -160, 480),
        };
        // clang-format on
        for (const Bounds& c : all) {
            struct Probe {
                float x, y;
                bool kept;
            };
            std::vector<Probe> probes;
            if (c.left != -None) probes.insert(probes.end(), {{c.left, 0, true}, {c.left - 0.5f, 0, false}});
            if (c.right != None) probes.insert(probes.end(), {{c.right, 0, true}, {c.right + 0.5f, 0, false}});
            if (c.top != -None) probes.insert(probes.end(), {{0, c.top, true}, {0, c.top - 0.5f, false}});
            probes.insert(probes.end(), {{0, c.bottom, true}, {0, c.bottom + 0.5f, false}});
            for (const Probe& p : probes) {
                Reset(*b);
                FrameTime = 0.0f;
                *c.active = 1;
                // The other coordinate well inside: x 300, y 100.
                *c.x = p.y != 0 ? 300.0f : p.x;
                *c.y = p.y != 0 ? p.y : 100.0f;
                c.move();
                EXPECT_EQ(*c.active, p.kept ? 1 : 0)
                    << b->windowTitle << " " << c.name << " at " << *c.x << ", " << p.y;
            }
        }
    }
}

// The phase clocks of the stopping craft: 45 units a second, CraftL9's 40.
TEST_F(Craft, StoppingCraftPhaseRates)
{
    for (auto [move, craft, rate] : {std::tuple{&CraftL6::Move, &CraftL6::Record, 45.0f},
                                     std::tuple{&CraftL7::Move, &CraftL7::Record, 45.0f},
                                     std::tuple{&CraftL8::Move, &CraftL8::Record, 45.0f},
                                     std::tuple{&CraftL9::Move, &CraftL9::Record, 40.0f}}) {
        Reset(WindowedSettings);
        craft->active = 1;
        craft->x = 300.0f;
        craft->y = 100.0f;
        craft->phase = 80.0f;  // a leg that fires nothing
        move();
        EXPECT_EQ(craft->phase, 80.0f + rate / 64.0f);
    }
}

// Every craft's explosion, piece by piece in drawing order, at frame 3 of a cycle: the strip,
// the place about the craft's truncated corner and the cell of the frame; the five flames of
// the fourteen-piece set fly out by their own steps a frame.
TEST_F(Craft, ExplosionPiecesOfEveryCraft)
{
    constexpr int f = 3;
    struct Piece {
        int* strip;
        int dx, dy;
        int size = 80;
    };
    const std::vector<Piece> eight{{&ImgZBAK3B, -25, 35}, {&ImgZBAK3B, 135, 35}, {&ImgZBAK3B, 55, -45},
                                   {&ImgZBAK3B, 55, 115}, {&ImgZBAK2B, -2, -22}, {&ImgZBAK2B, 112, -22},
                                   {&ImgZBAK2B, -2, 92},  {&ImgZBAK3B, 112, 92}};
    std::vector<Piece> eightL2 = eight;
    for (int i = 4; i < 7; ++i) eightL2[std::size_t(i)].strip = &ImgZBAK3B;
    std::vector<Piece> eightL9 = eight;
    eightL9[4] = {&ImgZBAK2B, -3, -23};
    eightL9[5] = {&ImgZBAK2B, 113, -23};
    eightL9[6] = {&ImgZBAK2B, -3, 93};
    eightL9[7] = {&ImgZBAK3B, 113, 93};
    std::vector<Piece> fourteen = eight;
    fourteen.push_back({&ImgZBAK2B, 55, 35});
    for (auto [sx, sy] : {std::pair{4, 6}, {-6, -5}, {6, -3}, {-6, 6}, {-5, 5}})
        fourteen.push_back({&ImgZBAK6B, 75 + sx * f, 55 + sy * f, 40});
    struct Case {
        const char* name;
        void (*explode)();
        void (*draw)();
        const std::vector<Piece>* pieces;
    };
    auto slot = []<auto& R>() {
        return [] {
            R.x = 300.7f;
            R.y = 200.7f;
            R.active = 1;
            R.exploding = 1;
            if constexpr (requires { R.blastFrame2; })
                R.blastFrame2 = f;
            else
                R.blastFrame = f;
        };
    };
    const Case cases[] = {
        {"CraftL1", slot.operator()<CraftL1::Record>(), &CraftL1::Draw, &eight},
        {"CraftL2", slot.operator()<CraftL2::Record>(), &CraftL2::Draw, &eightL2},
        {"CraftL3", slot.operator()<CraftL3::Record>(), &CraftL3::Draw, &eight},
        {"CraftL4", slot.operator()<CraftL4::Record>(), &CraftL4::Draw, &eight},
        {"CraftL5", slot.operator()<CraftL5::Record>(), &CraftL5::Draw, &fourteen},
        {"CraftL6", slot.operator()<CraftL6::Record>(), &CraftL6::Draw, &eight},
        {"CraftL7", slot.operator()<CraftL7::Record>(), &CraftL7::Draw, &eight},
        {"CraftL8", slot.operator()<CraftL8::Record>(), &CraftL8::Draw, &eight},
        {"CraftL9", slot.operator()<CraftL9::Record>(), &CraftL9::Draw, &eightL9},
        {"CraftB1", slot.operator()<CraftB1::Record>(), &CraftB1::Draw, &fourteen},
        {"CraftB2", slot.operator()<CraftB2::Record>(), &CraftB2::Draw, &fourteen},
        {"CraftB3", slot.operator()<CraftB3::Record>(), &CraftB3::Draw, &fourteen},
    };
    for (const Case& c : cases) {
        Reset(WindowedSettings);
        c.explode();
        BlitLog log;
        c.draw();
        const auto& calls = BlitLog::Calls();
        ASSERT_EQ(calls.size(), c.pieces->size()) << c.name;
        for (std::size_t i = 0; i < calls.size(); ++i) {
            const Piece& p = (*c.pieces)[i];
            const std::string what = std::string(c.name) + " piece " + std::to_string(i + 1);
            EXPECT_EQ(calls[i].slot, *p.strip) << what;
            EXPECT_EQ(calls[i].x, 300 + p.dx) << what;
            EXPECT_EQ(calls[i].y, 200 + p.dy) << what;
            EXPECT_EQ(calls[i].srcLeft, p.size * f) << what;
            EXPECT_EQ(calls[i].srcRight, p.size * f + p.size) << what;
            EXPECT_EQ(calls[i].srcBottom, p.size) << what;
        }
    }
}

// The path fires L5's drops while it holds at 51..70 and ticks its zigzag streams at 176..190;
// the mid-boss craft fly the same windows unarmed.
TEST_F(Craft, OnlyCraftL5FiresFromItsPath)
{
    CraftL5::Spawn();
    CraftB1::Spawn();
    while (CraftL5::Record.phase < 191.0f) {
        CraftL5::Move();
        CraftB1::Move();
    }
    for (const LineShot& s : CraftL5Shot1::Slots) EXPECT_EQ(s.active, 1);
    EXPECT_GT(CraftL5::Record.counters[CraftCounter::ZigzagClock1], 0);
    EXPECT_EQ(CraftB1::Record.counters[CraftCounter::ZigzagClock1], 0);
    int flying = 0;
    for (const ZigzagBolt& b : CraftL5ZigzagBolt1::Slots) flying += b.active;
    EXPECT_GT(flying, 0);
    EXPECT_EQ(CraftL5ZigzagBolt1::Slots[0].active, 0) << "slot 0 never flies";
}

// --- The shared explosion --------------------------------------------------------------------

TEST_F(Craft, ExplosionLasts32FramesWhileTheCraftFliesOnAndWhatItLeaves)
{
    struct Case {
        const char* craft;
        void (*spawn)();
        void (*move)();
        void (*draw)();
        void (*hit)();
        CraftSlot* record;
        int pieces;
        int explodingAfter;  // L5 and the mid-boss craft keep it until their next Spawn
    };
    const Case cases[] = {
        {"CraftL4", &CraftL4::Spawn, &CraftL4::Move, &CraftL4::Draw, &CraftL4::Hit, &CraftL4::Record, 8, 0},
        {"CraftL5", &CraftL5::Spawn, &CraftL5::Move, &CraftL5::Draw, &CraftL5::Hit, &CraftL5::Record, 14, 1},
        {"CraftL6", &CraftL6::Spawn, &CraftL6::Move, &CraftL6::Draw, &CraftL6::Hit, &CraftL6::Record, 8, 0},
        {"CraftL9", &CraftL9::Spawn, &CraftL9::Move, &CraftL9::Draw, &CraftL9::Hit, &CraftL9::Record, 8, 0},
        {"CraftB2", &CraftB2::Spawn, &CraftB2::Move, &CraftB2::Draw, &CraftB2::Hit, &CraftB2::Record, 14, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.craft);
        Reset(WindowedSettings);
        c.spawn();
        for (int i = 0; i < 10; ++i) Frame(c.move, c.draw);
        c.record->x = 300.0f;  // well inside the field, so every piece shows
        c.record->y = 200.0f;
        c.hit();
        BlitLog log;
        int drawn = 0;
        while (c.record->active == 1 && drawn < 100) {
            const float x = c.record->x, y = c.record->y;
            log.Clear();
            Frame(c.move, c.draw);
            ++drawn;
            if (c.record->active == 0) break;
            EXPECT_TRUE(x != c.record->x || y != c.record->y) << "keeps flying, frame " << drawn;
            EXPECT_EQ(log.Calls().size(), std::size_t(c.pieces)) << "no body while exploding";
            for (const auto& call : log.Calls()) EXPECT_TRUE(BlitLog::Visible(call, WindowedSettings));
            c.spawn();  // a Spawn in its window leaves an exploding craft alone
        }
        EXPECT_EQ(drawn, 32);
        EXPECT_EQ(c.record->x, -500.0f);
        EXPECT_EQ(c.record->y, 2550.0f);
        EXPECT_EQ(c.record->blastCycle, 0);
        EXPECT_EQ(c.record->exploding, c.explodingAfter);
        c.spawn();
        EXPECT_EQ(c.record->active, 1);
        EXPECT_EQ(c.record->exploding, 0);
    }
}

TEST_F(Craft, RespawnedCraftKeepsItsSpentHitPoints)
{
    CraftL6::Spawn();
    CraftL6::Record.hitPoints = -0.5f;  // destroyed earlier in the stage
    CraftL6::Hit();
    for (int i = 0; i < 32; ++i) CraftL6::Draw();
    ASSERT_EQ(CraftL6::Record.active, 0);
    CraftL6::Spawn();
    EXPECT_EQ(CraftL6::Record.hitPoints, -0.5f);
    EXPECT_EQ(CraftL6::Record.exploding, 0);
}

TEST_F(Craft, StopAndLaserCraftFireTheirLasersEvenWhileExploding)
{
    CraftL7::Spawn();
    while (CraftL7::Record.phase < 51.0f) CraftL7::Move();
    EXPECT_EQ(CraftL7Laser1::Record.active, 1);
    EXPECT_EQ(CraftL7Laser2::Record.active, 1);
    EXPECT_EQ(CraftL7::Record.speedX, 0.0f);
    // Second pass: stands during 0..50, stops again at 51..70; lasers retired meanwhile fire
    // again, though the craft is exploding.
    while (CraftL7::Record.phase >= 51.0f) CraftL7::Move();
    const float x = CraftL7::Record.x;
    CraftL7::Move();
    EXPECT_EQ(CraftL7::Record.x, x) << "stands still from the second pass on";
    CraftL7::Hit();
    CraftL7Laser1::Record.active = 0;
    while (CraftL7::Record.phase < 51.0f) CraftL7::Move();
    EXPECT_EQ(CraftL7Laser1::Record.active, 1);
}

// --- Lasers -----------------------------------------------------------------------------------

TEST_F(Craft, LaserLaunchesOnceGrowsPerDrawMovesInWholePixelsAndKillsInItsWindow)
{
    CraftL4::Spawn();
    CraftL4::Record.x = 500.7f;
    CraftL4::Record.y = 200.2f;
    CraftL4Laser1::Fire();
    EnemyLaser& l = CraftL4Laser1::Record;
    EXPECT_EQ(l.x, 585);
    EXPECT_EQ(l.y, 295);
    CraftL4::Record.x = 300.0f;
    CraftL4Laser1::Fire();  // in flight: nothing happens
    EXPECT_EQ(l.x, 585);

    PlayerAlive = 1;
    PlayerX = 0.0f;  // far away while it grows
    BlitLog log;
    CraftL4Laser1::Draw();
    EXPECT_EQ(l.length, 4);
    ASSERT_EQ(log.Of(ImgLZ1).size(), 1u);
    EXPECT_EQ(log.Of(ImgLZ1)[0].srcRight, 4);
    for (int i = 1; i < 60; ++i) CraftL4Laser1::Draw();
    EXPECT_EQ(l.length, 240);
    CraftL4Laser1::Draw();
    EXPECT_EQ(l.length, 240);

    // 520 px/s at 1/60 s is 8.67 px: 8 whole pixels a call.
    FrameTime = 1.0f / 60.0f;
    CraftL4Laser1::Move();
    EXPECT_EQ(l.x, 577);

    // The ship is hit from 60 px left of the beam's start to 30 px short of its end.
    struct Case {
        float d, e;
        int alive;
    };
    const Case cases[] = {{60, 0, 0}, {61, 0, 1}, {30 - 240, 0, 0}, {29 - 240, 0, 1},
                          {0, -14, 0}, {0, -15, 1}, {0, 54, 0}, {0, 55, 1}};
    for (const Case& c : cases) {
        PlayerAlive = 1;
        PlayerX = float(l.x) - c.d;
        PlayerY = float(l.y) - c.e;
        CraftL4Laser1::Draw();
        EXPECT_EQ(PlayerAlive, c.alive) << c.d << ", " << c.e;
    }
    // The bomb leaves lasers alone; the left bound retires it, and the next Fire launches it.
    BombRunning = 1;
    CraftL4Laser1::Move();
    EXPECT_EQ(l.active, 1);
    BombRunning = 0;
    l.x = -265;
    CraftL4Laser1::Move();
    EXPECT_EQ(l.active, 0);
    EXPECT_EQ(l.x, -500);
    EXPECT_EQ(l.y, 500);
    CraftL4Laser1::Fire();
    EXPECT_EQ(l.active, 1);
    EXPECT_EQ(l.length, 0);
}

// --- Drop formations ---------------------------------------------------------------------------

TEST_F(Craft, DropFormationSnapsBackWhileASlotIsFreeAndDriftsPerActiveSlot)
{
    CraftL9::Spawn();
    CraftL9::Record.x = 300.0f;
    CraftL9::Record.y = 100.0f;
    CraftL9Shot1::Fire(0);
    auto& s = CraftL9Shot1::Slots;
    for (const LineShot& d : s) EXPECT_EQ(d.active, 1);
    EXPECT_EQ(s[0].x, 420.0f);
    EXPECT_EQ(s[5].y, 160.0f);
    PlayerX = 0.0f;
    CraftL9Shot1::Move(0);
    // Six active slots: slot 0 drifts 6 x 28 px/s, slot 5 -6 x 28; every slot falls 150 px/s.
    EXPECT_EQ(s[0].x, 420.0f + 6 * 28 / 64.0f);
    EXPECT_EQ(s[5].x, 360.0f - 6 * 28 / 64.0f);
    EXPECT_EQ(s[2].y, 220.0f + 150 / 64.0f);
    // One slot free: the next Fire activates it and pulls the falling ones back.
    s[3].active = 0;
    CraftL9Shot1::Fire(0);
    EXPECT_EQ(s[3].active, 1);
    EXPECT_EQ(s[0].x, 420.0f);
    EXPECT_EQ(s[2].y, 220.0f);
    // The bomb retires drops.
    BombRunning = 1;
    CraftL9Shot1::Move(0);
    for (const LineShot& d : s) EXPECT_EQ(d.active, 0);
}

// --- Bolt streams --------------------------------------------------------------------------------

TEST_F(Craft, BoltStreamsLaunchASlotEveryFourTicksAndNeverSlotZero)
{
    CraftB1::Spawn();
    CraftB1::Record.x = 520.0f;
    CraftB1::Record.y = 140.0f;
    PlayerX = 0.0f;
    std::vector<int> launchedAt(13, -1);
    for (int tick = 1; tick <= 48; ++tick) {
        CraftB1TriBolt1::Tick();
        for (int k = 0; k < 13; ++k)
            if (launchedAt[k] < 0 && CraftB1TriBolt1::Streams[0][std::size_t(k)].active)
                launchedAt[k] = tick;
    }
    for (int k = 1; k < 13; ++k) EXPECT_EQ(launchedAt[k], 4 * k) << k;
    EXPECT_EQ(launchedAt[0], -1);
    EXPECT_EQ(CraftB1::Record.counters[CraftCounter::B1TriBoltClock], 0);
    // All three pools of a slot leave together from the craft's truncated corner.
    EXPECT_EQ(CraftB1TriBolt1::Streams[1][1].x, 620);
    EXPECT_EQ(CraftB1TriBolt1::Streams[1][1].y, 170);
    EXPECT_EQ(CraftB1TriBolt1::Streams[2][1].y, 230);
}

TEST_F(Craft, TriBoltStepsByTheWindowCounterAtLaunch)
{
    struct Case {
        void (*fire)(int);
        CraftSlot* craft;
        std::array<std::array<MissileShot, 13>, 3>* streams;
        int window;
        int straight, slant, climb;
    };
    const Case cases[] = {
        {&CraftL5TriBolt1::Fire, &CraftL5::Record, &CraftL5TriBolt1::Streams, 649, 10, 10, 3},
        {&CraftL5TriBolt1::Fire, &CraftL5::Record, &CraftL5TriBolt1::Streams, 650, 20, 20, 5},
        {&CraftB3TriBolt1::Fire, &CraftB3::Record, &CraftB3TriBolt1::Streams, 649, 12, 5, 2},
        {&CraftB3TriBolt1::Fire, &CraftB3::Record, &CraftB3TriBolt1::Streams, 650, 12, 10, 5},
    };
    for (const Case& c : cases) {
        Reset(WindowedSettings);
        c.craft->counters[CraftCounter::Window] = c.window;
        c.fire(3);
        c.fire(13);  // outside the pool: nothing
        c.fire(-1);
        EXPECT_EQ((*c.streams)[0][3].dx, c.straight);
        EXPECT_EQ((*c.streams)[1][3].dx, c.slant);
        EXPECT_EQ((*c.streams)[2][3].dy, c.climb);
        c.craft->counters[CraftCounter::Window] = 0;  // a bolt keeps its step for its flight
        c.fire(3);
        EXPECT_EQ((*c.streams)[0][3].dx, c.straight);
    }
}

TEST_F(Craft, BoltsTestTheTruncatedShipOncePerDeathAndIgnoreTheBomb)
{
    // Contact: px + 10 <= x <= px + 37, py - 24 <= y <= py + 44, on the truncated ship.
    PlayerX = 100.9f;
    PlayerY = 200.9f;
    struct Case {
        int x, y;
        int alive;
    };
    const Case cases[] = {{110 + 10, 200, 0}, {109 + 10, 200, 1}, {137 + 10, 200, 0},
                          {138 + 10, 200, 1}, {120, 176, 0},    {120, 175, 1},
                          {120, 244, 0},      {120, 245, 1}};
    for (const Case& c : cases) {
        Reset(WindowedSettings);
        PlayerAlive = 1;
        Score = 10000;
        // A straight bolt of step 10 moving onto (x - 10, y).
        CraftL5TriBolt1::Streams[0][1] = MissileShot{c.x, c.y, 10, 0, 1};
        CraftL5TriBolt1::Move();
        EXPECT_EQ(PlayerAlive, c.alive) << c.x - 10 << ", " << c.y;
        EXPECT_EQ(Score, c.alive ? 10000 : 10000 - 2000 + 5) << c.x - 10 << ", " << c.y;
    }
    // Two bolts on the ship in one frame: one death, one penalty. The bomb retires none.
    Reset(WindowedSettings);
    PlayerAlive = 1;
    BombRunning = 1;
    Score = 0;
    CraftL5TriBolt1::Streams[0][1] = MissileShot{130, 210, 10, 0, 1};
    CraftL5TriBolt1::Streams[0][2] = MissileShot{131, 211, 10, 0, 1};
    CraftL5TriBolt1::Move();
    EXPECT_EQ(PlayerAlive, 0);
    EXPECT_EQ(Score, -2000 + 5);
    EXPECT_EQ(CraftL5TriBolt1::Streams[0][1].active, 1);
    EXPECT_EQ(CraftL5TriBolt1::Streams[0][2].active, 1);
    // A retired bolt stays where it stopped.
    CraftL5TriBolt1::Streams[0][1].x = -50;
    CraftL5TriBolt1::Move();
    EXPECT_EQ(CraftL5TriBolt1::Streams[0][1].active, 0);
    EXPECT_EQ(CraftL5TriBolt1::Streams[0][1].x, -60);
}

TEST_F(Craft, ZigzagBoltsFollowTheirBands)
{
    PlayerX = 0.0f;
    ZigzagBolt& a = CraftL5ZigzagBolt1::Slots[1];
    a = ZigzagBolt{0.0f, 300, 300, 15, 1};
    CraftL5ZigzagBolt1::Move();  // phase 110/64: up and right by the step
    EXPECT_EQ(a.x, 315);
    EXPECT_EQ(a.y, 285);
    a.phase = 10.5f;  // lands between two bands (12.2): 11..20 rises 19
    CraftL5ZigzagBolt1::Move();
    EXPECT_EQ(a.x, 315);
    EXPECT_EQ(a.y, 266);
    ZigzagBolt& b = CraftL5ZigzagBolt2::Slots[1];
    b = ZigzagBolt{0.0f, 300, 300, 16, 1};
    CraftL5ZigzagBolt2::Move();  // up by half the step
    EXPECT_EQ(b.y, 292);
    b.y = 479;
    b.phase = 40.0f;  // 41.7: down by the step, past the bottom bound
    CraftL5ZigzagBolt2::Move();
    EXPECT_EQ(b.active, 0);
}

// --- L1 to L3 and their volleys -----------------------------------------------------------------

TEST_F(Craft, LargeCraftCrossAtTheirSpeedsAndExplodeFlying)
{
    for (const BuildSettings* b : AllBuilds) {
        Reset(*b);
        CraftL2::Spawn();
        const EnemySlot& c = CraftL2::Record;
        EXPECT_EQ(c.x, float(b->fieldRight));
        EXPECT_GE(c.y, float(b->fieldTop + 240));
        EXPECT_LE(c.y, float(b->fieldTop + 289));
        EXPECT_GE(c.vx, 180.0f);
        EXPECT_LE(c.vx, 249.0f);
    }
    Reset(WindowedSettings);
    CraftL1::Spawn();
    CraftL1::Hit();
    BlitLog log;
    int drawn = 0;
    while (CraftL1::Record.exploding == 1 && drawn < 100) {
        const float x = CraftL1::Record.x;
        CraftL1::Move();
        EXPECT_LT(CraftL1::Record.x, x);
        log.Clear();
        CraftL1::Draw();
        ++drawn;
        EXPECT_EQ(log.Calls().size(), 8u);
    }
    EXPECT_EQ(drawn, 32);
    EXPECT_EQ(CraftL1::Record.active, 0);
}

TEST_F(Craft, FansSpreadTwelveDegreesAboutTheAimAndRingsThirty)
{
    CraftL1::Spawn();
    CraftL1::Record.x = 400.0f;
    CraftL1::Record.y = 100.0f;
    PlayerX = 472.0f;  // aim point (492, 420): straight below the launch point (492, 170)
    PlayerY = 400.0f;
    for (int tick = 0; tick < 15; ++tick) CraftL1AimedVolley1::Tick(0);
    const auto& fan = CraftL1AimedVolley1::Slots;
    for (int s = 0; s < 5; ++s) {
        EXPECT_EQ(fan[std::size_t(s)].active, 1);
        EXPECT_NEAR(Degrees(fan[std::size_t(s)].angle), 90.0 - 24.0 + 12.0 * s, 1e-4) << s;
        EXPECT_EQ(fan[std::size_t(s)].x, 492.0f);
    }
    EXPECT_EQ(fan[5].active, 0) << "the second group waits for key 30";

    CraftL3::Spawn();
    CraftL3::Record.x = 400.0f;
    CraftL3::Record.y = 100.0f;
    PlayerX = 600.0f;  // aim to the right: 0 degrees
    PlayerY = 112.0f;
    for (int tick = 0; tick < 60; ++tick) CraftL3AimedVolley2::Tick(0);
    const auto& ring = CraftL3AimedVolley2::Slots;
    for (int j = 0; j < 12; ++j) {
        EXPECT_EQ(ring[std::size_t(j)].active, 1);
        EXPECT_NEAR(std::remainder(Degrees(ring[std::size_t(j)].angle) - 30.0 * j, 360.0), 0.0,
                    1e-3)
            << j;
    }
    EXPECT_EQ(ring[12].active, 0);
}

TEST_F(Craft, TwinDropsLaunchPairsOnTheirKeysAndPairsEightAndNineNever)
{
    CraftL2::Spawn();
    CraftL2::Record.x = 400.0f;
    CraftL2::Record.y = 100.0f;
    PlayerX = 0.0f;
    auto& slots = CraftL2TwinDrop2::Slots;
    std::vector<int> launchedAt(20, -1);
    for (int tick = 1; tick <= 600; ++tick) {
        CraftL2TwinDrop2::Tick(0);
        for (int s = 0; s < 20; ++s)
            if (launchedAt[s] < 0 && slots[std::size_t(s)].active) launchedAt[s] = tick;
        if (tick == 10) {
            EXPECT_EQ(slots[0].x, 460.0f);
            EXPECT_EQ(slots[1].x, 540.0f);
            EXPECT_EQ(slots[0].y, 230.0f);
        }
        CraftL2TwinDrop2::Move(0);
    }
    const int keys[] = {10, 20, 30, 70, 80, 90, 130, 140};
    for (int pair = 0; pair < 8; ++pair) {
        EXPECT_EQ(launchedAt[2 * pair], keys[pair]) << pair;
        EXPECT_EQ(launchedAt[2 * pair + 1], keys[pair]) << pair;
    }
    for (int s = 16; s < 20; ++s) EXPECT_EQ(launchedAt[s], -1) << s;
}

TEST_F(Craft, VolleyShotsRetireAtTheFieldAndUnderTheBomb)
{
    for (const BuildSettings* b : AllBuilds) {
        Reset(*b);
        auto& s = CraftL2AimedVolley1::Slots[0];
        s = AimedShot{.x = float(b->fieldRight) - 1.0f, .y = 100.0f, .angle = 0.0f,
                      .speed = 128.0f, .active = 1};
        CraftL2AimedVolley1::Move(0);  // 2 px right: past the right edge
        EXPECT_EQ(s.active, 0) << b->windowTitle;
        EXPECT_EQ(s.y, b->parkY);
    }
    Reset(WindowedSettings);
    CraftL1::Spawn();
    for (int tick = 0; tick < 15; ++tick) CraftL1AimedVolley1::Tick(0);
    BombRunning = 1;
    CraftL1AimedVolley1::Move(0);
    for (const AimedShot& s : CraftL1AimedVolley1::Slots) EXPECT_EQ(s.active, 0);
}
