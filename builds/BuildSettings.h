// The values that tell the three programs apart. Each program's entry picks its record
// before anything runs; shared code reads `Build()` and never tests a build by #ifdef.
// Later units add the values they need here, one field per value.
#pragma once
#include <string_view>

enum class BuildKind { Windowed, FullScreen, Classic };

struct BuildSettings {
    BuildKind kind;
    std::string_view windowTitle;
    int windowFlags;       // shell WindowFlags after start-up
    int fullScreen;        // shell FullScreen flag
    int screenWidth, screenHeight;  // kzDraw::Screen size
    int clipLeft, clipTop, clipRight, clipBottom;
    int fieldTop;          // play field and score panel offset (full screen: 60 lines lower)
    int fieldBottom;
    int fieldRight;        // right-edge bounds (earlier build: 160 smaller)
    int centreShift;       // centred pictures (earlier build: 80 smaller)
    float parkY;           // y of a parked float-position slot (2550, earlier build 500)
    bool assetFolders;     // "IMAGE/", "SOUND/", "MIDI/" prefixes; earlier build: bare names
    bool framePacing;      // scenes gated at 60 frames a second
    int imageSlots;        // size of the image object table
    int newGameEnergy;     // Energy of a new game (earlier build 777)
    int shipStartY;        // keyboard-mode ship start y (full screen: 30 lower)
    bool shipStartByMode;  // the new-game reset places the ship by the control mode
    float rushLayerSpeed;  // fastest windows of the vertical layers (earlier build 500)
    int continueY;         // continue picture y (full screen: 30 lower)
    int shotArrays;        // player-shot arrays the shot pass walks (earlier build: 8, no sub shot)
    int k04EntryY;         // EnemyK04's entry height (full screen: 120 lower)
    int swoopShotRight;    // right retire bound of the swoopers' shots (earlier build 540)
    int markerReleaseRight;  // EnemyM1's marker release bound; M2..M4 one more each
    float craftHoldY;      // hold height of CraftL5 and the mid-boss craft (full screen: 30 lower)
    float craftB2EntryY;   // CraftB2's entry height before its random part
    bool joystickDirectionDeadZone;  // kzJoystick::Direction reads with the dead zone (earlier build)
};

inline constexpr BuildSettings WindowedSettings{
    BuildKind::Windowed, "VARKANDOR STRIKE SHOOTING BATTLE", 3, 0, 800, 480, 0, 0, 800, 480,
    0, 480, 800, 0, 2550.0f, true, true, 500, 999, 210, true, 2550.0f, 190,
    13, 50, 800, 700,
    140.0f, 140.0f,
    false};
inline constexpr BuildSettings FullScreenSettings{
    BuildKind::FullScreen, "VARKANDOR STRIKE SHOOTING BATTLE", 0, 1, 800, 600, 0, 60, 800, 540,
    60, 540, 800, 0, 2550.0f, true, true, 500, 999, 240, true, 2550.0f, 220,
    13, 170, 800, 700,
    170.0f, 200.0f,
    false};
inline constexpr BuildSettings ClassicSettings{
    BuildKind::Classic, "Sample Game", 0, 1, 640, 480, 0, 0, 640, 480,
    0, 480, 640, 80, 500.0f, false, false, 1024, 777, 210, false, 500.0f, 190,
    8, 50, 540, 540,
    140.0f, -30.0f,
    true};

// The record in force; set once by the program's entry.
const BuildSettings& Build();
void SelectBuild(const BuildSettings&);

// "IMAGE/ZBAK1B.BMP" in the main builds, "ZBAK1B.BMP" in the earlier build.
inline std::string_view AssetName(std::string_view withFolder)
{
    if (Build().assetFolders) return withFolder;
    auto slash = withFolder.find('/');
    return slash == std::string_view::npos ? withFolder : withFolder.substr(slash + 1);
}
