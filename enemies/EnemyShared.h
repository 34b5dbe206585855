// What every enemy kind and shot pool shares: the hit, the explosion cycle, parking, the
// same-index launch, the aim rule, a shot's retire test, its touch of the ship and its draw,
// and the lock markers. The kinds give only their numbers.
#pragma once
#include <array>
#include <cmath>
#include <cstddef>
#include <span>
#include <type_traits>

#include "enemies/EnemyRecords.h"
#include "game/BuildSettings.h"
#include "game/GameValues.h"
#include "kzDraw.h"
#include "kzGlobals.h"

namespace EnemyShared {

// Direction of (dx, dy) on the screen (y down): pi/2 when dx is 0, else atan(dy / dx); turned
// by pi when the vector points left, or straight up (dx 0, dy <= 0).
double AimAngle(double dx, double dy);

// Marks a record exploding and plays the explosion sound `sounds` times, each on the next
// buffer in turn. The caller adds the score.
void StartExplosion(int& exploding, int sounds = 1);

// The Hit routine of a pooled kind. Callers pass their own loop index, which may come from a
// larger pool than this one: an index outside the pool is ignored rather than written.
template <class Rec, std::size_t N>
void Hit(std::array<Rec, N>& pool, int slot)
{
    if (slot < 0 || slot >= int(N)) return;
    StartExplosion(pool[std::size_t(slot)].exploding);
}

// A record idle: float positions at (-500, ParkY), integer ones at (-500, 500) in every build.
template <class Rec>
void Park(Rec& r)
{
    r.active = 0;
    if constexpr (std::is_integral_v<decltype(r.x)>) {
        r.x = -500;
        r.y = 500;
    } else {
        r.x = -500.0f;
        r.y = Build().parkY;
    }
}

// How a further blit of an explosion cluster is drawn while the effects are on.
enum class BlitWay { Add, Half, Clip };

// A further blit of a cluster, made after the main cell with the same frame f: a cell of
// `size` pixels from the strip `*image` at (X + 20 + a·f, Y + 20 + b·f) the `way` given while
// the effects are on; with them off, a keyed copy at the mirrored (X + 20 − a·f, Y + 20 − b·f).
struct BlastPiece {
    const int* image;
    int size;  // 80 (explosion strip) or 40 (flame strip)
    int a, b;
    BlitWay way = BlitWay::Add;
};

// One cell of a drawn-out cluster: frame f of the 80 x 80 strip `*image` at
// (X + ox + a·f, Y + oy + b·f), blitted the `way` given while the effects are on and as a
// keyed copy at the same place while they are off.
struct ClusterCell {
    const int* image;
    int ox, oy;
    int a, b;
    BlitWay way = BlitWay::Add;
};

// One kind's explosion: an 80 x 80 strip played (lastFrame + 1) x (cycleLimit + 1) drawn
// frames long.
struct Blast {
    int image;
    int lastFrame;   // 7, or 9
    int cycleLimit;  // 2, 3 or 4
    bool halts = true;        // the member stays where it was hit
    bool clearsGuard = true;  // the end of the explosion clears hitGuard
    std::span<const BlastPiece> pieces = {};
    // Kinds whose cells are all listed in drawing order, the main cell among them; it takes
    // the place of the main cell and the pieces.
    std::span<const ClusterCell> cluster = {};
};

// Frame `frame` of an explosion strip of `size`-pixel cells at (x, y): additive while the
// effects are on, a keyed copy otherwise.
void BlastCell(int x, int y, int image, int frame, int size = 80);
// The cluster's further blits of frame `frame` around (x, y).
void BlastPieces(int x, int y, std::span<const BlastPiece> pieces, int frame);
// Every cell of a listed cluster, frame `frame`, around (x, y).
void ClusterCells(int x, int y, std::span<const ClusterCell> cells, int frame);

// One drawn frame of a member's explosion, `frame` being the kind's explosion-frame field.
// true once the explosion has ended: the member is then cleared and parked.
template <class Rec>
bool ExplosionFrame(Rec& m, int& frame, const Blast& b)
{
    if (b.cluster.empty()) {
        BlastCell(int(m.x), int(m.y), b.image, frame);
        BlastPieces(int(m.x), int(m.y), b.pieces, frame);
    } else {
        ClusterCells(int(m.x), int(m.y), b.cluster, frame);
    }
    if (b.halts) {
        if constexpr (requires { m.vx; }) {
            m.vx = m.vy = 0.0f;
        } else {
            m.speedX = m.speedY = 0.0f;
        }
    }
    if (++frame > b.lastFrame) {
        frame = 0;
        ++m.blastCycle;
    }
    if (m.blastCycle <= b.cycleLimit) return false;
    m.exploding = 0;
    if (b.clearsGuard) m.hitGuard = 0;
    frame = 0;
    m.blastCycle = 0;
    Park(m);
    return true;
}

// Same-index launch: every free slot k leaves from member k at offset (ox, oy), then
// `motion(slot)` gives it its velocity or its aim.
template <class Shot, std::size_t N, class Member, std::size_t M, class Motion>
void LaunchFromMembers(std::array<Shot, N>& shots, const std::array<Member, M>& members, float ox,
                       float oy, Motion motion)
{
    for (std::size_t k = 0; k < N && k < M; ++k) {
        Shot& s = shots[k];
        if (s.active == 1) continue;
        s.active = 1;
        s.x = members[k].x + ox;
        s.y = members[k].y + oy;
        motion(s);
    }
}

// The spawn clock of the timer-started kinds: every member's timer counts one a call and
// starts again at 0 once it reaches `period`; then, in member order, member i is offered a
// start (`spawn(i)`) when its timer equals keys[i].
template <class Pool, class Keys, class Spawn>
void SpawnClock(Pool& pool, int period, const Keys& keys, Spawn spawn)
{
    for (auto& m : pool)
        if (++m.spawnTimer >= period) m.spawnTimer = 0;
    for (int i = 0; i < int(std::size(pool)) && i < int(std::size(keys)); ++i)
        if (pool[std::size_t(i)].spawnTimer == keys[std::size_t(i)]) spawn(i);
}

// Aims a shot standing at its launch place at the point (aimX, aimY) of the ship.
void Aim(AimedShot& s, float aimX, float aimY, float speed);
// Moves a record along its angle for one frame.
template <class Rec>
void MoveAlong(Rec& r)
{
    r.x = float(r.x + std::cos(double(r.angle)) * r.speed * FrameTime);
    r.y = float(r.y + std::sin(double(r.angle)) * r.speed * FrameTime);
}

// The end of a shot's Move: parked beyond its bounds or, under the bomb rule, while a bomb
// runs; then, while the ship is up, a shot inside the contact box around it downs it (the
// differences taken on the float positions, all four bounds inclusive).
struct ContactBox {
    float left, right, top, bottom;
};
void TouchShip(float x, float y, const ContactBox& box);
template <class Shot>
void RetireAndTouch(Shot& s, bool beyond, bool bombRule, const ContactBox& box)
{
    if (beyond || (bombRule && BombRunning == 1)) Park(s);
    TouchShip(s.x, s.y, box);
}

// Next cell of a looping animation. Wrapped with >=: a random reset phase of 0 to 9 can start
// an animation of fewer cells past its last one.
inline int NextCell(int frame, int cells) { return frame + 1 >= cells ? 0 : frame + 1; }

// Draws a pool of shots, pictures `side` pixels square from the strip `image`, stepping
// through `cells` cells where it has them (0: a still picture); parked slots are drawn too
// where `drawsEvery` is set (they lie outside the clip).
template <class Shots>
void DrawShots(Shots& shots, int image, int side, int cells, bool drawsEvery)
{
    for (auto& s : shots) {
        if (s.active == 0 && !drawsEvery) continue;
        const int left = cells > 0 ? side * s.frame : 0;
        kzDraw::BltClip(int(s.x), int(s.y), image, left, 0, left + side, side);
        if (cells > 0) s.frame = NextCell(s.frame, cells);
    }
}

// A lock marker released: not locked, idle at (-500, 500).
void ClearMarker(LockMarker& m);
// While its member is drawn as an active body and the marker is locked, the marker follows the
// member at offset (mx, my) and is drawn there.
void FollowMarker(LockMarker& m, float memberX, float memberY, int mx, int my);

}  // namespace EnemyShared
