// Start-up loading against the generated asset set: every picture and both sounds land
// in their stated slots, in every build, with no error box; missing files fail one by one.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "game/Assets.h"
#include "game/BuildSettings.h"
#include "game/GameValues.h"
#include "kzDraw.h"
#include "kzGlobals.h"
#include "kzSoundState.h"
#include "kzSystem.h"
#include "program_folder.h"
#include "program_run.h"

namespace fs = std::filesystem;

namespace {

const bool headless = [] {
    setenv("SHOOTER_HEADLESS", "1", 0);
    return true;
}();

using Slot = std::pair<int*, int>;

// Slot of each handle when every load succeeds ("IMAGE/MY.BMP" took slot 12).
const std::vector<Slot> MainSlots = {
    {&ImgZBAK1B, 4}, {&ImgZBAK2B, 5}, {&ImgZBAK3B, 6}, {&ImgZBAK4B, 7}, {&ImgZBAK5B, 8},
    {&ImgZBAK6B, 9}, {&ImgBBAK1, 10}, {&ImgGFBAK1, 11}, {&ImgMYME1, 13}, {&ImgFBOM1, 14},
    {&ImgMYMY, 15}, {&ImgMYGOODN, 16}, {&ImgSUJI09, 17}, {&ImgHAHEN, 18}, {&ImgMYLZ1, 19},
    {&ImgMYLZ2, 20}, {&ImgMYLZ3, 21}, {&ImgMYLZ1_1, 22}, {&ImgMYLZ2_1, 23}, {&ImgMYLZ3_1, 24},
    {&ImgMYSHOT1, 25}, {&ImgMYSHOT1_1, 26}, {&ImgMYSHOT1_2, 27}, {&ImgMYSHOT1_3, 28},
    {&ImgMYSHOT1_4, 29}, {&ImgPOWER, 30}, {&ImgZAK1, 31}, {&ImgZAK2, 32}, {&ImgZAK3, 33},
    {&ImgZAK4, 34}, {&ImgZAK5, 35}, {&ImgZAK7, 36}, {&ImgZAK8, 37}, {&ImgZAK9, 38},
    {&ImgZAK12, 39}, {&ImgZAK50, 40}, {&ImgZAK51, 41}, {&ImgZAK52, 42}, {&ImgZAK54, 43},
    {&ImgZAK53_1, 44}, {&ImgZAK53_2, 45}, {&ImgZAK53_3, 46}, {&ImgZAK60, 47}, {&ImgVAL11, 48},
    {&ImgVAL12, 49}, {&ImgVAL13, 50}, {&ImgVAL1, 51}, {&ImgVAL2, 52}, {&ImgVAL3, 53},
    {&ImgBOSS1, 54}, {&ImgBOSS2, 55}, {&ImgBOSS3, 56}, {&ImgVAL2014, 57}, {&ImgVAL201, 58},
    {&ImgVAL2024, 59}, {&ImgVAL1624, 60}, {&ImgHLB1, 61}, {&ImgHLB11, 62}, {&ImgHLBT1, 63},
    {&ImgBLZ1, 64}, {&ImgBLZ2, 65}, {&ImgBLZ3, 66}, {&ImgLZ1, 67}, {&ImgBLZS1, 68},
    {&ImgBLZS2, 69}, {&ImgBLZS3, 70}, {&ImgBLZS1_1, 71}, {&ImgBLZS1_2, 72}, {&ImgBLZS1_3, 73},
    {&ImgBLZS10, 74}, {&ImgBLZS11, 75}, {&ImgBLZS12, 76}, {&ImgBSLZ2, 77}, {&ImgBSLZ2_1, 78},
    {&ImgBSLZ2_2, 79}, {&ImgBLZS2_1, 80}, {&ImgBLZS2_2, 81}, {&ImgBLZS2_3, 82}, {&ImgBLZBS2_5, 83},
    {&ImgBLZBS2_7, 84}, {&ImgBLW21, 85}, {&ImgBLW31, 86}, {&ImgBACK1, 87}, {&ImgBACK2, 88},
    {&ImgBACK1U, 89}, {&ImgTITLEC, 90}, {&ImgCG0, 91}, {&ImgENDCG1, 92}, {&ImgLEVEL, 93},
    {&ImgCONTINU1, 94},
};

// The earlier build: no folders, a shorter list, its own title and ending pictures.
const std::vector<Slot> ClassicSlots = {
    {&ImgZBAK1B, 4}, {&ImgZBAK2B, 5}, {&ImgZBAK3B, 6}, {&ImgZBAK4B, 7}, {&ImgZBAK5B, 8},
    {&ImgZBAK6B, 9}, {&ImgBBAK1, 10}, {&ImgGFBAK1, 11}, {&ImgMYME1, 12}, {&ImgFBOM1, 13}, {&ImgMYMY, 14},
    {&ImgMYGOODN, 15}, {&ImgSUJI09, 16}, {&ImgHAHEN, 17}, {&ImgMYLZ1, 18}, {&ImgMYLZ2, 19},
    {&ImgMYLZ3, 20}, {&ImgMYLZ1_1, 21}, {&ImgMYLZ2_1, 22}, {&ImgMYLZ3_1, 23}, {&ImgPOWER, 24},
    {&ImgZAK1, 25}, {&ImgZAK2, 26}, {&ImgZAK3, 27}, {&ImgZAK4, 28}, {&ImgZAK5, 29}, {&ImgZAK7, 30},
    {&ImgZAK8, 31}, {&ImgZAK9, 32}, {&ImgZAK12, 33}, {&ImgZAK50, 34}, {&ImgZAK51, 35},
    {&ImgZAK52, 36}, {&ImgZAK54, 37}, {&ImgZAK53_1, 38}, {&ImgZAK53_2, 39}, {&ImgZAK53_3, 40},
    {&ImgZAK60, 41}, {&ImgVAL11, 42}, {&ImgVAL12, 43}, {&ImgVAL13, 44}, {&ImgVAL1, 45},
    {&ImgVAL2, 46}, {&ImgVAL3, 47}, {&ImgBOSS1, 48}, {&ImgBOSS2, 49}, {&ImgBOSS3, 50},
    {&ImgVAL2014, 51}, {&ImgVAL201, 52}, {&ImgVAL2024, 53}, {&ImgVAL1624, 54}, {&ImgHLB1, 55},
    {&ImgHLB11, 56}, {&ImgHLBT1, 57}, {&ImgBLZ1, 58}, {&ImgBLZ2, 59}, {&ImgBLZ3, 60},
    {&ImgLZ1, 61}, {&ImgBLZS1, 62}, {&ImgBLZS2, 63}, {&ImgBLZS3, 64}, {&ImgBLZS10, 65},
    {&ImgBLZS11, 66}, {&ImgBLZS12, 67}, {&ImgBSLZ2, 68}, {&ImgBSLZ2_1, 69}, {&ImgBSLZ2_2, 70},
    {&ImgBLZS2_1, 71}, {&ImgBLZS2_2, 72}, {&ImgBLZS2_3, 73}, {&ImgBLZBS2_5, 74},
    {&ImgBLZBS2_7, 75}, {&ImgBACK1, 76}, {&ImgBACK2, 77}, {&ImgBACK1U, 78}, {&ImgTITLE, 79},
    {&ImgCG0, 80}, {&ImgZEROG1, 81}, {&ImgLEVEL, 82}, {&ImgCONTINU1, 83},
};

// Loaded after the start-up list, in this order.
const std::vector<int*> Extra = {
    &ImgBombPair, &ImgBoss4Body, &ImgBoss5Body, &ImgBoss5Intro, &ImgBoss6Body, &ImgBoss7Body,
    &ImgBoss8Body, &ImgDropShot, &ImgFanStage5, &ImgFanStage6, &ImgFanStage8, &ImgK10Body,
    &ImgK13Body, &ImgK15Body, &ImgK16Body, &ImgK19Body, &ImgLayerStage5, &ImgLayerStage6,
    &ImgLayerStage7, &ImgLayerStage8, &ImgLockMarker, &ImgLockSight, &ImgShipSelect, &ImgShrapnel, &ImgW1Body, &ImgZ2Body, &ImgZ3Body, &ImgZ4Body,
    &ImgLayerVertical, &ImgSideFrame,
};

// The program's folder while a test runs: one of the test's own (SetUp).
fs::path Program;

using program_run::LinkAssets;

class Startup : public ::testing::Test {
protected:
    program_folder::OwnProgramFolder own;

    void SetUp() override
    {
        (void)headless;
        if (!fs::exists(fs::path(GAME_DIR) / "IMAGE" / "ZBAK1B.BMP") ||
            !fs::exists(fs::path(CLASSIC_DIR) / "ZBAK1B.BMP"))
            GTEST_SKIP() << "the generated asset set is not built";
        // CTest runs each test as its own process, maybe at once: the links below the
        // program folder are in a folder of this test's own.
        own.Enter();
        Program = own.dir;
    }
    void TearDown() override
    {
        SelectBuild(WindowedSettings);
        own.Leave();
    }
    // The main builds read IMAGE/ and SOUND/ below the program.
    void LinkMain()
    {
        for (const char* folder : {"IMAGE", "SOUND"}) LinkAssets(fs::path(GAME_DIR) / folder, Program / folder);
    }
    void Hide(const fs::path& link) { ASSERT_TRUE(fs::remove(Program / link)); }

    void ExpectSlots(const std::vector<Slot>& slots, int firstExtra)
    {
        for (const auto& [handle, slot] : slots) EXPECT_EQ(*handle, slot);
        for (size_t i = 0; i < Extra.size(); ++i) EXPECT_EQ(*Extra[i], firstExtra + int(i)) << i;
        // No build loads the launch pictures: the intro draws internal object 0.
        EXPECT_EQ(ImgShipLaunch1, 0);
        EXPECT_EQ(ImgShipLaunch2, 0);
    }
    void ExpectSounds(int shotBuffers, int bombBuffers)
    {
        EXPECT_EQ(SndSHOT, 0);
        EXPECT_EQ(SndBOM, 1);
        EXPECT_EQ(kzSound::detail::objects[0].count, shotBuffers);
        EXPECT_EQ(kzSound::detail::objects[1].count, bombBuffers);
    }
    void ExpectStartValues()
    {
        EXPECT_EQ(HighScore, 500);
        EXPECT_EQ(SceneId, 1);
        EXPECT_EQ(PrevSceneId, 0);
    }
};

TEST_F(Startup, MainBuildsFillEveryStatedSlot)
{
    LinkMain();
    struct Case {
        const BuildSettings* build;
        pf::Rect clip;
    } cases[] = {{&WindowedSettings, {0, 0, 800, 480}}, {&FullScreenSettings, {0, 60, 800, 540}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.build->screenHeight);
        SelectBuild(*c.build);
        HighScore = 0;
        SceneId = 7;
        PrevSceneId = 7;
        InitGame();
        EXPECT_EQ(kzSystem::GetError(), 0) << kzSystem::LastBoxText();
        EXPECT_EQ(kzDraw::ScreenHeight, c.build->screenHeight);
        EXPECT_EQ(ClipRect.top, c.clip.top);
        EXPECT_EQ(ClipRect.bottom, c.clip.bottom);
        ExpectSlots(MainSlots, 95);
        ExpectSounds(3, 3);
        ExpectStartValues();
    }
}

TEST_F(Startup, EarlierBuildLoadsItsOwnList)
{
    LinkAssets(CLASSIC_DIR, Program);
    SelectBuild(ClassicSettings);
    InitGame();
    EXPECT_EQ(kzSystem::GetError(), 0) << kzSystem::LastBoxText();
    ExpectSlots(ClassicSlots, 84);
    ExpectSounds(4, 7);
    ExpectStartValues();
}

TEST_F(Startup, MissingFilesFailOneByOne)
{
    LinkMain();
    SelectBuild(WindowedSettings);
    Hide("IMAGE/MYME1.BMP");
    Hide("SOUND/BOM.WAV");
    InitGame();
    EXPECT_EQ(kzSystem::GetError(), 1);
    EXPECT_EQ(ImgMYME1, 0) << "not the slot of IMAGE/MY.BMP";
    EXPECT_EQ(ImgFBOM1, 14);
    EXPECT_EQ(ImgCONTINU1, 94);
    EXPECT_EQ(SndSHOT, 0);
    EXPECT_EQ(SndBOM, -1);
    ExpectStartValues();
    kzSound::Play(SndBOM, -1);  // the failed handle is played as it is: nothing sounds
    EXPECT_EQ(pf::voicesPlaying(), 0);
    kzSound::Play(SndSHOT, -1);
    EXPECT_EQ(pf::voicesPlaying(), 1);
    kzSound::Stop(SndSHOT, -1);
}

// A folder, a pipe or a device in place of an asset fails that load like a missing file:
// no exception, no wait, no memory taken without end.
TEST_F(Startup, OddFileSystemObjectsFailLikeMissingFiles)
{
    LinkMain();
    SelectBuild(WindowedSettings);
    Hide("IMAGE/MYME1.BMP");
    fs::create_directory(Program / "IMAGE/MYME1.BMP");
    Hide("IMAGE/BOSS1.BMP");
    fs::create_symlink("/dev/zero", Program / "IMAGE/BOSS1.BMP");
    Hide("IMAGE/BOSS2.BMP");
    fs::create_symlink("/dev/urandom", Program / "IMAGE/BOSS2.BMP");
    Hide("SOUND/BOM.WAV");
    ASSERT_EQ(mkfifo((Program / "SOUND/BOM.WAV").c_str(), 0600), 0);
    InitGame();
    EXPECT_EQ(kzSystem::GetError(), 1);
    EXPECT_EQ(ImgMYME1, 0);
    EXPECT_EQ(ImgBOSS1, 0);
    EXPECT_EQ(ImgBOSS2, 0);
    EXPECT_EQ(SndBOM, -1);
    EXPECT_EQ(SndSHOT, 0);
    EXPECT_EQ(ImgCONTINU1, 94);
    ExpectStartValues();
}

// The programs themselves start with every load done and no error box.
TEST_F(Startup, ProgramsStartWithoutAnErrorBox)
{
    const fs::path locks = Program / "locks";
    fs::create_directories(locks);
    struct Run {
        const char* exe;
        bool keepsScore;  // saves score.dat in its working folder at the close
    };
    for (const Run& run : {Run{SHOOTER_EXE, false}, Run{SHOOTER_FULL_EXE, false}, Run{SHOOTER_CLASSIC_EXE, true}}) {
        const char* exe = run.exe;
        SCOPED_TRACE(exe);
        // Started in a copy of its folder, so what it keeps in its working folder (the
        // earlier build's score.dat) lands in no folder other tests share: the program
        // copied, its assets and asset folders linked, nothing else.
        const fs::path name = fs::path(exe).filename();
        const fs::path copy = program_run::CopyProgram(exe, Program / name, true).parent_path();
        std::string command = "cd '" + copy.string() +
                              "' && SHOOTER_HEADLESS=1 SHOOTER_FRAMES=3 SHOOTER_LOCK_DIR='" +
                              locks.string() + "' './" + name.string() + "' 2>&1";
        FILE* out = popen(command.c_str(), "r");
        ASSERT_NE(out, nullptr);
        std::string text;
        char buffer[512];
        while (size_t n = fread(buffer, 1, sizeof buffer, out)) text.append(buffer, n);
        EXPECT_EQ(pclose(out), 0) << text;
        EXPECT_EQ(text.find("エラー発生"), std::string::npos) << text;
        // The earlier build's close saved its score as a file of the copy's own, not through
        // a link into the real folder (where a run of the program itself may have left one).
        EXPECT_EQ(fs::symlink_status(copy / "score.dat").type(),
                  run.keepsScore ? fs::file_type::regular : fs::file_type::not_found);
    }
}

}  // namespace
