// Every pool of the shared enemy kinds, their shot pools, the lock markers of the lockable
// kinds and the large craft with their weapons. Pools are fixed global arrays named after
// their kind: `EnemyK04::Members`, `EnemyK04Shot1::Slots`, `CraftL4::Record`. The kinds'
// routines live in the same namespaces, in one unit per family.
#pragma once
#include <array>

#include "enemies/EnemyRecords.h"
#include "game/CommonObjectsRegistry.h"

// Members. K09, K12 and the Z, S and M kinds are parked above the field by the reset. Every
// kind's Hit (member index; none for a single craft) starts the explosion and plays its sound;
// the caller scores. An index outside the pool is ignored.
namespace EnemyK01 {
// Each slot starts parked at x -500 with active and exploding at 0. A kind that has never spawned
// therefore already lies off the field for the scans that ignore active.
inline std::array<EnemySlot, 3> Members{};
void Hit(int slot);
}
namespace EnemyK02 {
// The riser Spawn refills every inactive member in a single call. Each gets x = Below(360) + 100,
// y 480, vx 0 and vy = -(Below(100) + 120). For example, draws of 60 and 30 give a member at (160,
// 480) that rises by 150 times FrameTime on each move.
inline std::array<EnemySlot, 3> Members{};
// The riser Draw advances a blast only while the member is both exploding and active. A hit must
// therefore leave active set for the explosion to play, and the member's marker is cleared once
// ExplosionFrame returns true.
void Hit(int slot);
// Marker i follows member i. Spawn clears it. Move clears it after parking the member, if the
// marker lies outside the box x 70..540, y -70..480. Draw, while the marker is locked, sets it to
// the member's position plus (10, 20), so a member at (200.7, 300.2) puts the marker at (210,
// 320).
inline std::array<LockMarker, 3> Markers{};
}
namespace EnemyK03 {
// K03 follows the same riser rules with its own numbers: x = Below(340) + 100 and vy = -(Below(80)
// + 120). Its bounds start at x 0 rather than 20 and reach y -120, so its larger 100 by 120 body
// can leave the top before it is parked.
inline std::array<EnemySlot, 3> Members{};
void Hit(int slot);
// K03 markers sit at the member's position plus (20, 30) and share K02's release box. Move tests
// every record against the bounds, parked ones at x -500 included. Idle members are therefore
// parked again each frame, and their markers are checked each frame too.
inline std::array<LockMarker, 3> Markers{};
}
namespace EnemyK04 {
// K04 and K05 have five members each, and each has a five-slot AimedShot pool to match.
inline std::array<EnemySlot, 5> Members{};
void Hit(int slot);
}
namespace EnemyK05 {
inline std::array<EnemySlot, 5> Members{};
void Hit(int slot);
}
namespace EnemyK06 {
// K06 to K08 pair three members with one three-slot AimedShot pool each.
inline std::array<EnemySlot, 3> Members{};
void Hit(int slot);
}
namespace EnemyK07 {
inline std::array<EnemySlot, 3> Members{};
void Hit(int slot);
}
namespace EnemyK08 {
inline std::array<EnemySlot, 3> Members{};
void Hit(int slot);
}
namespace EnemyK09 {
// K09 is parked above the field by the reset. Its three LineShot pools have three slots each, as
// many as it has members.
inline std::array<EnemySlot, 3> Members{};
void Hit(int slot);
}
namespace EnemyK10 {
// K10 has its own record type, with blastFrame placed after two spare fields. It is reset through
// EnemyReset's EnemySlotK10 overload, and helpers templated on std::array<EnemySlot, N>, such as
// the riser routines, cannot take this pool.
inline std::array<EnemySlotK10, 3> Members{};
void Hit(int slot);
// There are three markers for three members, indexed alike. K10 also owns a 25-slot FanBurstShot
// pool, besides aimed pools of 4 and 5 slots and three line pools of 3.
inline std::array<LockMarker, 3> Markers{};
}
namespace EnemyK11 {
// K11's record places blastFrame last, after exploding, and orders its two spares the reverse of
// K10's. The two layouts are not interchangeable, and this one has its own reset overload.
inline std::array<EnemySlotK11, 3> Members{};
void Hit(int slot);
inline std::array<LockMarker, 3> Markers{};
}
namespace EnemyK12 {
// K12 is parked above the field. Besides five three-slot LineShot pools it owns five spread pools,
// each holding 3 groups of 5 bullets, so 15 LineShots per pool.
inline std::array<EnemySlot, 3> Members{};
void Hit(int slot);
}
namespace EnemyK13 {
inline std::array<EnemySlot, 3> Members{};
void Hit(int slot);
// K13 and K14 each pair three members with three markers of the same index. Their shot pools
// mirror K10's apart from the fan burst.
inline std::array<LockMarker, 3> Markers{};
}
namespace EnemyK14 {
inline std::array<EnemySlot, 3> Members{};
void Hit(int slot);
inline std::array<LockMarker, 3> Markers{};
}
namespace EnemyK15 {
// K15 and K16 have three members, with three and five LineShot pools of three slots respectively.
inline std::array<EnemySlot, 3> Members{};
void Hit(int slot);
}
namespace EnemyK16 {
inline std::array<EnemySlot, 3> Members{};
void Hit(int slot);
}
namespace EnemyK17 {
// K17 and K18 have two members. Each of their five LineShot pools has two slots to match.
inline std::array<EnemySlot, 2> Members{};
void Hit(int slot);
}
namespace EnemyK18 {
inline std::array<EnemySlot, 2> Members{};
void Hit(int slot);
}
// K19 has three records, but its own routines use members 0 and 1 only; the bomb and the
// lock scan walk all three, so the third stays parked for good.
namespace EnemyK19 {
// All five K19 shot pools have two slots, matching the two members its own routines use.
inline std::array<EnemySlot, 3> Members{};
void Hit(int slot);
// Shared with EnemyK20: marker i belongs to member i of either kind.
inline std::array<LockMarker, 3> Markers{};
}
namespace EnemyK20 {
// K20's two members use markers 0 and 1 of EnemyK19::Markers, the same two markers K19's members 0
// and 1 use.
inline std::array<EnemySlot, 2> Members{};
void Hit(int slot);
}
namespace EnemyK21 {
// TimedEnemySlot adds spawnTimer and phase to the usual fields. Its EnemyReset::Members overload
// takes a TimerRule that either clears or keeps the timers. K21 and W3 each have five members and
// five LineShot pools of five slots.
inline std::array<TimedEnemySlot, 5> Members{};
void Hit(int slot);
}
namespace EnemyW1 {
// W1's three members have five LineShot pools of three slots.
inline std::array<EnemySlot, 3> Members{};
void Hit(int slot);
// Shared with EnemyW2.
inline std::array<LockMarker, 3> Markers{};
}
namespace EnemyW2 {
// W2's two members use markers 0 and 1 of EnemyW1::Markers and have two-slot shot pools.
inline std::array<EnemySlot, 2> Members{};
void Hit(int slot);
}
namespace EnemyW3 {
inline std::array<TimedEnemySlot, 5> Members{};
void Hit(int slot);
}
namespace EnemyZ1 {
// Each of Z1 to Z4 has five members but two AimedShot pools, one of 4 slots and one of 5.
inline std::array<TimedEnemySlot, 5> Members{};
void Hit(int slot);
}
namespace EnemyZ2 {
inline std::array<TimedEnemySlot, 5> Members{};
void Hit(int slot);
}
namespace EnemyZ3 {
inline std::array<TimedEnemySlot, 5> Members{};
void Hit(int slot);
}
namespace EnemyZ4 {
inline std::array<TimedEnemySlot, 5> Members{};
void Hit(int slot);
}
namespace EnemyS1 {
// Each of S1 to S4 has a single five-slot AimedShot pool.
inline std::array<TimedEnemySlot, 5> Members{};
void Hit(int slot);
}
namespace EnemyS2 {
inline std::array<TimedEnemySlot, 5> Members{};
void Hit(int slot);
}
namespace EnemyS3 {
inline std::array<TimedEnemySlot, 5> Members{};
void Hit(int slot);
}
namespace EnemyS4 {
inline std::array<TimedEnemySlot, 5> Members{};
void Hit(int slot);
}
namespace EnemyM1 {
// M1 to M4 are the only timed kinds with lock markers, five per kind to match their five members.
// Shot pools are declared here only for M1 and M2.
inline std::array<TimedEnemySlot, 5> Members{};
void Hit(int slot);
inline std::array<LockMarker, 5> Markers{};
}
namespace EnemyM2 {
inline std::array<TimedEnemySlot, 5> Members{};
void Hit(int slot);
inline std::array<LockMarker, 5> Markers{};
}
namespace EnemyM3 {
inline std::array<TimedEnemySlot, 5> Members{};
void Hit(int slot);
inline std::array<LockMarker, 5> Markers{};
}
namespace EnemyM4 {
inline std::array<TimedEnemySlot, 5> Members{};
void Hit(int slot);
inline std::array<LockMarker, 5> Markers{};
}

// Shot pools of the shared kinds.
namespace EnemyK04Shot1 { inline std::array<AimedShot, 5> Slots{}; }
namespace EnemyK05Shot1 { inline std::array<AimedShot, 5> Slots{}; }
namespace EnemyK06Shot1 { inline std::array<AimedShot, 3> Slots{}; }
namespace EnemyK07Shot1 { inline std::array<AimedShot, 3> Slots{}; }
namespace EnemyK08Shot1 { inline std::array<AimedShot, 3> Slots{}; }
namespace EnemyK09Shot1 { inline std::array<LineShot, 3> Slots{}; }
namespace EnemyK09Shot2 { inline std::array<LineShot, 3> Slots{}; }
namespace EnemyK09Shot3 { inline std::array<LineShot, 3> Slots{}; }
namespace EnemyK10Shot1 { inline std::array<AimedShot, 4> Slots{}; }
namespace EnemyK10Shot2 { inline std::array<AimedShot, 5> Slots{}; }
namespace EnemyK10Shot3 { inline std::array<LineShot, 3> Slots{}; }
namespace EnemyK10Shot4 { inline std::array<LineShot, 3> Slots{}; }
namespace EnemyK10Shot5 { inline std::array<LineShot, 3> Slots{}; }
namespace EnemyK10Shot6 { inline std::array<FanBurstShot, 25> Slots{}; }
namespace EnemyK11Shot1 { inline std::array<AimedShot, 4> Slots{}; }
namespace EnemyK11Shot2 { inline std::array<AimedShot, 5> Slots{}; }
namespace EnemyK11Shot3 { inline std::array<LineShot, 3> Slots{}; }
namespace EnemyK11Shot4 { inline std::array<LineShot, 3> Slots{}; }
namespace EnemyK11Shot5 { inline std::array<LineShot, 3> Slots{}; }
namespace EnemyK11Shot6 { inline std::array<FanBurstShot, 25> Slots{}; }
namespace EnemyK12Shot1 { inline std::array<LineShot, 3> Slots{}; }
namespace EnemyK12Shot2 { inline std::array<LineShot, 3> Slots{}; }
namespace EnemyK12Shot3 { inline std::array<LineShot, 3> Slots{}; }
namespace EnemyK12Shot4 { inline std::array<LineShot, 3> Slots{}; }
namespace EnemyK12Shot5 { inline std::array<LineShot, 3> Slots{}; }
// Spread pools: group k (five bullets) belongs to member k.
namespace EnemyK12Shot6 { inline std::array<std::array<LineShot, 5>, 3> Groups{}; }
namespace EnemyK12Shot7 { inline std::array<std::array<LineShot, 5>, 3> Groups{}; }
namespace EnemyK12Shot8 { inline std::array<std::array<LineShot, 5>, 3> Groups{}; }
namespace EnemyK12Shot9 { inline std::array<std::array<LineShot, 5>, 3> Groups{}; }
namespace EnemyK12Shot10 { inline std::array<std::array<LineShot, 5>, 3> Groups{}; }
namespace EnemyK13Shot1 { inline std::array<AimedShot, 4> Slots{}; }
namespace EnemyK13Shot2 { inline std::array<AimedShot, 5> Slots{}; }
namespace EnemyK13Shot3 { inline std::array<LineShot, 3> Slots{}; }
namespace EnemyK13Shot4 { inline std::array<LineShot, 3> Slots{}; }
namespace EnemyK13Shot5 { inline std::array<LineShot, 3> Slots{}; }
namespace EnemyK14Shot1 { inline std::array<AimedShot, 4> Slots{}; }
namespace EnemyK14Shot2 { inline std::array<AimedShot, 5> Slots{}; }
namespace EnemyK14Shot3 { inline std::array<LineShot, 3> Slots{}; }
namespace EnemyK14Shot4 { inline std::array<LineShot, 3> Slots{}; }
namespace EnemyK14Shot5 { inline std::array<LineShot, 3> Slots{}; }
namespace EnemyK15Shot1 { inline std::array<LineShot, 3> Slots{}; }
namespace EnemyK15Shot2 { inline std::array<LineShot, 3> Slots{}; }
namespace EnemyK15Shot3 { inline std::array<LineShot, 3> Slots{}; }
namespace EnemyK16Shot1 { inline std::array<LineShot, 3> Slots{}; }
namespace EnemyK16Shot2 { inline std::array<LineShot, 3> Slots{}; }
namespace EnemyK16Shot3 { inline std::array<LineShot, 3> Slots{}; }
namespace EnemyK16Shot4 { inline std::array<LineShot, 3> Slots{}; }
namespace EnemyK16Shot5 { inline std::array<LineShot, 3> Slots{}; }
namespace EnemyK17Shot1 { inline std::array<LineShot, 2> Slots{}; }
namespace EnemyK17Shot2 { inline std::array<LineShot, 2> Slots{}; }
namespace EnemyK17Shot3 { inline std::array<LineShot, 2> Slots{}; }
namespace EnemyK17Shot4 { inline std::array<LineShot, 2> Slots{}; }
namespace EnemyK17Shot5 { inline std::array<LineShot, 2> Slots{}; }
namespace EnemyK18Shot1 { inline std::array<LineShot, 2> Slots{}; }
namespace EnemyK18Shot2 { inline std::array<LineShot, 2> Slots{}; }
namespace EnemyK18Shot3 { inline std::array<LineShot, 2> Slots{}; }
namespace EnemyK18Shot4 { inline std::array<LineShot, 2> Slots{}; }
namespace EnemyK18Shot5 { inline std::array<LineShot, 2> Slots{}; }
namespace EnemyK19Shot1 { inline std::array<LineShot, 2> Slots{}; }
namespace EnemyK19Shot2 { inline std::array<LineShot, 2> Slots{}; }
namespace EnemyK19Shot3 { inline std::array<LineShot, 2> Slots{}; }
namespace EnemyK19Shot4 { inline std::array<LineShot, 2> Slots{}; }
namespace EnemyK19Shot5 { inline std::array<LineShot, 2> Slots{}; }
namespace EnemyK20Shot1 { inline std::array<LineShot, 2> Slots{}; }
namespace EnemyK20Shot2 { inline std::array<LineShot, 2> Slots{}; }
namespace EnemyK20Shot3 { inline std::array<LineShot, 2> Slots{}; }
namespace EnemyK20Shot4 { inline std::array<LineShot, 2> Slots{}; }
namespace EnemyK20Shot5 { inline std::array<LineShot, 2> Slots{}; }
namespace EnemyK21Shot1 { inline std::array<LineShot, 5> Slots{}; }
namespace EnemyK21Shot2 { inline std::array<LineShot, 5> Slots{}; }
namespace EnemyK21Shot3 { inline std::array<LineShot, 5> Slots{}; }
namespace EnemyK21Shot4 { inline std::array<LineShot, 5> Slots{}; }
namespace EnemyK21Shot5 { inline std::array<LineShot, 5> Slots{}; }
namespace EnemyW1Shot1 { inline std::array<LineShot, 3> Slots{}; }
namespace EnemyW1Shot2 { inline std::array<LineShot, 3> Slots{}; }
namespace EnemyW1Shot3 { inline std::array<LineShot, 3> Slots{}; }
namespace EnemyW1Shot4 { inline std::array<LineShot, 3> Slots{}; }
namespace EnemyW1Shot5 { inline std::array<LineShot, 3> Slots{}; }
namespace EnemyW2Shot1 { inline std::array<LineShot, 2> Slots{}; }
namespace EnemyW2Shot2 { inline std::array<LineShot, 2> Slots{}; }
namespace EnemyW2Shot3 { inline std::array<LineShot, 2> Slots{}; }
namespace EnemyW2Shot4 { inline std::array<LineShot, 2> Slots{}; }
namespace EnemyW2Shot5 { inline std::array<LineShot, 2> Slots{}; }
namespace EnemyW3Shot1 { inline std::array<LineShot, 5> Slots{}; }
namespace EnemyW3Shot2 { inline std::array<LineShot, 5> Slots{}; }
namespace EnemyW3Shot3 { inline std::array<LineShot, 5> Slots{}; }
namespace EnemyW3Shot4 { inline std::array<LineShot, 5> Slots{}; }
namespace EnemyW3Shot5 { inline std::array<LineShot, 5> Slots{}; }
namespace EnemyZ1Shot1 { inline std::array<AimedShot, 4> Slots{}; }
namespace EnemyZ1Shot2 { inline std::array<AimedShot, 5> Slots{}; }
namespace EnemyZ2Shot1 { inline std::array<AimedShot, 4> Slots{}; }
namespace EnemyZ2Shot2 { inline std::array<AimedShot, 5> Slots{}; }
namespace EnemyZ3Shot1 { inline std::array<AimedShot, 4> Slots{}; }
namespace EnemyZ3Shot2 { inline std::array<AimedShot, 5> Slots{}; }
namespace EnemyZ4Shot1 { inline std::array<AimedShot, 4> Slots{}; }
namespace EnemyZ4Shot2 { inline std::array<AimedShot, 5> Slots{}; }
namespace EnemyS1Shot1 { inline std::array<AimedShot, 5> Slots{}; }
namespace EnemyS2Shot1 { inline std::array<AimedShot, 5> Slots{}; }
namespace EnemyS3Shot1 { inline std::array<AimedShot, 5> Slots{}; }
namespace EnemyS4Shot1 { inline std::array<AimedShot, 5> Slots{}; }
namespace EnemyM1Shot1 { inline std::array<AimedShot, 4> Slots{}; }
namespace EnemyM1Shot2 { inline std::array<AimedShot, 5> Slots{}; }
namespace EnemyM2Shot1 { inline std::array<AimedShot, 4> Slots{}; }
namespace EnemyM2Shot2 { inline std::array<AimedShot, 5> Slots{}; }

// Large craft and their weapons. The volley and twin-drop pools of L1 to L3 use AimedShot.
namespace CraftL1 { inline EnemySlot Record{}; void Hit(); }
namespace CraftL2 { inline EnemySlot Record{}; void Hit(); }
namespace CraftL3 { inline EnemySlot Record{}; void Hit(); }
namespace CraftL2TwinDrop1 { inline std::array<AimedShot, 20> Slots{}; }
namespace CraftL2TwinDrop2 { inline std::array<AimedShot, 20> Slots{}; }
namespace CraftL1AimedVolley1 { inline std::array<AimedShot, 25> Slots{}; }
namespace CraftL2AimedVolley1 { inline std::array<AimedShot, 25> Slots{}; }
namespace CraftL2AimedVolley2 { inline std::array<AimedShot, 25> Slots{}; }
namespace CraftL2AimedVolley3 { inline std::array<AimedShot, 25> Slots{}; }
namespace CraftL3TwinDrop1 { inline std::array<AimedShot, 20> Slots{}; }
namespace CraftL3TwinDrop2 { inline std::array<AimedShot, 20> Slots{}; }
namespace CraftL3AimedVolley1 { inline std::array<AimedShot, 25> Slots{}; }
namespace CraftL3AimedVolley2 { inline std::array<AimedShot, 120> Slots{}; }
namespace CraftL4 { inline CraftSlot Record{}; void Hit(); }
namespace CraftL5 { inline CraftSlot Record{}; void Hit(); }
namespace CraftL6 { inline CraftSlot Record{}; void Hit(); }
namespace CraftL7 { inline CraftSlot Record{}; void Hit(); }
namespace CraftL8 { inline CraftSlot Record{}; void Hit(); }
namespace CraftL9 { inline CraftSlot Record{}; void Hit(); }
namespace CraftB1 { inline CraftSlot Record{}; void Hit(); }
namespace CraftB2 { inline CraftSlot Record{}; void Hit(); }
namespace CraftB3 { inline CraftSlot Record{}; void Hit(); }
namespace CraftL3Laser1 { inline EnemyLaser Record{}; }
namespace CraftL4Laser1 { inline EnemyLaser Record{}; }
namespace CraftL6Laser1 { inline EnemyLaser Record{}; }
namespace CraftL6Laser2 { inline EnemyLaser Record{}; }
namespace CraftL7Laser1 { inline EnemyLaser Record{}; }
namespace CraftL7Laser2 { inline EnemyLaser Record{}; }
namespace CraftL8Laser1 { inline EnemyLaser Record{}; }
namespace CraftL8Laser2 { inline EnemyLaser Record{}; }
namespace CraftL4Shot1 { inline std::array<LineShot, 4> Slots{}; }
namespace CraftL5Shot1 { inline std::array<LineShot, 4> Slots{}; }
namespace CraftL6Shot1 { inline std::array<LineShot, 4> Slots{}; }
namespace CraftL7Shot1 { inline std::array<LineShot, 4> Slots{}; }
namespace CraftL8Shot1 { inline std::array<LineShot, 6> Slots{}; }
namespace CraftL9Shot1 { inline std::array<LineShot, 6> Slots{}; }
// Tri-bolt weapons: three streams of 13 (straight, rising, falling).
namespace CraftL5TriBolt1 { inline std::array<std::array<MissileShot, 13>, 3> Streams{}; }
namespace CraftB1TriBolt1 { inline std::array<std::array<MissileShot, 13>, 3> Streams{}; }
namespace CraftB2TriBolt1 { inline std::array<std::array<MissileShot, 13>, 3> Streams{}; }
namespace CraftB3TriBolt1 { inline std::array<std::array<MissileShot, 13>, 3> Streams{}; }
namespace CraftL5ZigzagBolt1 { inline std::array<ZigzagBolt, 13> Slots{}; }
namespace CraftL5ZigzagBolt2 { inline std::array<ZigzagBolt, 13> Slots{}; }

namespace Enemies {
// Parks and clears every pool above but the lock markers, in the order of the common reset
// (members of a kind, then its shot pools; then the large craft with their weapons). Draws
// the shots' random animation phases from the game generator.
void ResetPools();
// Returns a span whose Pools::View elements are const, so a caller cannot replace the views
// themselves. What they let it reach depends on Pools::View.
std::span<const Pools::View> PoolViews();
// Releases every lock marker of the lockable kinds.
void ResetMarkers();
// ResetPools leaves the markers alone, so a reset that must also drop every lock has to call
// ResetMarkers as well. These views cover the marker arrays that ResetMarkers releases.
std::span<const Pools::View> MarkerViews();
}  // namespace Enemies
