// The lockable crossers of the later stages, two mirror pairs with one marker per member: the
// diagonal divers EnemyK10 (from the left) and EnemyK11 (from the right), and the level
// crossers EnemyK13 and EnemyK14. Each kind fires two aimed streams (Shot1 from member 0,
// Shot2 from member 1) and three drops (Shot3 to Shot5, slot k from member k); the divers
// also own an uncalled fan burst (Shot6, from member 0). Every routine takes one int that it
// ignores; members, markers, pools and Hit are declared in enemies/EnemyPools.h.
#pragma once

// clang-format off
namespace EnemyK10 { void Spawn(int); void Move(int); void Draw(int); }
namespace EnemyK11 { void Spawn(int); void Move(int); void Draw(int); }
namespace EnemyK13 { void Spawn(int); void Move(int); void Draw(int); }
namespace EnemyK14 { void Spawn(int); void Move(int); void Draw(int); }

namespace EnemyK10Shot1 { void Fire(int); void Move(int); void Draw(int); }
namespace EnemyK10Shot2 { void Fire(int); void Move(int); void Draw(int); }
namespace EnemyK10Shot3 { void Fire(int); void Move(int); void Draw(int); }
namespace EnemyK10Shot4 { void Fire(int); void Move(int); void Draw(int); }
namespace EnemyK10Shot5 { void Fire(int); void Move(int); void Draw(int); }
namespace EnemyK10Shot6 { void Fire(int); void Move(int); void Draw(int); }
namespace EnemyK11Shot1 { void Fire(int); void Move(int); void Draw(int); }
namespace EnemyK11Shot2 { void Fire(int); void Move(int); void Draw(int); }
namespace EnemyK11Shot3 { void Fire(int); void Move(int); void Draw(int); }
namespace EnemyK11Shot4 { void Fire(int); void Move(int); void Draw(int); }
namespace EnemyK11Shot5 { void Fire(int); void Move(int); void Draw(int); }
namespace EnemyK11Shot6 { void Fire(int); void Move(int); void Draw(int); }
namespace EnemyK13Shot1 { void Fire(int); void Move(int); void Draw(int); }
namespace EnemyK13Shot2 { void Fire(int); void Move(int); void Draw(int); }
namespace EnemyK13Shot3 { void Fire(int); void Move(int); void Draw(int); }
namespace EnemyK13Shot4 { void Fire(int); void Move(int); void Draw(int); }
namespace EnemyK13Shot5 { void Fire(int); void Move(int); void Draw(int); }
namespace EnemyK14Shot1 { void Fire(int); void Move(int); void Draw(int); }
namespace EnemyK14Shot2 { void Fire(int); void Move(int); void Draw(int); }
namespace EnemyK14Shot3 { void Fire(int); void Move(int); void Draw(int); }
namespace EnemyK14Shot4 { void Fire(int); void Move(int); void Draw(int); }
namespace EnemyK14Shot5 { void Fire(int); void Move(int); void Draw(int); }
// clang-format on
