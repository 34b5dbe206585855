// kzDraw software effect blits: the locked-pixel frame (half blend, additive and subtractive
// blends) and the stretched blits. Every one draws onto kzDraw::BackBuffer, cut to ClipRect.
// Pixel value 0 of the picture is transparent in the locked blits, whatever its colour key.
#pragma once

namespace kzDraw {

// Locked blits. (x, y) is where the source rectangle's top-left corner lands; right and
// bottom are exclusive. Result 1: drawn, clipped away, or a source rectangle that leaves
// the picture (nothing is read outside it); 0: no picture or a lock failed.
int BltHalf(int x, int y, int slot, int srcLeft, int srcTop, int srcRight, int srcBottom);
int BltAdd(int x, int y, int slot, int srcLeft, int srcTop, int srcRight, int srcBottom);
// level 1.0 adds the whole picture, 0.0 none of it; kept to 0..1.
int BltAddLevel(int x, int y, float level, int slot, int srcLeft, int srcTop, int srcRight,
                int srcBottom);
// Darkens by the picture's red channel: a grey shadow mask.
int BltSub(int x, int y, int slot, int srcLeft, int srcTop, int srcRight, int srcBottom);

// Stretches the source rectangle to width x height through the work buffer (object 0),
// then copies it keyed on black. Only the part inside the clip rectangle is made, so a
// stretch larger than the screen shows the part of it that lies on the screen.
// 1 when the copy went through or was clipped away, 0 otherwise.
int BltStretch(int x, int y, int slot, int srcLeft, int srcTop, int srcRight, int srcBottom,
               int width, int height);
// The same, nothing transparent.
void BltStretchOpaque(int x, int y, int slot, int srcLeft, int srcTop, int srcRight,
                      int srcBottom, int width, int height);

}  // namespace kzDraw
