// The craft that fall through the field from above: the bomber EnemyK12 with five drop pools
// and five spread pools (three columns of five, column k from member k), the falling craft
// EnemyK15 (three drops) and EnemyK16 (five drops), and the large diagonal craft EnemyK17
// (down-right) and EnemyK18 (down-left) with five drops each. Drop slot k belongs to member k.
// Every routine takes one int that it ignores (the spread pools' take two); members, pools
// and Hit are declared in enemies/EnemyPools.h.
#pragma once

// clang-format off
namespace EnemyK12 { void Spawn(int); void Move(int); void Draw(int); }
namespace EnemyK15 { void Spawn(int); void Move(int); void Draw(int); }
namespace EnemyK16 { void Spawn(int); void Move(int); void Draw(int); }
namespace EnemyK17 { void Spawn(int); void Move(int); void Draw(int); }
namespace EnemyK18 { void Spawn(int); void Move(int); void Draw(int); }

namespace EnemyK12Shot1 { void Fire(int); void Move(int); void Draw(int); }
namespace EnemyK12Shot2 { void Fire(int); void Move(int); void Draw(int); }
namespace EnemyK12Shot3 { void Fire(int); void Move(int); void Draw(int); }
namespace EnemyK12Shot4 { void Fire(int); void Move(int); void Draw(int); }
namespace EnemyK12Shot5 { void Fire(int); void Move(int); void Draw(int); }
namespace EnemyK12Shot6 { void Fire(int, int); void Move(int, int); void Draw(int, int); }
namespace EnemyK12Shot7 { void Fire(int, int); void Move(int, int); void Draw(int, int); }
namespace EnemyK12Shot8 { void Fire(int, int); void Move(int, int); void Draw(int, int); }
namespace EnemyK12Shot9 { void Fire(int, int); void Move(int, int); void Draw(int, int); }
namespace EnemyK12Shot10 { void Fire(int, int); void Move(int, int); void Draw(int, int); }
namespace EnemyK15Shot1 { void Fire(int); void Move(int); void Draw(int); }
namespace EnemyK15Shot2 { void Fire(int); void Move(int); void Draw(int); }
namespace EnemyK15Shot3 { void Fire(int); void Move(int); void Draw(int); }
namespace EnemyK16Shot1 { void Fire(int); void Move(int); void Draw(int); }
namespace EnemyK16Shot2 { void Fire(int); void Move(int); void Draw(int); }
namespace EnemyK16Shot3 { void Fire(int); void Move(int); void Draw(int); }
namespace EnemyK16Shot4 { void Fire(int); void Move(int); void Draw(int); }
namespace EnemyK16Shot5 { void Fire(int); void Move(int); void Draw(int); }
namespace EnemyK17Shot1 { void Fire(int); void Move(int); void Draw(int); }
namespace EnemyK17Shot2 { void Fire(int); void Move(int); void Draw(int); }
namespace EnemyK17Shot3 { void Fire(int); void Move(int); void Draw(int); }
namespace EnemyK17Shot4 { void Fire(int); void Move(int); void Draw(int); }
namespace EnemyK17Shot5 { void Fire(int); void Move(int); void Draw(int); }
namespace EnemyK18Shot1 { void Fire(int); void Move(int); void Draw(int); }
namespace EnemyK18Shot2 { void Fire(int); void Move(int); void Draw(int); }
namespace EnemyK18Shot3 { void Fire(int); void Move(int); void Draw(int); }
namespace EnemyK18Shot4 { void Fire(int); void Move(int); void Draw(int); }
namespace EnemyK18Shot5 { void Fire(int); void Move(int); void Draw(int); }
// clang-format on
