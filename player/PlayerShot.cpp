#include "player/PlayerShot.h"

#include "game/Assets.h"
#include "game/BuildSettings.h"
#include "game/GameValues.h"
#include "kzDraw.h"
#include "kzSound.h"

std::array<ShotArray, ShotArrayCount> ShotArrays{};
std::array<ShotArray, 2> ThirdShotExtra{};

namespace {

// Launches record `slot` of one array from the ship unless it is still flying. A step of
// -1 leaves that field as it was. true when the launch happened.
bool Launch(ShotArray& array, int slot, int offsetX, int offsetY, int dx, int dy)
{
    if (slot < 0 || slot >= ShotSlots) return false;
    PlayerShot& s = array[slot];
    if (s.active == 1) return false;
    s.active = 1;
    s.x = int(PlayerX) + offsetX;
    s.y = int(PlayerY) + offsetY;
    if (dx >= 0) s.dx = dx;
    if (dy >= 0) s.dy = dy;
    return true;
}

constexpr int Keep = -1;

void DrawArray(int n, int slot, int image, int w, int h)
{
    const PlayerShot& s = ShotArrayN(n)[slot];
    if (s.active) kzDraw::BltClip(s.x, s.y, image, 0, 0, w, h);
}

}  // namespace

namespace MainShot {
void Fire(int slot)
{
    if (Launch(ShotArrayN(4), slot, 48, 0, 20, Keep)) kzSound::Play(SndSHOT, -1);
    if (PowerUp1 == 1) {
        Launch(ShotArrayN(5), slot, 50, 0, 20, 4);
        Launch(ShotArrayN(6), slot, 50, 0, 20, 4);
    }
}
}  // namespace MainShot

namespace SubShot {
void Fire(int slot)
{
    if (Launch(ShotArrayN(9), slot, 48, 15, 20, Keep)) kzSound::Play(SndSHOT, -1);
    if (PowerUp1 == 1) {
        Launch(ShotArrayN(10), slot, 50, 10, 28, 4);
        Launch(ShotArrayN(11), slot, 50, 10, 28, 4);
    }
    if (PowerUp2 == 1) {
        Launch(ShotArrayN(12), slot, 50, 10, 20, 8);
        Launch(ShotArrayN(13), slot, 50, 10, 20, 8);
    }
}
}  // namespace SubShot

namespace ThirdShot {
void Fire(int slot)
{
    if (Launch(ShotArrayN(1), slot, -30, -38, Keep, 20)) kzSound::Play(SndSHOT, -1);
    if (PowerUp1 == 1) {
        Launch(ShotArrayN(2), slot, -30, -38, 6, 20);
        Launch(ShotArrayN(3), slot, 30, -38, 6, 20);
    }
    if (PowerUp2 == 1) {
        Launch(ThirdShotExtra[0], slot, -30, -38, 10, 20);
        Launch(ThirdShotExtra[1], slot, 30, -38, 10, 20);
    }
}
}  // namespace ThirdShot

void PlayerShot::Draw()
{
    // Main-shot pictures follow the ship type; the sub shot looks the same on both.
    const bool known = ShipType == 1 || ShipType == 2;
    const int lz1 = ShipType == 1 ? ImgMYLZ1 : ImgMYLZ1_1;
    const int lz2 = ShipType == 1 ? ImgMYLZ2 : ImgMYLZ2_1;
    const int lz3 = ShipType == 1 ? ImgMYLZ3 : ImgMYLZ3_1;
    if (known) {
        for (int i = 0; i < ShotSlots; ++i) {
            DrawArray(5, i, lz2, 60, 60);
            DrawArray(6, i, lz3, 60, 60);
            DrawArray(4, i, lz1, 60, 60);
        }
    }
    // The sub-shot arrays (9 to 13): the earlier build has none.
    if (Build().shotArrays < 9) return;
    for (int i = 0; i < ShotSlots; ++i) {
        DrawArray(12, i, ImgMYSHOT1_3, 60, 40);
        DrawArray(13, i, ImgMYSHOT1_4, 60, 40);
        if (known) {
            DrawArray(10, i, ImgMYSHOT1_1, 60, 40);
            DrawArray(11, i, ImgMYSHOT1_2, 60, 40);
            DrawArray(9, i, ImgMYSHOT1, 60, 30);
        }
    }
}
