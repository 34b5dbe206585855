// The swoopers flown by a phase clock and started by per-member spawn timers: the side-entry
// swoopers EnemyS1 to EnemyS4, each with an aimed-shot pool whose slot k belongs to member k,
// the marked swoopers EnemyM1 to EnemyM4 with their lock markers, EnemyM1 and EnemyM2
// firing two aimed streams each, and the phase-clock divers EnemyZ1 to EnemyZ4 with two
// aimed streams each (Shot1 from member 0, Shot2 from member 1). Spawn and Hit take the member index; every other routine
// takes one int that it ignores. Fire is called by the kind's own Move.
#pragma once

// clang-format off
namespace EnemyS1 { void Spawn(int i); void Tick(int); void Move(int); void Draw(int); }
namespace EnemyS2 { void Spawn(int i); void Tick(int); void Move(int); void Draw(int); }
namespace EnemyS3 { void Spawn(int i); void Tick(int); void Move(int); void Draw(int); }
namespace EnemyS4 { void Spawn(int i); void Tick(int); void Move(int); void Draw(int); }
namespace EnemyM1 { void Spawn(int i); void Tick(int); void Move(int); void Draw(int); }
namespace EnemyM2 { void Spawn(int i); void Tick(int); void Move(int); void Draw(int); }
namespace EnemyM3 { void Spawn(int i); void Tick(int); void Move(int); void Draw(int); }
namespace EnemyM4 { void Spawn(int i); void Tick(int); void Move(int); void Draw(int); }
namespace EnemyZ1 { void Spawn(int i); void Tick(int); void Move(int); void Draw(int); }
namespace EnemyZ2 { void Spawn(int i); void Tick(int); void Move(int); void Draw(int); }
namespace EnemyZ3 { void Spawn(int i); void Tick(int); void Move(int); void Draw(int); }
namespace EnemyZ4 { void Spawn(int i); void Tick(int); void Move(int); void Draw(int); }

namespace EnemyS1Shot1 { void Fire(int); void Move(int); void Draw(int); }
namespace EnemyS2Shot1 { void Fire(int); void Move(int); void Draw(int); }
namespace EnemyS3Shot1 { void Fire(int); void Move(int); void Draw(int); }
namespace EnemyS4Shot1 { void Fire(int); void Move(int); void Draw(int); }
namespace EnemyM1Shot1 { void Fire(int); void Move(int); void Draw(int); }
namespace EnemyM1Shot2 { void Fire(int); void Move(int); void Draw(int); }
namespace EnemyM2Shot1 { void Fire(int); void Move(int); void Draw(int); }
namespace EnemyM2Shot2 { void Fire(int); void Move(int); void Draw(int); }
namespace EnemyZ1Shot1 { void Fire(int); void Move(int); void Draw(int); }
namespace EnemyZ1Shot2 { void Fire(int); void Move(int); void Draw(int); }
namespace EnemyZ2Shot1 { void Fire(int); void Move(int); void Draw(int); }
namespace EnemyZ2Shot2 { void Fire(int); void Move(int); void Draw(int); }
namespace EnemyZ3Shot1 { void Fire(int); void Move(int); void Draw(int); }
namespace EnemyZ3Shot2 { void Fire(int); void Move(int); void Draw(int); }
namespace EnemyZ4Shot1 { void Fire(int); void Move(int); void Draw(int); }
namespace EnemyZ4Shot2 { void Fire(int); void Move(int); void Draw(int); }
// clang-format on
