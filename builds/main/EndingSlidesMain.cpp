// The ending slides of the windowed and full-screen builds, for the common reset.
#include "app/SceneEnding.h"

void EndingSlidesBuild::Reset() { EndingSlides::Reset(); }
std::span<const Pools::View> EndingSlidesBuild::PoolViews() { return EndingSlides::PoolViews(); }
