// The lockable craft that rise from the bottom of the field, EnemyK02 and EnemyK03, each
// member with its lock marker. Every routine takes one int that it ignores.
#pragma once

// clang-format off
namespace EnemyK02 { void Spawn(int); void Move(int); void Draw(int); }
namespace EnemyK03 { void Spawn(int); void Move(int); void Draw(int); }
// clang-format on
