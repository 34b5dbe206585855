// The state digest that pins the replays: it covers every word of every pool of both reset
// manifests, each group of game values and the sound and music calls, names the part a
// change lies in, and is the same for the same state.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/StateDigest.h"
#include "enemy_kinds.h"
#include "game/BuildSettings.h"
#include "game/GameRandom.h"
#include "game/GameValues.h"
#include "kzMidi.h"
#include "kzSound.h"
#include "player/Player.h"
#include "pool_views.h"
#include "program_run.h"
#include "replay_digests.h"
#include "stages/attacks/BoltStream.h"
#include "stages/attacks/RadialRing.h"

namespace {

class StateDigestTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        UseSeed(7);
        SelectBuild(WindowedSettings);
        ResetBoth();
        // The keys are read afresh each frame, so no reset clears them; a key a test holds
        // would make the next one's press no change.
        PlayerKeys.fill(0);
    }
    void TearDown() override { ResetBoth(); }

    static std::map<std::string, uint64_t> PartDigests()
    {
        std::map<std::string, uint64_t> parts;
        for (const StateDigest::Part& p : StateDigest::Parts()) parts[std::string(p.name)] = p.digest;
        return parts;
    }

    // Takes the digest, runs `change`, takes it again: the names of the parts that changed,
    // and whether the whole digest did.
    template <class F>
    static std::set<std::string> Changed(F change, bool& wholeChanged)
    {
        const uint64_t before = StateDigest::Take();
        const auto partsBefore = PartDigests();
        change();
        const uint64_t after = StateDigest::Take();
        wholeChanged = after != before;
        std::set<std::string> names;
        for (const auto& [name, digest] : PartDigests())
            if (partsBefore.at(name) != digest) names.insert(name);
        return names;
    }
};

TEST_F(StateDigestTest, TheSameStateGivesTheSameDigest)
{
    const uint64_t first = StateDigest::Take();
    const auto parts = PartDigests();
    EXPECT_EQ(StateDigest::Take(), first);
    EXPECT_EQ(PartDigests(), parts);
    // A reset from the same seed leaves the same state.
    UseSeed(7);
    ResetBoth();
    const uint64_t again = StateDigest::Take();
    UseSeed(7);
    ResetBoth();
    EXPECT_EQ(StateDigest::Take(), again);
}

TEST_F(StateDigestTest, EveryPoolIsAPartOfItsOwnName)
{
    StateDigest::Take();
    std::set<std::string> names;
    for (const StateDigest::Part& p : StateDigest::Parts())
        EXPECT_TRUE(names.insert(std::string(p.name)).second) << "two parts named " << p.name;
    int pools = 0;
    ForEachView([&](const Pools::View& v) {
        ++pools;
        EXPECT_EQ(names.count(std::string(v.name)), 1u) << v.name;
    });
    EXPECT_GT(pools, 400);
    for (const char* group : {"ship", "score and energy", "scroll", "scene flow", "random generator", "sound"})
        EXPECT_EQ(names.count(group), 1u) << group;
}

// A change to the first, a middle and the last word of any record of any pool changes the
// whole digest and that pool's part alone.
TEST_F(StateDigestTest, AnyWordOfAnyPoolChangesItsPartAlone)
{
    ForEachView([&](const Pools::View& v) {
        const std::size_t bytes = std::size_t(v.count) * v.stride;
        ASSERT_EQ(bytes % 4, 0u) << v.name;
        for (const std::size_t word : {std::size_t(0), bytes / 8, bytes / 4 - 1}) {
            unsigned char* at = static_cast<unsigned char*>(v.base) + word * 4;
            uint32_t kept;
            std::memcpy(&kept, at, 4);
            bool whole = false;
            const auto changed = Changed(
                [&] {
                    const uint32_t flipped = kept ^ 1u;
                    std::memcpy(at, &flipped, 4);
                },
                whole);
            std::memcpy(at, &kept, 4);
            EXPECT_TRUE(whole) << v.name << " word " << word;
            EXPECT_EQ(changed, (std::set<std::string>{std::string(v.name)})) << v.name << " word " << word;
        }
    });
}

// A move of the last member of every kind of the kinds' list, and of every craft and boss,
// changes the whole digest and the part of the kind's own name alone: a kind missing from
// the digest is named.
TEST_F(StateDigestTest, EveryKindOfTheListIsAPartOfItsOwnName)
{
    for (const EnemyKinds::Pooled& k : EnemyKinds::PooledKinds()) {
        bool whole = false;
        const auto changed = Changed([&] { k.place(k.Last(), 123.0f, 45.0f); }, whole);
        EXPECT_TRUE(whole) << k.name;
        EXPECT_EQ(changed, (std::set<std::string>{std::string(k.name)})) << k.name;
    }
    for (const EnemyKinds::Single& t : EnemyKinds::SingleTargets()) {
        bool whole = false;
        const auto changed = Changed([&] { t.place(123.0f, 45.0f); }, whole);
        EXPECT_TRUE(whole) << t.name;
        EXPECT_EQ(changed, (std::set<std::string>{std::string(t.name)})) << t.name;
    }
}

TEST_F(StateDigestTest, GameValuesAndClocksChangeTheirGroup)
{
    struct Case {
        const char* part;
        void (*change)();
    };
    const Case cases[] = {
        {"ship", [] { PlayerX += 1.0f; }},
        {"ship", [] { PlayerKeys[KeyShift] = 3; }},
        {"ship", [] { BombFrame += 1; }},
        {"score and energy", [] { Score += 10; }},
        {"score and energy", [] { Energy -= 1; }},
        {"scroll", [] { ScrollPos2 += 0.25f; }},
        {"scroll", [] { StageFrame += 1; }},
        {"scene flow", [] { ContinuePrompt = 1; }},
        {"random generator", [] { GameRandom::Next(); }},
        {"Boss1ZigzagBolt1", [] { Boss1ZigzagBolt1::Clock += 1; }},
        {"Boss2RadialRing1", [] { Boss2RadialRing1::Step += 1; }},
        {"sound", [] { kzSound::Play(0, -1); }},
        {"sound", [] { kzMidi::Stop(); }},
    };
    for (const Case& c : cases) {
        bool whole = false;
        const auto changed = Changed(c.change, whole);
        EXPECT_TRUE(whole) << c.part;
        EXPECT_EQ(changed, (std::set<std::string>{c.part})) << c.part;
    }
}

// The earlier build runs its scene on every pass: 1250 passes of its stage 1 are 1250 scene
// frames. A line every 60, the parts on the first, every 600th and a closing line for the
// last frame; each line's digest is the trace's `state` on its frame's pass.
TEST(DigestFile, LinesEverySixtySceneFramesWithThePartsOnTheFirstEveryTenthAndTheLast)
{
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("shooter-digest-file-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const replay::Run run{"digest-file", SHOOTER_CLASSIC_EXE,
                          {{"SHOOTER_FRAMES", "1250"}, {"SHOOTER_START_SCENE", "2"}, {"SHOOTER_SEED", "3"}}};
    ASSERT_EQ(replay::Start(run, dir,
                            {{"SHOOTER_TRACE", (dir / "trace.tsv").string()},
                             {"SHOOTER_DIGESTS", (dir / "digests.txt").string()}}),
              0)
        << program_run::ReadAll(dir / "stderr.txt");
    const program_run::TraceTable t = program_run::ReadTrace(dir / "trace.tsv");
    ASSERT_EQ(t.rows.size(), 1250u);

    std::vector<std::vector<std::string>> lines;
    std::istringstream in(program_run::ReadAll(dir / "digests.txt"));
    for (std::string text; std::getline(in, text);) {
        if (text.empty() || text[0] == '#') continue;
        std::vector<std::string> cells;
        std::istringstream cellsIn(text);
        for (std::string cell; std::getline(cellsIn, cell, '\t');) cells.push_back(cell);
        lines.push_back(cells);
    }
    ASSERT_EQ(lines.size(), 21u);
    for (size_t i = 0; i < lines.size(); ++i) {
        const long frame = i + 1 < lines.size() ? long(i + 1) * 60 : 1250;
        SCOPED_TRACE("line of scene frame " + std::to_string(frame));
        ASSERT_GE(lines[i].size(), 2u);
        EXPECT_EQ(lines[i][0], std::to_string(frame));
        EXPECT_EQ(lines[i][1], t.Text(size_t(frame - 1), "state"));
        EXPECT_EQ(lines[i][1].size(), 16u);
        // The stage moves on, so each line with the parts has some that changed.
        const bool named = i == 0 || frame % 600 == 0 || i + 1 == lines.size();
        if (named) {
            EXPECT_GT(lines[i].size(), 2u);
        } else {
            EXPECT_EQ(lines[i].size(), 2u);
        }
    }
    // The first line names every part; a later one only those that changed, in name=digest.
    StateDigest::Take();
    EXPECT_EQ(lines[0].size(), 2 + StateDigest::Parts().size());
    EXPECT_EQ(lines[0][2].substr(0, lines[0][2].find('=') + 1), std::string(StateDigest::Parts()[0].name) + "=");
    EXPECT_LT(lines[9].size(), lines[0].size());
    fs::remove_all(dir);
}

}  // namespace
