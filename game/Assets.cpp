// The start-up loader: the display, every picture and both sounds into their handles, in
// the fixed order that gives each picture its slot, then the starting values.
#include "game/Assets.h"

#include "game/BuildSettings.h"
#include "game/GameValues.h"
#include "kzDraw.h"
#include "kzGlobals.h"
#include "kzSound.h"
#include "kzSystem.h"
#include "platform/pfSystem.h"

#include <cstdio>
#include <span>
#include <string>

namespace {

// One picture to load: its path as written with the IMAGE folder, and the global handle that
// LoadPictures fills. The path goes through AssetName first, so a single table can serve builds
// with and without asset folders.
struct Load {
    const char* path;
    int* handle;
};

// Before the sounds; "IMAGE/MY.BMP" is overwritten in its handle by "IMAGE/MYME1.BMP".
constexpr Load MainFirst[] = {
    {"IMAGE/ZBAK1B.BMP", &ImgZBAK1B},
    {"IMAGE/ZBAK2B.BMP", &ImgZBAK2B},
    {"IMAGE/ZBAK3B.BMP", &ImgZBAK3B},
    {"IMAGE/ZBAK4B.BMP", &ImgZBAK4B},
    {"IMAGE/ZBAK5B.BMP", &ImgZBAK5B},
    {"IMAGE/ZBAK6B.BMP", &ImgZBAK6B},
    {"IMAGE/BBAK1.BMP", &ImgBBAK1},
    {"IMAGE/GFBAK1.BMP", &ImgGFBAK1},
    {"IMAGE/MY.BMP", &ImgMYME1},
    {"IMAGE/MYME1.BMP", &ImgMYME1},
    {"IMAGE/FBOM1.BMP", &ImgFBOM1},
    {"IMAGE/MYMY.BMP", &ImgMYMY},
    {"IMAGE/MYGOODN.BMP", &ImgMYGOODN},
    {"IMAGE/SUJI09.BMP", &ImgSUJI09},
    {"IMAGE/HAHEN.BMP", &ImgHAHEN},
    {"IMAGE/MYLZ1.BMP", &ImgMYLZ1},
    {"IMAGE/MYLZ2.BMP", &ImgMYLZ2},
    {"IMAGE/MYLZ3.BMP", &ImgMYLZ3},
    {"IMAGE/MYLZ1_1.BMP", &ImgMYLZ1_1},
    {"IMAGE/MYLZ2_1.BMP", &ImgMYLZ2_1},
    {"IMAGE/MYLZ3_1.BMP", &ImgMYLZ3_1},
    {"IMAGE/MYSHOT1.BMP", &ImgMYSHOT1},
    {"IMAGE/MYSHOT1_1.BMP", &ImgMYSHOT1_1},
    {"IMAGE/MYSHOT1_2.BMP", &ImgMYSHOT1_2},
    {"IMAGE/MYSHOT1_3.BMP", &ImgMYSHOT1_3},
    {"IMAGE/MYSHOT1_4.BMP", &ImgMYSHOT1_4},
    {"IMAGE/POWER.BMP", &ImgPOWER},
    {"IMAGE/ZAK1.BMP", &ImgZAK1},
    {"IMAGE/ZAK2.BMP", &ImgZAK2},
    {"IMAGE/ZAK3.BMP", &ImgZAK3},
    {"IMAGE/ZAK4.BMP", &ImgZAK4},
    {"IMAGE/ZAK5.BMP", &ImgZAK5},
    {"IMAGE/ZAK7.BMP", &ImgZAK7},
    {"IMAGE/ZAK8.BMP", &ImgZAK8},
    {"IMAGE/ZAK9.BMP", &ImgZAK9},
    {"IMAGE/ZAK12.BMP", &ImgZAK12},
    {"IMAGE/ZAK50.BMP", &ImgZAK50},
    {"IMAGE/ZAK51.BMP", &ImgZAK51},
    {"IMAGE/ZAK52.BMP", &ImgZAK52},
    {"IMAGE/ZAK54.BMP", &ImgZAK54},
    {"IMAGE/ZAK53_1.BMP", &ImgZAK53_1},
    {"IMAGE/ZAK53_2.BMP", &ImgZAK53_2},
    {"IMAGE/ZAK53_3.BMP", &ImgZAK53_3},
    {"IMAGE/ZAK60.BMP", &ImgZAK60},
    {"IMAGE/VAL11.BMP", &ImgVAL11},
    {"IMAGE/VAL12.BMP", &ImgVAL12},
    {"IMAGE/VAL13.BMP", &ImgVAL13},
    {"IMAGE/VAL1.BMP", &ImgVAL1},
    {"IMAGE/VAL2.BMP", &ImgVAL2},
    {"IMAGE/VAL3.BMP", &ImgVAL3},
    {"IMAGE/BOSS1.BMP", &ImgBOSS1},
    {"IMAGE/BOSS2.BMP", &ImgBOSS2},
    {"IMAGE/BOSS3.BMP", &ImgBOSS3},
    {"IMAGE/VAL2014.BMP", &ImgVAL2014},
    {"IMAGE/VAL201.BMP", &ImgVAL201},
    {"IMAGE/VAL2024.BMP", &ImgVAL2024},
    {"IMAGE/VAL1624.BMP", &ImgVAL1624},
    {"IMAGE/HLB1.BMP", &ImgHLB1},
    {"IMAGE/HLB11.BMP", &ImgHLB11},
    {"IMAGE/HLBT1.BMP", &ImgHLBT1},
    {"IMAGE/BLZ1.BMP", &ImgBLZ1},
    {"IMAGE/BLZ2.BMP", &ImgBLZ2},
    {"IMAGE/BLZ3.BMP", &ImgBLZ3},
    {"IMAGE/LZ1.BMP", &ImgLZ1},
    {"IMAGE/BLZS1.BMP", &ImgBLZS1},
    {"IMAGE/BLZS2.BMP", &ImgBLZS2},
    {"IMAGE/BLZS3.BMP", &ImgBLZS3},
    {"IMAGE/BLZS1_1.BMP", &ImgBLZS1_1},
    {"IMAGE/BLZS1_2.BMP", &ImgBLZS1_2},
    {"IMAGE/BLZS1_3.BMP", &ImgBLZS1_3},
    {"IMAGE/BLZS10.BMP", &ImgBLZS10},
    {"IMAGE/BLZS11.BMP", &ImgBLZS11},
    {"IMAGE/BLZS12.BMP", &ImgBLZS12},
    {"IMAGE/BSLZ2.BMP", &ImgBSLZ2},
    {"IMAGE/BSLZ2_1.BMP", &ImgBSLZ2_1},
    {"IMAGE/BSLZ2_2.BMP", &ImgBSLZ2_2},
    {"IMAGE/BLZS2_1.BMP", &ImgBLZS2_1},
    {"IMAGE/BLZS2_2.BMP", &ImgBLZS2_2},
    {"IMAGE/BLZS2_3.BMP", &ImgBLZS2_3},
    {"IMAGE/BLZBS2_5.BMP", &ImgBLZBS2_5},
    {"IMAGE/BLZBS2_7.BMP", &ImgBLZBS2_7},
    {"IMAGE/BLW21.BMP", &ImgBLW21},
    {"IMAGE/BLW31.BMP", &ImgBLW31},
};

// The main builds' closing list, loaded after the two sounds. TITLEC and ENDCG1 take the places
// where ClassicLast has TITLE and ZEROG1; the other six entries are the same in both lists.
constexpr Load MainLast[] = {
    {"IMAGE/BACK1.BMP", &ImgBACK1},
    {"IMAGE/BACK2.BMP", &ImgBACK2},
    {"IMAGE/BACK1U.BMP", &ImgBACK1U},
    {"IMAGE/TITLEC.BMP", &ImgTITLEC},
    {"IMAGE/CG0.BMP", &ImgCG0},
    {"IMAGE/ENDCG1.BMP", &ImgENDCG1},
    {"IMAGE/LEVEL.BMP", &ImgLEVEL},
    {"IMAGE/CONTINU1.BMP", &ImgCONTINU1},
};

// The earlier build's shorter list (its names lose the folder through AssetName).
constexpr Load ClassicFirst[] = {
    {"IMAGE/ZBAK1B.BMP", &ImgZBAK1B},
    {"IMAGE/ZBAK2B.BMP", &ImgZBAK2B},
    {"IMAGE/ZBAK3B.BMP", &ImgZBAK3B},
    {"IMAGE/ZBAK4B.BMP", &ImgZBAK4B},
    {"IMAGE/ZBAK5B.BMP", &ImgZBAK5B},
    {"IMAGE/ZBAK6B.BMP", &ImgZBAK6B},
    {"IMAGE/BBAK1.BMP", &ImgBBAK1},
    {"IMAGE/GFBAK1.BMP", &ImgGFBAK1},
    {"IMAGE/MY.BMP", &ImgMYME1},
    {"IMAGE/FBOM1.BMP", &ImgFBOM1},
    {"IMAGE/MYMY.BMP", &ImgMYMY},
    {"IMAGE/MYGOODN.BMP", &ImgMYGOODN},
    {"IMAGE/SUJI09.BMP", &ImgSUJI09},
    {"IMAGE/HAHEN.BMP", &ImgHAHEN},
    {"IMAGE/MYLZ1.BMP", &ImgMYLZ1},
    {"IMAGE/MYLZ2.BMP", &ImgMYLZ2},
    {"IMAGE/MYLZ3.BMP", &ImgMYLZ3},
    {"IMAGE/MYLZ1_1.BMP", &ImgMYLZ1_1},
    {"IMAGE/MYLZ2_1.BMP", &ImgMYLZ2_1},
    {"IMAGE/MYLZ3_1.BMP", &ImgMYLZ3_1},
    {"IMAGE/POWER.BMP", &ImgPOWER},
    {"IMAGE/ZAK1.BMP", &ImgZAK1},
    {"IMAGE/ZAK2.BMP", &ImgZAK2},
    {"IMAGE/ZAK3.BMP", &ImgZAK3},
    {"IMAGE/ZAK4.BMP", &ImgZAK4},
    {"IMAGE/ZAK5.BMP", &ImgZAK5},
    {"IMAGE/ZAK7.BMP", &ImgZAK7},
    {"IMAGE/ZAK8.BMP", &ImgZAK8},
    {"IMAGE/ZAK9.BMP", &ImgZAK9},
    {"IMAGE/ZAK12.BMP", &ImgZAK12},
    {"IMAGE/ZAK50.BMP", &ImgZAK50},
    {"IMAGE/ZAK51.BMP", &ImgZAK51},
    {"IMAGE/ZAK52.BMP", &ImgZAK52},
    {"IMAGE/ZAK54.BMP", &ImgZAK54},
    {"IMAGE/ZAK53_1.BMP", &ImgZAK53_1},
    {"IMAGE/ZAK53_2.BMP", &ImgZAK53_2},
    {"IMAGE/ZAK53_3.BMP", &ImgZAK53_3},
    {"IMAGE/ZAK60.BMP", &ImgZAK60},
    {"IMAGE/VAL11.BMP", &ImgVAL11},
    {"IMAGE/VAL12.BMP", &ImgVAL12},
    {"IMAGE/VAL13.BMP", &ImgVAL13},
    {"IMAGE/VAL1.BMP", &ImgVAL1},
    {"IMAGE/VAL2.BMP", &ImgVAL2},
    {"IMAGE/VAL3.BMP", &ImgVAL3},
    {"IMAGE/BOSS1.BMP", &ImgBOSS1},
    {"IMAGE/BOSS2.BMP", &ImgBOSS2},
    {"IMAGE/BOSS3.BMP", &ImgBOSS3},
    {"IMAGE/VAL2014.BMP", &ImgVAL2014},
    {"IMAGE/VAL201.BMP", &ImgVAL201},
    {"IMAGE/VAL2024.BMP", &ImgVAL2024},
    {"IMAGE/VAL1624.BMP", &ImgVAL1624},
    {"IMAGE/HLB1.BMP", &ImgHLB1},
    {"IMAGE/HLB11.BMP", &ImgHLB11},
    {"IMAGE/HLBT1.BMP", &ImgHLBT1},
    {"IMAGE/BLZ1.BMP", &ImgBLZ1},
    {"IMAGE/BLZ2.BMP", &ImgBLZ2},
    {"IMAGE/BLZ3.BMP", &ImgBLZ3},
    {"IMAGE/LZ1.BMP", &ImgLZ1},
    {"IMAGE/BLZS1.BMP", &ImgBLZS1},
    {"IMAGE/BLZS2.BMP", &ImgBLZS2},
    {"IMAGE/BLZS3.BMP", &ImgBLZS3},
    {"IMAGE/BLZS10.BMP", &ImgBLZS10},
    {"IMAGE/BLZS11.BMP", &ImgBLZS11},
    {"IMAGE/BLZS12.BMP", &ImgBLZS12},
    {"IMAGE/BSLZ2.BMP", &ImgBSLZ2},
    {"IMAGE/BSLZ2_1.BMP", &ImgBSLZ2_1},
    {"IMAGE/BSLZ2_2.BMP", &ImgBSLZ2_2},
    {"IMAGE/BLZS2_1.BMP", &ImgBLZS2_1},
    {"IMAGE/BLZS2_2.BMP", &ImgBLZS2_2},
    {"IMAGE/BLZS2_3.BMP", &ImgBLZS2_3},
    {"IMAGE/BLZBS2_5.BMP", &ImgBLZBS2_5},
    {"IMAGE/BLZBS2_7.BMP", &ImgBLZBS2_7},
};

// The earlier build loads TITLE and ZEROG1 here, and never TITLEC, ENDCG1, the MYSHOT1 pictures,
// BLZS1_1 to BLZS1_3, BLW21 or BLW31. Those handles keep 0 in that build, so anything drawing them
// must not rely on a loaded slot.
constexpr Load ClassicLast[] = {
    {"IMAGE/BACK1.BMP", &ImgBACK1},
    {"IMAGE/BACK2.BMP", &ImgBACK2},
    {"IMAGE/BACK1U.BMP", &ImgBACK1U},
    {"IMAGE/TITLE.BMP", &ImgTITLE},
    {"IMAGE/CG0.BMP", &ImgCG0},
    {"IMAGE/ZEROG1.BMP", &ImgZEROG1},
    {"IMAGE/LEVEL.BMP", &ImgLEVEL},
    {"IMAGE/CONTINU1.BMP", &ImgCONTINU1},
};

// Pictures that the start-up lists leave out but the later stages, the lock-on sight and
// the ship select draw; named after their handles.
constexpr Load Extra[] = {
    {"IMAGE/BOMBPAIR.BMP", &ImgBombPair},
    {"IMAGE/BOSS4BODY.BMP", &ImgBoss4Body},
    {"IMAGE/BOSS5BODY.BMP", &ImgBoss5Body},
    {"IMAGE/BOSS5INTRO.BMP", &ImgBoss5Intro},
    {"IMAGE/BOSS6BODY.BMP", &ImgBoss6Body},
    {"IMAGE/BOSS7BODY.BMP", &ImgBoss7Body},
    {"IMAGE/BOSS8BODY.BMP", &ImgBoss8Body},
    {"IMAGE/DROPSHOT.BMP", &ImgDropShot},
    {"IMAGE/FANSTAGE5.BMP", &ImgFanStage5},
    {"IMAGE/FANSTAGE6.BMP", &ImgFanStage6},
    {"IMAGE/FANSTAGE8.BMP", &ImgFanStage8},
    {"IMAGE/K10BODY.BMP", &ImgK10Body},
    {"IMAGE/K13BODY.BMP", &ImgK13Body},
    {"IMAGE/K15BODY.BMP", &ImgK15Body},
    {"IMAGE/K16BODY.BMP", &ImgK16Body},
    {"IMAGE/K19BODY.BMP", &ImgK19Body},
    {"IMAGE/LAYERSTAGE5.BMP", &ImgLayerStage5},
    {"IMAGE/LAYERSTAGE6.BMP", &ImgLayerStage6},
    {"IMAGE/LAYERSTAGE7.BMP", &ImgLayerStage7},
    {"IMAGE/LAYERSTAGE8.BMP", &ImgLayerStage8},
    {"IMAGE/LOCKMARKER.BMP", &ImgLockMarker},
    {"IMAGE/LOCKSIGHT.BMP", &ImgLockSight},
    {"IMAGE/SHIPSELECT.BMP", &ImgShipSelect},
    {"IMAGE/SHRAPNEL.BMP", &ImgShrapnel},
    {"IMAGE/W1BODY.BMP", &ImgW1Body},
    {"IMAGE/Z2BODY.BMP", &ImgZ2Body},
    {"IMAGE/Z3BODY.BMP", &ImgZ3Body},
    {"IMAGE/Z4BODY.BMP", &ImgZ4Body},
    {"IMAGE/LAYERVERTICAL.BMP", &ImgLayerVertical},
    {"IMAGE/SIDEFRAME.BMP", &ImgSideFrame},
};

// Loads the entries strictly in list order and stores each returned slot in its handle. A later
// entry for the same handle overwrites the earlier one: in MainFirst, MY.BMP is loaded and then
// replaced in ImgMYME1 by MYME1.BMP. A failed load leaves the handle at 0, as the header states.
void LoadPictures(std::span<const Load> list)
{
    for (const Load& load : list) *load.handle = kzDraw::LoadObject(AssetName(load.path), 1);
}

// Whether the program's folder holds any of the files the build loads at start-up: one of
// its asset folders in the main builds, one of its bare-named pictures or sounds in the
// earlier build.
bool HoldsGameFiles(const std::string& dir)
{
    // In the folder builds, one existing IMAGE, SOUND or MIDI directory is enough. A plain file
    // with one of those names does not count.
    if (Build().assetFolders) {
        for (const char* folder : {"IMAGE", "SOUND", "MIDI"})
            if (auto found = pf::resolveFile(dir, folder); found && std::filesystem::is_directory(*found))
                return true;
        // With no asset folder present, these builds stop here and never look for loose picture
        // files.
        return false;
    }
    // Takes a path written with its folder, maps it through AssetName to the name this build
    // loads, and accepts only a regular file.
    auto present = [&](std::string_view withFolder) {
        auto found = pf::resolveFile(dir, AssetName(withFolder));
        return found && std::filesystem::is_regular_file(*found);
    };
    // Tries every start-up picture of the earlier build and stops at the first one found, then
    // tries the two sounds. Extra is not consulted, so a folder holding only those files still
    // counts as empty.
    for (std::span<const Load> list : {std::span<const Load>(ClassicFirst), std::span<const Load>(ClassicLast)})
        for (const Load& load : list)
            if (present(load.path)) return true;
    return present("SOUND/SHOT.WAV") || present("SOUND/BOM.WAV");
}

}  // namespace

// Checks the folder that GetExeDir reports, not the working directory, and returns true as soon as
// HoldsGameFiles finds anything. Otherwise it reports once on standard error and once in a warning
// box, both built from the same four parts, and returns false.
bool Assets::CheckProgramFolder(std::string_view program)
{
    const std::string dir = kzSystem::GetExeDir(0);
    if (HoldsGameFiles(dir)) return true;
    // One flag picks the wording of every part. A main build copied away from its folder prints:
    // "<program>: the game's files are not in its folder <dir> (no IMAGE, SOUND or MIDI folder
    // there); run it where it was built (build/bin), or keep it beside its IMAGE, SOUND and MIDI
    // folders".
    const bool folders = Build().assetFolders;
    // Once, in plain ASCII: the files loaded one by one would each fail on their own.
    const std::string where = "the game's files are not in its folder " + pf::quoted(dir);
    const std::string missing = folders ? "(no IMAGE, SOUND or MIDI folder there)"
                                        : "(none of its pictures and sounds, such as ZBAK1B.BMP, there)";
    const std::string run = std::string("run it where it was built (") + (folders ? "build/bin" : "build/bin/classic") + "),";
    const std::string keep = std::string("or keep it beside its ") +
                             (folders ? "IMAGE, SOUND and MIDI folders" : ".BMP, .WAV and .MID files");
    // The program name is printed with %.*s and its explicit size, because a string_view need not
    // end in a null character.
    std::fprintf(stderr, "%.*s: %s %s; %s %s\n", int(program.size()), program.data(), where.c_str(), missing.c_str(),
                 run.c_str(), keep.c_str());
    // The box in short lines: a desktop box does not wrap them.
    pf::showBox(std::string(program) + ": game files not found",
                where + "\n" + missing + ".\n" + run + "\n" + keep + ".", pf::BoxKind::Warning);
    // Nothing has been loaded or opened at this point, so the caller can simply end the run.
    return false;
}

// The loading order is fixed: display, clip, first picture list, both sounds, closing picture
// list, starting values, then Extra. Moving a list or a sound changes the slots that the later
// loads receive.
void InitGame()
{
    const BuildSettings& b = Build();
    // The build kind alone chooses between the classic and main lists; the folder flag used by
    // CheckProgramFolder is read separately, from the same settings.
    const bool classic = b.kind == BuildKind::Classic;
    kzDraw::Screen(b.screenWidth, b.screenHeight, 2);
    // Only the main builds set a clip rectangle here. The earlier build draws with whatever clip
    // Screen leaves in place.
    if (!classic) kzDraw::SetClip(b.clipLeft, b.clipTop, b.clipRight, b.clipBottom);
    // The first list is loaded before either sound, so its pictures take the earliest slots in
    // both builds.
    LoadPictures(classic ? std::span<const Load>(ClassicFirst) : std::span<const Load>(MainFirst));
    // The second argument is 4 for SHOT and 7 for BOM in the earlier build, and 3 for both in the
    // main builds. A failed load leaves the handle at -1, which later play calls receive as it is.
    SndSHOT = kzSound::LoadObject(AssetName("SOUND/SHOT.WAV"), classic ? 4 : 3);
    SndBOM = kzSound::LoadObject(AssetName("SOUND/BOM.WAV"), classic ? 7 : 3);
    // The closing list follows the sounds, so its slots come after everything loaded so far.
    LoadPictures(classic ? std::span<const Load>(ClassicLast) : std::span<const Load>(MainLast));
    // Starting values for a fresh run: high score 500, scene 1, and 0 as the scene before it.
    HighScore = 500;
    SceneId = 1;
    PrevSceneId = 0;
    // Extra comes last, so the start-up lists get the same slots whether or not these files exist.
    // A missing file only leaves its handle at 0. ImgShipLaunch1 and ImgShipLaunch2 appear in no
    // list and stay 0.
    LoadPictures(Extra);
}
