// The ship select (scene 12): only the earlier build's table wires it.
#include "app/SceneList.h"
#include "app/SceneMachine.h"
#include "game/Assets.h"
#include "game/GameValues.h"
#include "kzDraw.h"
#include "kzGlobals.h"
#include "pfClock.h"
#include "pfTypes.h"

namespace SceneShipSelect {
namespace {
int secondShip = 0;  // slot of the second ship picture once loaded
}

void Run()
{
    kzDraw::Clear();
    kzDraw::BltClip(100, 0, ImgBACK2, 0, 0, 440, 480);
    kzDraw::BltClip(100, 0, ImgShipSelect, 0, 0, 440, 480);
    kzDraw::SetVSync(1);
    kzDraw::Flip();
    pf::sleepMs(5);

    // LastKey stays as it is: the level select ignores F5 and F6.
    if (LastKey == pf::key::function(5)) {
        SceneMachine::Switch(Scene::LevelSelect, 1, 26);
    } else if (LastKey == pf::key::function(6)) {
        // Loaded once, and again only once its slot no longer holds it (the table was
        // released): every choice taking a fresh slot would fill the image table.
        if (secondShip == 0 || kzDraw::kzDrawObject[secondShip].name != "MYME2.BMP")
            secondShip = kzDraw::LoadObject("MYME2.BMP", 1);
        ImgMYME1 = secondShip;
        ShipType = 2;
        SceneMachine::Switch(Scene::LevelSelect, 1, 26);
    }
}

}  // namespace SceneShipSelect
