// The Hit routine of every enemy kind and large craft.
#include "enemies/EnemyPools.h"
#include "enemies/EnemyShared.h"

// clang-format off
namespace EnemyK01 { void Hit(int slot) { EnemyShared::Hit(Members, slot); } }
namespace EnemyK02 { void Hit(int slot) { EnemyShared::Hit(Members, slot); } }
namespace EnemyK03 { void Hit(int slot) { EnemyShared::Hit(Members, slot); } }
namespace EnemyK04 { void Hit(int slot) { EnemyShared::Hit(Members, slot); } }
namespace EnemyK05 { void Hit(int slot) { EnemyShared::Hit(Members, slot); } }
namespace EnemyK06 { void Hit(int slot) { EnemyShared::Hit(Members, slot); } }
namespace EnemyK07 { void Hit(int slot) { EnemyShared::Hit(Members, slot); } }
namespace EnemyK08 { void Hit(int slot) { EnemyShared::Hit(Members, slot); } }
namespace EnemyK09 { void Hit(int slot) { EnemyShared::Hit(Members, slot); } }
namespace EnemyK10 { void Hit(int slot) { EnemyShared::Hit(Members, slot); } }
namespace EnemyK11 { void Hit(int slot) { EnemyShared::Hit(Members, slot); } }
namespace EnemyK12 { void Hit(int slot) { EnemyShared::Hit(Members, slot); } }
namespace EnemyK13 { void Hit(int slot) { EnemyShared::Hit(Members, slot); } }
namespace EnemyK14 { void Hit(int slot) { EnemyShared::Hit(Members, slot); } }
namespace EnemyK15 { void Hit(int slot) { EnemyShared::Hit(Members, slot); } }
namespace EnemyK16 { void Hit(int slot) { EnemyShared::Hit(Members, slot); } }
namespace EnemyK17 { void Hit(int slot) { EnemyShared::Hit(Members, slot); } }
namespace EnemyK18 { void Hit(int slot) { EnemyShared::Hit(Members, slot); } }
namespace EnemyK19 { void Hit(int slot) { EnemyShared::Hit(Members, slot); } }
namespace EnemyK20 { void Hit(int slot) { EnemyShared::Hit(Members, slot); } }
namespace EnemyK21 { void Hit(int slot) { EnemyShared::Hit(Members, slot); } }
namespace EnemyW1 { void Hit(int slot) { EnemyShared::Hit(Members, slot); } }
namespace EnemyW2 { void Hit(int slot) { EnemyShared::Hit(Members, slot); } }
namespace EnemyW3 { void Hit(int slot) { EnemyShared::Hit(Members, slot); } }
namespace EnemyZ1 { void Hit(int slot) { EnemyShared::Hit(Members, slot); } }
namespace EnemyZ2 { void Hit(int slot) { EnemyShared::Hit(Members, slot); } }
namespace EnemyZ3 { void Hit(int slot) { EnemyShared::Hit(Members, slot); } }
namespace EnemyZ4 { void Hit(int slot) { EnemyShared::Hit(Members, slot); } }
namespace EnemyS1 { void Hit(int slot) { EnemyShared::Hit(Members, slot); } }
namespace EnemyS2 { void Hit(int slot) { EnemyShared::Hit(Members, slot); } }
namespace EnemyS3 { void Hit(int slot) { EnemyShared::Hit(Members, slot); } }
namespace EnemyS4 { void Hit(int slot) { EnemyShared::Hit(Members, slot); } }
namespace EnemyM1 { void Hit(int slot) { EnemyShared::Hit(Members, slot); } }
namespace EnemyM2 { void Hit(int slot) { EnemyShared::Hit(Members, slot); } }
namespace EnemyM3 { void Hit(int slot) { EnemyShared::Hit(Members, slot); } }
namespace EnemyM4 { void Hit(int slot) { EnemyShared::Hit(Members, slot); } }

// L2 and L3 play the explosion sound twice.
namespace CraftL1 { void Hit() { EnemyShared::StartExplosion(Record.exploding); } }
namespace CraftL2 { void Hit() { EnemyShared::StartExplosion(Record.exploding, 2); } }
namespace CraftL3 { void Hit() { EnemyShared::StartExplosion(Record.exploding, 2); } }
namespace CraftL4 { void Hit() { EnemyShared::StartExplosion(Record.exploding); } }
namespace CraftL5 { void Hit() { EnemyShared::StartExplosion(Record.exploding); } }
namespace CraftL6 { void Hit() { EnemyShared::StartExplosion(Record.exploding); } }
namespace CraftL7 { void Hit() { EnemyShared::StartExplosion(Record.exploding); } }
namespace CraftL8 { void Hit() { EnemyShared::StartExplosion(Record.exploding); } }
namespace CraftL9 { void Hit() { EnemyShared::StartExplosion(Record.exploding); } }
namespace CraftB1 { void Hit() { EnemyShared::StartExplosion(Record.exploding); } }
namespace CraftB2 { void Hit() { EnemyShared::StartExplosion(Record.exploding); } }
namespace CraftB3 { void Hit() { EnemyShared::StartExplosion(Record.exploding); } }
// clang-format on
