// The reset sweep over the earlier build's own units: its program resets its own falling
// ending slides in place of the main builds' ones.
#include "builds/classic/ClassicEndingSlides.h"
#include "reset_sweep.h"

namespace {

const BuildSettings* const EarlierBuild[] = {&ClassicSettings};
INSTANTIATE_TEST_SUITE_P(Earlier, Resets, ::testing::ValuesIn(EarlierBuild), BuildName);

TEST_P(Resets, TheSweepCoversTheEarlierSlides)
{
    bool listed = false;
    ForEachView([&](const Pools::View& v) { listed |= v.base == ClassicEndingSlides::Records.data(); });
    EXPECT_TRUE(listed);
}

}  // namespace
