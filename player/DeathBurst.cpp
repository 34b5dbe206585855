/*
 * Runs the death burst one frame at a time: Tick counts every fragment's burst frames, brings the
 * ship back and launches each 16-fragment ring from the ship on its launch frame. Move flies the
 * active fragments and parks those that leave the field, Draw animates all eighty whether parked
 * or not, and Clear zeroes the counters so the next burst starts again from frame 0.
 */
#include "player/DeathBurst.h"

#include <numbers>

#include "enemies/EnemyShared.h"
#include "game/Assets.h"
#include "game/BuildSettings.h"
#include "game/GameValues.h"
#include "kzDraw.h"
#include "kzGlobals.h"

namespace DeathBurst {

std::array<DeathFragment, FragmentCount> Fragments{};

namespace {

void Launch(int i)
{
    DeathFragment& f = Fragments[i];
    f.active = 1;
    f.x = PlayerX;
    f.y = PlayerY;
    f.speed = 280.0f;
    // dx and dy only give the aim. Because i steps by pi/8, each ring of 16 spans a full turn, and
    // fragment 17, at 17pi/8, points the same way as fragment 1.
    f.dx = 20.0f - f.x;
    f.dy = 20.0f - f.y;
    // The ring's first direction points from the ship toward screen point (20, 20).
    f.angle = float(EnemyShared::AimAngle(f.dx, f.dy) + i * std::numbers::pi / 8);
}

}  // namespace

void Tick(int)
{
    for (DeathFragment& f : Fragments) {
        ++f.ringCounter;
        // Every fragment's counter is tested, so through burst frames 50..250 the ship is set
        // alive and graced on every frame, not just once.
        if (f.ringCounter >= RespawnAt && f.ringCounter <= 250) {
            PlayerAlive = 1;
            RespawnGrace = 1;
        }
    }
    for (int ring = 0; ring < int(RingLaunch.size()); ++ring) {
        for (int i = ring * RingSize; i < (ring + 1) * RingSize; ++i) {
            // A fragment launches only on the exact frame its counter matches, e.g. ring 2 at 20.
            // Ring 4 costs up to 16 energy a burst, one for each fragment it launches.
            if (Fragments[i].ringCounter != RingLaunch[ring] || Fragments[i].active) continue;
            Launch(i);
            // The last ring takes the energy: one point per fragment.
            if (ring == 4) --Energy;
        }
    }
}

void Draw(int)
{
    for (DeathFragment& f : Fragments) {
        kzDraw::BltClip(int(f.x), int(f.y), ImgGFBAK1, f.animColumn * 60, f.animRow * 60,
                        f.animColumn * 60 + 60, f.animRow * 60 + 60);
        // Row 0 columns 0..7, then row 1 columns 1..7: a 15-frame cycle.
        ++f.animCounter;
        if (f.animCounter <= 7) {
            ++f.animColumn;
            f.animRow = 0;
        }
        if (f.animCounter == 8) f.animColumn = 0;
        if (f.animCounter >= 8 && f.animCounter <= 14) {
            ++f.animColumn;
            f.animRow = 1;
        }
        if (f.animCounter >= 15) f.animColumn = f.animRow = f.animCounter = 0;
    }
}

void Move(int)
{
    const float right = float(Build().fieldRight);
    const float bottom = float(Build().fieldBottom);
    for (DeathFragment& f : Fragments) {
        if (!f.active) continue;
        EnemyShared::MoveAlong(f);
        if (f.x > right || f.x < -60.0f || f.y > bottom || f.y < -60.0f) EnemyShared::Park(f);
    }
}

void Clear()
{
    for (DeathFragment& f : Fragments) {
        f = DeathFragment{};
        EnemyShared::Park(f);
    }
}

}  // namespace DeathBurst
