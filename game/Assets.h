// Handles of every picture and sound the game loads at start-up, and the loader itself.
// A picture handle is an image object slot (0 until loaded or after a failed load), a
// sound handle a sound object number (-1 after a failed load).
#pragma once
#include <string_view>

// The pictures of the start-up list, in load order ("IMAGE/MY.BMP" and "IMAGE/MYME1.BMP"
// both go into ImgMYME1), and the earlier build's own title and ending pictures.
inline int ImgZBAK1B, ImgZBAK2B, ImgZBAK3B, ImgZBAK4B, ImgZBAK5B, ImgZBAK6B, ImgBBAK1, ImgGFBAK1,
    ImgMYME1, ImgFBOM1, ImgMYMY, ImgMYGOODN, ImgSUJI09, ImgHAHEN, ImgMYLZ1, ImgMYLZ2, ImgMYLZ3,
    ImgMYLZ1_1, ImgMYLZ2_1, ImgMYLZ3_1, ImgMYSHOT1, ImgMYSHOT1_1, ImgMYSHOT1_2, ImgMYSHOT1_3,
    ImgMYSHOT1_4, ImgPOWER, ImgZAK1, ImgZAK2, ImgZAK3, ImgZAK4, ImgZAK5, ImgZAK7, ImgZAK8, ImgZAK9,
    ImgZAK12, ImgZAK50, ImgZAK51, ImgZAK52, ImgZAK54, ImgZAK53_1, ImgZAK53_2, ImgZAK53_3, ImgZAK60,
    ImgVAL11, ImgVAL12, ImgVAL13, ImgVAL1, ImgVAL2, ImgVAL3, ImgBOSS1, ImgBOSS2, ImgBOSS3,
    ImgVAL2014, ImgVAL201, ImgVAL2024, ImgVAL1624, ImgHLB1, ImgHLB11, ImgHLBT1, ImgBLZ1, ImgBLZ2,
    ImgBLZ3, ImgLZ1, ImgBLZS1, ImgBLZS2, ImgBLZS3, ImgBLZS1_1, ImgBLZS1_2, ImgBLZS1_3, ImgBLZS10,
    ImgBLZS11, ImgBLZS12, ImgBSLZ2, ImgBSLZ2_1, ImgBSLZ2_2, ImgBLZS2_1, ImgBLZS2_2, ImgBLZS2_3,
    ImgBLZBS2_5, ImgBLZBS2_7, ImgBLW21, ImgBLW31, ImgBACK1, ImgBACK2, ImgBACK1U, ImgTITLEC, ImgCG0,
    ImgENDCG1, ImgLEVEL, ImgCONTINU1, ImgTITLE, ImgZEROG1;

// Pictures drawn by the later stages, the lock-on sight, the ship select and the side
// frames; loaded after the start-up list so its slots stay where they are.
inline int ImgBombPair, ImgBoss4Body, ImgBoss5Body, ImgBoss5Intro, ImgBoss6Body, ImgBoss7Body,
    ImgBoss8Body, ImgDropShot, ImgFanStage5, ImgFanStage6, ImgFanStage8, ImgK10Body, ImgK13Body,
    ImgK15Body, ImgK16Body, ImgK19Body, ImgLayerStage5, ImgLayerStage6, ImgLayerStage7,
    ImgLayerStage8, ImgLockMarker, ImgLockSight, ImgShipLaunch1, ImgShipLaunch2, ImgShipSelect,
    ImgShrapnel, ImgW1Body, ImgZ2Body, ImgZ3Body, ImgZ4Body, ImgLayerVertical, ImgSideFrame;

inline int SndSHOT, SndBOM;

namespace Assets {
// false, said once on standard error and in a box where one can be shown, when the program's
// folder holds none of the game's files (a program copied away from its folder): the run
// should end before any window opens. `program` names the program in the message.
bool CheckProgramFolder(std::string_view program);
}  // namespace Assets

// Opens the display, loads every picture and both sounds, high score 500, scene 1.
void InitGame();
