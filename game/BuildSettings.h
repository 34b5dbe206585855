// The values that tell the three programs apart. Each program's entry picks its record
// before anything runs; shared code reads `Build()` and never tests a build by #ifdef.
// Later units add the values they need here, one field per value.
#pragma once
#include <string_view>

enum class BuildKind { Windowed, FullScreen, Classic };

struct BuildSettings {
    BuildKind kind;                  // which of the three programs
    std::string_view windowTitle;    // window title, also the single-instance name
    int windowFlags;                 // shell WindowFlags after start-up
    int fullScreen;                  // shell FullScreen flag
    int screenWidth;                 // kzDraw::Screen width
    int screenHeight;                // kzDraw::Screen height
    int clipLeft;                    // drawing clip, left
    int clipTop;                     // drawing clip, top
    int clipRight;                   // drawing clip, right
    int clipBottom;                  // drawing clip, bottom
    int fieldTop;                    // play field and score panel offset
    int fieldBottom;                 // play field bottom
    int fieldRight;                  // right-edge bounds
    int centreShift;                 // left shift of centred pictures
    float parkY;                     // y of a parked float-position slot
    bool assetFolders;               // "IMAGE/", "SOUND/", "MIDI/" prefixes; else bare names
    bool framePacing;                // scenes gated at 60 frames a second
    int imageSlots;                  // size of the image object table
    int newGameEnergy;               // Energy of a new game
    int shipStartY;                  // keyboard-mode ship start y
    bool shipStartByMode;            // the new-game reset places the ship by the control mode
    float rushLayerSpeed;            // fastest windows of the vertical layers
    int continueY;                   // continue picture y
    int shotArrays;                  // player-shot arrays the shot pass walks
    int k04EntryY;                   // EnemyK04's entry height
    int swoopShotRight;              // right retire bound of the swoopers' shots
    int markerReleaseRight;          // EnemyM1's marker release bound; M2..M4 one more each
    float craftHoldY;                // hold height of CraftL5 and the mid-boss craft
    float craftB2EntryY;             // CraftB2's entry height before its random part
    bool joystickDirectionDeadZone;  // kzJoystick::Direction reads with the dead zone
};

// One record a program, field by field in the order above; a comment marks what sets a
// build apart.
inline constexpr BuildSettings WindowedSettings{
    .kind = BuildKind::Windowed,
    .windowTitle = "VARKANDOR STRIKE SHOOTING BATTLE",
    .windowFlags = 3,                   // runs while inactive, asks for its client size
    .fullScreen = 0,                    // a window
    .screenWidth = 800,
    .screenHeight = 480,
    .clipLeft = 0,
    .clipTop = 0,
    .clipRight = 800,
    .clipBottom = 480,
    .fieldTop = 0,
    .fieldBottom = 480,
    .fieldRight = 800,
    .centreShift = 0,
    .parkY = 2550.0f,
    .assetFolders = true,
    .framePacing = true,
    .imageSlots = 500,
    .newGameEnergy = 999,
    .shipStartY = 210,
    .shipStartByMode = true,
    .rushLayerSpeed = 2550.0f,
    .continueY = 190,
    .shotArrays = 13,
    .k04EntryY = 50,
    .swoopShotRight = 800,
    .markerReleaseRight = 700,
    .craftHoldY = 140.0f,
    .craftB2EntryY = 140.0f,
    .joystickDirectionDeadZone = false,
};
inline constexpr BuildSettings FullScreenSettings{
    .kind = BuildKind::FullScreen,
    .windowTitle = "VARKANDOR STRIKE SHOOTING BATTLE",
    .windowFlags = 0,
    .fullScreen = 1,
    .screenWidth = 800,
    .screenHeight = 600,
    .clipLeft = 0,
    .clipTop = 60,                      // below the top band
    .clipRight = 800,
    .clipBottom = 540,                  // above the bottom band
    .fieldTop = 60,                     // 60 lines lower
    .fieldBottom = 540,
    .fieldRight = 800,
    .centreShift = 0,
    .parkY = 2550.0f,
    .assetFolders = true,
    .framePacing = true,
    .imageSlots = 500,
    .newGameEnergy = 999,
    .shipStartY = 240,                  // 30 lower
    .shipStartByMode = true,
    .rushLayerSpeed = 2550.0f,
    .continueY = 220,                   // 30 lower
    .shotArrays = 13,
    .k04EntryY = 170,                   // 120 lower
    .swoopShotRight = 800,
    .markerReleaseRight = 700,
    .craftHoldY = 170.0f,               // 30 lower
    .craftB2EntryY = 200.0f,
    .joystickDirectionDeadZone = false,
};
inline constexpr BuildSettings ClassicSettings{
    .kind = BuildKind::Classic,         // the earlier build
    .windowTitle = "Sample Game",
    .windowFlags = 0,
    .fullScreen = 1,
    .screenWidth = 640,
    .screenHeight = 480,
    .clipLeft = 0,
    .clipTop = 0,
    .clipRight = 640,
    .clipBottom = 480,
    .fieldTop = 0,
    .fieldBottom = 480,
    .fieldRight = 640,                  // 160 smaller
    .centreShift = 80,                  // centred on 640
    .parkY = 500.0f,
    .assetFolders = false,
    .framePacing = false,               // a scene frame on every pass
    .imageSlots = 1024,
    .newGameEnergy = 777,
    .shipStartY = 210,
    .shipStartByMode = false,
    .rushLayerSpeed = 500.0f,
    .continueY = 190,
    .shotArrays = 8,                    // no sub shot
    .k04EntryY = 50,
    .swoopShotRight = 540,
    .markerReleaseRight = 540,
    .craftHoldY = 140.0f,
    .craftB2EntryY = -30.0f,
    .joystickDirectionDeadZone = true,
};

// The record in force; set once by the program's entry, which also hands the library the
// values it takes from the record (image slots, the stick's dead zone).
const BuildSettings& Build();
void SelectBuild(const BuildSettings&);

// "IMAGE/ZBAK1B.BMP" in the main builds, "ZBAK1B.BMP" in the earlier build.
inline std::string_view AssetName(std::string_view withFolder)
{
    if (Build().assetFolders) return withFolder;
    auto slash = withFolder.find('/');
    return slash == std::string_view::npos ? withFolder : withFolder.substr(slash + 1);
}
