/*
 * Flies the earlier build's ship from the keyboard and joystick 0. Control and JoystickControl
 * turn held keys or axes into this frame's velocity and into fire or bomb starts. Move then
 * applies that velocity, clamps the position and clears the velocity, so the ship moves only while
 * input is held. The bank frame and step are globals shared by the steering, Move and Draw, which
 * picks the picture cell from the frame. ShipBuild hands the build's input, draw and continue
 * hooks to these routines.
 */
#include "builds/classic/ClassicShip.h"

#include <array>

#include "game/Assets.h"
#include "game/GameValues.h"
#include "kzDraw.h"
#include "kzGlobals.h"
#include "kzJoystick.h"
#include "kzSystem.h"
#include "platform/pfTypes.h"
#include "player/Player.h"
#include "player/PlayerShot.h"

// The bank frame starts level at 3, and a step of 0 means no roll is under way.
int ShipBankFrame = 3;
int ShipBankStep = 0;

namespace ClassicShip {
namespace {

enum Key { Left, Right, Up, Down, Z, X, C, Shift, Ctrl, KeyCount };
constexpr std::array<int, KeyCount> KeyCodes{pf::key::Left,        pf::key::Right,       pf::key::Up,
                                             pf::key::Down,        pf::key::letter('Z'), pf::key::letter('X'),
                                             pf::key::letter('C'), pf::key::Shift,       pf::key::Ctrl};
std::array<int, KeyCount> keys{};

bool Held(Key k) { return keys[k] == 3; }
bool Armed() { return ShipType == 1 || ShipType == 2; }
// From ship type 0, the first left press sets no velocity but makes the type 2, so the ship moves
// at 200 from the next frame.
float Speed() { return ShipType == 1 ? 177.0f : ShipType == 2 ? 200.0f : 0.0f; }

// Sideways motion flips the ship type: left makes it 2, right 1 (the speed is read first).
void GoLeft()
{
    ShipBankStep = 1;
    if (Armed()) ShipVX = -Speed();
    Player::DriftLayers(1.0f);
    ShipType = 2;
}
void GoRight()
{
    ShipBankStep = -1;
    if (Armed()) ShipVX = Speed();
    Player::DriftLayers(-1.0f);
    ShipType = 1;
}
void GoUp()
{
    if (Armed()) ShipVY = -Speed();
}
void GoDown()
{
    if (Armed()) ShipVY = Speed();
}

void FireCycle() { Player::AdvanceCadence(MainShotTimer, &MainShot::Fire); }

void StartBomb()
{
    BombRunning = 1;
    MainShotReady = 0;
    SubShotReady = 0;
    BombFrame = 0;
}

}  // namespace

void Control()
{
    for (int i = 0; i < KeyCount; ++i) kzSystem::GetKeyEdge(KeyCodes[i], keys[i]);
    // Ctrl is not in this list, so after game over it still reads as held.
    if (GameOver != 0)
        for (Key k : {Up, Down, Left, Right, Z, Shift, X, C}) keys[k] = 0;
    if (Held(Left)) GoLeft();
    if (Held(Right)) GoRight();
    if (Held(Up)) GoUp();
    if (Held(Down)) GoDown();
    // Shift and Z each call FireCycle, so holding both advances the cadence twice in one frame.
    if (MainShotReady == 1 && Held(Shift) && Armed()) FireCycle();
    if (SubShotReady == 1 && Held(Ctrl)) StartBomb();
    if (MainShotReady == 1 && Held(Z) && Armed()) FireCycle();
    if (SubShotReady == 1 && Held(X)) StartBomb();
}

void JoystickControl()
{
    int x = 0, y = 0;
    kzJoystick::Direction(0, x, y);
    if (x == -1) GoLeft();
    if (x == 1) GoRight();
    if (y == -1) GoUp();
    if (y == 1) GoDown();
    if (MainShotReady == 1 && kzJoystick::Button(0, 1) != 0 && Armed()) FireCycle();
    if (SubShotReady == 1 && kzJoystick::Button(0, 2) != 0) StartBomb();
}

void Move()
{
    // Holding right resets the step to -1 on every frame, so the frame runs 2, 1, 0 and rests at
    // 0. Once right is released, the reversed step +1 carries it back up to 3, where it stops.
    ShipBankFrame += ShipBankStep;
    if (ShipBankFrame < 0) ShipBankFrame = 0;
    if (ShipBankFrame > 6) ShipBankFrame = 6;
    if (ShipBankFrame == 3) ShipBankStep = 0;
    PlayerX += ShipVX * FrameTime;
    if (PlayerX < 0.0f) PlayerX = 0.0f;
    if (PlayerX > Player::MaxX) PlayerX = Player::MaxX;
    PlayerY += ShipVY * FrameTime;
    if (PlayerY < 0.0f) PlayerY = 0.0f;
    if (PlayerY > Player::FieldHeight) PlayerY = Player::FieldHeight;
    ShipVX = 0.0f;
    ShipVY = 0.0f;
    // Reversing the step at either end is what brings a released roll back to level.
    if (ShipBankFrame == 0 || ShipBankFrame == 6) ShipBankStep = -ShipBankStep;
}

void Draw()
{
    // The picture's cell follows the roll: 3 level, 0 and 6 rolled furthest.
    const int cell = ShipBankFrame < 0 ? 0 : ShipBankFrame > 6 ? 6 : ShipBankFrame;
    // Cells are 80 pixels wide, so the level cell 3 is taken from source x 240 to 320.
    if (PlayerAlive == 1) kzDraw::BltClip(int(PlayerX), int(PlayerY), ImgMYME1, 80 * cell, 0, 80 * cell + 80, 60);
    Player::LifeHandling();
}

void ShowContinue()
{
    // Runs only once per game out: with no energy left and no prompt shown yet.
    if (Energy > 0 || ContinuePrompt != 0) return;
    kzDraw::BltClip(220, 190, ImgCONTINU1, 0, 0, 200, 100);
    ContinuePrompt = 1;
    Paused = 1;
    ControlLock = 1;
    PlayerAlive = 0;
    ShipVX = 0.0f;
    ShipVY = 0.0f;
    // No shot is left in flight behind the prompt: the three main-shot arrays and the
    // build's two further ones.
    for (int n = 4; n <= 8; ++n)
        for (PlayerShot& s : ShotArrayN(n)) s = PlayerShot{};
}

}  // namespace ClassicShip

void ShipBuild::Input()
{
    // Move runs even when input is skipped, so the bank still settles back to level.
    if (PlayerAlive != 0 && ControlLock == 0) {
        ClassicShip::Control();
        ClassicShip::JoystickControl();
    }
    ClassicShip::Move();
}
void ShipBuild::Draw() { ClassicShip::Draw(); }
void ShipBuild::ShowContinue() { ClassicShip::ShowContinue(); }
