/*
 * Plays one frame of the chosen ship's launch picture from its per-type state. The picture is
 * drawn where it last stood and held at y 480 for ten frames. It then rises 160 × FrameTime a
 * frame, and from frame 180 a further 400 × FrameTime, 560 in all. Once it has finished it stays
 * idle until Reset clears done.
 */
#include "player/LaunchIntro.h"

#include "game/Assets.h"
#include "game/BuildSettings.h"
#include "game/GameValues.h"
#include "kzDraw.h"
#include "kzGlobals.h"
#include "kzSound.h"

namespace LaunchIntro {
namespace {

struct Picture {
    const int* image;
    int width, height;
    float x;  // while rising
};
constexpr std::array<Picture, 2> Pictures{{{&ImgShipLaunch1, 440, 380, 100}, {&ImgShipLaunch2, 480, 390, 80}}};

}  // namespace

void Reset()
{
    for (State& s : States) s = State{0, 0, -500.0f, Build().parkY};
}

}  // namespace LaunchIntro

void ShipLaunchIntro()
{
    using namespace LaunchIntro;
    // Any other ship type has no picture and does nothing.
    if (ShipType < 1 || ShipType > 2) return;
    State& s = States[std::size_t(ShipType - 1)];
    const Picture& p = Pictures[std::size_t(ShipType - 1)];
    if (s.done != 0) return;
    // Drawn before it moves: the first frame shows it at its parked place, off the screen.
    kzDraw::BltClip(int(s.x), int(s.y), *p.image, 0, 0, p.width, p.height);
    ++s.counter;
    if (s.counter <= 10) {
        s.x = p.x;
        s.y = 480.0f;
    }
    if (s.counter >= 11) {
        s.x = p.x;
        s.y -= 160.0f * FrameTime;
    }
    if (s.counter >= 180) {
        s.x = p.x;
        s.y -= 400.0f * FrameTime;
    }
    // This is tested on every frame after the top passes 50, so the ship is held at (290, 210)
    // through the rest of the rise.
    if (s.y < 50.0f) {
        PlayerX = 290.0f;
        PlayerY = 210.0f;
    }
    if (s.y < -380.0f) {
        s.x = -500.0f;
        s.y = -500.0f;
        s.counter = 0;
        s.done = 1;
    }
}

void PickUpSound(int) { kzSound::Play(SndBOM, -1); }
