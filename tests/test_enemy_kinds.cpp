// The enemy kinds of stages 1 to 3 and their shots, driven as a stage frame drives them:
// entry, motion, bounds and parking in every build, the explosion cycles, the aimed-shot
// contract, the swoopers' spawn timers and phase windows, and what a frame draws.
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "blit_log.h"
#include "collision/ShotCollision.h"
#include "enemies/EnemyFighters.h"
#include "enemies/EnemyRisers.h"
#include "enemies/EnemyShared.h"
#include "enemies/EnemySwoopers.h"
#include "game/Assets.h"
#include "game/GameRandom.h"
#include "player/Bomb.h"
#include "player/PlayerShot.h"
#include "player_fixture.h"

namespace {

using Kind = kzDraw::detail::BlitKind;
const BuildSettings* const AllBuilds[] = {&WindowedSettings, &FullScreenSettings,
                                          &ClassicSettings};

class EnemyKinds : public PlayerStage {
protected:
    void SetUp() override
    {
        PlayerStage::SetUp();
        GameRandom::Seed(7);
        EffectsOn = 0;
        // Every picture a handle of its own, so the blits tell them apart.
        int n = 100;
        for (int* h : {&ImgZAK1, &ImgZAK2, &ImgZAK3, &ImgZAK4, &ImgZAK7, &ImgZAK12, &ImgZBAK2B,
                       &ImgZBAK3B, &ImgZBAK6B, &ImgVAL11, &ImgVAL1624, &ImgVAL2024, &ImgLockMarker})
            *h = n++;
    }
    void TearDown() override
    {
        EffectsOn = 0;
        PlayerStage::TearDown();
    }
    static void Reset(const BuildSettings& b)
    {
        SelectBuild(b);
        Enemies::ResetPools();
        Enemies::ResetMarkers();
        Player::ResetPools();
    }
};

// A member of any layout, seen through its fields.
struct Member {
    float *x, *y, *vx, *vy;
    int *active, *exploding;
};
template <auto& Pool>
Member At(int i)
{
    auto& m = Pool[std::size_t(i)];
    return {&m.x, &m.y, &m.vx, &m.vy, &m.active, &m.exploding};
}

// A kind as the stage scripts drive it.
struct KindRoutines {
    const char* name;
    Member (*at)(int);
    int members;
    void (*spawn)();  // the fill form, or every member's Spawn for the timed kinds
    void (*move)(int);
    void (*draw)(int);
};

template <auto& Pool, void (*Spawn)(int)>
void SpawnEach()
{
    for (int i = 0; i < int(std::size(Pool)); ++i) Spawn(i);
}
template <void (*Spawn)(int)>
void SpawnAll()
{
    Spawn(0);
}

// clang-format off
const KindRoutines Kinds[] = {
    {"EnemyK01", At<EnemyK01::Members>, 3, SpawnAll<EnemyK01::Spawn>, EnemyK01::Move, EnemyK01::Draw},
    {"EnemyK02", At<EnemyK02::Members>, 3, SpawnAll<EnemyK02::Spawn>, EnemyK02::Move, EnemyK02::Draw},
    {"EnemyK03", At<EnemyK03::Members>, 3, SpawnAll<EnemyK03::Spawn>, EnemyK03::Move, EnemyK03::Draw},
    {"EnemyK04", At<EnemyK04::Members>, 5, SpawnAll<EnemyK04::Spawn>, EnemyK04::Move, EnemyK04::Draw},
    {"EnemyK05", At<EnemyK05::Members>, 5, SpawnAll<EnemyK05::Spawn>, EnemyK05::Move, EnemyK05::Draw},
    {"EnemyK06", At<EnemyK06::Members>, 3, SpawnAll<EnemyK06::Spawn>, EnemyK06::Move, EnemyK06::Draw},
    {"EnemyK07", At<EnemyK07::Members>, 3, SpawnAll<EnemyK07::Spawn>, EnemyK07::Move, EnemyK07::Draw},
    {"EnemyK08", At<EnemyK08::Members>, 3, SpawnAll<EnemyK08::Spawn>, EnemyK08::Move, EnemyK08::Draw},
    {"EnemyS1", At<EnemyS1::Members>, 5, SpawnEach<EnemyS1::Members, EnemyS1::Spawn>, EnemyS1::Move, EnemyS1::Draw},
    {"EnemyS2", At<EnemyS2::Members>, 5, SpawnEach<EnemyS2::Members, EnemyS2::Spawn>, EnemyS2::Move, EnemyS2::Draw},
    {"EnemyS3", At<EnemyS3::Members>, 5, SpawnEach<EnemyS3::Members, EnemyS3::Spawn>, EnemyS3::Move, EnemyS3::Draw},
    {"EnemyS4", At<EnemyS4::Members>, 5, SpawnEach<EnemyS4::Members, EnemyS4::Spawn>, EnemyS4::Move, EnemyS4::Draw},
    {"EnemyM1", At<EnemyM1::Members>, 5, SpawnEach<EnemyM1::Members, EnemyM1::Spawn>, EnemyM1::Move, EnemyM1::Draw},
    {"EnemyM2", At<EnemyM2::Members>, 5, SpawnEach<EnemyM2::Members, EnemyM2::Spawn>, EnemyM2::Move, EnemyM2::Draw},
    {"EnemyM3", At<EnemyM3::Members>, 5, SpawnEach<EnemyM3::Members, EnemyM3::Spawn>, EnemyM3::Move, EnemyM3::Draw},
    {"EnemyM4", At<EnemyM4::Members>, 5, SpawnEach<EnemyM4::Members, EnemyM4::Spawn>, EnemyM4::Move, EnemyM4::Draw},
};
// clang-format on

const KindRoutines& KindNamed(const std::string& name)
{
    for (const KindRoutines& k : Kinds)
        if (name == k.name) return k;
    throw std::runtime_error("no kind " + name);
}

}  // namespace

// --- The worked event: a main shot destroys a fighter --------------------------------------

TEST_F(EnemyKinds, MainShotDestroysFightersWhichBurstParkAndComeBack)
{
    EnemyK01::Spawn(0);
    ASSERT_EQ(EnemyK01::Members[2].x, 800.0f);
    // Members 1 and 2 side by side where the shot comes; member 0 well below.
    EnemyK01::Members[0].y = 400.0f;
    EnemyK01::Members[1].x = 380.0f;
    EnemyK01::Members[1].y = 200.0f;
    EnemyK01::Members[2].x = 400.0f;
    EnemyK01::Members[2].y = 205.0f;
    ShotArrayN(4)[5] = PlayerShot{330, 210, 20, 0, 1};  // moves to 350: inside both boxes
    ShotCollision::Run();
    EXPECT_EQ(EnemyK01::Members[0].exploding, 0);
    EXPECT_EQ(EnemyK01::Members[1].exploding, 1);
    EXPECT_EQ(EnemyK01::Members[2].exploding, 1);
    EXPECT_EQ(Score, 2 * (50 + 5));  // 50 and five bombs in stock at factor 1, twice
    EXPECT_EQ(ShotArrayN(4)[5].active, 1) << "the shot flies on";

    // The stage frame: Move twice (stages 1 to 3), then Draw. The burst halts the member and
    // plays the ten-frame cluster three times: 30 drawn frames, then the member is parked.
    BlitLog log;
    const float hitX = EnemyK01::Members[2].x;
    int drawn = 0;
    while (EnemyK01::Members[2].exploding == 1 && drawn < 100) {
        EnemyK01::Move(0);
        EnemyK01::Move(0);
        log.Clear();
        EnemyK01::Draw(0);
        const int f = drawn % 10;
        // Member 2's five cells of frame f of the explosion strip (members 1 and 2 both burst).
        int cells = 0;
        for (const auto& c : log.Of(ImgZBAK3B))
            cells += c.srcLeft == 80 * f && c.srcRight == 80 * f + 80 ? 1 : 0;
        EXPECT_EQ(cells, 10) << "frame " << drawn;
        ++drawn;
        if (EnemyK01::Members[2].exploding == 1) {
            EXPECT_LT(std::abs(EnemyK01::Members[2].x - hitX), 4.0f);
        }
    }
    EXPECT_EQ(drawn, 30);
    EXPECT_EQ(EnemyK01::Members[2].active, 0);
    EXPECT_EQ(EnemyK01::Members[2].x, -500.0f);
    EXPECT_EQ(EnemyK01::Members[2].y, 2550.0f);
    EXPECT_EQ(EnemyK01::Members[2].blastCycle, 0);
    // The spawn window brings it back at the right edge.
    EnemyK01::Spawn(0);
    EXPECT_EQ(EnemyK01::Members[2].active, 1);
    EXPECT_EQ(EnemyK01::Members[2].exploding, 0);
    EXPECT_EQ(EnemyK01::Members[2].x, 800.0f);
}

// The clusters: K01 five cells of its strip, K06 the main cell and three flames, K07 five;
// with the effects off every piece is a keyed copy at the mirrored place.
TEST_F(EnemyKinds, ExplosionClustersInBothEffectModes)
{
    struct Case {
        const char* kind;
        int effects;
        std::vector<Kind> ways;
        int secondX, secondY;  // the second blit at f = 2 from a member at (300, 200)
    };
    const Case cases[] = {
        {"EnemyK01", 1, {Kind::Add, Kind::Half, Kind::Add, Kind::Keyed, Kind::Add}, 308, 208},
        {"EnemyK01", 0, std::vector<Kind>(5, Kind::Keyed), 332, 232},
        {"EnemyK06", 1, std::vector<Kind>(4, Kind::Add), 310, 210},
        {"EnemyK06", 0, std::vector<Kind>(4, Kind::Keyed), 330, 230},
        {"EnemyK07", 1, std::vector<Kind>(6, Kind::Add), 312, 208},
        {"EnemyK04", 1, {Kind::Add}, 0, 0},
        {"EnemyK08", 0, {Kind::Keyed}, 0, 0},
    };
    for (const Case& c : cases) {
        Reset(WindowedSettings);
        EffectsOn = c.effects;
        const KindRoutines& k = KindNamed(c.kind);
        Member m = k.at(0);
        *m.x = 300.0f;
        *m.y = 200.0f;
        *m.active = 1;
        *m.exploding = 1;
        k.draw(0);
        k.draw(0);  // frames 0 and 1
        BlitLog log;
        k.draw(0);  // frame 2
        // The explosion's blits (the parked members' bodies are drawn too, off screen).
        std::vector<BlitLog::Call> burst;
        for (const auto& call : log.Calls())
            if (call.slot == ImgZBAK2B || call.slot == ImgZBAK3B || call.slot == ImgZBAK6B)
                burst.push_back(call);
        std::vector<Kind> ways;
        for (const auto& call : burst) ways.push_back(call.kind);
        EXPECT_EQ(ways, c.ways) << c.kind << " effects " << c.effects;
        if (burst.size() > 1) {
            EXPECT_EQ(burst[1].x, c.secondX) << c.kind;
            EXPECT_EQ(burst[1].y, c.secondY) << c.kind;
        }
    }
}

// --- Entry, bounds and parking in every build ----------------------------------------------

TEST_F(EnemyKinds, EntryPointsPerBuild)
{
    struct Range {
        float xMin, xMax, yMin, yMax;
    };
    struct Case {
        const char* kind;
        Range (*entry)(const BuildSettings&);
    };
    const Case cases[] = {
        {"EnemyK01", [](const BuildSettings& b) { return Range{float(b.fieldRight), float(b.fieldRight), 20.0f + b.fieldTop, 429.0f + b.fieldTop}; }},
        {"EnemyK02", [](const BuildSettings&) { return Range{100, 459, 480, 480}; }},
        {"EnemyK03", [](const BuildSettings&) { return Range{100, 439, 480, 480}; }},
        {"EnemyK04", [](const BuildSettings& b) { float y = b.fieldTop == 60 ? 170.0f : 50.0f; return Range{float(b.fieldRight), float(b.fieldRight), y, y}; }},
        {"EnemyK05", [](const BuildSettings& b) { return Range{float(b.fieldRight), float(b.fieldRight), 370, 370}; }},
        {"EnemyK06", [](const BuildSettings& b) { return Range{float(b.fieldRight), float(b.fieldRight), 20.0f + b.fieldTop, 429.0f + b.fieldTop}; }},
        {"EnemyK07", [](const BuildSettings& b) { return Range{float(b.fieldRight), float(b.fieldRight), 20.0f + b.fieldTop, 429.0f + b.fieldTop}; }},
        {"EnemyK08", [](const BuildSettings& b) { return Range{float(b.fieldRight), float(b.fieldRight), 20.0f + b.fieldTop, 429.0f + b.fieldTop}; }},
        {"EnemyS1", [](const BuildSettings&) { return Range{-140, -140, 100, 100}; }},
        {"EnemyS2", [](const BuildSettings& b) { return Range{float(b.fieldRight), float(b.fieldRight), 100, 100}; }},
        {"EnemyS3", [](const BuildSettings&) { return Range{-140, -140, 240, 240}; }},
        {"EnemyS4", [](const BuildSettings& b) { return Range{float(b.fieldRight), float(b.fieldRight), 240, 240}; }},
        {"EnemyM1", [](const BuildSettings&) { return Range{125, 125, -70, -70}; }},
        {"EnemyM2", [](const BuildSettings&) { return Range{415, 415, -70, -70}; }},
        {"EnemyM3", [](const BuildSettings&) { return Range{105, 105, 480, 480}; }},
        {"EnemyM4", [](const BuildSettings&) { return Range{435, 435, 480, 480}; }},
    };
    for (const BuildSettings* b : AllBuilds) {
        for (const Case& c : cases) {
            const KindRoutines& k = KindNamed(c.kind);
            const Range r = c.entry(*b);
            // Several spawns, so the random heights and places spread over their range.
            for (int round = 0; round < 20; ++round) {
                Reset(*b);
                k.spawn();
                for (int i = 0; i < k.members; ++i) {
                    const Member m = k.at(i);
                    ASSERT_EQ(*m.active, 1) << c.kind;
                    EXPECT_GE(*m.x, r.xMin) << c.kind << " " << b->fieldRight;
                    EXPECT_LE(*m.x, r.xMax) << c.kind << " " << b->fieldRight;
                    EXPECT_GE(*m.y, r.yMin) << c.kind << " " << b->fieldTop;
                    EXPECT_LE(*m.y, r.yMax) << c.kind << " " << b->fieldTop;
                }
            }
        }
    }
}

// Each bound: a member standing on it stays, one pixel beyond it is retired and parked at
// (-500, ParkY) in the same Move, active or not.
TEST_F(EnemyKinds, BoundsAndParkingPerBuild)
{
    struct Case {
        const char* kind;
        // (x, y) on the bound and one beyond it, for build b
        void (*places)(const BuildSettings& b, float on[2], float out[2]);
    };
    // clang-format off
    const Case cases[] = {
        {"EnemyK01", [](const BuildSettings&, float on[2], float out[2]) { on[0] = -60; on[1] = 200; out[0] = -60.5f; out[1] = 200; }},
        {"EnemyK04", [](const BuildSettings&, float on[2], float out[2]) { on[0] = -80; on[1] = -300; out[0] = -81; out[1] = -300; }},
        {"EnemyK05", [](const BuildSettings&, float on[2], float out[2]) { on[0] = -80; on[1] = 900; out[0] = -81; out[1] = 900; }},
        {"EnemyK06", [](const BuildSettings&, float on[2], float out[2]) { on[0] = -60; on[1] = 200; out[0] = -61; out[1] = 200; }},
        {"EnemyK07", [](const BuildSettings&, float on[2], float out[2]) { on[0] = -60; on[1] = 200; out[0] = -61; out[1] = 200; }},
        {"EnemyK08", [](const BuildSettings&, float on[2], float out[2]) { on[0] = 800; on[1] = 480; out[0] = 800; out[1] = 481; }},
        {"EnemyK02", [](const BuildSettings&, float on[2], float out[2]) { on[0] = 20; on[1] = -100; out[0] = 19; out[1] = -100; }},
        {"EnemyK02", [](const BuildSettings&, float on[2], float out[2]) { on[0] = 540; on[1] = 480; out[0] = 540; out[1] = 481; }},
        {"EnemyK03", [](const BuildSettings&, float on[2], float out[2]) { on[0] = 0; on[1] = -120; out[0] = 0; out[1] = -121; }},
        {"EnemyS1", [](const BuildSettings& b, float on[2], float out[2]) { on[0] = 100; on[1] = float(b.fieldBottom); out[0] = 100; out[1] = b.fieldBottom + 1.0f; }},
        {"EnemyS1", [](const BuildSettings& b, float on[2], float out[2]) { on[0] = float(b.fieldRight); on[1] = 100; out[0] = b.fieldRight + 1.0f; out[1] = 100; }},
        {"EnemyS2", [](const BuildSettings&, float on[2], float out[2]) { on[0] = -140; on[1] = 100; out[0] = -141; out[1] = 100; }},
        {"EnemyS3", [](const BuildSettings&, float on[2], float out[2]) { on[0] = 100; on[1] = -100; out[0] = 100; out[1] = -101; }},
        {"EnemyS4", [](const BuildSettings&, float on[2], float out[2]) { on[0] = -140; on[1] = -100; out[0] = -140; out[1] = -101; }},
        {"EnemyM1", [](const BuildSettings&, float on[2], float out[2]) { on[0] = -90; on[1] = -70; out[0] = -91; out[1] = -70; }},
        {"EnemyM2", [](const BuildSettings& b, float on[2], float out[2]) { on[0] = float(b.fieldRight); on[1] = 100; out[0] = b.fieldRight + 1.0f; out[1] = 100; }},
        {"EnemyM3", [](const BuildSettings& b, float on[2], float out[2]) { on[0] = 100; on[1] = float(b.fieldBottom); out[0] = 100; out[1] = b.fieldBottom + 1.0f; }},
        {"EnemyM4", [](const BuildSettings&, float on[2], float out[2]) { on[0] = 100; on[1] = -70; out[0] = 100; out[1] = -71; }},
    };
    // clang-format on
    FrameTime = 0.0f;  // nothing moves: the test is the bound alone
    for (const BuildSettings* b : AllBuilds) {
        for (const Case& c : cases) {
            const KindRoutines& k = KindNamed(c.kind);
            float on[2], out[2];
            c.places(*b, on, out);
            for (int beyond : {0, 1}) {
                Reset(*b);
                const Member m = k.at(1);
                *m.x = beyond ? out[0] : on[0];
                *m.y = beyond ? out[1] : on[1];
                *m.vx = *m.vy = 0.0f;
                *m.active = 1;
                k.move(0);
                const std::string what = std::string(c.kind) + (beyond ? " beyond" : " on") +
                                         " field right " + std::to_string(b->fieldRight);
                EXPECT_EQ(*m.active, beyond ? 0 : 1) << what;
                if (beyond) {
                    EXPECT_EQ(*m.x, -500.0f) << what;
                    EXPECT_EQ(*m.y, b->parkY) << what;
                }
            }
        }
    }
}

// --- The aimed-shot contract ---------------------------------------------------------------

namespace {

struct ShotPool {
    const char* name;
    void (*fire)(int);
    void (*move)(int);
    void (*draw)(int);
    AimedShot& (*slot)(int k);
    int slots;
    Member (*launcher)(int k);  // the member slot k leaves from
    int ox, oy;
    int speedMin, speedMax, speedStep;  // step: a stream's slot k flies speedMin + step·k
    EnemyShared::ContactBox contact;
    int size;
    int (*right)(const BuildSettings&);
    int image;
};

template <auto& Slots>
AimedShot& SlotOf(int k)
{
    return Slots[std::size_t(k)];
}
template <auto& Pool, int Fixed>
Member LaunchMember(int k)
{
    return At<Pool>(Fixed < 0 ? k : Fixed);
}
int FieldRight(const BuildSettings& b) { return b.fieldRight; }
int SwoopRight(const BuildSettings& b) { return b.kind == BuildKind::Classic ? 540 : 800; }

std::vector<ShotPool> ShotPools()
{
    constexpr EnemyShared::ContactBox K{14, 30, 24, 30}, M{10, 30, 20, 30};
    // clang-format off
    return {
        {"EnemyK04Shot1", EnemyK04Shot1::Fire, EnemyK04Shot1::Move, EnemyK04Shot1::Draw, SlotOf<EnemyK04Shot1::Slots>, 5, LaunchMember<EnemyK04::Members, -1>, 32, 22, 100, 199, 0, K, 16, FieldRight, ImgVAL1624},
        {"EnemyK05Shot1", EnemyK05Shot1::Fire, EnemyK05Shot1::Move, EnemyK05Shot1::Draw, SlotOf<EnemyK05Shot1::Slots>, 5, LaunchMember<EnemyK05::Members, -1>, 32, 22, 100, 199, 0, K, 16, FieldRight, ImgVAL1624},
        {"EnemyK06Shot1", EnemyK06Shot1::Fire, EnemyK06Shot1::Move, EnemyK06Shot1::Draw, SlotOf<EnemyK06Shot1::Slots>, 3, LaunchMember<EnemyK06::Members, -1>, 20, 17, 100, 199, 0, K, 16, FieldRight, ImgVAL1624},
        {"EnemyK07Shot1", EnemyK07Shot1::Fire, EnemyK07Shot1::Move, EnemyK07Shot1::Draw, SlotOf<EnemyK07Shot1::Slots>, 3, LaunchMember<EnemyK07::Members, -1>, 20, 17, 100, 199, 0, K, 16, FieldRight, ImgVAL1624},
        {"EnemyK08Shot1", EnemyK08Shot1::Fire, EnemyK08Shot1::Move, EnemyK08Shot1::Draw, SlotOf<EnemyK08Shot1::Slots>, 3, LaunchMember<EnemyK08::Members, -1>, 20, 17, 100, 199, 0, K, 16, FieldRight, ImgVAL1624},
        {"EnemyS1Shot1", EnemyS1Shot1::Fire, EnemyS1Shot1::Move, EnemyS1Shot1::Draw, SlotOf<EnemyS1Shot1::Slots>, 5, LaunchMember<EnemyS1::Members, -1>, 42, 50, 210, 309, 0, K, 16, SwoopRight, ImgVAL11},
        {"EnemyS2Shot1", EnemyS2Shot1::Fire, EnemyS2Shot1::Move, EnemyS2Shot1::Draw, SlotOf<EnemyS2Shot1::Slots>, 5, LaunchMember<EnemyS2::Members, -1>, 42, 50, 210, 309, 0, K, 16, SwoopRight, ImgVAL11},
        {"EnemyS3Shot1", EnemyS3Shot1::Fire, EnemyS3Shot1::Move, EnemyS3Shot1::Draw, SlotOf<EnemyS3Shot1::Slots>, 5, LaunchMember<EnemyS3::Members, -1>, 42, 50, 210, 309, 0, K, 16, SwoopRight, ImgVAL11},
        {"EnemyS4Shot1", EnemyS4Shot1::Fire, EnemyS4Shot1::Move, EnemyS4Shot1::Draw, SlotOf<EnemyS4Shot1::Slots>, 5, LaunchMember<EnemyS4::Members, -1>, 42, 50, 210, 309, 0, K, 16, SwoopRight, ImgVAL11},
        {"EnemyM1Shot1", EnemyM1Shot1::Fire, EnemyM1Shot1::Move, EnemyM1Shot1::Draw, SlotOf<EnemyM1Shot1::Slots>, 4, LaunchMember<EnemyM1::Members, 0>, 50, 50, 260, 320, 20, M, 20, SwoopRight, ImgVAL2024},
        {"EnemyM1Shot2", EnemyM1Shot2::Fire, EnemyM1Shot2::Move, EnemyM1Shot2::Draw, SlotOf<EnemyM1Shot2::Slots>, 5, LaunchMember<EnemyM1::Members, 1>, 50, 50, 260, 340, 20, M, 20, SwoopRight, ImgVAL2024},
        {"EnemyM2Shot1", EnemyM2Shot1::Fire, EnemyM2Shot1::Move, EnemyM2Shot1::Draw, SlotOf<EnemyM2Shot1::Slots>, 4, LaunchMember<EnemyM2::Members, 0>, 50, 50, 260, 320, 20, M, 20, SwoopRight, ImgVAL2024},
        {"EnemyM2Shot2", EnemyM2Shot2::Fire, EnemyM2Shot2::Move, EnemyM2Shot2::Draw, SlotOf<EnemyM2Shot2::Slots>, 5, LaunchMember<EnemyM2::Members, 1>, 50, 50, 260, 340, 20, M, 20, SwoopRight, ImgVAL2024},
    };
    // clang-format on
}

// Places every launching member of a pool, member k at (100 + 30k, 300 - 20k).
void PlaceLaunchers(const ShotPool& p)
{
    for (int k = 0; k < p.slots; ++k) {
        const Member m = p.launcher(k);
        *m.x = 100.0f + 30.0f * float(k);
        *m.y = 300.0f - 20.0f * float(k);
        *m.active = 1;
    }
}

}  // namespace

// Launch from the member's place + offset, aimed at the ship + (22, 22), at the pool's speed.
TEST_F(EnemyKinds, AimedShotsLeaveTheirMemberAimedAtTheShip)
{
    for (const ShotPool& p : ShotPools()) {
        for (int round = 0; round < 30; ++round) {
            Reset(WindowedSettings);
            PlaceLaunchers(p);
            p.fire(0);
            for (int k = 0; k < p.slots; ++k) {
                const AimedShot& s = p.slot(k);
                const Member m = p.launcher(k);
                ASSERT_EQ(s.active, 1) << p.name;
                EXPECT_EQ(s.x, *m.x + float(p.ox)) << p.name << " slot " << k;
                EXPECT_EQ(s.y, *m.y + float(p.oy)) << p.name << " slot " << k;
                EXPECT_EQ(s.x0, s.x);
                EXPECT_EQ(s.y0, s.y);
                const double dx = PlayerX + 22.0 - s.x, dy = PlayerY + 22.0 - s.y;
                EXPECT_FLOAT_EQ(s.dx, float(dx)) << p.name;
                EXPECT_FLOAT_EQ(s.dy, float(dy)) << p.name;
                // Along the aim: the shot's heading points at the aim point.
                EXPECT_NEAR(std::cos(s.angle) * std::hypot(dx, dy), dx, 1e-3) << p.name;
                EXPECT_NEAR(std::sin(s.angle) * std::hypot(dx, dy), dy, 1e-3) << p.name;
                if (p.speedStep > 0) {
                    EXPECT_EQ(s.speed, float(p.speedMin + p.speedStep * k)) << p.name;
                } else {
                    EXPECT_GE(s.speed, float(p.speedMin)) << p.name;
                    EXPECT_LE(s.speed, float(p.speedMax)) << p.name;
                    EXPECT_EQ(s.speed, std::floor(s.speed));
                }
            }
            // A busy slot is not launched again.
            const float x = p.slot(0).x;
            *p.launcher(0).x += 50.0f;
            p.fire(0);
            EXPECT_EQ(p.slot(0).x, x) << p.name;
        }
    }
}

// dx exactly 0: straight down when the ship lies below, straight up when above or level.
TEST_F(EnemyKinds, AimStraightDownOrUpWhenTheShipIsInLine)
{
    constexpr double pi = std::numbers::pi;
    for (const ShotPool& p : ShotPools()) {
        for (float shipY : {500.0f, 0.0f, 300.0f - 22.0f + float(p.oy)}) {
            Reset(WindowedSettings);
            const Member m = p.launcher(0);
            *m.x = 200.0f;
            *m.y = 300.0f;
            PlayerX = 200.0f + float(p.ox) - 22.0f;
            PlayerY = shipY;
            p.fire(0);
            const AimedShot& s = p.slot(0);
            EXPECT_EQ(s.dx, 0.0f) << p.name;
            EXPECT_FLOAT_EQ(s.angle, float(s.dy > 0.0f ? pi / 2 : 3 * pi / 2)) << p.name;
            // It flies straight: x unchanged after a move.
            FrameTime = 1.0f / 64.0f;
            p.move(0);
            if (s.active == 1) {
                EXPECT_NEAR(s.x, 200.0f + float(p.ox), 1e-3) << p.name;
            }
        }
    }
}

// The contact box, all four bounds inclusive on the float difference; a hair outside is safe;
// nothing is tested while the ship is down, and a touch does not retire the shot.
TEST_F(EnemyKinds, ShotsDownTheShipInsideTheirContactBoxOnly)
{
    FrameTime = 0.0f;  // the shot stays where it is put
    for (const ShotPool& p : ShotPools()) {
        const EnemyShared::ContactBox b = p.contact;
        struct Probe {
            float dx, dy;
            bool kills;
        };
        const Probe probes[] = {
            {b.left, b.top, true},       {b.right, b.bottom, true},  {b.left, b.bottom, true},
            {b.left - 0.1f, b.top, false}, {b.right + 0.1f, b.top, false},
            {b.left, b.top - 0.1f, false}, {b.left, b.bottom + 0.1f, false},
        };
        for (const Probe& pr : probes) {
            for (int alive : {1, 0}) {
                Reset(WindowedSettings);
                PlayerAlive = alive;
                AimedShot& s = p.slot(p.slots - 1);
                s.active = 1;
                s.x = PlayerX + pr.dx;
                s.y = PlayerY + pr.dy;
                s.speed = 150.0f;
                p.move(0);
                EXPECT_EQ(PlayerAlive, alive && !pr.kills ? 1 : 0)
                    << p.name << " at " << pr.dx << "," << pr.dy << " alive " << alive;
                EXPECT_EQ(s.active, 1) << p.name;
            }
        }
    }
}

// Retire bounds per build (strict), and the bomb rule: while a bomb runs every pool parks each
// shot at its next Move, so a shot launched then is never drawn.
TEST_F(EnemyKinds, ShotsRetireAtTheirBoundsAndUnderABomb)
{
    FrameTime = 0.0f;
    PlayerX = 100.0f;
    PlayerY = 100.0f;
    for (const BuildSettings* b : AllBuilds) {
        for (const ShotPool& p : ShotPools()) {
            struct Case {
                float x, y;
                bool retired;
            };
            const float right = float(p.right(*b)), bottom = float(b->fieldBottom);
            const float size = float(p.size);
            const Case cases[] = {
                {-size, 300, false}, {-size - 0.5f, 300, true}, {right, 300, false},
                {right + 0.5f, 300, true}, {300, -size, false}, {300, -size - 0.5f, true},
                {300, bottom, false}, {300, bottom + 0.5f, true},
            };
            for (const Case& c : cases) {
                Reset(*b);
                AimedShot& s = p.slot(0);
                s = AimedShot{.x = c.x, .y = c.y, .speed = 100.0f, .active = 1};
                p.move(0);
                EXPECT_EQ(s.active, c.retired ? 0 : 1)
                    << p.name << " at " << c.x << "," << c.y << " right " << right;
                if (c.retired) {
                    EXPECT_EQ(s.y, b->parkY) << p.name;
                }
            }
            // The bomb.
            Reset(*b);
            PlaceLaunchers(p);
            BombRunning = 1;
            p.fire(0);
            p.move(0);
            BlitLog log;
            p.draw(0);
            for (int k = 0; k < p.slots; ++k) EXPECT_EQ(p.slot(k).active, 0) << p.name;
            for (const auto& call : log.Of(p.image))
                EXPECT_FALSE(BlitLog::Visible(call, *b)) << p.name;
            BombRunning = 0;
        }
    }
}

// EnemyK08 keeps its entry x beyond the right edge, so its shots start past their bound and
// the first Move parks them before they are drawn.
TEST_F(EnemyKinds, GunnerShotsStartPastTheEdgeAndAreParkedAtOnce)
{
    FrameTime = 1.0f / 60.0f;
    for (const BuildSettings* b : AllBuilds) {
        Reset(*b);
        EnemyK08::Spawn(0);
        EnemyK08Shot1::Fire(0);
        EXPECT_EQ(EnemyK08Shot1::Slots[0].x, float(b->fieldRight + 20));
        EnemyK08Shot1::Move(0);
        for (const AimedShot& s : EnemyK08Shot1::Slots) EXPECT_EQ(s.active, 0);
        for (const EnemySlot& m : EnemyK08::Members) EXPECT_EQ(m.x, float(b->fieldRight));
    }
}

// --- The swoopers' spawn timers and phase windows ------------------------------------------

namespace {

struct Swooper {
    const char* name;
    void (*tick)(int);
    void (*move)(int);
    void (*hit)(int);
    std::array<TimedEnemySlot, 5>* pool;
    int period;
    int firstKey;    // member k's first start: firstKey·(k + 1)
    bool restarts;   // Spawn restarts the member's timer
    std::array<std::array<float, 2>, 5> windows;  // (vx, vy) of windows 1..5
    float rate;
    int (*fired1)();  // shots launched by window 1, window 2
    int (*fired2)();
    bool needsDifficulty;
};

template <auto& Slots>
int Launched()
{
    int n = 0;
    for (const AimedShot& s : Slots) n += s.active;
    return n;
}
int None() { return 0; }

// clang-format off
const Swooper Swoopers[] = {
    {"EnemyS1", EnemyS1::Tick, EnemyS1::Move, EnemyS1::Hit, &EnemyS1::Members, 160, 30, false, {{{220, 0}, {220, 110}, {220, 210}, {220, 310}, {0, 410}}}, 30, None, Launched<EnemyS1Shot1::Slots>, false},
    {"EnemyS2", EnemyS2::Tick, EnemyS2::Move, EnemyS2::Hit, &EnemyS2::Members, 160, 30, false, {{{-220, 0}, {-220, 110}, {-220, 210}, {-220, 310}, {0, 410}}}, 25, None, Launched<EnemyS2Shot1::Slots>, false},
    {"EnemyS3", EnemyS3::Tick, EnemyS3::Move, EnemyS3::Hit, &EnemyS3::Members, 160, 30, false, {{{220, 0}, {220, -110}, {220, -210}, {220, -310}, {0, -410}}}, 30, None, Launched<EnemyS3Shot1::Slots>, true},
    {"EnemyS4", EnemyS4::Tick, EnemyS4::Move, EnemyS4::Hit, &EnemyS4::Members, 160, 30, false, {{{-220, 0}, {-220, -110}, {-220, -210}, {-220, -310}, {0, -410}}}, 30, None, Launched<EnemyS4Shot1::Slots>, true},
    {"EnemyM1", EnemyM1::Tick, EnemyM1::Move, EnemyM1::Hit, &EnemyM1::Members, 190, 30, true, {{{0, 220}, {110, 220}, {210, 220}, {310, 220}, {180, 0}}}, 40, Launched<EnemyM1Shot1::Slots>, Launched<EnemyM1Shot2::Slots>, false},
    {"EnemyM2", EnemyM2::Tick, EnemyM2::Move, EnemyM2::Hit, &EnemyM2::Members, 190, 30, true, {{{0, 220}, {-110, 220}, {-210, 220}, {-310, 220}, {-180, 0}}}, 25, Launched<EnemyM2Shot1::Slots>, Launched<EnemyM2Shot2::Slots>, false},
    {"EnemyM3", EnemyM3::Tick, EnemyM3::Move, EnemyM3::Hit, &EnemyM3::Members, 190, 30, false, {{{0, -400}, {110, -220}, {210, -220}, {310, -220}, {180, 0}}}, 25, None, None, false},
    {"EnemyM4", EnemyM4::Tick, EnemyM4::Move, EnemyM4::Hit, &EnemyM4::Members, 120, 20, false, {{{0, -400}, {-110, -220}, {-210, -220}, {-310, -220}, {-180, 0}}}, 25, None, None, false},
};
// clang-format on

}  // namespace

// Member k is first offered a start on tick key·(k + 1); an offer to a busy member is lost.
// A member freed after its start is offered again a period later, or, where Spawn restarts
// its timer, after as many ticks as its key.
TEST_F(EnemyKinds, SwooperSpawnTimers)
{
    for (const Swooper& k : Swoopers) {
        Reset(WindowedSettings);
        auto& pool = *k.pool;
        std::array<int, 5> first{};
        int again = 0;
        for (int tick = 1; tick <= 400; ++tick) {
            const bool wasFree = pool[0].active == 0;
            k.tick(0);
            for (int i = 0; i < 5; ++i)
                if (first[std::size_t(i)] == 0 && pool[std::size_t(i)].active == 1)
                    first[std::size_t(i)] = tick;
            if (again == 0 && tick > first[0] && first[0] > 0 && wasFree && pool[0].active == 1)
                again = tick;
            // Member 0 is freed right after its first start.
            if (tick == first[0]) pool[0].active = 0;
        }
        for (int i = 0; i < 5; ++i) EXPECT_EQ(first[std::size_t(i)], k.firstKey * (i + 1)) << k.name;
        EXPECT_EQ(again, k.firstKey + (k.restarts ? k.firstKey : k.period)) << k.name;
        // Ticking a busy member neither restarts nor moves it.
        for (int i = 1; i < 5; ++i) {
            EXPECT_EQ(pool[std::size_t(i)].x, pool[1].x) << k.name;
        }
    }
}

// The phase clock: each closed window sets its velocity (used from the next frame on), the
// first two may fire, a phase between two windows changes nothing, 101 starts it again.
TEST_F(EnemyKinds, SwooperPhaseWindows)
{
    struct Step {
        float phase;
        int window;  // 1..5, 0: between windows, -1: the clock starts again
    };
    const Step steps[] = {{0, 1},     {10, 1},   {10.5f, 0}, {11, 2},   {20, 2},   {20.5f, 0},
                          {21, 3},    {30, 3},   {31, 4},    {40, 4},   {40.5f, 0}, {41, 5},
                          {100, 5},   {100.5f, 0}, {101, -1}, {130, -1}};
    for (const Swooper& k : Swoopers) {
        for (int hard : {0, 1}) {
            for (const Step& st : steps) {
                Reset(WindowedSettings);
                DifficultyMode = hard;
                auto& m = (*k.pool)[2];
                m = TimedEnemySlot{.phase = st.phase, .x = 300, .y = 200, .vx = 7, .vy = 7,
                                   .active = 1};
                FrameTime = 0.0f;  // the phase stays where it is put
                k.move(0);
                const std::string what = std::string(k.name) + " phase " +
                                         std::to_string(st.phase) + " hard " + std::to_string(hard);
                if (st.window > 0) {
                    EXPECT_EQ(m.vx, k.windows[std::size_t(st.window - 1)][0]) << what;
                    EXPECT_EQ(m.vy, k.windows[std::size_t(st.window - 1)][1]) << what;
                } else {
                    EXPECT_EQ(m.vx, 7.0f) << what;
                    EXPECT_EQ(m.vy, 7.0f) << what;
                }
                EXPECT_EQ(m.phase, st.window == -1 ? 0.0f : st.phase) << what;
                const bool mayFire = !k.needsDifficulty || hard == 1;
                EXPECT_EQ(k.fired1() > 0, st.window == 1 && k.fired1 != None) << what;
                EXPECT_EQ(k.fired2() > 0, st.window == 2 && k.fired2 != None && mayFire) << what;
            }
        }
    }
}

// The phase clock runs at the kind's rate, in units a second of frame time.
TEST_F(EnemyKinds, SwooperPhaseRates)
{
    for (const Swooper& k : Swoopers) {
        Reset(WindowedSettings);
        auto& m = (*k.pool)[1];
        m = TimedEnemySlot{.phase = 50, .x = 300, .y = 200, .active = 1};
        k.move(0);
        EXPECT_EQ(m.phase, 50.0f + k.rate / 64.0f) << k.name;
    }
}

// Over a whole flight with the frame time of a paced frame: a swooper flies its course and
// leaves the field through its exit side; an exploding one flies on and is parked after 32
// drawn frames wherever it is.
TEST_F(EnemyKinds, SwoopersFlyOutAndBurstOnTheWing)
{
    FrameTime = 1.0f / 64.0f;
    for (const Swooper& k : Swoopers) {
        Reset(WindowedSettings);
        auto& pool = *k.pool;
        for (int t = 0; t < k.firstKey; ++t) k.tick(0);
        ASSERT_EQ(pool[0].active, 1) << k.name;
        const KindRoutines& r = KindNamed(k.name);
        int frames = 0;
        while (pool[0].active == 1 && frames < 2000) {
            r.move(0);
            r.draw(0);
            ++frames;
        }
        EXPECT_LT(frames, 2000) << k.name << " never left the field";
        EXPECT_EQ(pool[0].y, 2550.0f) << k.name;

        Reset(WindowedSettings);
        for (int t = 0; t < k.firstKey; ++t) k.tick(0);
        for (int f = 0; f < 20; ++f) r.move(0);
        r.draw(0);
        const float x0 = pool[0].x;
        EnemyS1::Hit(-1);  // out of range: nothing
        k.hit(0);
        int drawn = 0;
        while (pool[0].exploding == 1 && pool[0].active == 1 && drawn < 100) {
            r.move(0);
            r.draw(0);
            ++drawn;
        }
        EXPECT_EQ(drawn, 32) << k.name;
        EXPECT_NE(x0, -500.0f);
        EXPECT_EQ(pool[0].active, 0) << k.name;
        EXPECT_EQ(pool[0].y, 2550.0f) << k.name;
    }
}

// --- A stage-like frame, watched through its blits -----------------------------------------

namespace {

struct Seen {
    float x, y;
    int active, exploding;
};

// Whether a sprite of w x h at (x, y) has pixels inside the build's clip rectangle.
bool Overlaps(float x, float y, int w, int h, const BuildSettings& b)
{
    const int X = int(x), Y = int(y);
    return X < b.clipRight && X + w > b.clipLeft && Y < b.clipBottom && Y + h > b.clipTop;
}

}  // namespace

// Frames in the stage order with every spawn window open and both weapons firing: every
// member in play is drawn where it is, visible whenever its sprite reaches into the clip
// rectangle, flying or exploding; parked records are drawn, if at all, outside it.
TEST_F(EnemyKinds, StageFrameDrawsKindsInsideTheClipAndParkedOnesOutside)
{
    FrameTime = 1.0f / 60.0f;
    for (const BuildSettings* b : AllBuilds) {
        Reset(*b);
        DifficultyMode = 1;  // S3 and S4 fire too
        PlayerX = 40.0f;
        PlayerY = 200.0f + float(b->fieldTop);
        Hold({pf::key::Shift, pf::key::letter('V')});  // both weapons (C and V start a bomb)
        std::vector<int> visibleBodies(std::size(Kinds)), visibleBursts(std::size(Kinds));
        BlitLog log;
        for (int frame = 0; frame < 600; ++frame) {
            // The ship sweeps the field up and down.
            PlayerY = float(b->fieldTop + 10 + (frame * 4) % 420);
            for (std::size_t n = 0; n < std::size(Kinds); ++n) {
                const KindRoutines& k = Kinds[n];
                k.move(0);
                if (n == 0 || n == 7) k.move(0);  // K01 and K08 move twice in stages 1 to 3
                std::vector<Seen> seen;
                for (int i = 0; i < k.members; ++i) {
                    const Member m = k.at(i);
                    seen.push_back({*m.x, *m.y, *m.active, *m.exploding});
                }
                log.Clear();
                k.draw(0);
                for (const auto& c : log.Calls()) {
                    if (c.x <= -400) {
                        EXPECT_FALSE(BlitLog::Visible(c, *b)) << k.name;
                    }
                }
                for (const Seen& s : seen) {
                    if (s.active != 1) continue;
                    const BlitLog::Call* at = nullptr;
                    for (const auto& c : log.Calls())
                        if (c.x == int(s.x) && c.y == int(s.y)) at = &c;
                    ASSERT_NE(at, nullptr) << k.name << " member not drawn";
                    const int w = at->srcRight - at->srcLeft, h = at->srcBottom - at->srcTop;
                    EXPECT_EQ(BlitLog::Visible(*at, *b), Overlaps(s.x, s.y, w, h, *b)) << k.name;
                    if (BlitLog::Visible(*at, *b)) ++(s.exploding ? visibleBursts : visibleBodies)[n];
                }
                // The spawn windows: the fill form every frame, the timers once a frame.
                if (n < 8) {
                    k.spawn();
                } else {
                    Swoopers[n - 8].tick(0);
                }
            }
            EnemyK04Shot1::Fire(0);
            EnemyK05Shot1::Fire(0);
            EnemyK06Shot1::Fire(0);
            EnemyK07Shot1::Fire(0);
            EnemyK08Shot1::Fire(0);
            PlayerAlive = 1;  // the ship survives, so it keeps firing
            Player::Draw();
            PlayerShot::Draw();
            for (const ShotPool& p : ShotPools()) {
                p.move(0);
                log.Clear();
                p.draw(0);
                for (const auto& c : log.Calls()) {
                    if (c.x <= -400) {
                        EXPECT_FALSE(BlitLog::Visible(c, *b)) << p.name;
                    }
                }
            }
            Player::Move();
            ShotCollision::Run();
        }
        Release({pf::key::Shift, pf::key::letter('V')});
        // Every kind that can reach the field was seen flying and bursting.
        for (std::size_t n = 0; n < std::size(Kinds); ++n) {
            if (std::string(Kinds[n].name) == "EnemyK08") continue;  // waits right of the field
            EXPECT_GT(visibleBodies[n], 0) << Kinds[n].name << " field " << b->fieldRight;
            EXPECT_GT(visibleBursts[n], 0) << Kinds[n].name << " field " << b->fieldRight;
        }
    }
}

// The bomb's fragments hit these kinds through their own Hit: the members burst and are parked
// in their Draw, the swoopers fly on while they burst, every shot in flight is retired.
TEST_F(EnemyKinds, BombBurstsTheKindsAndEmptiesTheirShots)
{
    FrameTime = 1.0f / 60.0f;
    PlayerX = 300.0f;
    PlayerY = 200.0f;
    // One member of each kind around the ship, each shot pool launched.
    for (const KindRoutines& k : Kinds) {
        const Member m = k.at(0);
        *m.x = 290.0f;
        *m.y = 190.0f;
        *m.active = 1;
    }
    for (const ShotPool& p : ShotPools()) {
        PlaceLaunchers(p);
        p.fire(0);
    }
    BombRunning = 1;
    for (int frame = 0; frame < 48 && BombRunning == 1; ++frame) {
        for (const KindRoutines& k : Kinds) k.draw(0);
        for (const ShotPool& p : ShotPools()) p.move(0);
        Bomb::Tick(0);
        Bomb::Move(0);
        for (const ShotPool& p : ShotPools())
            for (int s = 0; s < p.slots; ++s) EXPECT_EQ(p.slot(s).active, 0) << p.name;
    }
    // Every kind was hit, and its explosion ran to its end and parked it.
    for (int frame = 0; frame < 60; ++frame)
        for (const KindRoutines& k : Kinds) k.draw(0);
    for (const KindRoutines& k : Kinds) {
        const Member m = k.at(0);
        EXPECT_EQ(*m.active, 0) << k.name;
        EXPECT_EQ(*m.exploding, 0) << k.name;
        EXPECT_EQ(*m.x, -500.0f) << k.name;
    }
    EXPECT_GT(Score, 0);
}

// EnemyK06 steers toward the ship's height from the next frame on; level with it, it keeps
// its vertical speed. EnemyK07 at 55.
TEST_F(EnemyKinds, SteeringFightersTurnTowardTheShipsHeight)
{
    FrameTime = 0.0f;
    struct Case {
        const char* kind;
        float y, steer;
        float want;
    };
    const Case cases[] = {
        {"EnemyK06", 200.0f, 50, 3.0f},   {"EnemyK06", 199.0f, 50, 50.0f},
        {"EnemyK06", 201.0f, 50, -50.0f}, {"EnemyK07", 199.0f, 55, 55.0f},
        {"EnemyK07", 201.0f, 55, -55.0f},
    };
    for (const Case& c : cases) {
        Reset(WindowedSettings);
        PlayerY = 200.0f;
        const KindRoutines& k = KindNamed(c.kind);
        const Member m = k.at(0);
        *m.x = 400.0f;
        *m.y = c.y;
        *m.vy = 3.0f;
        *m.active = 1;
        k.move(0);
        EXPECT_EQ(*m.vy, c.want) << c.kind << " at " << c.y;
    }
}

// Lock markers: a locked marker follows its member while the member is drawn in flight; it is
// released by the member's spawn, by the end of its explosion, and when the member is retired
// with its marker outside the kind's release box (right bound per build for the M kinds).
TEST_F(EnemyKinds, LockMarkersFollowTheirMembersAndAreReleased)
{
    FrameTime = 0.0f;
    struct Case {
        const char* kind;
        std::array<LockMarker, 5>* markers5;
        std::array<LockMarker, 3>* markers3;
        int offX, offY;
        int releaseRight;  // windowed; the earlier build: 540 + (the M kind's number - 1)
    };
    const Case cases[] = {
        {"EnemyK02", nullptr, &EnemyK02::Markers, 10, 20, 540},
        {"EnemyK03", nullptr, &EnemyK03::Markers, 20, 30, 540},
        {"EnemyM1", &EnemyM1::Markers, nullptr, 30, 30, 700},
        {"EnemyM4", &EnemyM4::Markers, nullptr, 30, 30, 703},
    };
    for (const BuildSettings* b : AllBuilds) {
        for (const Case& c : cases) {
            const bool marked = c.markers5 != nullptr;
            LockMarker& marker = marked ? (*c.markers5)[1] : (*c.markers3)[1];
            const KindRoutines& k = KindNamed(c.kind);
            const int right = marked && b->kind == BuildKind::Classic ? c.releaseRight - 160 : c.releaseRight;
            const std::string what = std::string(c.kind) + " right " + std::to_string(b->fieldRight);

            // Following.
            Reset(*b);
            const Member m = k.at(1);
            *m.x = 200.7f;
            *m.y = 150.2f;
            *m.active = 1;
            marker.locked = 1;
            BlitLog log;
            k.draw(0);
            EXPECT_EQ(marker.x, 200 + c.offX) << what;
            EXPECT_EQ(marker.y, 150 + c.offY) << what;
            EXPECT_EQ(log.Of(ImgLockMarker).size(), 1u) << what;

            // Retired with the marker inside its box: kept; outside it: released.
            for (int inside : {1, 0}) {
                marker = LockMarker{.x = inside ? right : right + 1, .y = 100, .locked = 1};
                *m.x = -1000.0f;  // beyond every kind's bounds
                *m.active = 1;
                k.move(0);
                EXPECT_EQ(*m.active, 0) << what;
                EXPECT_EQ(marker.locked, inside) << what << " marker at " << marker.x;
            }

            // The end of an explosion releases it.
            marker = LockMarker{.x = 300, .y = 300, .locked = 1};
            *m.x = 200.0f;
            *m.y = 150.0f;
            *m.active = 1;
            *m.exploding = 1;
            for (int f = 0; f < 32; ++f) k.draw(0);
            EXPECT_EQ(*m.active, 0) << what;
            EXPECT_EQ(marker.locked, 0) << what;
            EXPECT_EQ(marker.x, -500) << what;

            // A spawn releases it.
            marker = LockMarker{.x = 300, .y = 300, .locked = 1};
            k.spawn();
            EXPECT_EQ(marker.locked, 0) << what;
        }
    }
}
