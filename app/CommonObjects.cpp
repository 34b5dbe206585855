#include "app/CommonObjects.h"

namespace CommonObjects {
void Reset() {}
std::span<const Pools::Group> Manifest() { return {}; }
}  // namespace CommonObjects
