// Every shot a large craft launches leaves from its drawing: each craft is put at a fixed place,
// all its weapons are fired on the real pools, and wherever a shot comes into play at least a
// quarter of the ink of its first picture lies over the generated picture of its craft (a bolt
// along its tube, a beam's first pixels on its emitter, a bomb on its pod or hatch).
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "enemies/Craft.h"
#include "game/BuildSettings.h"
#include "game/GameValues.h"
#include "generated_art.h"
#include "platform/pfDisplay.h"

namespace {

constexpr float CraftX = 200, CraftY = 100;

template <class Record>
void Put(Record& r)
{
    r.x = CraftX;
    r.y = CraftY;
    r.active = 1;
}

// The pools of the craft's shots (every pool whose name starts so) and the first picture of the
// shot: the top-left cell of a generated picture, or a plain box for the twin bombs, which these
// builds draw from an image they never load.
struct Pool {
    std::string_view name;
    const char* stem;
    int w, h;
};

struct Case {
    const char* stem;
    std::function<void()> fire;
    std::vector<Pool> pools;
};

void Fans(void (*fire)(int, int), int slots, int group)
{
    for (int s = 0; s < slots; ++s) fire(s, s / group * group);
}

void Bolts(void (*fire)(int))
{
    for (int k = 0; k < 13; ++k) fire(k);
}

}  // namespace

TEST(CraftFirePlaces, EveryShotLeavesFromThePictureOfItsCraft)
{
    if (!GeneratedArtPresent("ZAK60")) GTEST_SKIP() << "the generated asset set is not built";
    const std::vector<Case> cases = {
        {"ZAK50", [] { Put(CraftL1::Record); Fans(CraftL1AimedVolley1::Fire, 25, 5); },
         {{"CraftL1AimedVolley1", "VAL1624", 16, 16}}},
        {"ZAK50",
         [] {
             Put(CraftL2::Record);
             Fans(CraftL2AimedVolley1::Fire, 25, 5);
             // Its third fan starts behind it (x + 222), beyond the 200-wide picture.
             Fans(CraftL2AimedVolley2::Fire, 25, 5);
             Fans(CraftL2TwinDrop1::Fire, 20, 2);
             Fans(CraftL2TwinDrop2::Fire, 20, 2);
         },
         {{"CraftL2AimedVolley1", "VAL1624", 16, 16}, {"CraftL2AimedVolley2", "VAL3", 16, 16},
          {"CraftL2TwinDrop", nullptr, 40, 40}}},
        {"ZAK50", [] { Put(CraftL9::Record); CraftL9Shot1::Fire(0); }, {{"CraftL9Shot1", "VAL201", 20, 20}}},
        {"ZAK51",
         [] {
             Put(CraftL3::Record);
             CraftL3Laser1::Fire();
             Fans(CraftL3AimedVolley1::Fire, 25, 5);
             for (int s = 0; s < 120; ++s) CraftL3AimedVolley2::Fire(s);
             Fans(CraftL3TwinDrop1::Fire, 20, 2);
             Fans(CraftL3TwinDrop2::Fire, 20, 2);
         },
         {{"CraftL3Laser1", "LZ1", 24, 20}, {"CraftL3AimedVolley", "VAL3", 16, 16}, {"CraftL3TwinDrop", nullptr, 40, 40}}},
        {"ZAK51", [] { Put(CraftL4::Record); CraftL4Laser1::Fire(); }, {{"CraftL4Laser1", "LZ1", 24, 20}}},
        {"ZAK52",
         [] {
             Put(CraftL5::Record);
             Bolts(CraftL5TriBolt1::Fire);
             Bolts(CraftL5ZigzagBolt1::Fire);
             Bolts(CraftL5ZigzagBolt2::Fire);
             CraftL5Shot1::Fire(0);
         },
         {{"CraftL5TriBolt1 stream 0", "BLZS1", 60, 40}, {"CraftL5TriBolt1 stream 1", "BLZS2", 60, 40},
          {"CraftL5TriBolt1 stream 2", "BLZS3", 60, 40}, {"CraftL5ZigzagBolt", "BLZS10", 60, 60},
          {"CraftL5Shot1", "VAL2024", 20, 20}}},
        {"ZAK54",
         [] {
             Put(CraftL6::Record);
             Put(CraftL7::Record);
             Put(CraftL8::Record);
             for (auto fire : {CraftL6Laser1::Fire, CraftL6Laser2::Fire, CraftL7Laser1::Fire, CraftL7Laser2::Fire,
                               CraftL8Laser1::Fire, CraftL8Laser2::Fire})
                 fire();
         },
         {{"CraftL6Laser", "BLZS12", 20, 20}, {"CraftL7Laser", "BLZS12", 20, 20}, {"CraftL8Laser", "BLZS12", 20, 20}}},
        {"ZAK60",
         [] {
             Put(CraftB1::Record);
             Put(CraftB2::Record);
             Put(CraftB3::Record);
             Bolts(CraftB1TriBolt1::Fire);
             Bolts(CraftB2TriBolt1::Fire);
             Bolts(CraftB3TriBolt1::Fire);
         },
         {{"CraftB1TriBolt1 stream 0", "BLZS2_1", 140, 40}, {"CraftB1TriBolt1 stream 1", "BLZS2_2", 140, 40},
          {"CraftB1TriBolt1 stream 2", "BLZS2_3", 140, 40}, {"CraftB2TriBolt1 stream 0", "BLZS2_1", 140, 40},
          {"CraftB2TriBolt1 stream 1", "BLZS2_2", 140, 40}, {"CraftB2TriBolt1 stream 2", "BLZS2_3", 140, 40},
          {"CraftB3TriBolt1 stream 0", "BLZS2_1", 140, 40}, {"CraftB3TriBolt1 stream 1", "BLZS2_2", 140, 40},
          {"CraftB3TriBolt1 stream 2", "BLZS2_3", 140, 40}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stem);
        const InkPicture picture = LoadInk(c.stem);
        ASSERT_GT(picture.w, 0);
        SelectBuild(WindowedSettings);
        Enemies::ResetPools();
        PlayerAlive = 1;
        PlayerX = 40.0f;
        PlayerY = 300.0f;
        c.fire();
        int launched = 0;
        for (const Pools::View& v : Enemies::PoolViews())
            for (const Pool& p : c.pools) {
                if (!v.name.starts_with(p.name)) continue;
                const InkPicture shot = p.stem ? LoadInk(p.stem) : InkPicture{};
                for (int i = 0; i < v.count; ++i) {
                    const Pools::Slot s = v.Read(i);
                    if (!s.active) continue;
                    ++launched;
                    const int x0 = int(s.x - CraftX), y0 = int(s.y - CraftY);
                    int ink = 0, over = 0;
                    for (int y = 0; y < p.h; ++y)
                        for (int x = 0; x < p.w; ++x)
                            if (!p.stem || shot.at(x, y)) ++ink, over += picture.at(x0 + x, y0 + y);
                    EXPECT_GE(over * 4, ink) << v.name << " slot " << i << " at " << x0 << "," << y0 << ": "
                                             << over << " of " << ink;
                }
            }
        EXPECT_GT(launched, 0);
    }
}
