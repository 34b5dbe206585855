// The shot pools at a fixed velocity: drops, straight shots, the gunship's three ways and the
// bomber's spread columns. A launch gives the shot its speeds once; the shot then steps by
// them every frame (the vertical step first), is retired past its bounds, by a running bomb
// where its kind follows the bomb rule, and downs the ship inside its contact box. The pools
// give only their numbers.
#pragma once
#include <array>
#include <cstddef>

#include "enemies/EnemyShared.h"
#include "game/GameRandom.h"

namespace LineShotPool {

// rand()%n + base pixels a second; n 0: base alone.
struct Speed {
    int n, base;
};

struct Pool {
    int ox, oy;           // launch point: the member's position + (ox, oy)
    Speed vx, vy;         // at launch, vx drawn first
    int vyStep;           // a spread column: bullet j of a group falls at vy + vyStep·j
    int sx, sy;           // each frame y += sy·vy·FrameTime, then x += sx·vx·FrameTime
    bool leftBound;       // retired once x + 16 < 0 (the gunship's shots)
    bool topBound;        // retired once y + 16 < 0
    bool fieldBottom;     // retired below PlayFieldBottom; otherwise below 480 in every build
    bool bombRule;        // retired while a bomb runs
    EnemyShared::ContactBox contact;
    const int* image;
    int side;             // the picture's side: 16 or 20
    int cells;            // animation cells; 0: a still picture
    bool drawsEvery;      // blits and animates parked slots too (they lie outside the clip)
};

inline float Draw(Speed s) { return float(s.n > 0 ? GameRandom::Below(s.n) + s.base : s.base); }

// Launches a free slot from `from` (a member's record) as bullet j of its column. The
// member's own state is not consulted.
template <class Member>
void Launch(LineShot& s, const Member& from, const Pool& p, int j = 0)
{
    if (s.active == 1) return;
    s.active = 1;
    s.x = from.x + float(p.ox);
    s.y = from.y + float(p.oy);
    s.vx = Draw(p.vx);
    s.vy = Draw(p.vy) + float(p.vyStep * j);
}

// A spread group: every free bullet leaves one member.
template <class Member, std::size_t N>
void FireFrom(std::array<LineShot, N>& shots, const Member& from, const Pool& p)
{
    for (std::size_t j = 0; j < N; ++j) Launch(shots[j], from, p, int(j));
}

// Slot k leaves member k.
template <std::size_t N, class Member, std::size_t M>
void Fire(std::array<LineShot, N>& shots, const std::array<Member, M>& members, const Pool& p)
{
    for (std::size_t k = 0; k < N && k < M; ++k) Launch(shots[k], members[k], p);
}

template <std::size_t N>
void Move(std::array<LineShot, N>& shots, const Pool& p)
{
    const float bottom = float(p.fieldBottom ? Build().fieldBottom : 480);
    for (LineShot& s : shots) {
        if (s.active == 1) {
            s.y = s.y + float(p.sy) * s.vy * FrameTime;
            if (p.sx != 0) s.x = s.x + float(p.sx) * s.vx * FrameTime;
        }
        const bool beyond = (p.leftBound && s.x + 16.0f < 0.0f) ||
                            (p.topBound && s.y + 16.0f < 0.0f) || s.y > bottom;
        EnemyShared::RetireAndTouch(s, beyond, p.bombRule, p.contact);
    }
}

template <std::size_t N>
void Draw(std::array<LineShot, N>& shots, const Pool& p)
{
    EnemyShared::DrawShots(shots, *p.image, p.side, p.cells, p.drawsEvery);
}

}  // namespace LineShotPool

// The three routines of a pool whose slot k leaves member k of `Kind`, by the row `Row`.
#define LINE_SHOT_POOL(Pool, Kind, Row)                                   \
    namespace Pool {                                                      \
    void Fire(int) { LineShotPool::Fire(Slots, Kind::Members, Row); }     \
    void Move(int) { LineShotPool::Move(Slots, Row); }                    \
    void Draw(int) { LineShotPool::Draw(Slots, Row); }                    \
    }
