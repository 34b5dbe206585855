/*
 * Defines the shared game values, all starting at zero; the resets and scenes give them their game
 * values.
 */
#include "GameValues.h"

int Score = 0;
// HighScore is not written by any reset here, so it lasts from game to game.
int HighScore = 0;
int Energy = 0;
int BombStock = 0;
float PlayerX = 0.0f, PlayerY = 0.0f;
int PlayerAlive = 0;
int BombRunning = 0;
int EffectsOn = 0;
int CourseEndStage1 = 0, CourseEndStage2 = 0, CourseEndStage3 = 0;
int DifficultyLevel = 0, DifficultyMode = 0;
int ShipType = 0;
float ScrollPos = 0.0f, ScrollPos2 = 0.0f;
int Paused = 0;
int ContinuePrompt = 0;
int TimeLimitOn = 0;
int StageFrame = 0;
int RespawnGrace = 0;
int MainShotReady = 0, SubShotReady = 0;
int PowerUp1 = 0, PowerUp2 = 0;
int KeyboardMode = 0, MouseMode = 0;
float ShipVX = 0.0f, ShipVY = 0.0f;
int GameOver = 0;
int StarFieldOnly = 0;
int MainShotTimer = 0, SubShotTimer = 0;
int RespawnGraceFrames = 0;
int BombFrame = 0;
int TimeLeft = 0;
