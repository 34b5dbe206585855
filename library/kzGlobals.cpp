/*
 * Defines the globals declared in kzGlobals.h with their start values: the full-screen flag and
 * the cursor record start at 1, and every other flag, key, mouse value, scene number, transition
 * value, clock and the frame time start at 0.
 */
#include "kzGlobals.h"

int MainWindow = 0;
int WindowFlags = 0;
int FullScreen = 1;
int DesktopWindow = 0;
int WindowWidth = 0, WindowHeight = 0;
int AppActive = 0;
int ClosingState = 0;
int CursorShown = 1;
int MessageBoxOpen = 0;
int ClientOriginX = 0, ClientOriginY = 0;
int CursorClipOn = 0;
int InstanceHeld = 0;
uint64_t FrameClock = 0;

int LastKey = 0;
int LastKeyDown = 0;
int ViewerKey = 0;
int KeyCapture = 0;
int CapturedKey = 0;
int CountedKey = 0;
int KeyCount = 0;
int AltKeyMode = 0;
int MouseX = 0, MouseY = 0;
int LeftButtonHeld = 0, RightButtonHeld = 0;
int LeftDoubleClick = 0;
int MouseButtonHeld = 0;
int LastMouseButton = 0;

int SceneId = 0;
int PrevSceneId = 0;
int SceneChanged = 0;
int NextSceneId = 0;

int TransitionKind = 0;
int TransitionLevel = 0;
int TransitionStep = 0;
int TransitionSteps = 0;

float FrameTime = 0.0f;
