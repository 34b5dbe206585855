// The fighters that enter at the right edge: the straight fighter EnemyK01, the aimed-shot
// fighters EnemyK04 to EnemyK08, each of the latter with one aimed-shot pool whose slot k
// belongs to member k, and the three-way gunship EnemyK09 with its three straight pools. Every routine takes one int that it ignores. Members and shot pools
// are declared in enemies/EnemyPools.h, with the kinds' Hit.
#pragma once

// clang-format off
namespace EnemyK01 { void Spawn(int); void Move(int); void Draw(int); }
namespace EnemyK04 { void Spawn(int); void Move(int); void Draw(int); }
namespace EnemyK05 { void Spawn(int); void Move(int); void Draw(int); }
namespace EnemyK06 { void Spawn(int); void Move(int); void Draw(int); }
namespace EnemyK07 { void Spawn(int); void Move(int); void Draw(int); }
namespace EnemyK08 { void Spawn(int); void Move(int); void Draw(int); }
namespace EnemyK09 { void Spawn(int); void Move(int); void Draw(int); }

namespace EnemyK04Shot1 { void Fire(int); void Move(int); void Draw(int); }
namespace EnemyK05Shot1 { void Fire(int); void Move(int); void Draw(int); }
namespace EnemyK06Shot1 { void Fire(int); void Move(int); void Draw(int); }
namespace EnemyK07Shot1 { void Fire(int); void Move(int); void Draw(int); }
namespace EnemyK08Shot1 { void Fire(int); void Move(int); void Draw(int); }
namespace EnemyK09Shot1 { void Fire(int); void Move(int); void Draw(int); }
namespace EnemyK09Shot2 { void Fire(int); void Move(int); void Draw(int); }
namespace EnemyK09Shot3 { void Fire(int); void Move(int); void Draw(int); }
// clang-format on
