// The stage lists written out again by hand, row by row, and the checks that hold a
// script's lists against them: the game's lists are read without being run (Stage::Plan),
// and a slip on either side shows as the first call where the two sequences part.
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "enemies/EnemyRecords.h"
#include "game/BuildSettings.h"
#include "game/GameValues.h"
#include "library/kzGlobals.h"
#include "stages/StageFrame.h"

namespace StageTablesTest {



using Stage::Call;

struct Named {
    Call call;
    const char* name;
};
template <auto F>
inline Named Fn(const char* name)
{
    return {Stage::C<F>, name};
}
#define F(x) Fn<&x>(#x)
#define MOVE_DRAW(K) F(K::Move), F(K::Draw)

enum class Cond { Always, Mode1, NotMode1, LevelNot1, MainBuilds };

// One row of a list: calls made every frame, the calls of an open window on a scroll
// position, or a craft's counter block.
struct Row {
    enum Kind { Calls, Window, Block } kind = Calls;
    Cond cond = Cond::Always;
    bool second = false;  // the window reads ScrollPos2
    float lo = 0, hi = 0;
    std::vector<Named> calls;
    // Counter blocks.
    const char* craft = nullptr;
    const CraftSlot* record = nullptr;
    int firstEnd = 0;
    bool gates = false;
    int later = 7, wrap = 1400;
};

inline Row Do(std::vector<Named> calls, Cond cond = Cond::Always)
{
    return {Row::Calls, cond, false, 0, 0, std::move(calls)};
}
inline Row MD(Named move, Named draw) { return Do({move, draw}); }
inline Row MMD(Named move, Named draw) { return Do({move, move, draw}); }
inline Row Open(float lo, float hi, std::vector<Named> calls) { return {Row::Window, Cond::Always, false, lo, hi, std::move(calls)}; }
inline Row Open2(float lo, float hi, std::vector<Named> calls) { return {Row::Window, Cond::Always, true, lo, hi, std::move(calls)}; }
inline Row Counter(const char* craft, const CraftSlot& record, int firstEnd, Named tick, bool gates = false,
            int later = 7, int wrap = 1400)
{
    Row r{Row::Block, Cond::Always, false, 0, 0, {tick}};
    r.craft = craft;
    r.record = &record;
    r.firstEnd = firstEnd;
    r.gates = gates;
    r.later = later;
    r.wrap = wrap;
    return r;
}
// A call of the script's own, which the test cannot name.
inline constexpr Named Own{nullptr, "(a call of the script's own)"};
#define KIND(K) MD(MOVE_DRAW(K))
#define KIND2(K) MMD(MOVE_DRAW(K))

inline bool Holds(Cond c)
{
    switch (c) {
    case Cond::Always: return true;
    case Cond::Mode1: return DifficultyMode == 1;
    case Cond::NotMode1: return DifficultyMode != 1;
    case Cond::LevelNot1: return DifficultyLevel != 1;
    case Cond::MainBuilds: return Build().kind != BuildKind::Classic;
    }
    return false;
}

inline std::string BlockName(const char* craft, int firstEnd, const std::string& tick, bool gates, int later, int wrap)
{
    return std::string("block ") + craft + " [10, " + std::to_string(firstEnd) + "] " + tick +
           (gates ? " gates the scroll" : "") + " later " + std::to_string(later) + " wrap " +
           std::to_string(wrap);
}

// The typed rows as the frame would call them now, by name.
inline std::vector<std::string> Expected(const std::vector<Row>& rows)
{
    std::vector<std::string> out;
    for (const Row& r : rows) {
        if (!Holds(r.cond)) continue;
        if (r.kind == Row::Block) {
            out.push_back(BlockName(r.craft, r.firstEnd, r.calls[0].name, r.gates, r.later, r.wrap));
            continue;
        }
        const float at = r.second ? ScrollPos2 : ScrollPos;
        if (r.kind == Row::Window && !(at > r.lo && at < r.hi)) continue;
        for (const Named& n : r.calls) out.push_back(n.name);
    }
    return out;
}

// The game's list as the frame would call it now, named by the typed rows.
inline std::vector<std::string> Actual(std::span<const Stage::Step> steps, const std::vector<Row>& rows)
{
    std::map<Call, std::string> names;
    std::map<const CraftSlot*, const char*> crafts;
    for (const Row& r : rows) {
        for (const Named& n : r.calls) names[n.call] = n.name;
        if (r.record) crafts[r.record] = r.craft;
    }
    const auto name = [&](Call c) { return names.count(c) ? names[c] : std::string(Own.name); };
    std::vector<std::string> out;
    for (const Stage::Planned& p : Stage::Plan(steps)) {
        if (p.block) {
            const Stage::CraftBlock& b = *p.block;
            out.push_back(BlockName(crafts.count(b.craft) ? crafts[b.craft] : "(another craft)", b.firstWindowEnd,
                                    name(b.tick), b.gatesScroll, b.laterWindows, b.wrapAbove));
        } else {
            out.push_back(name(p.call));
        }
    }
    return out;
}

struct StageLists {
    const char* name;
    const Stage::Script& (*script)();
    std::vector<Row> objects, shots;
};

// Every spawn window on its bounds (closed) and one unit inside them (open), with every other
// window and kind of the list as it stands at that scroll position.
inline void ExpectObjectListAroundEveryWindowBound(const StageLists& s)
{
    std::set<std::pair<bool, float>> probes{{false, 0.0f}};
    for (const Row& r : s.objects)
        if (r.kind == Row::Window)
            for (float p : {r.lo, r.lo + 1, r.hi - 1, r.hi}) probes.insert({r.second, p});
    for (auto [second, p] : probes) {
        // Stage 1's second part runs once ScrollPos has been set back to -100.
        ScrollPos = second ? -100.0f : p;
        ScrollPos2 = second ? p : 0.0f;
        EXPECT_EQ(Actual(s.script().objects, s.objects), Expected(s.objects))
            << s.name << (second ? " ScrollPos2 " : " ScrollPos ") << p;
    }
}

// The shot list under each pair of difficulty values, in a main build and the earlier one.
inline void ExpectShotListWithItsExtras(const StageLists& s)
{
    for (const BuildSettings* b : {&WindowedSettings, &ClassicSettings}) {
        SelectBuild(*b);
        for (int mode : {0, 1}) {
            for (int level : {1, 2}) {
                DifficultyMode = mode;
                DifficultyLevel = level;
                EXPECT_EQ(Actual(s.script().shots, s.shots), Expected(s.shots))
                    << s.name << " " << b->windowTitle << " mode " << mode << " level " << level;
            }
        }
    }
    SelectBuild(WindowedSettings);
}

}  // namespace StageTablesTest
