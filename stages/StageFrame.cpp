#include "stages/StageFrame.h"

#include "collision/ShotCollision.h"
#include "game/Background.h"
#include "game/BuildSettings.h"
#include "game/GameValues.h"
#include "game/StarField.h"
#include "stages/GameOver.h"
#include "stages/ScorePanel.h"
#include <thread>

#include "kzDraw.h"
#include "kzGlobals.h"
#include "kzMidi.h"
#include "player/Bomb.h"
#include "player/Player.h"
#include "player/PlayerShot.h"
#include "player/PowerItem.h"
#include "player/Score.h"

namespace Stage {
namespace {

// The earlier build's stage frame: music from the entry code, no frame count, the game-over
// band and step, the control lock, and 'N' on the continue prompt.
bool Earlier() { return Build().kind == BuildKind::Classic; }
// Stages 4 to 8 run that frame in every build.
bool Timed(const Script& s) { return s.timed || Earlier(); }

float Position(Axis axis) { return axis == Axis::Scroll2 ? ScrollPos2 : ScrollPos; }

bool Holds(When when)
{
    switch (when) {
    case When::Always: return true;
    case When::Mode1: return DifficultyMode == 1;
    case When::NotMode1: return DifficultyMode != 1;
    case When::LevelNot1: return DifficultyLevel != 1;
    case When::Level2: return DifficultyLevel == 2;
    case When::Level2OrMode1: return DifficultyLevel == 2 || DifficultyMode == 1;
    case When::MainBuilds: return !Earlier();
    }
    return false;
}


// The windows of a craft's counter, both bounds included; the first ends per craft, and a
// craft uses the first `laterCount` of the later ones.
bool InCraftWindow(int n, int firstEnd, int laterCount)
{
    constexpr std::array<std::array<int, 2>, 7> later{
        {{100, 110}, {250, 270}, {320, 350}, {500, 550}, {650, 700}, {900, 1000}, {1200, 1400}}};
    if (n >= 10 && n <= firstEnd) return true;
    for (int i = 0; i < laterCount && i < int(later.size()); ++i)
        if (n >= later[std::size_t(i)][0] && n <= later[std::size_t(i)][1]) return true;
    return false;
}

void RunCounterBlock(const CraftBlock& b)
{
    CraftSlot& craft = *b.craft;
    if (craft.exploding > 0) {
        // Stage 1's first part ends once the craft is down and the scroll has reached the gate.
        if (b.gatesScroll && ScrollPos >= GateScrollPos) ScrollPos = -100.0f;
        return;
    }
    if (!(craft.hitPoints > 20.0f && craft.hitPoints < 250.0f)) return;
    int& counter = craft.counters[1];
    ++counter;
    if (InCraftWindow(counter, b.firstWindowEnd, b.laterWindows)) b.tick();
    if (counter > b.wrapAbove) counter = 9;
}

void Scroll(const Script& s)
{
    if (!s.twoScrolls) {
        ScrollPos += s.scrollRate * FrameTime;
        return;
    }
    // ScrollPos stops for good once the gate has set it to -100; ScrollPos2 then runs.
    if (ScrollPos >= 0.0f) ScrollPos += s.scrollRate * FrameTime;
    if (ScrollPos <= -90.0f) ScrollPos2 += s.scrollRate * FrameTime;
}

void DrawBackdrop(const Script& s)
{
    if (StarFieldOnly == 1) {
        StarField::Draw(s.starsOnly.range, s.starsOnly.base);
        return;
    }
    if (s.backdrop == Backdrop::StarsUnderLayers) StarField::Draw(s.stars.range, s.stars.base);
    for (Call layer : s.layers) layer();
    if (s.backdrop == Backdrop::StarsOverLayers) StarField::Draw(s.stars.range, s.stars.base);
}

void PowerItemStep(const Script& s)
{
    if (s.itemMovesFirst) {
        PowerItem::Move();
        PowerItem::Draw();
    } else {
        PowerItem::Draw();
        PowerItem::Move();
    }
    for (const ItemWindow& w : s.itemWindows)
        if (ScrollPos >= w.lo && ScrollPos <= w.hi) PowerItem::Spawn();
}

// The paused frame: only 'Y' (and in stages 4 to 8 and the earlier build 'N') on the
// continue prompt does anything; nothing is drawn, so the last picture (the prompt, or the
// frame 'S' paused on) stays on the screen.
void PausedFrame(const Script& s)
{
    if (ContinueScreen::Answer(LastKey, s.continueBombs, Timed(s)) && Earlier() && ContinuePrompt == 0)
        ControlLock = 0;
}

}  // namespace

bool InWindow(const Step& step)
{
    const float p = Position(step.axis);
    return p > step.lo && p < step.hi;
}

namespace {

// The steps that hold now, in order: each call to `call`, each counter block to `block`.
template <class OnCall, class OnBlock>
void Walk(std::span<const Step> steps, OnCall call, OnBlock block)
{
    for (const Step& step : steps) {
        if (!Holds(step.when)) continue;
        if (step.kind == Step::Block) {
            block(*step.block);
            continue;
        }
        if (step.kind == Step::Window && !InWindow(step)) continue;
        for (Call c : step.calls)
            if (c != nullptr) call(c);
    }
}

}  // namespace

void RunSteps(std::span<const Step> steps)
{
    Walk(steps, [](Call c) { c(); }, RunCounterBlock);
}

std::vector<Planned> Plan(std::span<const Step> steps)
{
    std::vector<Planned> out;
    Walk(steps, [&out](Call c) { out.push_back({c, nullptr}); },
         [&out](const CraftBlock& b) { out.push_back({nullptr, &b}); });
    return out;
}

void Run(const Script& s)
{
    // 1. Entry.
    if (SceneChanged == 1 && s.entryClearsFlags) {
        Paused = 0;
        ContinuePrompt = 0;
        TimeLimitOn = 0;
    }
    if (SceneChanged == 1 && Timed(s)) {
        if (!s.music.empty()) kzMidi::Play(AssetName(s.music), 1);
        if (Earlier() && s.earlierControlRelease > 0.0f) ControlLock = 1;
    }
    // 2. Pause test.
    if (Paused != 0) {
        PausedFrame(s);
        return;
    }
    // 3. Frame count and music (the timed stages started theirs on entry).
    if (!Timed(s)) {
        ++StageFrame;
        if (StageFrame == 1) kzMidi::Play(AssetName(s.music), 1);
        if (StageFrame >= StageFrameWrap) StageFrame = 0;
    }
    // 4. Clear.
    kzDraw::Clear();
    // 5. Scroll.
    Scroll(s);
    if (Earlier() && s.earlierControlRelease > 0.0f && ScrollPos >= s.earlierControlRelease) ControlLock = 0;
    // 6. Backdrop.
    DrawBackdrop(s);
    // 7. Bomb fragments.
    Bomb::Draw(0);
    // 8. Boss phase.
    if (s.bossPhase != nullptr) s.bossPhase();
    // 9. Player shots.
    PlayerShot::Draw();
    RunSteps(s.afterPlayerShots);
    // 10. Object kinds and the scroll timeline.
    RunSteps(s.objects);
    // 11. Power item.
    PowerItemStep(s);
    // 12. Lock-on lasers and ship.
    if (s.drawsLockLasers)
        for (const LockPool& p : s.lockLasers) p.draw();
    ShipBuild::Draw();
    // 13. Shots and attack pools.
    RunSteps(s.shots);
    // 14. Panel and present.
    ScorePanel::Draw();
    if (Timed(s)) GameOverBanner::Draw();
    ShipBuild::ShowContinue();
    kzDraw::SetVSync(Earlier() ? 0 : 1);
    kzDraw::Flip();
    // 15. Input and hits, after the present.
    if (s.yields) std::this_thread::yield();
    ShipBuild::Input();
    if (BombRunning == 1 && (!s.bombWaitsForMainShot || MainShotReady == 0)) Bomb::Tick(0);
    Bomb::Move(0);
    ShotCollision::Run();
    for (const LockPool& p : s.lockLasers) p.move();
    if (Timed(s)) GameOverSequence::Tick();
}

}  // namespace Stage
