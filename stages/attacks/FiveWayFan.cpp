/*
 * Runs the fans for one kind over its span of LineShot slots. Tick passes each key of the group
 * counter to Fire, which places the launched slot and rewrites its group's formation from the boss
 * point. Move spreads each whole group, carries the active shots, retires them at the kind's bound
 * and tests contact. Draw picks each slot's cell by the kind's cell rule and blits it.
 */
#include "stages/attacks/FiveWayFan.h"

#include "game/BuildSettings.h"
#include "game/GameValues.h"
#include "kzDraw.h"
#include "kzGlobals.h"

namespace FiveWayFan {
namespace {

// Returns a reference, so one axis value lets a caller write either coordinate.
float& Coord(LineShot& s, Axis a) { return a == Axis::X ? s.x : s.y; }
float BossCoord(const AttackPools::BossPoint& b, Axis a) { return a == Axis::X ? b.x : b.y; }
Axis Other(Axis a) { return a == Axis::X ? Axis::Y : Axis::X; }

bool Beyond(const Kind& k, const LineShot& s)
{
    // Each kind's bound; the final false covers only a value outside the four listed cases.
    switch (k.retire) {
    case Retire::BelowField: return s.y > 480.0f;
    case Retire::BelowPlay: return s.y > float(Build().fieldBottom);
    case Retire::PastLeft: return s.x < -20.0f;
    case Retire::PastLeft40: return s.x < -40.0f;
    }
    return false;
}

}  // namespace

void Tick(const Kind& k, Pool pool)
{
    AttackPools::TickGroups(pool, k.cycle, k.keys, k.groupSize,
                            [&](int slot, int first) { Fire(k, pool, slot, first); });
}

void Fire(const Kind& k, Pool pool, int slot, int first)
{
    const int n = int(pool.size());
    // A slot or group outside the pool is ignored; with 50 slots in groups of 5, the last accepted
    // first is 45.
    if (slot < 0 || slot >= n || first < 0 || first + k.groupSize > n) return;
    LineShot& s = pool[std::size_t(slot)];
    // Relaunching an active slot does nothing, and its group's formation is left untouched as
    // well.
    if (s.active) return;
    const AttackPools::BossPoint boss = AttackPools::BossOf(k.stage);
    s.active = 1;
    const Axis launch = k.launchAxis, formation = Other(launch);
    Coord(s, launch) = BossCoord(boss, launch) + k.launch;
    // Every launch rewrites the formation of the whole group, flying shots too.
    for (int p = 0; p < k.groupSize; ++p) {
        LineShot& m = pool[std::size_t(first + p)];
        Coord(m, formation) = BossCoord(boss, formation) + k.offsets[std::size_t(p)];
        if (k.wholeFormation) Coord(m, launch) = BossCoord(boss, launch) + k.launch + k.across[std::size_t(p)];
    }
}

void Move(const Kind& k, Pool pool)
{
    // The spread runs once per shot of the group, parked groups included.
    const int n = int(pool.size()) / k.groupSize * k.groupSize;
    // Slots after the last whole group get no spread. Each position gets groupSize passes, so a
    // rate of -20 in a group of 5 moves a shot -100 px/s.
    for (int first = 0; first < n; first += k.groupSize)
        for (int pass = 0; pass < k.groupSize; ++pass)
            for (int p = 0; p < k.groupSize; ++p)
                Coord(pool[std::size_t(first + p)], k.spreadAxis) += FrameTime * k.rates[std::size_t(p)];
    for (LineShot& s : pool) {
        if (s.active == 0) continue;
        // The velocity is copied from the kind on every frame, so travel speed stays fixed.
        s.vx = k.vx;
        s.vy = k.vy;
        s.y += s.vy * FrameTime;
        s.x += s.vx * FrameTime;
        EnemyShared::RetireAndTouch(s, Beyond(k, s), k.bombParks, k.box);  // a hit flies on
    }
}

void Draw(const Kind& k, Pool pool)
{
    const Sprite& sp = k.sprite;
    for (std::size_t j = 0; j < pool.size(); ++j) {
        LineShot& s = pool[j];
        int left = sp.left, top = sp.top;
        switch (sp.cells) {
        case Cells::Fixed: break;
        case Cells::ByPosition: {
            // With FanSheet (cell 40, stepX 40), position 3 reads columns 120 to 160.
            const int p = int(j) % k.groupSize;
            left += sp.stepX * p;
            top += sp.stepY * p;
            break;
        }
        case Cells::Active24:
            if (s.active == 0) continue;  // parked shots neither drawn nor animated
            // The stored frame is used as the cell index as it stands; the All7 case passes it
            // through Cell first.
            left = sp.size * s.frame;
            s.frame = EnemyShared::NextCell(s.frame, 24);
            break;
        case Cells::All7:
            left = sp.size * AttackPools::Cell(s.frame, 7);
            s.frame = EnemyShared::NextCell(s.frame, 7);
            break;
        }
        // Every other slot is drawn, parked ones too: they lie outside the clip.
        kzDraw::BltClip(int(s.x), int(s.y), *sp.image, left, top, left + sp.size, top + sp.size);
    }
}

}  // namespace FiveWayFan
