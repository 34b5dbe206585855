// Plain globals shared by the shell and the game library: the shell's settings that the
// library reads, the input state the window procedure writes, the scene numbers and the
// screen-transition state. One instance each; the shell resets them at start-up.
#pragma once
#include <cstdint>

// --- Shell settings -------------------------------------------------------------------
extern int MainWindow;      // 1 while the main window exists
extern int WindowFlags;     // bit 0: not topmost, bit 1: run while inactive, bit 2: start hidden
extern int FullScreen;      // 1: the display is full screen
extern int DesktopWindow;   // 1: borderless desktop-size window in a windowed display
extern int WindowWidth, WindowHeight;  // client size asked for (kzDraw::Screen with width -1)
extern int AppActive;       // the program is the active application
extern int ClosingState;    // 0 running, 1 closing, 2 kzSystem::Quit has run
extern int CursorShown;     // the shell's record of the cursor's visibility
extern int MessageBoxOpen;  // a message box is open
extern int ClientOriginX, ClientOriginY;  // screen position of the client area
extern int CursorClipOn;    // confine the cursor to the window when the display opens
extern int InstanceHeld;    // the single-instance guard is held (released by kzSystem::Quit)
extern uint64_t FrameClock; // ms reading of the previous idle pass

// --- Input globals (written by the window procedure) -----------------------------------
extern int LastKey;          // last key pressed, 0 once released
extern int LastKeyDown;      // last key pressed, kept after release
extern int ViewerKey;        // key moving the scroll viewer's page, 0 on release
extern int KeyCapture;       // 1: key-downs go to CapturedKey only
extern int CapturedKey;
extern int CountedKey;       // key whose releases are counted
extern int KeyCount;
extern int AltKeyMode;       // 0 system keys swallowed, 2 only Alt swallowed, else passed on
extern int MouseX, MouseY;   // client coordinates
extern int LeftButtonHeld, RightButtonHeld;
extern int LeftDoubleClick;  // raised for one idle pass
extern int MouseButtonHeld;  // 1 left, 2 right: the last button pressed, while down
extern int LastMouseButton;  // 1 left, 2 right: the last button pressed

// --- Scenes ---------------------------------------------------------------------------
extern int SceneId;      // 1 title, 2..9 stages 1..8, 10 ending, 11 level select, 12 ship select
extern int PrevSceneId;
extern int SceneChanged;
extern int NextSceneId;

// --- Screen transition (advanced by kzDraw::Flip) --------------------------------------
extern int TransitionKind;   // pattern 0..12; others draw nothing
extern int TransitionLevel;  // 0: none running; else the level the next present draws
extern int TransitionStep;   // -1 into a scene / fade-in, +1 fade-out, 0 idle
extern int TransitionSteps;  // length of a transition into a scene, in frames

// Seconds since the previous accepted frame; every speed and timer is scaled by it.
extern float FrameTime;
