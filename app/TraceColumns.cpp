// The trace's columns after "pass", in their fixed order. New columns go at the end.
#include <cmath>
#include <cstdio>

#include "app/StateDigest.h"
#include "app/Trace.h"
#include "game/GameValues.h"
#include "kzGlobals.h"
#include "platform/pfAudio.h"
#include "platform/pfMusic.h"
#include "stages/BossPhase.h"

void Trace::RegisterColumns()
{
    AddColumn("scene", [] { return SceneId; });
    AddColumn("scene_changed", [] { return PassSceneChanged(); });
    AddColumn("frame_ms", [] { return int(std::lround(double(FrameTime) * 1000.0)); });
    AddColumn("score", [] { return Score; });
    AddColumn("high_score", [] { return HighScore; });
    AddColumn("energy", [] { return Energy; });
    AddColumn("bombs", [] { return BombStock; });
    AddColumn("player_x", [] { return PlayerX; });
    AddColumn("player_y", [] { return PlayerY; });
    AddColumn("player_alive", [] { return PlayerAlive; });
    AddColumn("paused", [] { return Paused; });
    AddColumn("continue_prompt", [] { return ContinuePrompt; });
    AddColumn("transition_kind", [] { return TransitionKind; });
    AddColumn("transition_level", [] { return TransitionLevel; });
    AddColumn("scene_ran", [] { return PassSceneRan(); });
    // The object pools' columns.
    GameTrace::RegisterColumns();
    // Sound: how many sound voices are playing after the pass.
    AddColumn("sound_voices", [] { return pf::voicesPlaying(); });
    // Music: the stem of the song playing after the pass, or "-".
    AddColumn("music", []() -> std::string {
        return pf::musicMode() == pf::MusicMode::Playing ? pf::musicStem() : "-";
    });
    // The current stage boss's hit points, two decimals, or "-" outside its boss window.
    AddColumn("boss_hp", []() -> std::string {
        float hp = 0.0f;
        if (!BossPhase::BossHitPoints(SceneId, hp)) return "-";
        char text[32];
        std::snprintf(text, sizeof text, "%.2f", double(hp));
        return text;
    });
    // The scroll positions (stage 1's second part runs on the second).
    AddColumn("scroll_pos", [] { return ScrollPos; });
    AddColumn("scroll_pos2", [] { return ScrollPos2; });
    // The digest of the whole game state after the last scene frame (StateDigest).
    AddColumn("state", [] { return StateDigest::LastText(); });
}
