// Stage 1 played in-process through the shell's idle passes, as the message loop runs them,
// with the virtual clock stopped and started again at a chosen moment: what a process that
// was stopped and continued (Ctrl+Z and fg, a suspended machine, a debugger) meets.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>

#include "app/GameReset.h"
#include "app/Shell.h"
#include "enemies/EnemyPools.h"
#include "game/BuildSettings.h"
#include "game/GameValues.h"
#include "game/Scenes.h"
#include "headless_game.h"
#include "library/kzDraw.h"
#include "library/kzGlobals.h"
#include "library/kzSystem.h"
#include "platform/pfAutomation.h"
#include "platform/pfClock.h"
#include "platform/pfInternal.h"
#include "platform/pfWindow.h"
#include "stages/BossPhase.h"

namespace stall {

constexpr float ScrollRate = 20.0f;        // stage 1's scroll units a second
constexpr float CraftWindowLow = 1720.0f;  // CraftL5 comes only while the scroll is in here
constexpr float CraftWindowHigh = 1840.0f;
constexpr uint64_t NsPerMs = 1'000'000;

class StageOne {
public:
    explicit StageOne(const BuildSettings& build)
    {
        EXPECT_EQ(StartHeadlessGame(7, build), 1);
        // The pacer measures from the virtual clock's start, as a program's does from load.
        kzSystem::InitFrameTimer(60);
        kzSystem::SetFrameWait(1);
        Game::StartAt(Scene::Stage1);
        energy_ = Energy;
    }
    ~StageOne() { kzDraw::ReleaseAll(); }

    // One idle pass, the waiting events first. The ship keeps its energy: these runs are
    // about the stage's clock, not the fight.
    void Pass()
    {
        pf::Event e;
        while (pf::pollEvent(e)) Shell::WndProc(e);
        Energy = energy_;
        Shell::IdlePass();
    }
    // Idle passes up to the next one that runs the stage (the paced builds hold some back).
    void Frame()
    {
        const long presents = pf::presentCount();
        for (int i = 0; i < 100 && pf::presentCount() == presents; ++i) Pass();
        ASSERT_GT(pf::presentCount(), presents) << "no stage frame ran";
    }
    // Passes while `more` holds, within a limit far above what the run needs.
    template <typename More>
    bool PassWhile(More more)
    {
        for (int i = 0; i < 20000; ++i) {
            if (!more()) return true;
            Pass();
        }
        return false;
    }
    // The clock moves on by `ms` with no pass run: the process was stopped.
    static void Stop(uint64_t ms)
    {
        pf::detail::advanceVirtualClock(pf::detail::virtualNanoseconds() + ms * NsPerMs);
    }
    static bool BossReached()
    {
        float hitPoints = 0.0f;
        return BossPhase::BossHitPoints(SceneId, hitPoints);
    }

private:
    int energy_ = 0;
};

// A stop of 100 s with the scroll in CraftL5's window: the frame after it moves one frame
// interval; the craft still comes, its defeat starts the second part, and the boss comes.
inline void LongStopInCraftWindowKeepsTheStage(const BuildSettings& build)
{
    StageOne run(build);
    ScrollPos = CraftWindowLow - 20.0f;  // the first part's last second
    ASSERT_TRUE(run.PassWhile([] { return ScrollPos < CraftWindowLow + 5.0f; }));
    ASSERT_LT(ScrollPos, CraftWindowHigh);
    const float before = ScrollPos;
    StageOne::Stop(100'000);
    run.Frame();
    EXPECT_NEAR(ScrollPos - before, ScrollRate / 60.0f, 1e-3f);

    // The craft comes (again after each defeat, while the scroll is in its window) and is
    // brought down, until the first part ends.
    bool came = false;
    ASSERT_TRUE(run.PassWhile([&came] {
        if (CraftL5::Record.active != 0 && CraftL5::Record.exploding == 0) {
            came = true;
            CraftL5::Hit();
        }
        return ScrollPos >= 0.0f && ScrollPos < CraftWindowHigh + 10.0f;
    }));
    ASSERT_TRUE(came) << "CraftL5 never came";
    ASSERT_EQ(ScrollPos, -100.0f) << "the first part did not end";
    ASSERT_TRUE(run.PassWhile([] { return !StageOne::BossReached(); })) << "no boss; scroll " << ScrollPos
                                                                        << ", second part " << ScrollPos2;
    EXPECT_EQ(SceneId, Scene::Stage1);
    EXPECT_EQ(ContinuePrompt, 0);
}

// A slow frame below the bound moves by all of its time: a 0.2 s frame scrolls 0.2 s worth.
inline void SlowFrameMovesItsWholeTime(const BuildSettings& build)
{
    StageOne run(build);
    ScrollPos = 500.0f;
    for (int i = 0; i < 10; ++i) run.Frame();
    const float before = ScrollPos;
    StageOne::Stop(200);
    run.Frame();
    // The frame spans the stop and what was left of the frame before it.
    EXPECT_GE(FrameTime, 0.2f);
    EXPECT_LT(FrameTime, 0.2f + 1.0f / 30.0f);
    EXPECT_NEAR(ScrollPos - before, ScrollRate * FrameTime, 1e-3f);
}

}  // namespace stall
