/*
 * Runs the stage-1 boss's single laser record. Fire advances the step and uses CellOf to pick the
 * cell. It blits a main row and two strips at the anchor, then re-anchors on the boss and downs
 * the ship during the beam steps. Reset returns the record to the parked anchor, and Views
 * describes that one record to the pools at the same parked point.
 */
#include "stages/attacks/LaserBeam.h"

#include <array>

#include "enemies/BossRecords.h"
#include "game/Assets.h"
#include "game/BuildSettings.h"
#include "game/GameValues.h"
#include "kzDraw.h"

namespace Boss1LaserBeam1 {
namespace {

// The reset leaves the anchor below every build's play field: the first step of a fight
// blits there before the anchor follows the boss.
constexpr int ParkedX = -500, ParkedY = 2550;

struct Cell {
    int image;
    int r, u, v;  // main frame, upper and lower strip
};

Cell CellOf(int step)
{
    // For example, step 5 gives main row 4 and strips 0 and 3, while steps 37..41 run the main row
    // back from 5 to 1.
    const int u = (step - 1) % 4;
    if (step <= 12) return {ImgHLB1, (step - 1) % 6, u, 3 - u};
    if (step <= 36) return {ImgHLB11, (step - 13) % 6, u, 3 - u};
    if (step <= 41) return {ImgHLB1, 42 - step, u, 3 - u};
    return {ImgHLB1, 0, 1, 0};
}

// The earlier build hangs the beam lower and further right.
int AnchorLeft() { return Build().kind == BuildKind::Classic ? 360 : 520; }
int AnchorDown() { return Build().kind == BuildKind::Classic ? 120 : 90; }

}  // namespace

void Fire()
{
    Beam& b = Record;
    ++b.step;
    if (b.step >= 1 && b.step <= 42) {
        const Cell c = CellOf(b.step);
        kzDraw::BltClip(b.anchorX, b.anchorY, c.image, 0, 80 * c.r, 600, 80 * c.r + 80);
        kzDraw::BltClip(b.anchorX, b.anchorY - 5, ImgHLBT1, 0, 45 * c.u, 600, 45 * c.u + 45);
        kzDraw::BltClip(b.anchorX, b.anchorY + 30, ImgHLBT1, 0, 45 * c.v, 600, 45 * c.v + 45);
    }
    // Step 43 draws nothing and returns the counter to 0, so the next call starts again at 1.
    if (b.step >= 43) b.step = 0;
    const BossState& boss = Boss1::Record;
    b.anchorX = int(boss.x) - AnchorLeft();
    b.anchorY = int(boss.y) + AnchorDown();
    // The contact test uses the anchor just taken from the boss, one call ahead of the beam that
    // was drawn.
    if (b.step >= 13 && b.step <= 36 && PlayerAlive != 0) {
        const float dx = float(b.anchorX) - PlayerX, dy = float(b.anchorY) - PlayerY;
        if (-570.0f <= dx && dx <= 30.0f && -40.0f <= dy && dy <= 30.0f) PlayerAlive = 0;
    }
}

void Place()
{
    Beam& b = Record;
    if (b.placed) return;
    b.placed = 1;
    b.anchorX = int(Boss1::Record.x) - 400;
    b.anchorY = int(Boss1::Record.y) + 110;
}

// This also clears placed, so Place acts once more after each reset.
void Reset() { Record = Beam{0, ParkedX, ParkedY, 0}; }

std::span<const Pools::View> Views()
{
    static const std::array v{[] {
        Pools::View view = Pools::DescribeFields("Boss1LaserBeam1", std::span<Beam, 1>(&Record, 1),
                                                 &Beam::anchorX, &Beam::anchorY, nullptr, Pools::Park::Fixed);
        view.fixedX = ParkedX;
        view.fixedY = ParkedY;
        return view;
    }()};
    return v;
}

}  // namespace Boss1LaserBeam1
