// Game values read and written across the game (score, energy, ship state, flags).
// Plain globals, one instance, as the rest of the game's state.
#pragma once

extern int Score;
extern int HighScore;
extern int Energy;      // three-digit counter
extern int BombStock;   // two digits
extern float PlayerX, PlayerY;
extern int PlayerAlive;
extern int BombRunning;
extern int EffectsOn;
extern int CourseEndStage1, CourseEndStage2, CourseEndStage3;
extern int DifficultyLevel, DifficultyMode;
extern int ShipType;
extern float ScrollPos, ScrollPos2;
extern int Paused;
extern int ContinuePrompt;
extern int TimeLimitOn;
extern int StageFrame;
// Shared by the ship's routines.
extern int RespawnGrace;
extern int MainShotReady, SubShotReady;
extern int PowerUp1, PowerUp2;
extern int KeyboardMode, MouseMode;
extern float ShipVX, ShipVY;
extern int GameOver;
extern int StarFieldOnly;
// Per-stage values that every object reset starts again.
extern int MainShotTimer, SubShotTimer;  // fire cadence counters
extern int RespawnGraceFrames;           // frames of respawn grace counted so far
extern int BombFrame;                    // bomb timeline frame
extern int TimeLeft;                     // seconds of the stage 4 to 8 time limit
// The earlier build's stage frames skip the ship's input while it is 1 (continue prompt,
// boss defeats, the first units of stages 2 and 3).
extern int ControlLock;
