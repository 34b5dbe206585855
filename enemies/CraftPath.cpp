// The hold path of CraftL5 and the mid-boss craft B1 to B3: enter from the right, snap to the
// hold point, then loop dips, dashes and diamonds around it. L5 fires its weapons in windows
// of the path; B3 flies the two diamonds mirrored.
#include "enemies/Craft.h"
#include "enemies/EnemyShared.h"
#include "game/BuildSettings.h"
#include "kzGlobals.h"

namespace {

enum class Act {
    Entry,     // x -= speedX
    Hold,      // snap to the hold point, speedX 0
    Leg,       // y += dy x speedY, x += dx x 250
    Shots,     // CraftL5Shot1::Fire
    Zigzag1,   // CraftL5ZigzagBolt1::Tick
    Zigzag2,   // CraftL5ZigzagBolt2::Tick
};

struct Window {
    float from, to;  // closed, on the phase after this frame's step
    Act act;
    int dy = 0, dx = 0;
    bool diamond = false;   // B3 flies it reversed on both axes
    float fromB3 = -1.0f;   // B3 opens the window one unit later
};

// Every window that holds the phase acts, in this order. The windows where the craft only
// stays (171-190, 261-320) do nothing and are left out.
// clang-format off
constexpr Window Path[] = {
    {0,   50,  Act::Entry},
    {51,  70,  Act::Hold},
    {51,  70,  Act::Shots},
    {71,  80,  Act::Leg, -1, -1, true},
    {81,  90,  Act::Leg, +1, +1, true},
    {91,  100, Act::Leg, +1, -1, true},
    {101, 110, Act::Leg, -1, +1, true},
    {111, 150, Act::Hold},
    {151, 170, Act::Leg,  0, -1},
    {176, 190, Act::Zigzag1},
    {191, 210, Act::Leg,  0, +1},
    {211, 240, Act::Hold},
    {241, 260, Act::Leg, +1, -1},
    {276, 290, Act::Zigzag1},
    {306, 320, Act::Zigzag1},
    {321, 340, Act::Leg, -1, +1},
    {341, 380, Act::Hold},
    {381, 410, Act::Leg, -1, -1, true},
    {411, 440, Act::Leg, +1, +1, true},
    {441, 460, Act::Leg, +1, -1, true},
    {461, 480, Act::Leg, -1, +1, true, 462},
    {481, 600, Act::Hold},
    {500, 540, Act::Zigzag2},
};
// clang-format on
constexpr float LoopFrom = 51.0f;  // after 601 the path repeats without its entry leg

enum class Flier { L5, B, B3 };

void Fly(CraftSlot& c, Flier who)
{
    if (c.active != 0) {
        c.phase += 45.0f * FrameTime;
        const float holdX = float(Build().fieldRight - 280), holdY = Build().craftHoldY;
        for (const Window& w : Path) {
            const float from = who == Flier::B3 && w.fromB3 >= 0.0f ? w.fromB3 : w.from;
            if (c.phase < from || c.phase > w.to) continue;
            const bool armed = who == Flier::L5;
            switch (w.act) {
            case Act::Entry:
                c.x -= c.speedX * FrameTime;
                break;
            case Act::Hold:
                // Snapping every frame keeps the legs' small drifts from adding up.
                c.x = holdX;
                c.y = holdY;
                c.speedX = 0.0f;
                break;
            case Act::Leg: {
                const int turn = who == Flier::B3 && w.diamond ? -1 : 1;
                c.y += float(turn * w.dy) * c.speedY * FrameTime;
                c.x += float(turn * w.dx) * 250.0f * FrameTime;
                break;
            }
            case Act::Shots:
                if (armed) CraftL5Shot1::Fire(0);
                break;
            case Act::Zigzag1:
                if (armed) CraftL5ZigzagBolt1::Tick();
                break;
            case Act::Zigzag2:
                if (armed) CraftL5ZigzagBolt2::Tick();
                break;
            }
        }
        if (c.phase >= 601.0f) c.phase = LoopFrom;
    }
    if (c.x < -260.0f || c.x > float(Build().fieldRight) || c.y < -200.0f ||
        c.y > float(Build().fieldBottom))
        EnemyShared::Park(c);
}

}  // namespace

namespace CraftL5 { void Move() { Fly(Record, Flier::L5); } }
namespace CraftB1 { void Move() { Fly(Record, Flier::B); } }
namespace CraftB2 { void Move() { Fly(Record, Flier::B); } }
namespace CraftB3 { void Move() { Fly(Record, Flier::B3); } }
