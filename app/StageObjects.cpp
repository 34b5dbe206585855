#include "app/StageObjects.h"

#include <array>

#include "game/StarField.h"
#include "stages/BossPools.h"

namespace StageObjects {
namespace {

void ResetStars() { StarField::Seed(); }

// Stars are never parked: the seeding places every one of them on the field.
std::span<const Pools::View> StarPools() { return {}; }

// Each stage's bosses, attack pools and defeat blasts join here, stage by stage, ahead of
// the star field, which always comes last: its random draws follow every stage's.
const std::array manifest{
    Pools::Group{"stage 1", &BossPools::Reset<1>, &BossPools::Views<1>},
    Pools::Group{"stage 2", &BossPools::Reset<2>, &BossPools::Views<2>},
    Pools::Group{"stage 3", &BossPools::Reset<3>, &BossPools::Views<3>},
    Pools::Group{"stage 4", &BossPools::Reset<4>, &BossPools::Views<4>},
    Pools::Group{"stage 5", &BossPools::Reset<5>, &BossPools::Views<5>},
    Pools::Group{"stage 6", &BossPools::Reset<6>, &BossPools::Views<6>},
    Pools::Group{"stage 7", &BossPools::Reset<7>, &BossPools::Views<7>},
    Pools::Group{"stage 8", &BossPools::Reset<8>, &BossPools::Views<8>},
    Pools::Group{"star field", &ResetStars, &StarPools},
};

}  // namespace

std::span<const Pools::Group> Manifest() { return manifest; }

void Reset()
{
    for (const Pools::Group& g : manifest) g.reset();
}

}  // namespace StageObjects
