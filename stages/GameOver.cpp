/*
 * Counts TimeLeft down by one each time wait timer 1 expires, re-arming it at 1000 between counts.
 * It sets GameOver when that count or Energy runs out. At the next expiry after that, it returns
 * to the title.
 */
#include "stages/GameOver.h"

#include "game/GameValues.h"
#include "kzGlobals.h"
#include "kzMidi.h"
#include "kzSystem.h"

float GameOverClock = 0.0f;

namespace GameOverSequence {
namespace {
// Straight back to the title, without a transition.
void ToTitle()
{
    SceneId = 1;
    PrevSceneId = 0;
}
}  // namespace

void Tick()
{
    if (kzSystem::CheckWait(1)) {
        if (GameOver != 0 || TimeLimitOn != 1) {
            ToTitle();
        } else if (--TimeLeft <= 0) {
            GameOver = 1;
            kzMidi::Stop();
            // When TimeLeft has just reached 0, the game is over, and the title follows once this
            // 3000 wait expires.
            kzSystem::SetWait(1, 3000);
        } else {
            kzSystem::SetWait(1, 1000);
        }
    }
    if (GameOver == 0 && TimeLimitOn == 1 && Energy <= 0) {
        GameOverClock += FrameTime;
        GameOver = 1;
        kzMidi::Stop();
        kzSystem::SetWait(1, 9000);
    }
    if (GameOverClock >= 30.0f) {
        GameOverClock = 0.0f;
        ToTitle();
    }
}

}  // namespace GameOverSequence
