#include "app/GameReset.h"

namespace Game {
void Reset() {}
}
