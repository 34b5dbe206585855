#include "stages/BossPools.h"

#include <array>

#include "BuildSettings.h"
#include "enemies/BossRecords.h"

namespace BossPools {
namespace {

Pools::View BossView(int stage)
{
    Bosses::Boss& boss = *Bosses::OfStage(stage);
    const Bosses::Start& s = Bosses::Starts[std::size_t(stage - 1)];
    Pools::View v = Pools::Describe("boss", boss.state, s.parked ? Pools::Park::Float : Pools::Park::Fixed);
    v.fixedX = s.x;
    v.fixedY = s.y;
    return v;
}

}  // namespace

template <int Stage>
void Reset()
{
    Bosses::Reset(Stage);
}

template <int Stage>
std::span<const Pools::View> Views()
{
    static constexpr std::array<std::string_view, Bosses::Count> names[] = {
        {"Boss1", "Boss2", "Boss3", "Boss4", "Boss5", "Boss6", "Boss7", "Boss8"},
        {"Boss1 big blasts", "Boss2 big blasts", "Boss3 big blasts", "Boss4 big blasts",
         "Boss5 big blasts", "Boss6 big blasts", "Boss7 big blasts", "Boss8 big blasts"},
        {"Boss1 small blasts", "Boss2 small blasts", "Boss3 small blasts", "Boss4 small blasts",
         "Boss5 small blasts", "Boss6 small blasts", "Boss7 small blasts", "Boss8 small blasts"},
    };
    constexpr std::size_t i = Stage - 1;
    static const auto views = [] {
        Bosses::Boss& boss = *Bosses::OfStage(Stage);
        Pools::View b = BossView(Stage);
        b.name = names[0][i];
        return std::array{
            b,
            Pools::Describe(names[1][i], std::span(boss.bigBlasts), Pools::Park::Float),
            Pools::Describe(names[2][i], std::span(boss.smallBlasts), Pools::Park::Float),
        };
    }();
    return views;
}

template void Reset<1>();
template void Reset<2>();
template void Reset<3>();
template void Reset<4>();
template void Reset<5>();
template void Reset<6>();
template void Reset<7>();
template void Reset<8>();
template std::span<const Pools::View> Views<1>();
template std::span<const Pools::View> Views<2>();
template std::span<const Pools::View> Views<3>();
template std::span<const Pools::View> Views<4>();
template std::span<const Pools::View> Views<5>();
template std::span<const Pools::View> Views<6>();
template std::span<const Pools::View> Views<7>();
template std::span<const Pools::View> Views<8>();

}  // namespace BossPools
