#include "kzJoystick.h"

namespace kzJoystick {

// The sticks are not read yet; the set-up and release points already exist so the
// display opens and closes in its final order.
void Init() {}
void Release() {}

}  // namespace kzJoystick
