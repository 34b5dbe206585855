// Pictures of the large craft drawn with the generated art: in flight, firing and exploding,
// every blit recorded and checked against the clip, each frame written as a BMP to look at
// (craft-pictures/ below the test's working folder).
#include <filesystem>
#include <string>

#include "blit_log.h"
#include "enemies/Craft.h"
#include "game/Assets.h"
#include "game/GameRandom.h"
#include "game/GameValues.h"
#include "generated_art.h"
#include "kzdraw_fixture.h"


namespace {

// Draws on an 800 by 480 back buffer, the size that the clip checks compare against.
class CraftPictures : public KzDisplay {
protected:
    CraftPictures() : KzDisplay(800, 480) {}
    void SetUp() override
    {
        // Skipping in SetUp skips the test body too, so no test runs without the generated
        // pictures.
        if (!GeneratedArtPresent("ZAK52"))
            GTEST_SKIP() << "the generated asset set is not built";
        KzDisplay::SetUp();
        SelectBuild(WindowedSettings);
        // Each handle pairs an image global with the generated stem that is loaded into it.
        const ArtHandle art[] = {
            {&ImgZAK50, "ZAK50"},   {&ImgZAK51, "ZAK51"},   {&ImgZAK52, "ZAK52"},
            {&ImgZAK54, "ZAK54"},   {&ImgZAK60, "ZAK60"},   {&ImgZBAK2B, "ZBAK2B"},
            {&ImgZBAK3B, "ZBAK3B"}, {&ImgZBAK6B, "ZBAK6B"}, {&ImgLZ1, "LZ1"},
            {&ImgBLZS12, "BLZS12"}, {&ImgVAL201, "VAL201"}, {&ImgVAL2024, "VAL2024"},
            {&ImgBLZS1, "BLZS1"},   {&ImgBLZS2, "BLZS2"},   {&ImgBLZS3, "BLZS3"},
            {&ImgBLZS10, "BLZS10"}, {&ImgBLZS2_1, "BLZS2_1"}, {&ImgBLZS2_2, "BLZS2_2"},
            {&ImgBLZS2_3, "BLZS2_3"}, {&ImgVAL1624, "VAL1624"}, {&ImgVAL3, "VAL3"},
        };
        LoadGeneratedArt(art);
        ImgBombPair = 0;  // start-up never loads it in these builds
        Enemies::ResetPools();
        // A fixed seed makes spawns and volleys fall the same way on each run, so the saved
        // pictures can be compared.
        GameRandom::Seed(3);
        EffectsOn = 0;
        BombRunning = 0;
        PlayerAlive = 1;
        PlayerX = 60.0f;
        PlayerY = 220.0f;
        // The frame time sets how far each Move in these tests carries the craft and shots.
        FrameTime = 1.0f / 64.0f;
    }
    static void Save(const char* name) { SaveBackBuffer("craft-pictures", name); }
    // Every recorded blit of the frame lies at least partly inside the clip, and none of the
    // pictures named reaches outside it.
    static void ExpectInsideClip(const BlitLog& log, std::initializer_list<int> whole)
    {
        for (const auto& c : log.Calls()) {
            // Visibility is judged with the windowed build, the same one SelectBuild chose in
            // SetUp.
            EXPECT_TRUE(BlitLog::Visible(c, WindowedSettings)) << c.slot << " at " << c.x << ", " << c.y;
            for (int slot : whole)
                if (c.slot == slot) {
                    EXPECT_GE(c.x, 0);
                    EXPECT_GE(c.y, 0);
                    // The source rectangle gives the drawn size, so the picture's right and bottom
                    // edges must stay within 800 and 480.
                    EXPECT_LE(c.x + c.srcRight - c.srcLeft, 800);
                    EXPECT_LE(c.y + c.srcBottom - c.srcTop, 480);
                }
        }
    }
};

// Overwrites a spawned craft's position through references to its record fields.
void Place(float& x, float& y, float atX, float atY)
{
    x = atX;
    y = atY;
}

}  // namespace

TEST_F(CraftPictures, InFlight)
{
    // Each craft is spawned, then every craft but L5 is put at a fixed place; L5 is instead
    // carried to its hold point by its own Move.
    CraftL1::Spawn();
    CraftL3::Spawn();
    CraftL5::Spawn();
    CraftL6::Spawn();
    CraftL9::Spawn();
    Place(CraftL1::Record.x, CraftL1::Record.y, 20, 10);
    Place(CraftL3::Record.x, CraftL3::Record.y, 250, 0);
    while (CraftL5::Record.phase < 51.0f) CraftL5::Move();  // at its hold point
    Place(CraftL6::Record.x, CraftL6::Record.y, 20, 300);
    Place(CraftL9::Record.x, CraftL9::Record.y, 280, 270);
    FillBack(0);
    BlitLog log;
    CraftL1::Draw();
    CraftL3::Draw();
    CraftL5::Draw();
    CraftL6::Draw();
    CraftL9::Draw();
    // Five craft are drawn, and the frame must hold exactly five blits, one per craft.
    EXPECT_EQ(log.Calls().size(), 5u);
    // Only the craft pictures named here must lie wholly inside; every other call only needs to be
    // at least partly visible.
    ExpectInsideClip(log, {ImgZAK50, ImgZAK51, ImgZAK52, ImgZAK54});
    Save("in-flight.bmp");
}

TEST_F(CraftPictures, Firing)
{
    // L5 holding, its drops and both zigzag streams out, its tri-bolts after some windows.
    CraftL5::Spawn();
    CraftL5::Record.counters[CraftCounter::Window] = 700;
    // Runs L5, its zigzag stream and its drops together frame by frame until the craft's phase
    // reaches 195.
    while (CraftL5::Record.phase < 195.0f) {
        CraftL5::Move();
        CraftL5ZigzagBolt1::Move();
        CraftL5Shot1::Move(0);
    }
    // Ticks and moves the tri-bolt pool for forty frames before the picture is drawn.
    for (int i = 0; i < 40; ++i) {
        CraftL5TriBolt1::Tick();
        CraftL5TriBolt1::Move();
    }
    // L6 stopped with both lasers growing; L1 with a fan out; L3 with its ring.
    CraftL6::Spawn();
    // Set after Spawn, so the height Spawn gave is replaced.
    CraftL6::Record.y = 300.0f;
    while (CraftL6::Record.phase < 51.0f) CraftL6::Move();
    // Thirty draws grow each laser part of the way: at 4 pixels a draw that is 120 of the full
    // 200.
    for (int i = 0; i < 30; ++i) {
        CraftL6Laser1::Draw();
        CraftL6Laser2::Draw();
    }
    CraftL1::Spawn();
    Place(CraftL1::Record.x, CraftL1::Record.y, 120, 20);
    for (int i = 0; i < 40; ++i) {
        CraftL1AimedVolley1::Tick(0);
        CraftL1AimedVolley1::Move(0);
    }
    CraftL3::Spawn();
    Place(CraftL3::Record.x, CraftL3::Record.y, 250, 150);
    for (int i = 0; i < 80; ++i) {
        CraftL3AimedVolley2::Tick(0);
        CraftL3AimedVolley2::Move(0);
    }
    FillBack(0);
    BlitLog log;
    CraftL1::Draw();
    CraftL3::Draw();
    CraftL5::Draw();
    CraftL6::Draw();
    CraftL6Laser1::Draw();
    CraftL6Laser2::Draw();
    CraftL1AimedVolley1::Draw(0);
    CraftL3AimedVolley2::Draw(0);
    CraftL5TriBolt1::Draw(0);
    CraftL5ZigzagBolt1::Draw(0);
    CraftL5Shot1::Draw(0);
    // The laser picture, the first tri-bolt stream and the zigzag picture must each have been
    // blitted at least once.
    EXPECT_FALSE(log.Of(ImgBLZS12).empty());
    EXPECT_FALSE(log.Of(ImgBLZS1).empty());
    EXPECT_FALSE(log.Of(ImgBLZS10).empty());
    int fans = 0;
    // Only fan shots visible in the windowed clip count toward the five.
    for (const auto& c : log.Of(ImgVAL1624)) fans += BlitLog::Visible(c, WindowedSettings);
    EXPECT_GE(fans, 5);
    Save("firing.bmp");
}

TEST_F(CraftPictures, Exploding)
{
    CraftL1::Spawn();
    CraftL5::Spawn();
    CraftL6::Spawn();
    CraftB3::Spawn();
    Place(CraftL1::Record.x, CraftL1::Record.y, 60, 60);
    Place(CraftL5::Record.x, CraftL5::Record.y, 480, 40);
    Place(CraftL6::Record.x, CraftL6::Record.y, 60, 300);
    Place(CraftB3::Record.x, CraftB3::Record.y, 400, 270);
    // Hit starts each craft's explosion, and four unlogged rounds of Draw advance it before the
    // frame that is checked.
    CraftL1::Hit();
    CraftL5::Hit();
    CraftL6::Hit();
    CraftB3::Hit();
    for (int i = 0; i < 4; ++i) {
        CraftL1::Draw();
        CraftL5::Draw();
        CraftL6::Draw();
        CraftB3::Draw();
    }
    FillBack(0);
    BlitLog log;
    CraftL1::Draw();
    CraftL5::Draw();
    CraftL6::Draw();
    CraftB3::Draw();
    // The four exploding craft must give 44 blits in the checked frame.
    EXPECT_EQ(log.Calls().size(), 8u + 14u + 8u + 14u);
    // Only ZBAK6B must lie wholly inside the frame here; every other call only needs to be at
    // least partly visible.
    ExpectInsideClip(log, {ImgZBAK6B});
    Save("exploding.bmp");
}
