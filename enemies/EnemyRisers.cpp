// The rising craft: one set of rules, a row of numbers per kind.
#include "enemies/EnemyRisers.h"

#include "enemies/EnemyPools.h"
#include "enemies/EnemyShared.h"
#include "game/Assets.h"
#include "game/GameRandom.h"
#include "kzDraw.h"

namespace {

struct Bounds {
    float left, right, top, bottom;  // strict: outside when x < left, x > right, ...

    bool Outside(float x, float y) const { return x < left || x > right || y < top || y > bottom; }
};

struct Riser {
    int xSpread;          // entry x rand()%xSpread + 100
    int vySpread;         // rising speed rand()%vySpread + 120
    Bounds bounds;        // the member's
    Bounds markerBox;     // a retired member's marker outside it is released
    const int* body;
    int bodyW, bodyH;
    int markerX, markerY;  // marker offset from the member
};

// clang-format off
//                       x    vy   bounds                 marker box           body      w    h    marker
constexpr Riser K02{360, 100, {20, 540, -100, 480}, {70, 540, -70, 480}, &ImgZAK2, 80,  100, 10, 20};
constexpr Riser K03{340, 80,  {0, 540, -120, 480},  {70, 540, -70, 480}, &ImgZAK3, 100, 120, 20, 30};
// clang-format on

template <std::size_t N>
void Spawn(std::array<EnemySlot, N>& pool, std::array<LockMarker, N>& markers, const Riser& r)
{
    for (std::size_t i = 0; i < N; ++i) {
        EnemySlot& m = pool[i];
        if (m.active == 1) continue;
        m.x = float(GameRandom::Below(r.xSpread) + 100);
        m.y = 480.0f;
        m.vx = 0.0f;
        m.vy = -float(GameRandom::Below(r.vySpread) + 120);
        m.active = 1;
        m.exploding = 0;
        m.blastFrame = m.blastFrame2 = 0;
        EnemyShared::ClearMarker(markers[i]);
    }
}

template <std::size_t N>
void Move(std::array<EnemySlot, N>& pool, std::array<LockMarker, N>& markers, const Riser& r)
{
    for (std::size_t i = 0; i < N; ++i) {
        EnemySlot& m = pool[i];
        if (m.active == 1) {
            m.y = m.y + m.vy * FrameTime;
            m.x = m.x - m.vx * FrameTime;
        }
        if (!r.bounds.Outside(m.x, m.y)) continue;
        EnemyShared::Park(m);
        LockMarker& k = markers[i];
        if (r.markerBox.Outside(float(k.x), float(k.y))) EnemyShared::ClearMarker(k);
    }
}

template <std::size_t N>
void Draw(std::array<EnemySlot, N>& pool, std::array<LockMarker, N>& markers, const Riser& r)
{
    // A riser keeps rising through its explosion.
    const EnemyShared::Blast blast{ImgZBAK2B, 7, 3, false, true};
    for (std::size_t i = 0; i < N; ++i) {
        EnemySlot& m = pool[i];
        if (m.exploding > 0 && m.active != 0) {
            if (EnemyShared::ExplosionFrame(m, m.blastFrame, blast))
                EnemyShared::ClearMarker(markers[i]);
            continue;
        }
        if (m.active == 0) continue;
        kzDraw::BltClip(int(m.x), int(m.y), *r.body, 0, 0, r.bodyW, r.bodyH);
        EnemyShared::FollowMarker(markers[i], m.x, m.y, r.markerX, r.markerY);
    }
}

}  // namespace

// clang-format off
namespace EnemyK02 {
void Spawn(int) { ::Spawn(Members, Markers, K02); }
void Move(int) { ::Move(Members, Markers, K02); }
void Draw(int) { ::Draw(Members, Markers, K02); }
}
namespace EnemyK03 {
void Spawn(int) { ::Spawn(Members, Markers, K03); }
void Move(int) { ::Move(Members, Markers, K03); }
void Draw(int) { ::Draw(Members, Markers, K03); }
}
// clang-format on
