#include "app/StageObjects.h"

namespace StageObjects {
void Reset() {}
std::span<const Pools::Group> Manifest() { return {}; }
}  // namespace StageObjects
