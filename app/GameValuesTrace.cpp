// The run trace's columns of the object pools, after the shell's own columns.
#include "app/CommonObjects.h"
#include "app/StageObjects.h"
#include "app/Trace.h"
#include "game/GameValues.h"
#include "player/PlayerShot.h"
#include "player/PowerItem.h"

namespace {

// Walks both manifests' groups and each pool view of a group, reading every slot and counting the
// active ones of the given role. A pool with count 0 adds nothing.
int CountActive(Pools::Role role)
{
    int n = 0;
    // The common manifest comes before the stage one; the order does not change the sum.
    for (auto manifest : {CommonObjects::Manifest(), StageObjects::Manifest()})
        for (const Pools::Group& g : manifest)
            for (const Pools::View& v : g.pools())
                if (v.role == role)
                    for (int i = 0; i < v.count; ++i) n += v.Read(i).active != 0;
    return n;
}

// The player's shots sit in ShotArrays, outside the manifests, so they are counted here.
int PlayerShotsActive()
{
    int n = 0;
    for (const ShotArray& a : ShotArrays)
        for (const PlayerShot& s : a) n += s.active != 0;
    return n;
}

}  // namespace

namespace GameTrace {

void RegisterColumns()
{
    Trace::AddColumn("player_shots", [] { return PlayerShotsActive(); });
    Trace::AddColumn("bomb_running", [] { return BombRunning; });
    // There is only one power item, so this column is always 0 or 1.
    Trace::AddColumn("power_items", [] { return PowerItem::Item.active != 0 ? 1 : 0; });
    Trace::AddColumn("enemies", [] { return CountActive(Pools::Role::Enemy); });
    Trace::AddColumn("enemy_shots", [] { return CountActive(Pools::Role::EnemyShot); });
    Trace::AddColumn("course_end", [] {
        // The first flag that is set wins. With none set the column reads 0; the level select sets
        // exactly one of them.
        return CourseEndStage1 ? 1 : CourseEndStage2 ? 2 : CourseEndStage3 ? 3 : 0;
    });
    Trace::AddColumn("star_field_only", [] { return StarFieldOnly; });
}

}  // namespace GameTrace
