// Pictures of the attack families in flight, drawn with the generated art: one kind of every
// family launched, moved a while as a stage frame would and drawn, every recorded blit of a
// flying shot inside the clip, each frame written as a BMP to look at (attack-pictures/ below
// the test's working folder). The rings' rotated blits and the chain lightning's lines are
// checked on the back buffer's pixels.
#include <filesystem>
#include <string>

#include "app/StageObjects.h"
#include "blit_log.h"
#include "enemies/BossRecords.h"
#include "game/Assets.h"
#include "game/GameRandom.h"
#include "game/GameValues.h"
#include "generated_art.h"
#include "kzdraw_fixture.h"
#include "stages/attacks/BossAttacks.h"


namespace {

class AttackPictures : public KzDisplay {
protected:
    AttackPictures() : KzDisplay(800, 480) {}
    void SetUp() override
    {
        if (!GeneratedArtPresent("FANSTAGE5"))
            GTEST_SKIP() << "the generated asset set is not built";
        KzDisplay::SetUp();
        SelectBuild(WindowedSettings);
        const ArtHandle art[] = {
            {&ImgDropShot, "DROPSHOT"},   {&ImgBombPair, "BOMBPAIR"},   {&ImgShrapnel, "SHRAPNEL"},
            {&ImgBLZBS2_7, "BLZBS2_7"},   {&ImgVAL201, "VAL201"},       {&ImgVAL2024, "VAL2024"},
            {&ImgVAL12, "VAL12"},         {&ImgVAL13, "VAL13"},         {&ImgVAL1, "VAL1"},
            {&ImgFanStage5, "FANSTAGE5"}, {&ImgFanStage6, "FANSTAGE6"}, {&ImgFanStage8, "FANSTAGE8"},
            {&ImgBLW21, "BLW21"},         {&ImgBLW31, "BLW31"},
        };
        LoadGeneratedArt(art);
        GameRandom::Seed(5);
        StageObjects::Reset();
        EffectsOn = 0;
        BombRunning = 0;
        PlayerAlive = 0;  // the shots fly through: these frames only look
        PlayerX = 380.0f;
        PlayerY = 300.0f;
        FrameTime = 1.0f / 64.0f;
    }
    static void Save(const char* name) { SaveBackBuffer("attack-pictures", name); }
    static void PlaceBoss(int stage, float x, float y)
    {
        BossState& b = Bosses::OfStage(stage)->state;
        b.x = x;
        b.y = y;
    }
    // A stage's frames for a timed kind: Tick in its window, then Move.
    template <class M>
    static void Fly(int frames)
    {
        for (int f = 0; f < frames; ++f) {
            M::Tick(0);
            M::Move(0);
        }
    }
    // A cluster or chain fired once, then moved.
    template <class M>
    static void Release(int frames)
    {
        M::Fire(0);
        for (int f = 0; f < frames; ++f) M::Move(0);
    }
    // Draws the kind with the blits watched: every flying shot's blit reaches the clip, and
    // nothing of a parked one does.
    template <class M>
    static void DrawWatched(BlitLog& log, int minFlying)
    {
        SCOPED_TRACE(std::string(M::K.name));
        int flying = 0;
        for (const auto& s : M::Slots) flying += s.active;
        EXPECT_GE(flying, minFlying);
        log.Clear();
        M::Draw(0);
        int visible = 0;
        for (const auto& c : BlitLog::Calls()) visible += BlitLog::Visible(c, WindowedSettings);
        EXPECT_EQ(visible, flying);
    }
    // Whether any pixel of the back buffer in the rectangle is drawn.
    static bool Drawn(int left, int top, int right, int bottom)
    {
        for (int y = std::max(top, 0); y < std::min(bottom, 480); ++y)
            for (int x = std::max(left, 0); x < std::min(right, 800); ++x)
                if (Back(x, y) != 0) return true;
        return false;
    }
};

TEST_F(AttackPictures, FamiliesOfStagesOneToThreeInFlight)
{
    BlitLog log;
    FillBack(0);
    PlaceBoss(1, 150.0f, -40.0f);
    PlaceBoss(2, 300.0f, 20.0f);
    PlaceBoss(3, 380.0f, 60.0f);
    Fly<Boss2ThreeWayFan1>(90);
    Fly<Boss1SevenWayFan1>(60);
    Fly<Boss1TwinDrop2>(40);
    Release<Boss1DropCluster3>(40);
    Release<Boss1ChainShot1>(20);
    Release<Boss2ChainShot2>(40);
    Fly<Boss3TwinDrop1>(60);
    DrawWatched<Boss2ThreeWayFan1>(log, 6);
    DrawWatched<Boss1SevenWayFan1>(log, 14);
    DrawWatched<Boss1TwinDrop2>(log, 4);
    DrawWatched<Boss1DropCluster3>(log, 4);
    DrawWatched<Boss1ChainShot1>(log, 5);
    DrawWatched<Boss3TwinDrop1>(log, 4);
    // The lightning's segments and the rings' turned elements are drawn straight onto the
    // back buffer.
    const auto& chain = Boss2ChainShot2::Slots;
    ASSERT_EQ(chain[0].active, 1);
    Boss2ChainShot2::Draw(0);
    for (int i = 0; i < 4; ++i) {
        const int mx = int((chain[std::size_t(i)].x + chain[std::size_t(i + 1)].x) / 2);
        const int my = int((chain[std::size_t(i)].y + chain[std::size_t(i + 1)].y) / 2);
        EXPECT_TRUE(Drawn(mx - 1, my - 1, mx + 2, my + 2)) << "segment " << i;
    }
    for (int call = 0; call < 30; ++call) {
        Boss2RadialRing2::Tick(0);
        Boss2RadialRing2::Move(0);
    }
    Boss2RadialRing2::Draw(0);
    int elements = 0;
    for (const auto& s : Boss2RadialRing2::Slots) {
        if (s.active == 0) continue;
        ++elements;
        EXPECT_TRUE(Drawn(int(s.x), int(s.y), int(s.x) + 59, int(s.y) + 59)) << s.x << ", " << s.y;
        EXPECT_GE(s.drawnAngle, -359);
        EXPECT_LE(s.drawnAngle, 1);
    }
    EXPECT_GE(elements, 25);
    Save("stages-1-to-3.bmp");
}

TEST_F(AttackPictures, FamiliesOfStagesFourToEightInFlight)
{
    BlitLog log;
    FillBack(0);
    PlaceBoss(4, 180.0f, -20.0f);
    PlaceBoss(5, 300.0f, -30.0f);
    PlaceBoss(6, 250.0f, -20.0f);
    PlaceBoss(7, 200.0f, 0.0f);
    PlaceBoss(8, 360.0f, -40.0f);
    Fly<Boss5FiveWayFan1>(60);
    Fly<Boss4FiveWayFan4>(60);
    Fly<Boss7FiveWayFan1>(70);
    Fly<Boss6WideFan1>(50);
    Fly<Boss4TwinDrop3>(70);
    Release<Boss6DropCluster9>(30);
    Release<Boss8DropCluster7>(30);
    Fly<Boss4AimedVolley3>(60);
    Fly<Boss7AimedVolley2>(60);
    DrawWatched<Boss5FiveWayFan1>(log, 10);
    DrawWatched<Boss4FiveWayFan4>(log, 10);
    DrawWatched<Boss7FiveWayFan1>(log, 10);
    DrawWatched<Boss6WideFan1>(log, 10);
    DrawWatched<Boss4TwinDrop3>(log, 6);
    DrawWatched<Boss6DropCluster9>(log, 4);
    DrawWatched<Boss8DropCluster7>(log, 3);
    DrawWatched<Boss4AimedVolley3>(log, 3);
    DrawWatched<Boss7AimedVolley2>(log, 12);
    Save("stages-4-to-8.bmp");
}

}  // namespace
