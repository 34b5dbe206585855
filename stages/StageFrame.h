// The stage frame that every stage script follows, once per frame:
// entry, pause test, frame count and music, clear, scroll, backdrop, bomb, boss phase,
// player shots, the object list, power item, lock-laser draws and ship, shot pools, panel
// and present, then input and hits. The order is the game's behaviour (input one frame late,
// a second Move as a speed multiplier, hits after the present, the rest of a defeat frame
// running on reset pools), so it is written once here; a stage gives only its data.
#pragma once
#include <algorithm>
#include <array>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "enemies/EnemyRecords.h"

namespace Stage {

using Call = void (*)();

// Calls(F) turns a routine into a Call: pooled kinds take one int they do not use (0 is
// passed), single craft, bosses and shot passes take none.
template <auto F>
void Invoke()
{
    if constexpr (std::is_invocable_v<decltype(F), int, int>)
        F(0, 0);  // EnemyK12Shot6 to EnemyK12Shot10 take two
    else if constexpr (std::is_invocable_v<decltype(F), int>)
        F(0);
    else
        F();
}
template <auto F>
inline constexpr Call C = &Invoke<F>;

// Which scroll position a window reads: stage 1's second part runs on ScrollPos2.
enum class Axis { Scroll, Scroll2 };

// Extra calls of the difficulty pair (never taken in the two main programs), and calls of
// kinds the earlier build does not have (MainBuilds).
enum class When { Always, Mode1, NotMode1, LevelNot1, Level2, Level2OrMode1, MainBuilds };

// The large craft's counter block: while the craft has lost 30 of its hit points and still
// has more than 20, its window counter runs and the bolt spawner fires in the windows
// (the earlier build's stage 3 CraftL5 uses only the first three and wraps at 300).
struct CraftBlock {
    CraftSlot* craft;
    int firstWindowEnd;  // the first window is [10, firstWindowEnd]
    Call tick;
    bool gatesScroll;    // stage 1's CraftL5: its explosion ends the first part
    int laterWindows = 7;   // how many of the later windows (from [100, 110]) it uses
    int wrapAbove = 1400;   // past this the counter goes back to 9
};

// One step of an object or shot list: calls always made, calls of an open spawn window on a
// scroll position, or a craft's counter block.
struct Step {
    enum Kind { Calls, Window, Block } kind = Calls;
    When when = When::Always;
    Axis axis = Axis::Scroll;
    float lo = 0.0f, hi = 0.0f;  // spawn windows exclude both bounds
    std::array<Call, 4> calls{};
    const CraftBlock* block = nullptr;
};

// A kind's Move then Draw; `moves` Moves (a second Move doubles the kind's speed).
template <auto Move, auto Draw>
constexpr Step Kind(int moves = 1)
{
    Step s;
    s.calls[0] = C<Move>;
    s.calls[1] = moves > 1 ? C<Move> : C<Draw>;
    if (moves > 1) s.calls[2] = C<Draw>;
    return s;
}
// Calls in this order, every frame (or under a difficulty value).
template <class... Calls>
constexpr Step Do(Calls... calls)
{
    Step s;
    s.calls = {calls...};
    return s;
}
template <class... Calls>
constexpr Step DoWhen(When when, Calls... calls)
{
    Step s = Do(calls...);
    s.when = when;
    return s;
}
// Calls made every frame while the scroll position lies strictly between lo and hi.
template <class... Calls>
constexpr Step Open(float lo, float hi, Calls... calls)
{
    Step s = Do(calls...);
    s.kind = Step::Window;
    s.lo = lo;
    s.hi = hi;
    return s;
}
template <class... Calls>
constexpr Step Open2(float lo, float hi, Calls... calls)
{
    Step s = Open(lo, hi, calls...);
    s.axis = Axis::Scroll2;
    return s;
}
// A step taken only under a difficulty value.
constexpr Step If(When when, Step s)
{
    s.when = when;
    return s;
}
constexpr Step Counter(const CraftBlock& block)
{
    Step s;
    s.kind = Step::Block;
    s.block = &block;
    return s;
}

// A closed interval of ScrollPos in which the power item is spawned.
struct ItemWindow {
    float lo, hi;
};

// A lock-laser pool: drawn before the ship (step 12), moved after the hits (step 15).
struct LockPool {
    Call draw, move;
};

// A lock-laser pool's row.
template <auto Draw, auto Move>
constexpr LockPool Lock()
{
    return {C<Draw>, C<Move>};
}

// Lists of one element type joined in order, for tables that share a run of rows.
template <class T, std::size_t... N>
constexpr auto Join(const std::array<T, N>&... parts)
{
    std::array<T, (N + ...)> all{};
    std::size_t i = 0;
    ((std::copy(parts.begin(), parts.end(), all.begin() + i), i += N), ...);
    return all;
}

struct StarPair {
    int range, base;
};

// What step 6 draws while StarFieldOnly is 0.
enum class Backdrop {
    StarsUnderLayers,  // stages 1 to 3
    StarsOverLayers,   // stage 4
    LayersOnly,        // stages 5 to 8: their vertical layer, no stars
};

struct Script {
    std::string_view music;        // "MIDI/XF1.MID", played looped from the first frame
    float scrollRate;              // units a second
    bool twoScrolls;               // stage 1: ScrollPos, then ScrollPos2 after the gate
    bool entryClearsFlags;         // stage 1 clears Paused, ContinuePrompt, TimeLimitOn
    StarPair stars, starsOnly;     // star speeds with the layers, and alone
    std::span<const Call> layers;  // background layers over the stars
    Call bossPhase;                // step 8, whole: window, boss, attack counter, time-out
    std::span<const Step> objects;
    bool itemMovesFirst;           // stage 2 moves the power item before drawing it
    std::span<const ItemWindow> itemWindows;
    std::span<const LockPool> lockLasers;
    bool drawsLockLasers;          // stage 3 only moves them
    std::span<const Step> shots;
    bool bombWaitsForMainShot;     // stage 1 ticks the bomb only while MainShotReady is 0
    // The earlier build locks the controls on entry and frees them once ScrollPos has reached
    // this many units (0: the entry leaves them alone).
    float earlierControlRelease = 0.0f;

    // The frame of stages 4 to 8: the music starts on the entry frame (no frame count), the
    // game-over band is drawn over the panel, the continue prompt also takes 'N' (the time
    // limit, then the game over) and the frame ends with the game-over step.
    bool timed = false;
    int continueBombs = 5;                   // stage 7 gives 3
    Backdrop backdrop = Backdrop::StarsUnderLayers;
    std::span<const Step> afterPlayerShots{};  // stage 8 moves and draws its boss pools here
    bool yields = false;                     // stage 8 gives up its time slice before the input
};

// One frame of a stage.
void Run(const Script& script);

// Pieces of the frame, for the tests.
bool InWindow(const Step& step);
void RunSteps(std::span<const Step> steps);
// What RunSteps would do now, in order, without doing it: each call it would make, and each
// counter block it would run (as the block, with no call).
struct Planned {
    Call call;
    const CraftBlock* block;
};
std::vector<Planned> Plan(std::span<const Step> steps);

inline constexpr int StageFrameWrap = 10009999;
inline constexpr float GateScrollPos = 1840.0f;  // stage 1's first part ends here

}  // namespace Stage

// The scripts of stages 1 to 3, for the tests that read their tables.
namespace Stage1 { const Stage::Script& Table(); }
namespace Stage2 { const Stage::Script& Table(); }
namespace Stage3 { const Stage::Script& Table(); }
