#include "player/Player.h"

#include "game/Assets.h"
#include "game/Background.h"
#include "game/BuildSettings.h"
#include "game/GameValues.h"
#include "kzDraw.h"
#include "kzGlobals.h"
#include "kzSound.h"
#include "kzSystem.h"
#include "platform/pfTypes.h"
#include "player/Bomb.h"
#include "player/DeathBurst.h"
#include "player/PlayerShot.h"
#include "player/PowerItem.h"

std::array<int, 8> PlayerKeys{};

namespace Player {
namespace {

constexpr std::array<int, 8> KeyCodes{pf::key::Left,        pf::key::Right,       pf::key::Up,
                                      pf::key::Down,        pf::key::letter('C'), pf::key::letter('V'),
                                      pf::key::Shift,       pf::key::Ctrl};

bool Held(PlayerKey k) { return PlayerKeys[k] == 3; }

}  // namespace

// The vertical layers drift against the ship's sideways motion, each at its own speed.
void DriftLayers(float sign)
{
    const auto set = [](Background::PanelTable& panels, float vx) {
        for (ScrollPanel& p : panels) p.vx = vx;
    };
    set(ScrollLayerVertical::Panels, sign * 50.0f);
    set(ScrollLayerStage5::Panels, sign * 55.0f);
    set(ScrollLayerStage6::Panels, sign * 60.0f);
    set(ScrollLayerStage7::Panels, sign * 65.0f);
}

// One advance of a fire cadence: a shot group leaves every 4th advance into slots 1..12.
void AdvanceCadence(int& counter, void (*fire)(int))
{
    ++counter;
    if (counter % 4 == 0 && counter >= 4 && counter <= 48) fire(counter / 4);
    if (counter >= 48) counter = 0;
}

void DrawShip() { kzDraw::BltClip(int(PlayerX), int(PlayerY), ImgMYME1, 0, 0, 80, 60); }

// Second half of the draw: grace countdown, undoing hits during grace, or the burst.
void LifeHandling()
{
    if (PlayerAlive != 0) {
        if (RespawnGrace != 0 && ++RespawnGraceFrames >= DeathBurst::GraceFrames) {
            RespawnGraceFrames = 0;
            PlayerAlive = 1;
            RespawnGrace = 0;
            DeathBurst::Clear();
        }
        return;
    }
    if (RespawnGrace == 1) {
        PlayerAlive = 1;
        return;
    }
    DeathBurst::Tick(0);
    DeathBurst::Draw(0);
    DeathBurst::Move(0);
    ShipVX = 0.0f;
    ShipVY = 0.0f;
    kzSound::Play(SndBOM, -1);
    PowerUp1 = 0;
    PowerUp2 = 0;
    PowerItemCount = 0;
}

float MinY() { return float(Build().fieldTop); }
float MaxY() { return float(Build().fieldTop) + FieldHeight; }

void Control()
{
    for (int i = 0; i < 8; ++i) kzSystem::GetKeyEdge(KeyCodes[i], PlayerKeys[i]);
    if (GameOver != 0) PlayerKeys.fill(0);

    const float speed = ShipType == 1 ? 177.0f : ShipType == 2 ? 200.0f : 0.0f;
    // Where both keys of an axis are held, the later one (Right, Down) wins.
    if (Held(KeyLeft)) {
        ShipVX = -speed;
        DriftLayers(1.0f);
    }
    if (Held(KeyRight)) {
        ShipVX = speed;
        DriftLayers(-1.0f);
    }
    if (Held(KeyUp)) ShipVY = -speed;
    if (Held(KeyDown)) ShipVY = speed;

    // A bomb needs both weapons ready; the frame that starts it fires nothing.
    if (BombRunning == 0 && MainShotReady == 1 && SubShotReady == 1 &&
        ((Held(KeyV) && Held(KeyC)) || LeftDoubleClick != 0 || (Held(KeyCtrl) && Held(KeyShift)))) {
        BombRunning = 1;
        MainShotReady = 0;
        SubShotReady = 0;
        BombFrame = 0;
    }

    // Each input path advances its cadence once, so two paths together fire twice as fast.
    const bool armed = ShipType == 1 || ShipType == 2;
    if (MainShotReady == 1 && (Held(KeyShift) || LeftButtonHeld != 0) && armed)
        AdvanceCadence(MainShotTimer, &MainShot::Fire);
    if (SubShotReady == 1 && (Held(KeyCtrl) || RightButtonHeld != 0) && armed)
        AdvanceCadence(SubShotTimer, &SubShot::Fire);
    if (MainShotReady == 1 && Held(KeyC) && armed) AdvanceCadence(MainShotTimer, &MainShot::Fire);
    if (SubShotReady == 1 && Held(KeyV) && armed) AdvanceCadence(SubShotTimer, &SubShot::Fire);
}

void Move()
{
    ShipVX = 0.0f;
    ShipVY = 0.0f;
    Control();
    PlayerX += FrameTime * ShipVX;
    if (PlayerX < 0.0f) PlayerX = 0.0f;
    if (PlayerX > MaxX) PlayerX = MaxX;
    PlayerY += FrameTime * ShipVY;
    if (PlayerY < MinY()) PlayerY = MinY();
    if (PlayerY > MaxY()) PlayerY = MaxY();
}

void Draw()
{
    if (KeyboardMode == 1) DrawShip();
    if (MouseMode == 1) {
        DrawShip();
        // The cursor becomes the ship's centre; the next Move clamps it.
        PlayerX = float(MouseX - 40);
        PlayerY = float(MouseY - 30);
    }
    LifeHandling();
}

}  // namespace Player
