/*
 * Gathers, for stages 1 to 8, an ordered list of entries that each pair a reset with a view
 * description: the boss record first, then every attack kind that boss fires. Reset<Stage> walks
 * the list and calls each entry's reset in turn, so the list order is the order in which the
 * random animation phases are drawn. Views<Stage> walks the same list once and flattens every
 * entry's views into one fixed buffer that is kept for the rest of the run. BossEntry<Stage>
 * supplies the boss's own entry, which describes the boss, its two blast pools and, for stages 5
 * and 7, the entry picture. Other files can use only the eight stages instantiated at the end.
 */
#include "stages/BossPools.h"

#include <array>
#include <cstdlib>

#include "enemies/BossRecords.h"
#include "game/BuildSettings.h"
#include "stages/attacks/AimedBurst.h"
#include "stages/attacks/AimedVolley.h"
#include "stages/attacks/AttackPools.h"
#include "stages/attacks/BoltStream.h"
#include "stages/attacks/ChainShot.h"
#include "stages/attacks/DropCluster.h"
#include "stages/attacks/FiveWayFan.h"
#include "stages/attacks/LaserBeam.h"
#include "stages/attacks/RadialRing.h"
#include "stages/attacks/ThreeWayFan.h"
#include "stages/attacks/TwinDrop.h"
#include "stages/attacks/WideFan.h"

namespace BossPools {
namespace {

using AttackPools::Entry;
using AttackPools::Of;

// The boss record with the blasts of its defeat (they draw nothing at the reset, so they
// are reset with the boss).
template <int Stage>
struct BossEntry {
    // This is the first reset each stage list runs, so the boss and its blasts are restored before
    // any attack pool.
    static void Reset() { Bosses::Reset(Stage); }
    // Builds the views on the first call and returns the same static array after that; most stages
    // get three views and stages 5 and 7 get four, so the span length differs per instantiation.
    static std::span<const Pools::View> Views()
    {
        // Rows are the view kinds (boss, big blasts, small blasts) and columns are the stages,
        // picked by Stage - 1, so stage 3's boss view is names[0][2].
        static constexpr std::string_view names[][Bosses::Count] = {
            {"Boss1", "Boss2", "Boss3", "Boss4", "Boss5", "Boss6", "Boss7", "Boss8"},
            {"Boss1 big blasts", "Boss2 big blasts", "Boss3 big blasts", "Boss4 big blasts",
             "Boss5 big blasts", "Boss6 big blasts", "Boss7 big blasts", "Boss8 big blasts"},
            {"Boss1 small blasts", "Boss2 small blasts", "Boss3 small blasts", "Boss4 small blasts",
             "Boss5 small blasts", "Boss6 small blasts", "Boss7 small blasts", "Boss8 small blasts"},
        };
        // Static, so the lambda below, which captures nothing, may read it with every compiler.
        static constexpr std::size_t i = Stage - 1;
        // The lambda is called at once and runs a single time per stage, on the first Views call,
        // so the boss record and its start must already exist by then; its result is an array of 3
        // or 4 views, chosen by the if constexpr below.
        static const auto views = [] {
            Bosses::Boss& boss = *Bosses::OfStage(Stage);
            // Starts is indexed by Stage - 1, like the name columns, so its order must follow the
            // stages.
            const Bosses::Start& s = Bosses::Starts[i];
            // A parked start gets Park::Float; any other start gets Park::Fixed, with the start's
            // x and y stored as the fixed place just below.
            Pools::View b = Pools::DescribeFields(names[0][i], std::span<BossState, 1>(&boss.state, 1),
                                                  &BossState::x, &BossState::y, nullptr,
                                                  s.parked ? Pools::Park::Float : Pools::Park::Fixed);
            b.fixedX = s.x;
            b.fixedY = s.y;
            const std::array withBlasts{
                b,
                Pools::Describe(names[1][i], std::span(boss.bigBlasts), Pools::Park::Float),
                Pools::Describe(names[2][i], std::span(boss.smallBlasts), Pools::Park::Float),
            };
            // Only stages 5 and 7 add a fourth view; for every other stage this branch is
            // discarded at compile time and the three-view array is returned.
            if constexpr (Stage == 5 || Stage == 7) {
                // The entry picture these two fly in before they come.
                Pools::View intro = Pools::DescribeFields(
                    Stage == 5 ? "Boss5 intro" : "Boss7 intro", std::span<BossIntro, 1>(&boss.intro, 1),
                    &BossIntro::x, &BossIntro::y, nullptr, Pools::Park::Fixed);
                // A lambda that captures nothing, so the intro's fixed place is read from
                // ParkedIntro each time the lambda is called, with 0 as the slot's third field.
                intro.fixedPlace = [] {
                    const BossIntro p = Bosses::ParkedIntro();
                    return Pools::Slot{p.x, p.y, 0};
                };
                // Copies the three views out of withBlasts so that both branches return a
                // std::array: 4 views here and 3 below.
                return std::array{withBlasts[0], withBlasts[1], withBlasts[2], intro};
            } else {
                return withBlasts;
            }
        }();
        return views;
    }
};

// Each stage's records in the order the reset writes them: the boss, then its attack kinds
// (the order of the random animation phases drawn), the defeat blasts with the boss.
// clang-format off
constexpr Entry Stage1[]{
    // The boss entry leads every list. Entries keep their listed order even where the numbering
    // does not, as with AimedVolley3 before AimedVolley2. Moving any entry changes which random
    // phase each later pool draws.
    Of<BossEntry<1>>(), Entry{&Boss1LaserBeam1::Reset, &Boss1LaserBeam1::Views},
    Of<Boss1TriBolt1>(), Of<Boss1ZigzagBolt1>(), Of<Boss1ZigzagBolt2>(), Of<Boss1ZigzagBolt3>(),
    Of<Boss1ZigzagBolt4>(),
    Of<Boss1TwinDrop1>(), Of<Boss1TwinDrop2>(), Of<Boss1TwinDrop3>(), Of<Boss1TwinDrop4>(),
    Of<Boss1ChainShot1>(), Of<Boss1ChainShot2>(), Entry{&Boss1AimedBurst1::Reset, &Boss1AimedBurst1::Views},
    Of<Boss1AimedVolley1>(), Of<Boss1AimedVolley3>(), Of<Boss1AimedVolley2>(),
    Of<Boss1ThreeWayFan1>(), Of<Boss1ThreeWayFan2>(), Of<Boss1SevenWayFan1>(),
    Of<Boss1FiveWayFan1>(), Of<Boss1FiveWayFan2>(),
    Of<Boss1DropCluster1>(), Of<Boss1DropCluster2>(), Of<Boss1DropCluster3>(),
};
constexpr Entry Stage2[]{
    Of<BossEntry<2>>(), Of<Boss2TriBolt1>(), Of<Boss2RadialRing1>(), Of<Boss2RadialRing2>(),
    Of<Boss2SevenWayFan1>(), Of<Boss2ChainShot1>(), Of<Boss2ChainShot2>(),
    Of<Boss2StraightBolt1>(), Of<Boss2StraightBolt2>(), Of<Boss2StraightBolt3>(), Of<Boss2TriBolt2>(),
    Of<Boss2TwinDrop1>(), Of<Boss2TwinDrop2>(), Of<Boss2AimedVolley1>(), Of<Boss2AimedVolley2>(),
    Of<Boss2ThreeWayFan1>(), Of<Boss2ThreeWayFan2>(),
    Of<Boss2FiveWayFan1>(), Of<Boss2FiveWayFan2>(), Of<Boss2FiveWayFan3>(), Of<Boss2FiveWayFan4>(),
    Of<Boss2FiveWayFan5>(),
    Of<Boss2DropCluster1>(), Of<Boss2DropCluster2>(), Of<Boss2DropCluster3>(), Of<Boss2DropCluster4>(),
    Of<Boss2DropCluster5>(),
};
constexpr Entry Stage3[]{
    Of<BossEntry<3>>(), Of<Boss3RadialRing1>(), Of<Boss3RadialRing2>(), Of<Boss3RadialRing3>(),
    Of<Boss3TriBolt1>(), Of<Boss3TriBolt2>(), Of<Boss3TriBolt3>(),
    Of<Boss3AimedVolley1>(), Of<Boss3AimedVolley2>(), Of<Boss3AimedVolley3>(),
    Of<Boss3AimedVolley4>(), Of<Boss3AimedVolley5>(), Of<Boss3AimedVolley6>(),
    Of<Boss3TwinDrop1>(), Of<Boss3TwinDrop2>(), Of<Boss3AimedVolley7>(), Of<Boss3AimedVolley8>(),
    Of<Boss3FiveWayFan1>(), Of<Boss3FiveWayFan2>(), Of<Boss3FiveWayFan3>(), Of<Boss3FiveWayFan4>(),
    Of<Boss3FiveWayFan5>(),
    Of<Boss3DropCluster1>(), Of<Boss3DropCluster2>(), Of<Boss3DropCluster3>(), Of<Boss3DropCluster4>(),
    Of<Boss3DropCluster5>(), Of<Boss3DropCluster6>(), Of<Boss3DropCluster7>(),
};
constexpr Entry Stage4[]{
    Of<BossEntry<4>>(), Of<Boss4AimedVolley3>(), Of<Boss4AimedVolley4>(),
    Of<Boss4TwinDrop1>(), Of<Boss4TwinDrop2>(), Of<Boss4TwinDrop3>(),
    Of<Boss4AimedVolley1>(), Of<Boss4AimedVolley2>(),
    Of<Boss4FiveWayFan1>(), Of<Boss4FiveWayFan2>(), Of<Boss4FiveWayFan3>(), Of<Boss4FiveWayFan4>(), Of<Boss4FiveWayFan5>(), Of<Boss4FiveWayFan6>(), Of<Boss4FiveWayFan7>(),
    Of<Boss4DropCluster1>(), Of<Boss4DropCluster2>(), Of<Boss4DropCluster3>(), Of<Boss4DropCluster4>(), Of<Boss4DropCluster5>(), Of<Boss4DropCluster6>(), Of<Boss4DropCluster7>(), Of<Boss4DropCluster8>(), Of<Boss4DropCluster9>(),
};
constexpr Entry Stage5[]{
    Of<BossEntry<5>>(), Of<Boss5AimedVolley1>(), Of<Boss5AimedVolley2>(),
    Of<Boss5AimedVolley3>(), Of<Boss5AimedVolley4>(),
    Of<Boss5FiveWayFan1>(), Of<Boss5FiveWayFan2>(), Of<Boss5FiveWayFan3>(), Of<Boss5FiveWayFan4>(), Of<Boss5FiveWayFan5>(), Of<Boss5FiveWayFan6>(), Of<Boss5FiveWayFan7>(),
    Of<Boss5DropCluster1>(), Of<Boss5DropCluster2>(), Of<Boss5DropCluster3>(), Of<Boss5DropCluster4>(), Of<Boss5DropCluster5>(), Of<Boss5DropCluster6>(), Of<Boss5DropCluster7>(), Of<Boss5DropCluster8>(), Of<Boss5DropCluster9>(),
};
constexpr Entry Stage6[]{
    Of<BossEntry<6>>(), Of<Boss6TwinDrop1>(), Of<Boss6TwinDrop2>(),
    Of<Boss6FiveWayFan1>(), Of<Boss6FiveWayFan2>(), Of<Boss6FiveWayFan3>(), Of<Boss6FiveWayFan4>(), Of<Boss6FiveWayFan5>(),
    Of<Boss6WideFan1>(), Of<Boss6WideFan2>(), Of<Boss6AimedVolley1>(),
    Of<Boss6DropCluster1>(), Of<Boss6DropCluster2>(), Of<Boss6DropCluster3>(), Of<Boss6DropCluster4>(), Of<Boss6DropCluster5>(), Of<Boss6DropCluster6>(), Of<Boss6DropCluster7>(), Of<Boss6DropCluster8>(), Of<Boss6DropCluster9>(),
};
constexpr Entry Stage7[]{
    Of<BossEntry<7>>(), Of<Boss7TwinDrop1>(), Of<Boss7TwinDrop2>(),
    Of<Boss7AimedVolley1>(), Of<Boss7AimedVolley2>(),
    Of<Boss7FiveWayFan1>(), Of<Boss7FiveWayFan2>(), Of<Boss7FiveWayFan3>(), Of<Boss7FiveWayFan4>(), Of<Boss7FiveWayFan5>(),
    Of<Boss7WideFan1>(), Of<Boss7WideFan2>(),
    Of<Boss7DropCluster1>(), Of<Boss7DropCluster2>(), Of<Boss7DropCluster3>(), Of<Boss7DropCluster4>(), Of<Boss7DropCluster5>(), Of<Boss7DropCluster6>(), Of<Boss7DropCluster7>(), Of<Boss7DropCluster8>(), Of<Boss7DropCluster9>(),
};
constexpr Entry Stage8[]{
    Of<BossEntry<8>>(),
    Of<Boss8FiveWayFan1>(), Of<Boss8FiveWayFan2>(), Of<Boss8FiveWayFan3>(), Of<Boss8FiveWayFan4>(), Of<Boss8FiveWayFan5>(),
    Of<Boss8AimedVolley1>(),
    Of<Boss8DropCluster1>(), Of<Boss8DropCluster2>(), Of<Boss8DropCluster3>(), Of<Boss8DropCluster4>(), Of<Boss8DropCluster5>(), Of<Boss8DropCluster6>(), Of<Boss8DropCluster7>(), Of<Boss8DropCluster8>(), Of<Boss8DropCluster9>(),
};
// clang-format on

template <int Stage>
std::span<const Entry> ListOf()
{
    // Picks the stage's array at compile time; only stages 1 to 8 are instantiated below, and each
    // takes exactly one branch.
    if constexpr (Stage == 1) return Stage1;
    if constexpr (Stage == 2) return Stage2;
    if constexpr (Stage == 3) return Stage3;
    if constexpr (Stage == 4) return Stage4;
    if constexpr (Stage == 5) return Stage5;
    if constexpr (Stage == 6) return Stage6;
    if constexpr (Stage == 7) return Stage7;
    if constexpr (Stage == 8) return Stage8;
}

}  // namespace

template <int Stage>
void Reset()
{
    // Resets run in list order, boss first, so the phases each pool draws depend on how many draws
    // the entries before it made.
    for (const Entry& e : ListOf<Stage>()) e.reset();
}

template <int Stage>
std::span<const Pools::View> Views()
{
    // Every view of the stage's list, gathered once.
    static const auto gathered = [] {
        // A fixed buffer of 64 views plus a used count, filled in list order; it is built once, on
        // the first Views call for this stage, and kept for the life of the program.
        struct Gathered {
            std::array<Pools::View, 64> views{};
            std::size_t count = 0;
        } g;
        for (const Entry& e : ListOf<Stage>())
            for (const Pools::View& v : e.views()) {
                // Going past 64 slots stops the program instead of dropping views. Stage 1's list
                // has 25 entries, and its boss entry alone gives 3 views.
                if (g.count == g.views.size()) std::abort();  // raise the bound above
                g.views[g.count++] = v;
            }
        return g;
    }();
    // Only the filled prefix is exposed; the span points into the static buffer, so it stays valid
    // for every later caller.
    return std::span<const Pools::View>(gathered.views.data(), gathered.count);
}

// The header only declares these templates, so these explicit instantiations are what let other
// files call Reset and Views for stages 1 to 8; any other stage has no definition to link against.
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
