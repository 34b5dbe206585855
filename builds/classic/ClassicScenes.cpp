// The earlier build's title (Enter starts stage 1 at once), its difficulty select and its
// short ending, in which the ship can still be flown.
#include "app/CommonObjects.h"
#include "app/GameReset.h"
#include "app/SceneMachine.h"
#include "app/Shell.h"
#include "app/StageObjects.h"
#include "builds/classic/ClassicScenes.h"
#include "builds/classic/ClassicShip.h"
#include "builds/classic/HighScoreFile.h"
#include "game/Assets.h"
#include "game/Background.h"
#include "game/GameValues.h"
#include "game/StarField.h"
#include "kzDraw.h"
#include "kzGlobals.h"
#include "kzMidi.h"
#include "platform/pfClock.h"
#include "platform/pfTypes.h"
#include "stages/ScorePanel.h"

namespace {

void ResetPools()
{
    CommonObjects::Reset();
    StageObjects::Reset();
}

// The ship picture is loaded when the first game starts and kept for every later one, so
// games started one after another never fill the image table; loaded again only once its
// slot no longer holds it (the table was released).
void LoadShipPicture()
{
    static int loaded = 0;
    if (loaded == 0 || kzDraw::kzDrawObject[loaded].name != "MYME1.BMP")
        loaded = kzDraw::LoadObject("MYME1.BMP", 1);
    ImgMYME1 = loaded;
}

}  // namespace

namespace ClassicTitle {
void Run()
{
    if (SceneChanged == 1) {
        StarFieldOnly = 0;
        EffectsOn = 0;
        ShipType = 0;
    }
    kzDraw::Clear();
    kzDraw::BltClip(0, 0, ImgTITLE, 0, 0, 640, 480);
    kzDraw::Flip();
    pf::sleepMs(20);

    if (LastKey == pf::key::Enter) {
        ShellBuild::NewGame();
        SceneMachine::Switch(Scene::Stage1, 2, 26);
        LastKey = 0;
    }
}
}  // namespace ClassicTitle

// A game of this build: the ship picture, ship type 1, the new-game values and both object
// resets, the difficulty pair (1, 0), and the stored high score.
void ShellBuild::NewGame()
{
    LoadShipPicture();
    Game::StartOver();
    LoadHighScore();
}

namespace ClassicLevelSelect {
void Run()
{
    kzDraw::Clear();
    ScrollLayerBack2::Draw();
    kzDraw::BltClip(0, 0, ImgLEVEL, 0, 0, 640, 480);
    kzDraw::Flip();
    pf::sleepMs(10);

    // F1..F4: (level, mode) pairs of bonus factor 1, 2, 6 and 10.
    constexpr int Pairs[4][2] = {{1, 0}, {2, 0}, {1, 1}, {2, 1}};
    const int key = LastKey;
    if (key >= pf::key::function(1) && key <= pf::key::function(4)) {
        const int* pair = Pairs[key - pf::key::function(1)];
        ResetPools();
        Game::Reset();
        DifficultyLevel = pair[0];
        DifficultyMode = pair[1];
        LoadHighScore();
        SceneMachine::Switch(Scene::Stage1, 3, 26);
        LastKey = 0;
    } else if (key == pf::key::letter('B')) {
        EffectsOn = 1;
    }
}
}  // namespace ClassicLevelSelect

namespace ClassicEnding {
namespace {
constexpr float End = 820.0f;
}

void Run()
{
    if (SceneChanged == 1) {
        kzMidi::Play("MBGM14.MID", 1);
        ScrollPos = 0.0f;
    }
    kzDraw::Clear();
    ScrollPos += FrameTime * 20.0f;
    ScrollLayerBack1::Draw();
    StarField::Draw(80, 80);
    if (ScrollPos >= 50.0f && ScrollPos <= 300.0f) kzDraw::BltClip(170, 190, ImgMYGOODN, 0, 0, 300, 100);
    ClassicShip::Draw();
    ScorePanel::Draw();
    if (ScrollPos >= 351.0f && ScrollPos <= End) kzDraw::BltClip(200, 0, ImgZEROG1, 0, 0, 440, 480);
    // Again, so the panel stays over the picture.
    ScorePanel::Draw();
    kzDraw::Flip();

    ClassicShip::Move();
    ClassicShip::Control();
    ClassicShip::JoystickControl();

    if (ScrollPos >= End) {
        ResetPools();
        SceneMachine::SwitchNow(Scene::Title);
    }
    if (LastKey == pf::key::Space) {
        ResetPools();
        Game::Reset();
        SceneMachine::SwitchNow(Scene::Title);
    }
}
}  // namespace ClassicEnding
