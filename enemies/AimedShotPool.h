// The aimed single and stream pools: each launch aims at the ship once and the shot then flies
// straight along that angle, is retired past its bounds or by a running bomb, and downs the
// ship inside its contact box. The pools give only their numbers.
#pragma once
#include <array>
#include <cstddef>
#include <span>

#include "enemies/EnemyShared.h"
#include "game/GameRandom.h"

namespace AimedShotPool {

enum class RightEdge {
    Field,  // PlayFieldRight
    Swoop,  // the swoopers' shots: 800, earlier build 540
    Narrow, // 540 in every build (the streams of the later kinds)
};

struct Pool {
    int ox, oy;           // launch point: the member's position + (ox, oy)
    int fromMember;       // a stream's fixed member; -1: slot k leaves member k
    int speedSpread;      // speed rand()%spread + base; 0: base + step·k (streams)
    int speedBase, speedStep;
    int size;             // side of the shot picture: the retire test's margin
    RightEdge right;
    EnemyShared::ContactBox contact;
    const int* image;
    int cells;            // animation cells; 0: a still picture
    bool drawsEvery;      // blits parked slots too (they lie outside the clip)
    int bottom = 0;       // retired below this y; 0: PlayFieldBottom
    std::span<const int> speeds = {};  // a stream's speed per slot, where not base + step·k
};

inline constexpr int AimX = 22, AimY = 22;  // aim point on the ship

inline int RightBound(RightEdge e)
{
    switch (e) {
    case RightEdge::Field: return Build().fieldRight;
    case RightEdge::Swoop: return Build().swoopShotRight;
    case RightEdge::Narrow: break;
    }
    return 540;
}

// Launches every free slot; the member's own state is not consulted.
template <std::size_t N, class Member, std::size_t M>
void Fire(std::array<AimedShot, N>& shots, const std::array<Member, M>& members, const Pool& p)
{
    // A stream leaves one fixed member; a pool of singles pairs slot k with member k.
    const std::size_t source = std::size_t(p.fromMember);
    if (p.fromMember >= 0 && source >= M) return;
    for (std::size_t k = 0; k < N; ++k) {
        if (p.fromMember < 0 && k >= M) break;
        AimedShot& s = shots[k];
        if (s.active == 1) continue;
        const Member& from = members[p.fromMember < 0 ? k : source];
        s.active = 1;
        s.x = from.x + float(p.ox);
        s.y = from.y + float(p.oy);
        const int speed = p.speedSpread > 0 ? GameRandom::Below(p.speedSpread) + p.speedBase
                          : k < p.speeds.size() ? p.speeds[k]
                                                : p.speedBase + p.speedStep * int(k);
        EnemyShared::Aim(s, AimX, AimY, float(speed));
    }
}

template <std::size_t N>
void Move(std::array<AimedShot, N>& shots, const Pool& p)
{
    const float right = float(RightBound(p.right));
    const float bottom = float(p.bottom != 0 ? p.bottom : Build().fieldBottom);
    const float size = float(p.size);
    for (AimedShot& s : shots) {
        if (s.active == 1) EnemyShared::MoveAlong(s);
        const bool beyond = s.x + size < 0.0f || s.x > right || s.y + size < 0.0f || s.y > bottom;
        EnemyShared::RetireAndTouch(s, beyond, true, p.contact);
    }
}

template <std::size_t N>
void Draw(std::array<AimedShot, N>& shots, const Pool& p)
{
    EnemyShared::DrawShots(shots, *p.image, p.size, p.cells, p.drawsEvery);
}

}  // namespace AimedShotPool

// The three routines of a pool of `Kind`'s members, by the row `Row`.
#define AIMED_SHOT_POOL(Pool, Kind, Row)                                  \
    namespace Pool {                                                      \
    void Fire(int) { AimedShotPool::Fire(Slots, Kind::Members, Row); }    \
    void Move(int) { AimedShotPool::Move(Slots, Row); }                   \
    void Draw(int) { AimedShotPool::Draw(Slots, Row); }                   \
    }
