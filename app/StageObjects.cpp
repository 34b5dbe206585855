#include "app/StageObjects.h"

#include <array>

#include "app/StarField.h"

namespace StageObjects {
namespace {

void ResetStars() { StarField::Seed(); }

// Stars are never parked: the seeding places every one of them on the field.
std::span<const Pools::View> StarPools() { return {}; }

// Each stage's bosses, attack pools and defeat blasts join here, stage by stage, ahead of
// the star field, which always comes last: its random draws follow every stage's.
const std::array manifest{
    Pools::Group{"star field", &ResetStars, &StarPools},
};

}  // namespace

std::span<const Pools::Group> Manifest() { return manifest; }

void Reset()
{
    for (const Pools::Group& g : manifest) g.reset();
}

}  // namespace StageObjects
