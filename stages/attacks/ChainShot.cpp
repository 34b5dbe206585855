#include "stages/attacks/ChainShot.h"

#include "enemies/EnemyShared.h"
#include "game/Assets.h"
#include "game/BuildSettings.h"
#include "game/GameRandom.h"
#include "game/GameValues.h"
#include "kzDraw.h"
#include "kzGlobals.h"

namespace ChainShot {
namespace {

constexpr EnemyShared::ContactBox Box{10, 30, 20, 30};

// The area a link (or, in the lightning, link 0) may fly in: the sprites leave 100 px short
// of the field's right edge and at its bottom; the lightning at x 540 and y 480.
bool Outside(const Kind& k, const AimedShot& s)
{
    const float right = k.style == Style::Sprites ? float(Build().fieldRight - 100) : 540.0f;
    const float bottom = k.style == Style::Sprites ? float(Build().fieldBottom) : 480.0f;
    return s.x + 20.0f < 0.0f || s.x > right || s.y + 20.0f < 0.0f || s.y > bottom;
}

}  // namespace

void Fire(const Kind& k, Pool& pool)
{
    const AttackPools::BossPoint boss = AttackPools::BossOf(k.stage);
    for (int i = 0; i < Links; ++i) {
        AimedShot& s = pool[std::size_t(i)];
        if (s.active) continue;
        s.active = 1;
        s.x = s.x0 = boss.x + k.mx;
        s.y = s.y0 = boss.y + k.my;
        s.speed = 260.0f + 20.0f * float(i);
        s.dx = PlayerX + k.aim - s.x;
        s.dy = PlayerY + k.aim - s.y;
        s.angle = float(EnemyShared::AimAngle(s.dx, s.dy));
    }
}

void Move(const Kind& k, Pool& pool)
{
    for (AimedShot& s : pool) {
        if (s.active) EnemyShared::MoveAlong(s);
        // The lightning's links share the fate of link 0, whose test runs first.
        const bool beyond = Outside(k, k.style == Style::Sprites ? s : pool[0]);
        EnemyShared::RetireAndTouch(s, beyond, true, Box);  // a hit flies on
    }
}

void Draw(const Kind& k, Pool& pool)
{
    if (k.style == Style::Sprites) {
        for (AimedShot& s : pool) {
            const int f = AttackPools::Cell(s.frame, 7);
            kzDraw::BltClip(int(s.x), int(s.y), ImgVAL201, 20 * f, 0, 20 * f + 20, 20);
            s.frame = EnemyShared::NextCell(s.frame, 7);
        }
        return;
    }
    // The flicker's two draws happen on every call, drawn or not.
    const int r = GameRandom::Below(100), g = GameRandom::Below(100);
    if (pool[0].active == 0) return;
    for (int i = 0; i < Links - 1; ++i) {
        const AimedShot &a = pool[std::size_t(i)], &b = pool[std::size_t(i + 1)];
        // Widening from the slow end: 6, 8, 10, 12 px, greener at the slow end.
        const uint32_t red = uint32_t(250 - r), green = uint32_t(230 - 10 * i - g), blue = 5;
        kzDraw::Line(int(a.x), int(a.y), int(b.x), int(b.y), red | green << 8 | blue << 16, 6 + 2 * i);
    }
}

void EarlierStage2(int)
{
    if (!AttackPools::ClassicBuild()) return;
    Boss2ChainShot1::Fire(0);
    Boss2ChainShot2::Fire(0);
}

}  // namespace ChainShot
