/*
 * Shared helpers for the enemy routines: they turn an aim offset into a heading, start explosions
 * with their sound, and draw blast frames from sprite strips, where each frame is one square cell,
 * and the blit mode depends on EffectsOn. Other helpers aim an AimedShot at the player, kill the
 * player on contact, and clear or move lock markers. The helpers keep no state of their own and
 * work only through their arguments and the globals PlayerX, PlayerY, PlayerAlive and EffectsOn.
 */
#include "enemies/EnemyShared.h"

#include <numbers>

#include "game/Assets.h"
#include "kzDraw.h"
#include "kzDrawEffect.h"
#include "kzSound.h"

namespace EnemyShared {

double AimAngle(double dx, double dy)
{
    // The result lies in (-pi/2, 3pi/2]. For example, dx -3 and dy 4 give atan(-4/3) = -0.93,
    // which is moved by pi to 2.21. A zero dx gives pi/2 when dy is positive and 3pi/2 when dy is
    // zero or negative.
    double a = dx == 0.0 ? std::numbers::pi / 2 : std::atan(dy / dx);
    if (dx < 0.0 || (dx == 0.0 && dy <= 0.0)) a += std::numbers::pi;
    return a;
}

void StartExplosion(int& exploding, int sounds)
{
    exploding = 1;
    for (int i = 0; i < sounds; ++i) kzSound::Play(SndBOM, -1);
}

void BlastCell(int x, int y, int image, int frame, int size)
{
    // A frame selects a column of the strip. With size 40, frame 3 reads source x 120 to 160.
    const int left = size * frame;
    if (EffectsOn == 1)
        kzDraw::BltAdd(x, y, image, left, 0, left + size, size);
    else
        kzDraw::BltClip(x, y, image, left, 0, left + size, size);
}

void BlastPieces(int x, int y, std::span<const BlastPiece> pieces, int frame)
{
    for (const BlastPiece& p : pieces) {
        const int left = p.size * frame, right = left + p.size;
        const int ax = p.a * frame, by = p.b * frame;
        if (EffectsOn != 1) {
            kzDraw::BltClip(x + 20 - ax, y + 20 - by, *p.image, left, 0, right, p.size);
            continue;
        }
        const int px = x + 20 + ax, py = y + 20 + by;
        switch (p.way) {
        case BlitWay::Add: kzDraw::BltAdd(px, py, *p.image, left, 0, right, p.size); break;
        case BlitWay::Half: kzDraw::BltHalf(px, py, *p.image, left, 0, right, p.size); break;
        case BlitWay::Clip: kzDraw::BltClip(px, py, *p.image, left, 0, right, p.size); break;
        }
    }
}

void ClusterCells(int x, int y, std::span<const ClusterCell> cells, int frame)
{
    // Every cluster cell is an 80-pixel square, so frame 2 reads source x 160 to 240 of each
    // cell's image.
    const int left = 80 * frame, right = left + 80;
    for (const ClusterCell& c : cells) {
        const int px = x + c.ox + c.a * frame, py = y + c.oy + c.b * frame;
        const BlitWay way = EffectsOn == 1 ? c.way : BlitWay::Clip;
        switch (way) {
        case BlitWay::Add: kzDraw::BltAdd(px, py, *c.image, left, 0, right, 80); break;
        case BlitWay::Half: kzDraw::BltHalf(px, py, *c.image, left, 0, right, 80); break;
        case BlitWay::Clip: kzDraw::BltClip(px, py, *c.image, left, 0, right, 80); break;
        }
    }
}

void Aim(AimedShot& s, float aimX, float aimY, float speed)
{
    s.dx = PlayerX + aimX - s.x;
    s.dy = PlayerY + aimY - s.y;
    s.x0 = s.x;
    s.y0 = s.y;
    s.angle = float(AimAngle(s.dx, s.dy));
    s.speed = speed;
}

void TouchShip(float x, float y, const ContactBox& box)
{
    if (PlayerAlive == 0) return;
    const float dx = x - PlayerX, dy = y - PlayerY;
    // The box is relative to the player and its edges count as contact. With box left -10 and
    // right 10, a bullet 10 pixels to the side still kills.
    if (box.left <= dx && dx <= box.right && box.top <= dy && dy <= box.bottom) PlayerAlive = 0;
}

void ClearMarker(LockMarker& m)
{
    m.locked = 0;
    m.x = -500;
    m.y = 500;
}

void FollowMarker(LockMarker& m, float memberX, float memberY, int mx, int my)
{
    if (m.locked == 0) return;
    // The marker is moved to the member's position, truncated toward zero, plus the offset. It is
    // redrawn only while locked is set.
    m.x = int(memberX) + mx;
    m.y = int(memberY) + my;
    kzDraw::BltClip(m.x, m.y, ImgLockMarker, 0, 0, 60, 60);
}

}  // namespace EnemyShared
