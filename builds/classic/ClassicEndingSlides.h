// The earlier build's ending slides: the eight boss pictures falling down the screen one
// after another. The build keeps them, though none of its scenes runs them; the common reset
// parks them.
#pragma once
#include <array>
#include <span>

#include "game/CommonObjectsRegistry.h"

namespace ClassicEndingSlides {

struct EndingSlide {
    int counter = 0;  // ticks, 0..3199
    int spare = 0;
    float x = -500.0f, y = 500.0f;  // top-left corner on the screen
    int spare2 = 0;
    float vy = 0.0f;  // pixels a second, downwards
    int spare3 = 0;
    int active = 0;
};

inline constexpr int Count = 8;
inline constexpr int CounterWrap = 3200;
inline constexpr float FallSpeed = 178.0f;

// Where each slide starts, and its picture.
struct Row {
    int startTick;
    float x, y;
    int* picture;
    int width, height;
};
extern const std::array<Row, Count> Rows;

inline std::array<EndingSlide, Count> Records{};

// Every counter on by one; a slide whose start tick comes starts at its place unless it is up.
void Tick(int);
// While any slide is up, every picture at its slide's place (idle ones lie off the screen).
void Draw(int);
// The up slides fall; one below the screen is parked.
void Move(int);
// Every record idle at (-500, 500), counter and speed 0.
void Reset();
std::span<const Pools::View> PoolViews();

}  // namespace ClassicEndingSlides
