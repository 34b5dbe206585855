// The ending (scene 10): the ship flies on over the backgrounds with the closing picture,
// the three boss pictures slide across, a full-screen picture, the credits, the title.
#pragma once
#include <array>
#include <span>

#include "game/CommonObjectsRegistry.h"

// Height of the ending's own game-over band; 30 on entry.
extern float EndingBannerHeight;

struct EndingSlide {
    int clock = 0;
    int spare = 0;
    float x = -500.0f, y = 2550.0f;
    float speed = 0.0f;  // pixels a second, leftwards
    float spare2 = 0.0f;
    int spare3 = 0;
    int active = 0;
};

namespace EndingSlides {
inline constexpr int Count = 8;
inline constexpr float Speed = 178.0f;
inline std::array<EndingSlide, Count> Records{};

void Tick(int);
void Draw(int);
void Move(int);
// Every record idle and parked, clocks at 0 (the common reset).
void Reset();
std::span<const Pools::View> PoolViews();
}  // namespace EndingSlides

// The slides of the program's own build, for the common reset: the records above in the main
// builds (builds/main/), the earlier build's falling slides in that build (builds/classic/).
namespace EndingSlidesBuild {
void Reset();
std::span<const Pools::View> PoolViews();
}  // namespace EndingSlidesBuild
