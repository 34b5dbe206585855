#include "enemies/EnemyPools.h"

namespace Enemies {
void ResetPools() {}
void ResetMarkers() {}
}  // namespace Enemies
