// The phase-clock swoopers. One set of rules: a spawn timer per member offers it a start at
// its key; a started member flies the velocity of the phase window it is in and may fire in
// the first two windows; the clock starts again once it passes 101. Each kind is a row.
#include "enemies/EnemySwoopers.h"

#include <array>
#include <limits>
#include <span>

#include "enemies/AimedShotPool.h"
#include "enemies/EnemyPools.h"
#include "enemies/EnemyShared.h"
#include "game/Assets.h"
#include "kzDraw.h"

namespace {

constexpr float None = std::numeric_limits<float>::infinity();

// Strict bounds: outside when x < left, x > right, y < top or y > bottom.
struct Bounds {
    float left, right, top, bottom;

    bool Outside(float x, float y) const { return x < left || x > right || y < top || y > bottom; }
};

float Right() { return float(Build().fieldRight); }
float Bottom() { return float(Build().fieldBottom); }

struct Velocity {
    float vx, vy;
};

// Phase windows, both ends inclusive; between two of them nothing changes.
constexpr float WindowFrom[] = {0, 11, 21, 31, 41};
constexpr float WindowTo[] = {10, 20, 30, 40, 100};
constexpr float PhaseRestart = 101;

constexpr float AtRight = None;

struct Swooper {
    float entryX;                      // AtRight: PlayFieldRight
    float entryY;
    float rate;                        // phase units a second
    int period;                        // spawn timer period, frames
    std::array<int, 5> keys;           // member i is offered a start when its timer equals keys[i]
    bool restartsTimer;                // Spawn sets the member's timer back to 0
    std::array<Velocity, 5> windows;   // velocity in windows 1..5
    std::array<void (*)(int), 5> fires;  // fired on every frame in each window (or nothing)
    bool (*mayFire)();                 // nullptr: always
    Bounds (*bounds)();                // the member's retire bounds
    bool onlyActive;                   // explosion and body drawn only while active
    const int* body;
    int bodyW, bodyH;
    int markerRelease;                 // marked kinds: added to the marker release right bound
    bool halts = false;                // the explosion stands still
    bool phaseFrames = false;          // the body sheet holds five frames chosen by the phase
};

bool HigherDifficulty() { return DifficultyLevel == 2 || DifficultyMode == 1; }
bool ModeOne() { return DifficultyMode == 1; }

// clang-format off
Bounds S1Bounds() { return {-None, Right(), -None, Bottom()}; }
Bounds S2Bounds() { return {-140, None, -None, Bottom()}; }
Bounds S3Bounds() { return {-None, Right(), -100, None}; }
Bounds S4Bounds() { return {-140, None, -100, None}; }
Bounds MBounds() { return {-90, Right(), -70, Bottom()}; }
Bounds ZRightBounds() { return {-None, 540, -None, 480}; }
Bounds ZLeftBounds() { return {0, None, -None, 480}; }

// Side-entry swoopers: in from the left or the right at 100 (diving) or 240 (climbing).
//                         entry x   y    rate period keys                       restarts
constexpr Swooper S1{-140, 100, 30, 160, {30, 60, 90, 120, 150}, false,
    {{{220, 0}, {220, 110}, {220, 210}, {220, 310}, {0, 410}}},
    {nullptr, &EnemyS1Shot1::Fire}, nullptr, S1Bounds, false, &ImgZAK12, 140, 100, 0};
constexpr Swooper S2{AtRight, 100, 25, 160, {30, 60, 90, 120, 150}, false,
    {{{-220, 0}, {-220, 110}, {-220, 210}, {-220, 310}, {0, 410}}},
    {nullptr, &EnemyS2Shot1::Fire}, nullptr, S2Bounds, false, &ImgZAK12, 140, 100, 0};
constexpr Swooper S3{-140, 240, 30, 160, {30, 60, 90, 120, 150}, false,
    {{{220, 0}, {220, -110}, {220, -210}, {220, -310}, {0, -410}}},
    {nullptr, &EnemyS3Shot1::Fire}, HigherDifficulty, S3Bounds, false, &ImgZAK12, 140, 100, 0};
constexpr Swooper S4{AtRight, 240, 30, 160, {30, 60, 90, 120, 150}, false,
    {{{-220, 0}, {-220, -110}, {-220, -210}, {-220, -310}, {0, -410}}},
    {nullptr, &EnemyS4Shot1::Fire}, HigherDifficulty, S4Bounds, false, &ImgZAK12, 140, 100, 0};

// Marked swoopers: M1 and M2 dive from above and fire their streams, M3 and M4 climb from
// the bottom edge unarmed.
constexpr Swooper M1{125, -70, 40, 190, {30, 60, 90, 120, 150}, true,
    {{{0, 220}, {110, 220}, {210, 220}, {310, 220}, {180, 0}}},
    {&EnemyM1Shot1::Fire, &EnemyM1Shot2::Fire}, nullptr, MBounds, true, &ImgZAK4, 90, 70, 0};
constexpr Swooper M2{415, -70, 25, 190, {30, 60, 90, 120, 150}, true,
    {{{0, 220}, {-110, 220}, {-210, 220}, {-310, 220}, {-180, 0}}},
    {&EnemyM2Shot1::Fire, &EnemyM2Shot2::Fire}, nullptr, MBounds, true, &ImgZAK4, 90, 70, 1};
constexpr Swooper M3{105, 480, 25, 190, {30, 60, 90, 120, 150}, false,
    {{{0, -400}, {110, -220}, {210, -220}, {310, -220}, {180, 0}}},
    {}, nullptr, MBounds, true, &ImgZAK4, 90, 70, 2};
constexpr Swooper M4{435, 480, 25, 120, {20, 40, 60, 80, 100}, false,
    {{{0, -400}, {-110, -220}, {-210, -220}, {-310, -220}, {-180, 0}}},
    {}, nullptr, MBounds, true, &ImgZAK4, 90, 70, 3};

// Phase-clock divers: in above the top edge (Z1, Z2) or at the bottom edge (Z3, Z4), veering
// sideways as the clock runs; stream A in window 2, stream B in window 3; Z3 and Z4 fire only
// in difficulty mode 1. The explosion stands still, the body frame follows the phase.
constexpr Swooper Z1{105, -100, 25, 160, {30, 60, 90, 120, 150}, true,
    {{{0, 220}, {110, 220}, {210, 220}, {310, 220}, {410, 0}}},
    {nullptr, &EnemyZ1Shot1::Fire, &EnemyZ1Shot2::Fire}, nullptr, ZRightBounds, false, &ImgZAK12, 100, 100, 0, true, true};
constexpr Swooper Z2{435, -100, 25, 160, {30, 60, 90, 120, 150}, true,
    {{{0, 220}, {-110, 220}, {-210, 220}, {-310, 220}, {-410, 0}}},
    {nullptr, &EnemyZ2Shot1::Fire, &EnemyZ2Shot2::Fire}, nullptr, ZLeftBounds, false, &ImgZ2Body, 100, 100, 0, true, true};
constexpr Swooper Z3{105, 480, 25, 160, {30, 60, 90, 120, 150}, true,
    {{{0, -220}, {110, -220}, {210, -220}, {310, -220}, {410, 0}}},
    {nullptr, &EnemyZ3Shot1::Fire, &EnemyZ3Shot2::Fire}, ModeOne, ZRightBounds, false, &ImgZ3Body, 100, 100, 0, true, true};
constexpr Swooper Z4{435, 480, 25, 160, {30, 60, 90, 120, 150}, true,
    {{{0, -220}, {-110, -220}, {-210, -220}, {-310, -220}, {-410, 0}}},
    {nullptr, &EnemyZ4Shot1::Fire, &EnemyZ4Shot2::Fire}, ModeOne, ZLeftBounds, false, &ImgZ4Body, 100, 100, 0, true, true};

// The swoopers' shots: aimed at (PlayerX + 22, PlayerY + 22), retired past 800 (540 in the
// earlier build). S: one bullet per member at 210 + rand()%100 px/s; M: streams of one course
// from one member, slot k at 260 + 20k px/s.
constexpr EnemyShared::ContactBox SContact{14, 30, 24, 30}, MContact{10, 30, 20, 30};
constexpr auto Swoop = AimedShotPool::RightEdge::Swoop;
//                                       ox  oy  from spread base step size right  contact   image        cells every
constexpr AimedShotPool::Pool SShot{42, 50, -1, 100, 210, 0,  16, Swoop, SContact, &ImgVAL11,   0,  false};
constexpr AimedShotPool::Pool MStream1{50, 50, 0, 0,  260, 20, 20, Swoop, MContact, &ImgVAL2024, 24, true};
constexpr AimedShotPool::Pool MStream2{50, 50, 1, 0,  260, 20, 20, Swoop, MContact, &ImgVAL2024, 24, true};
// The phase-clock divers' streams: retired past 540 and 480 in every build.
constexpr auto Narrow = AimedShotPool::RightEdge::Narrow;
constexpr int Z1Stream2Speeds[] = {200, 230, 260, 290, 340};
//                                       ox  oy  from spread base step size right   contact   image       cells every bottom speeds
constexpr AimedShotPool::Pool Z1StreamA{40, 50, 0, 0,  230, 40, 20, Narrow, MContact, &ImgVAL201, 7,  true, 480};
constexpr AimedShotPool::Pool Z1StreamB{40, 50, 1, 0,  0,   0,  20, Narrow, MContact, &ImgVAL201, 7,  true, 480, Z1Stream2Speeds};
constexpr AimedShotPool::Pool Z3StreamA{40, 50, 0, 0,  80,  20, 20, Narrow, MContact, &ImgVAL201, 7,  true, 480};
constexpr AimedShotPool::Pool Z3StreamB{40, 50, 1, 0,  80,  20, 20, Narrow, MContact, &ImgVAL201, 7,  true, 480};
// clang-format on

// Marker offset on a marked member, and the box a retired member's marker must stay in.
constexpr int MarkerOffset = 30;
bool MarkerOutside(const LockMarker& k, int releaseExtra)
{
    return k.x < 70 || k.x > Build().markerReleaseRight + releaseExtra || k.y < -70 ||
           k.y > Build().fieldBottom;
}

using Pool = std::array<TimedEnemySlot, 5>;

void Spawn(Pool& pool, std::span<LockMarker> markers, const Swooper& s, int i)
{
    if (i < 0 || i >= int(pool.size())) return;
    TimedEnemySlot& m = pool[std::size_t(i)];
    if (m.active != 0) return;
    m.phase = 0.0f;
    m.spare = 0;
    m.blastFrame = 0;
    m.exploding = 0;
    m.vx = m.vy = 0.0f;
    m.x = s.entryX == AtRight ? Right() : s.entryX;
    m.y = s.entryY;
    if (s.restartsTimer) m.spawnTimer = 0;
    m.active = 1;
    if (!markers.empty()) EnemyShared::ClearMarker(markers[std::size_t(i)]);
}

void Tick(Pool& pool, std::span<LockMarker> markers, const Swooper& s)
{
    EnemyShared::SpawnClock(pool, s.period, s.keys, [&](int i) { Spawn(pool, markers, s, i); });
}

// The window holding the phase, or -1 between windows.
int WindowOf(float phase)
{
    for (int w = 0; w < 5; ++w)
        if (WindowFrom[w] <= phase && phase <= WindowTo[w]) return w;
    return -1;
}

void Move(Pool& pool, std::span<LockMarker> markers, const Swooper& s)
{
    const Bounds bounds = s.bounds();
    for (int i = 0; i < int(pool.size()); ++i) {
        TimedEnemySlot& m = pool[std::size_t(i)];
        if (m.active != 0) {
            // The velocity chosen last frame carries the member; the new one applies next frame.
            m.y = m.y + m.vy * FrameTime;
            m.x = m.x + m.vx * FrameTime;
            m.phase = m.phase + s.rate * FrameTime;
            const int w = WindowOf(m.phase);
            if (w >= 0) {
                m.vx = s.windows[std::size_t(w)].vx;
                m.vy = s.windows[std::size_t(w)].vy;
                void (*fire)(int) = s.fires[std::size_t(w)];
                if (fire && (!s.mayFire || s.mayFire())) fire(i);
            } else if (m.phase >= PhaseRestart) {
                m.phase = 0.0f;
            }
        }
        if (!bounds.Outside(m.x, m.y)) continue;
        EnemyShared::Park(m);
        if (!markers.empty() && MarkerOutside(markers[std::size_t(i)], s.markerRelease))
            EnemyShared::ClearMarker(markers[std::size_t(i)]);
    }
}

// Frame f of the body for every closed phase range [10f, 10f + 10] (the last one 40..100)
// that holds: on a border both neighbours are blitted, the later on top; none above 100.
void PhaseBody(const TimedEnemySlot& m, const Swooper& s)
{
    for (int f = 0; f < 5; ++f) {
        const float from = float(10 * f), to = WindowTo[f];
        if (m.phase < from || m.phase > to) continue;
        const int left = s.bodyW * f;
        kzDraw::BltClip(int(m.x), int(m.y), *s.body, left, 0, left + s.bodyW, s.bodyH);
    }
}

void Draw(Pool& pool, std::span<LockMarker> markers, const Swooper& s)
{
    // A swooper flies on along its course while it bursts; a phase-clock diver stands.
    const EnemyShared::Blast blast{ImgZBAK2B, 7, 3, s.halts, false};
    for (int i = 0; i < int(pool.size()); ++i) {
        TimedEnemySlot& m = pool[std::size_t(i)];
        if (m.exploding > 0 && (m.active != 0 || !s.onlyActive)) {
            if (EnemyShared::ExplosionFrame(m, m.blastFrame, blast) && !markers.empty())
                EnemyShared::ClearMarker(markers[std::size_t(i)]);
            continue;
        }
        if (s.onlyActive && m.active == 0) continue;
        if (s.phaseFrames)
            PhaseBody(m, s);
        else
            kzDraw::BltClip(int(m.x), int(m.y), *s.body, 0, 0, s.bodyW, s.bodyH);
        if (!markers.empty())
            EnemyShared::FollowMarker(markers[std::size_t(i)], m.x, m.y, MarkerOffset, MarkerOffset);
    }
}

}  // namespace

// clang-format off
namespace EnemyS1 {
void Spawn(int i) { ::Spawn(Members, {}, S1, i); }
void Tick(int) { ::Tick(Members, {}, S1); }
void Move(int) { ::Move(Members, {}, S1); }
void Draw(int) { ::Draw(Members, {}, S1); }
}
namespace EnemyS2 {
void Spawn(int i) { ::Spawn(Members, {}, S2, i); }
void Tick(int) { ::Tick(Members, {}, S2); }
void Move(int) { ::Move(Members, {}, S2); }
void Draw(int) { ::Draw(Members, {}, S2); }
}
namespace EnemyS3 {
void Spawn(int i) { ::Spawn(Members, {}, S3, i); }
void Tick(int) { ::Tick(Members, {}, S3); }
void Move(int) { ::Move(Members, {}, S3); }
void Draw(int) { ::Draw(Members, {}, S3); }
}
namespace EnemyS4 {
void Spawn(int i) { ::Spawn(Members, {}, S4, i); }
void Tick(int) { ::Tick(Members, {}, S4); }
void Move(int) { ::Move(Members, {}, S4); }
void Draw(int) { ::Draw(Members, {}, S4); }
}
namespace EnemyM1 {
void Spawn(int i) { ::Spawn(Members, Markers, M1, i); }
void Tick(int) { ::Tick(Members, Markers, M1); }
void Move(int) { ::Move(Members, Markers, M1); }
void Draw(int) { ::Draw(Members, Markers, M1); }
}
namespace EnemyM2 {
void Spawn(int i) { ::Spawn(Members, Markers, M2, i); }
void Tick(int) { ::Tick(Members, Markers, M2); }
void Move(int) { ::Move(Members, Markers, M2); }
void Draw(int) { ::Draw(Members, Markers, M2); }
}
namespace EnemyM3 {
void Spawn(int i) { ::Spawn(Members, Markers, M3, i); }
void Tick(int) { ::Tick(Members, Markers, M3); }
void Move(int) { ::Move(Members, Markers, M3); }
void Draw(int) { ::Draw(Members, Markers, M3); }
}
namespace EnemyM4 {
void Spawn(int i) { ::Spawn(Members, Markers, M4, i); }
void Tick(int) { ::Tick(Members, Markers, M4); }
void Move(int) { ::Move(Members, Markers, M4); }
void Draw(int) { ::Draw(Members, Markers, M4); }
}

namespace EnemyZ1 {
void Spawn(int i) { ::Spawn(Members, {}, Z1, i); }
void Tick(int) { ::Tick(Members, {}, Z1); }
void Move(int) { ::Move(Members, {}, Z1); }
void Draw(int) { ::Draw(Members, {}, Z1); }
}
namespace EnemyZ2 {
void Spawn(int i) { ::Spawn(Members, {}, Z2, i); }
void Tick(int) { ::Tick(Members, {}, Z2); }
void Move(int) { ::Move(Members, {}, Z2); }
void Draw(int) { ::Draw(Members, {}, Z2); }
}
namespace EnemyZ3 {
void Spawn(int i) { ::Spawn(Members, {}, Z3, i); }
void Tick(int) { ::Tick(Members, {}, Z3); }
void Move(int) { ::Move(Members, {}, Z3); }
void Draw(int) { ::Draw(Members, {}, Z3); }
}
namespace EnemyZ4 {
void Spawn(int i) { ::Spawn(Members, {}, Z4, i); }
void Tick(int) { ::Tick(Members, {}, Z4); }
void Move(int) { ::Move(Members, {}, Z4); }
void Draw(int) { ::Draw(Members, {}, Z4); }
}

namespace EnemyS1Shot1 {
void Fire(int) { AimedShotPool::Fire(Slots, EnemyS1::Members, SShot); }
void Move(int) { AimedShotPool::Move(Slots, SShot); }
void Draw(int) { AimedShotPool::Draw(Slots, SShot); }
}
namespace EnemyS2Shot1 {
void Fire(int) { AimedShotPool::Fire(Slots, EnemyS2::Members, SShot); }
void Move(int) { AimedShotPool::Move(Slots, SShot); }
void Draw(int) { AimedShotPool::Draw(Slots, SShot); }
}
namespace EnemyS3Shot1 {
void Fire(int) { AimedShotPool::Fire(Slots, EnemyS3::Members, SShot); }
void Move(int) { AimedShotPool::Move(Slots, SShot); }
void Draw(int) { AimedShotPool::Draw(Slots, SShot); }
}
namespace EnemyS4Shot1 {
void Fire(int) { AimedShotPool::Fire(Slots, EnemyS4::Members, SShot); }
void Move(int) { AimedShotPool::Move(Slots, SShot); }
void Draw(int) { AimedShotPool::Draw(Slots, SShot); }
}
namespace EnemyM1Shot1 {
void Fire(int) { AimedShotPool::Fire(Slots, EnemyM1::Members, MStream1); }
void Move(int) { AimedShotPool::Move(Slots, MStream1); }
void Draw(int) { AimedShotPool::Draw(Slots, MStream1); }
}
namespace EnemyM1Shot2 {
void Fire(int) { AimedShotPool::Fire(Slots, EnemyM1::Members, MStream2); }
void Move(int) { AimedShotPool::Move(Slots, MStream2); }
void Draw(int) { AimedShotPool::Draw(Slots, MStream2); }
}
namespace EnemyM2Shot1 {
void Fire(int) { AimedShotPool::Fire(Slots, EnemyM2::Members, MStream1); }
void Move(int) { AimedShotPool::Move(Slots, MStream1); }
void Draw(int) { AimedShotPool::Draw(Slots, MStream1); }
}
namespace EnemyM2Shot2 {
void Fire(int) { AimedShotPool::Fire(Slots, EnemyM2::Members, MStream2); }
void Move(int) { AimedShotPool::Move(Slots, MStream2); }
void Draw(int) { AimedShotPool::Draw(Slots, MStream2); }
}
AIMED_SHOT_POOL(EnemyZ1Shot1, EnemyZ1, Z1StreamA)
AIMED_SHOT_POOL(EnemyZ1Shot2, EnemyZ1, Z1StreamB)
AIMED_SHOT_POOL(EnemyZ2Shot1, EnemyZ2, Z1StreamA)
AIMED_SHOT_POOL(EnemyZ2Shot2, EnemyZ2, Z1StreamB)
AIMED_SHOT_POOL(EnemyZ3Shot1, EnemyZ3, Z3StreamA)
AIMED_SHOT_POOL(EnemyZ3Shot2, EnemyZ3, Z3StreamB)
AIMED_SHOT_POOL(EnemyZ4Shot1, EnemyZ4, Z3StreamA)
AIMED_SHOT_POOL(EnemyZ4Shot2, EnemyZ4, Z3StreamB)
// clang-format on
