// Pictures of the bosses of stages 1 to 3 and their attack families drawn with the generated
// art: each boss in a fight with its attacks in flight, a defeat, and the ship's launch intro,
// every blit recorded, each frame written as a BMP to look at (boss-pictures/ below the test's
// working folder).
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
#include "player/LaunchIntro.h"
#include "stages/Bosses.h"
#include "stages/attacks/BossAttacks.h"


namespace {

// Fixture for the picture tests. It builds an 800 by 480 display, selects the windowed build and
// loads the generated boss and attack art. Each test then runs attacks for some frames and logs
// one drawn frame.
class BossPictures : public KzDisplay {
protected:
    BossPictures() : KzDisplay(800, 480) {}
    void SetUp() override
    {
        // Skips before KzDisplay::SetUp runs, so no display is built for a test whose art cannot
        // be loaded.
        if (!GeneratedArtPresent("BOSS1"))
            GTEST_SKIP() << "the generated asset set is not built";
        KzDisplay::SetUp();
        SelectBuild(WindowedSettings);
        // Pairs each image slot with its generated stem. LoadGeneratedArt fills these slots, and
        // the tests pass the same slot values to the BlitLog to count blits of each picture.
        const ArtHandle art[] = {
            {&ImgBOSS1, "BOSS1"},     {&ImgBOSS2, "BOSS2"},       {&ImgBOSS3, "BOSS3"},
            {&ImgZBAK3B, "ZBAK3B"},   {&ImgZBAK4B, "ZBAK4B"},     {&ImgBBAK1, "BBAK1"},
            {&ImgZBAK1B, "ZBAK1B"},   {&ImgVAL2024, "VAL2024"},   {&ImgVAL201, "VAL201"},
            {&ImgHLB1, "HLB1"},       {&ImgHLB11, "HLB11"},       {&ImgHLBT1, "HLBT1"},
            {&ImgBLZ1, "BLZ1"},       {&ImgBLZ2, "BLZ2"},         {&ImgBLZ3, "BLZ3"},
            {&ImgBLZS1_1, "BLZS1_1"}, {&ImgBLZS1_2, "BLZS1_2"},   {&ImgBLZS1_3, "BLZS1_3"},
            {&ImgBLZS10, "BLZS10"},   {&ImgBSLZ2, "BSLZ2"},       {&ImgDropShot, "DROPSHOT"},
        };
        LoadGeneratedArt(art);
        // A fixed seed keeps the random parts of the attacks the same on every run, so the counted
        // blits and the saved pictures repeat.
        GameRandom::Seed(5);
        StageObjects::Reset();
        EffectsOn = 0;
        BombRunning = 0;
        PlayerAlive = 0;  // the shots fly through: these frames only look
        PlayerX = 90.0f;
        PlayerY = 300.0f;
        FrameTime = 1.0f / 64.0f;
    }
    static void Save(const char* name) { SaveBackBuffer("boss-pictures", name); }
    // Sets a stage boss's position and hit points on the state that the attacks and Bosses::Draw
    // use, before any frame is run.
    static void Place(int stage, float x, float y, float hitPoints)
    {
        BossState& b = Bosses::OfStage(stage)->state;
        b.x = x;
        b.y = y;
        b.hitPoints = hitPoints;
    }
    // How many of the blits of `slot` show inside the clip.
    static int Shown(const BlitLog& log, int slot)
    {
        int n = 0;
        // Visible judges each recorded blit against the windowed build's clip. A parked shot is
        // recorded by log.Of but not counted here, so the fan test sees 100 drop-shot blits yet
        // expects only more than 10 shown.
        for (const auto& c : log.Of(slot)) n += BlitLog::Visible(c, WindowedSettings);
        return n;
    }
};

TEST_F(BossPictures, Boss1WithBeamVolleysBurstsAndBolts)
{
    Place(1, 400.0f, 90.0f, 65.0f);
    // Ninety frames of Tick then Move let the four families launch and spread their shots before
    // the single frame that is drawn and checked.
    for (int frame = 0; frame < 90; ++frame) {
        Boss1AimedVolley1::Tick(0);
        Boss1AimedBurst1::Tick(0);
        Boss1TriBolt1::Tick(0);
        Boss1ZigzagBolt1::Tick(0);
        Boss1AimedVolley1::Move(0);
        Boss1AimedBurst1::Move(0);
        Boss1TriBolt1::Move(0);
        Boss1ZigzagBolt1::Move(0);
    }
    Boss1LaserBeam1::Record.step = 19;
    Boss1LaserBeam1::Fire();  // sets the anchor from the boss
    // The clear comes after the anchoring Fire, so the saved picture and the log hold only the
    // frame drawn from here on.
    kzDraw::Clear();
    // Counting starts here: only blits made after this log exists are checked, not those of the
    // frames run above.
    BlitLog log;
    Boss1LaserBeam1::Fire();
    Bosses::Draw(*Bosses::RowOf(1));
    // The shots are drawn after the boss, so they lie over the boss picture in the saved frame.
    for (auto draw : {&Boss1TriBolt1::Draw, &Boss1ZigzagBolt1::Draw, &Boss1AimedBurst1::Draw,
                      &Boss1AimedVolley1::Draw})
        draw(0);
    Save("boss1-attacks.bmp");
    EXPECT_EQ(Shown(log, ImgHLB11), 1);
    EXPECT_EQ(Shown(log, ImgBOSS1), 1);
    EXPECT_EQ(Shown(log, ImgZBAK3B), 4);
    EXPECT_GT(Shown(log, ImgVAL2024), 5);
    EXPECT_GT(Shown(log, ImgBLZ2), 0);
    EXPECT_GT(Shown(log, ImgBLZS10), 0);
}

TEST_F(BossPictures, Boss2WithFansAndBolts)
{
    Place(2, 400.0f, 90.0f, 80.0f);
    // A fixed starting value for boss 2's attack counter keeps this test's attack timing the same
    // on each run.
    Bosses::OfStage(2)->state.attackCycle = 1600;
    for (int frame = 0; frame < 120; ++frame) {
        Boss2FiveWayFan1::Tick(0);
        Boss2FiveWayFan4::Tick(0);
        Boss2StraightBolt1::Tick(0);
        Boss2TriBolt1::Tick(0);
        Boss2FiveWayFan1::Move(0);
        Boss2FiveWayFan4::Move(0);
        Boss2StraightBolt1::Move(0);
        Boss2TriBolt1::Move(0);
    }
    kzDraw::Clear();
    BlitLog log;
    Bosses::Draw(*Bosses::RowOf(2));
    for (auto draw : {&Boss2StraightBolt1::Draw, &Boss2TriBolt1::Draw, &Boss2FiveWayFan4::Draw,
                      &Boss2FiveWayFan1::Draw})
        draw(0);
    Save("boss2-attacks.bmp");
    EXPECT_EQ(Shown(log, ImgBOSS2), 1);
    EXPECT_EQ(Shown(log, ImgZBAK4B), 2);
    EXPECT_GT(Shown(log, ImgVAL2024), 10);
    EXPECT_GT(Shown(log, ImgBSLZ2), 0);
    EXPECT_GT(Shown(log, ImgBLZS1_2), 0);
}

TEST_F(BossPictures, Boss3WithVolleysRingsAndBolts)
{
    Place(3, 400.0f, 90.0f, 300.0f);
    // A hundred frames of ticks and moves put boss 3's volleys and bolts in flight before the
    // logged draw, which expects over 20 VAL2024 shots.
    for (int frame = 0; frame < 100; ++frame) {
        Boss3AimedVolley4::Tick(0);
        Boss3AimedVolley7::Tick(0);
        Boss3TriBolt1::Tick(0);
        Boss3TriBolt3::Tick(0);
        Boss3AimedVolley4::Move(0);
        Boss3AimedVolley7::Move(0);
        Boss3TriBolt1::Move(0);
        Boss3TriBolt3::Move(0);
    }
    kzDraw::Clear();
    BlitLog log;
    Bosses::Draw(*Bosses::RowOf(3));
    for (auto draw : {&Boss3TriBolt1::Draw, &Boss3TriBolt3::Draw, &Boss3AimedVolley7::Draw,
                      &Boss3AimedVolley4::Draw})
        draw(0);
    Save("boss3-attacks.bmp");
    EXPECT_EQ(Shown(log, ImgBOSS3), 1);
    EXPECT_EQ(Shown(log, ImgZBAK3B), 0);
    EXPECT_GT(Shown(log, ImgVAL2024), 20);
    EXPECT_GT(Shown(log, ImgBLZ3), 0);
}

TEST_F(BossPictures, StageOneAndThreeFansFallAndFly)
{
    Place(1, 400.0f, 90.0f, 300.0f);
    Place(3, 400.0f, 90.0f, 300.0f);
    // Both bosses are placed first, so the fans of stages 1 and 3 launch from them during these
    // 100 frames.
    for (int frame = 0; frame < 100; ++frame) {
        Boss1FiveWayFan1::Tick(0);
        Boss3FiveWayFan4::Tick(0);
        Boss1FiveWayFan1::Move(0);
        Boss3FiveWayFan4::Move(0);
    }
    kzDraw::Clear();
    BlitLog log;
    Boss1FiveWayFan1::Draw(0);
    Boss3FiveWayFan4::Draw(0);
    Save("fans-one-cell.bmp");
    EXPECT_GT(Shown(log, ImgDropShot), 10);
    EXPECT_EQ(log.Of(ImgDropShot).size(), 100u);  // every slot, parked ones off the field
}

TEST_F(BossPictures, DefeatBlasts)
{
    Place(2, 300.0f, 90.0f, 0.0f);
    // Twenty Defeat calls run boss 2's defeat far enough for the drawn frame to hold 8 BBAK1 and 6
    // ZBAK1B blasts.
    for (int call = 0; call < 20; ++call) Boss2::Defeat();
    kzDraw::Clear();
    BlitLog log;
    Bosses::Draw(*Bosses::RowOf(2));
    Save("boss2-defeat.bmp");
    EXPECT_EQ(Shown(log, ImgBBAK1), 8);
    EXPECT_EQ(Shown(log, ImgZBAK1B), 6);
}

// No build loads a launch picture: the intro shows internal object 0 in its place.
TEST_F(BossPictures, LaunchIntro)
{
    // With the slot at 0, the intro's blit is logged under slot 0, and that slot is what the count
    // below looks up.
    ImgShipLaunch2 = 0;
    ShipType = 2;
    LaunchIntro::Reset();
    // 120 calls advance the intro before the single logged call that is drawn, saved and counted.
    for (int call = 0; call < 120; ++call) ShipLaunchIntro();
    kzDraw::Clear();
    BlitLog log;
    ShipLaunchIntro();
    Save("launch-intro.bmp");
    EXPECT_EQ(Shown(log, ImgShipLaunch2), 1);
}

}  // namespace
