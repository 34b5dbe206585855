// The ship's launch intro: a large picture of the chosen ship waits below the play field,
// rises through it (holding the ship at its starting point once its top passes y 50) and
// ends once it has left the top. No scene calls it; it comes with the ship's module, as does
// the pick-up sound.
#pragma once
#include <array>

namespace LaunchIntro {

struct State {
    int counter = 0;
    int done = 0;
    float x = -500.0f, y = 2550.0f;
};
// By ship type 1 and 2.
inline std::array<State, 2> States{};

// Both pictures parked (the new-game reset).
void Reset();

}  // namespace LaunchIntro

// One frame of the launch sequence of the current ship type.
void ShipLaunchIntro();
// The explosion sound on its next buffer; the argument is not used.
void PickUpSound(int unused);
