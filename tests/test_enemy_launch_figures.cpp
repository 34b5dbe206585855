// What each pooled kind and each of its shot pools is given when it enters or fires: the entry
// point, the speeds, the launch point and the bullet speeds. Every random value is predicted
// from the same seed in the kind's own order of draws, so a range or a base one off shows as a
// member or a slot off its value, which a range check could miss.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "enemies/EnemyCrossers.h"
#include "enemies/EnemyDivers.h"
#include "enemies/EnemyFallers.h"
#include "enemies/EnemyFighters.h"
#include "enemies/EnemyPools.h"
#include "enemies/EnemyRisers.h"
#include "enemies/EnemySwoopers.h"
#include "game/GameRandom.h"
#include "player_fixture.h"

namespace {

// rand()%n + base, or base alone where n is 0 (nothing drawn).
struct Value {
    int n, base;
};
// Draws from the shared generator only when n is positive, so a Fixed entry uses up no draw and
// the prediction stays in step with a spawn that writes a constant between its draws. For example,
// Rand(410, 20) gives Below(410) + 20, while Fixed(800) gives 800 and leaves the generator as it
// was.
float Predict(Value v) { return v.n > 0 ? float(GameRandom::Below(v.n) + v.base) : float(v.base); }
// Fixed sets n to 0 so that Predict skips the generator. Rand passes its base as it stands, and
// that base may be negative, as in Rand(20, -10).
Value Fixed(int v) { return {0, v}; }
Value Rand(int n, int base) { return {n, base}; }

enum class Field { X, Y, VX, VY };
// Used only to label failure messages; a value outside the four enumerators prints as "?".
const char* Name(Field f)
{
    switch (f) {
    case Field::X: return "x";
    case Field::Y: return "y";
    case Field::VX: return "vx";
    case Field::VY: return "vy";
    }
    return "?";
}

// One field a spawn or a launch writes, in the order of the draws; sign -1 for a speed stored
// negated (the risers' upward vy).
struct Set {
    Field field;
    Value value;
    // Applied after Predict, so {F::VY, Rand(100, 120), -1.0f} expects -(Below(100) + 120) in the
    // member's vy.
    float sign = 1.0f;
};

// Pointers into one pool record, so that Check can read a field chosen at run time by a Field
// value. The records belong to pools bound through auto& template parameters, which the language
// requires to have static storage, so the pointers stay valid for the whole test.
struct Fields {
    float *x, *y, *vx, *vy;
    // The VY case breaks out to the final return, so every path returns a reference; a Field value
    // outside the enumerators also lands on vy.
    float& operator[](Field f) const
    {
        switch (f) {
        case Field::X: return *x;
        case Field::Y: return *y;
        case Field::VX: return *vx;
        case Field::VY: break;
        }
        return *vy;
    }
};
// Works for any record type with float members x, y, vx and vy; here it reads the pooled enemies'
// records.
template <class Rec>
Fields FieldsOf(Rec& r)
{
    return {&r.x, &r.y, &r.vx, &r.vy};
}

// A template, so that each pool gets a plain function that can be stored as a pointer in Entry,
// LinePool and Stream. The index is used on the pool as given.
template <auto& Pool>
Fields MemberOf(int i)
{
    return FieldsOf(Pool[std::size_t(i)]);
}

// The expected values of one record, drawn in order from the generator as it stands.
std::vector<float> Expect(const std::vector<Set>& sets)
{
    std::vector<float> out;
    for (const Set& s : sets) out.push_back(s.sign * Predict(s.value));
    return out;
}
// Matches want to sets by position, so want must come from Expect on the same sets. Each failure
// names the field and the caller's context.
void Check(const Fields& got, const std::vector<Set>& sets, const std::vector<float>& want,
           const std::string& what)
{
    for (std::size_t i = 0; i < sets.size(); ++i)
        EXPECT_EQ(got[sets[i].field], want[i]) << what << " " << Name(sets[i].field);
}

class LaunchFigures : public PlayerStage {};

// The members of a pool placed apart and active.
template <auto& Pool>
void LaunchFiguresPlace()
{
    // Member i is placed at (100 + 40i, 150 + 30i), so member 2 sits at (180, 210). Because every
    // member has its own place, a shot taken from the wrong member shows up as a position off by a
    // multiple of 40 or 30. Each member is marked active before any Fire call.
    for (std::size_t i = 0; i < std::size(Pool); ++i) {
        Pool[i].x = 100.0f + 40.0f * float(i);
        Pool[i].y = 150.0f + 30.0f * float(i);
        Pool[i].active = 1;
    }
}

// ---- The kinds' entries ------------------------------------------------------------------

struct Entry {
    const char* name;
    void (*spawn)(int);  // the fill form: every free member enters
    // Returns the fields of member i, for i from 0 to members - 1.
    Fields (*member)(int);
    // How many leading members are predicted and checked.
    int members;
    std::vector<Set> sets;  // in the order the kind draws them; windowed build
};
// members 0: the whole pool.
template <auto& Pool>
Entry Kind(const char* name, void (*spawn)(int), std::vector<Set> sets, int members = 0)
{
    // A members value of 0 becomes the full pool size. EnemyK19 passes 2, so only the draws of its
    // members 0 and 1 are predicted and checked.
    return {name, spawn, &MemberOf<Pool>, members ? members : int(std::size(Pool)), std::move(sets)};
}

using F = Field;

// Every spawn with a random figure, in the windowed build (field right 800, top 0).
std::vector<Entry> Entries()
{
    // Each kind's list follows its order of writes. EnemyK01 draws y, writes x = 800, then draws
    // vx, so each member takes two draws. EnemyK17 takes only one draw, for vy.
    return {
        Kind<EnemyK01::Members>("EnemyK01", EnemyK01::Spawn,
                                {{F::Y, Rand(410, 20)}, {F::X, Fixed(800)}, {F::VX, Rand(70, 90)}}),
        Kind<EnemyK02::Members>("EnemyK02", EnemyK02::Spawn,
                                {{F::X, Rand(360, 100)}, {F::Y, Fixed(480)}, {F::VX, Fixed(0)},
                                 {F::VY, Rand(100, 120), -1.0f}}),
        Kind<EnemyK03::Members>("EnemyK03", EnemyK03::Spawn,
                                {{F::X, Rand(340, 100)}, {F::Y, Fixed(480)}, {F::VX, Fixed(0)},
                                 {F::VY, Rand(80, 120), -1.0f}}),
        Kind<EnemyK04::Members>("EnemyK04", EnemyK04::Spawn,
                                {{F::Y, Fixed(50)}, {F::VY, Rand(20, -10)}, {F::VX, Rand(200, 60)}, {F::X, Fixed(800)}}),
        Kind<EnemyK05::Members>("EnemyK05", EnemyK05::Spawn,
                                {{F::Y, Fixed(370)}, {F::VY, Rand(20, -10)}, {F::VX, Rand(200, 60)}, {F::X, Fixed(800)}}),
        Kind<EnemyK06::Members>("EnemyK06", EnemyK06::Spawn,
                                {{F::Y, Rand(410, 20)}, {F::VY, Rand(10, 0)}, {F::VX, Rand(60, 180)}, {F::X, Fixed(800)}}),
        Kind<EnemyK07::Members>("EnemyK07", EnemyK07::Spawn,
                                {{F::Y, Rand(410, 20)}, {F::VY, Rand(10, 0)}, {F::VX, Rand(80, 200)}, {F::X, Fixed(800)}}),
        Kind<EnemyK08::Members>("EnemyK08", EnemyK08::Spawn,
                                {{F::Y, Rand(410, 20)}, {F::VY, Rand(10, 0)}, {F::X, Fixed(800)}}),
        Kind<EnemyK09::Members>("EnemyK09", EnemyK09::Spawn,
                                {{F::Y, Rand(420, -100)}, {F::VX, Rand(60, 50)}, {F::X, Fixed(800)}}),
        Kind<EnemyK10::Members>("EnemyK10", EnemyK10::Spawn,
                                {{F::X, Fixed(10)}, {F::Y, Rand(100, 0)}, {F::VX, Rand(100, 30)}, {F::VY, Rand(100, 30)}}),
        Kind<EnemyK11::Members>("EnemyK11", EnemyK11::Spawn,
                                {{F::X, Fixed(540)}, {F::Y, Rand(100, 0)}, {F::VX, Rand(100, 30)}, {F::VY, Rand(100, 30)}}),
        Kind<EnemyK12::Members>("EnemyK12", EnemyK12::Spawn,
                                {{F::X, Rand(400, 80)}, {F::Y, Fixed(-100)}, {F::VX, Rand(50, 50)}, {F::VY, Rand(68, 52)}}),
        Kind<EnemyK13::Members>("EnemyK13", EnemyK13::Spawn,
                                {{F::X, Fixed(10)}, {F::Y, Rand(200, 0)}, {F::VX, Rand(50, 50)}}),
        Kind<EnemyK14::Members>("EnemyK14", EnemyK14::Spawn,
                                {{F::X, Fixed(540)}, {F::Y, Rand(200, 0)}, {F::VX, Rand(50, 50)}}),
        Kind<EnemyK15::Members>("EnemyK15", EnemyK15::Spawn,
                                {{F::X, Rand(380, 100)}, {F::Y, Fixed(-80)}, {F::VY, Rand(70, 50)}}),
        Kind<EnemyK16::Members>("EnemyK16", EnemyK16::Spawn,
                                {{F::X, Rand(340, 100)}, {F::Y, Fixed(-60)}, {F::VY, Rand(70, 52)}}),
        Kind<EnemyK17::Members>("EnemyK17", EnemyK17::Spawn,
                                {{F::X, Fixed(-100)}, {F::Y, Fixed(-160)}, {F::VY, Rand(80, 80)}}),
        Kind<EnemyK18::Members>("EnemyK18", EnemyK18::Spawn,
                                {{F::X, Fixed(540)}, {F::Y, Fixed(-160)}, {F::VY, Rand(80, 80)}}),
        Kind<EnemyK19::Members>("EnemyK19", EnemyK19::Spawn,
                                {{F::X, Fixed(10)}, {F::Y, Fixed(-90)}, {F::VX, Rand(70, 60)}, {F::VY, Rand(70, 70)}}, 2),
        Kind<EnemyK20::Members>("EnemyK20", EnemyK20::Spawn,
                                {{F::X, Fixed(10)}, {F::Y, Fixed(60)}, {F::VX, Rand(80, 70)}, {F::VY, Rand(80, 80)}}),
        Kind<EnemyW1::Members>("EnemyW1", EnemyW1::Spawn,
                               {{F::X, Fixed(540)}, {F::Y, Fixed(-90)}, {F::VX, Rand(70, 60)}, {F::VY, Rand(70, 70)}}),
        Kind<EnemyW2::Members>("EnemyW2", EnemyW2::Spawn,
                               {{F::X, Fixed(540)}, {F::Y, Fixed(60)}, {F::VX, Rand(80, 70)}, {F::VY, Rand(80, 80)}}),
    };
}

// Every free member enters with its own draws, member by member; a member already in play
// draws nothing and keeps its place.
TEST_F(LaunchFigures, EveryKindEntersWithItsDrawsInOrder)
{
    for (const Entry& k : Entries()) {
        for (unsigned seed : {1u, 2u, 3u, 77u}) {
            // Resetting the pools first makes every member free, so the fill spawn enters all of
            // them.
            Enemies::ResetPools();
            GameRandom::Seed(seed);
            // Predicts the members in pool order, with all of member 0's draws before member 1's,
            // from the same seed the spawn will see.
            std::vector<std::vector<float>> want;
            for (int i = 0; i < k.members; ++i) want.push_back(Expect(k.sets));
            // Reseeds so that the spawn starts from the very state the prediction started from.
            GameRandom::Seed(seed);
            k.spawn(0);
            for (int i = 0; i < k.members; ++i)
                Check(k.member(i), k.sets, want[std::size_t(i)],
                      std::string(k.name) + " member " + std::to_string(i) + " seed " + std::to_string(seed));
            // Nothing free: no draw, no change.
            const float x0 = *k.member(0).x;
            // Comparing the generator state catches even a draw whose value is never stored in a
            // field.
            const std::uint32_t state = GameRandom::State();
            k.spawn(0);
            EXPECT_EQ(GameRandom::State(), state) << k.name;
            EXPECT_EQ(*k.member(0).x, x0) << k.name;
        }
    }
}

// ---- Shots at a fixed velocity ----------------------------------------------------------

struct LinePool {
    std::string name;
    // A lambda from FIRE or FIRE2 that calls the pool's Fire with constant arguments.
    void (*fire)();
    void (*place)();  // the launching members, placed apart
    Fields (*member)(int);
    // Slot s of the pool, the member it leaves and its bullet j in a spread group.
    std::vector<LineShot*> slots;
    // Parallel to slots: for each slot, the member whose place it leaves and its index within a
    // spread group.
    std::vector<int> fromMember, bullet;
    // Offset added to the launching member's x and y.
    float ox, oy;
    Value vx, vy;  // drawn in this order
    int vyStep;    // bullet j of a spread group falls at vy + vyStep·j
};

// Slot k from member k.
template <auto& Slots, auto& Members>
LinePool Drops(const char* name, void (*fire)(), float ox, float oy, Value vx, Value vy)
{
    // vyStep is 0 and every bullet index is 0, so a drop's vy is just its Value. Slot k is paired
    // with member k.
    LinePool p{name, fire, &LaunchFiguresPlace<Members>, &MemberOf<Members>, {}, {}, {}, ox, oy, vx, vy, 0};
    for (std::size_t k = 0; k < std::size(Slots); ++k) {
        p.slots.push_back(&Slots[k]);
        p.fromMember.push_back(int(k));
        p.bullet.push_back(0);
    }
    return p;
}
// Group k from member k; bullet j of a group falls at 140 + 20j.
template <auto& Groups>
LinePool Spread(const char* name, void (*fire)(), float oy, int vx)
{
    // Always launches from the EnemyK12 members, with an x offset of 30. vx is fixed for each
    // pool, so spreads take no draws. With vyStep 20, bullet j = 2 expects vy 140 + 40 = 180.
    LinePool p{name, fire, &LaunchFiguresPlace<EnemyK12::Members>, &MemberOf<EnemyK12::Members>, {}, {}, {},
               30, oy, Fixed(vx), Fixed(140), 20};
    for (std::size_t k = 0; k < std::size(Groups); ++k)
        for (std::size_t j = 0; j < std::size(Groups[k]); ++j) {
            p.slots.push_back(&Groups[k][j]);
            p.fromMember.push_back(int(k));
            p.bullet.push_back(int(j));
        }
    return p;
}
// Capture-less lambdas convert to void(*)(), which is what the fire fields hold. #Pool in DROPS
// turns the pool's name into its label.
#define FIRE(Pool) [] { Pool::Fire(0); }
#define FIRE2(Pool) [] { Pool::Fire(0, 0); }
#define DROPS(Pool, Kind, ox, oy, vx, vy) Drops<Pool::Slots, Kind::Members>(#Pool, FIRE(Pool), ox, oy, vx, vy)

std::vector<LinePool> LinePools()
{
    // In EnemyK09Shot1, vx is random and vy fixed, so each slot takes one draw. In the EnemyK10
    // drops, vy is the random one.
    return {
        // The gunship's three ways.
        DROPS(EnemyK09Shot1, EnemyK09, 22, 30, Rand(70, 140), Fixed(0)),
        DROPS(EnemyK09Shot2, EnemyK09, 22, 30, Fixed(150), Fixed(20)),
        DROPS(EnemyK09Shot3, EnemyK09, 22, 30, Fixed(150), Fixed(20)),
        // The diagonal divers' and the crossers' drops.
        DROPS(EnemyK10Shot3, EnemyK10, 32, 50, Fixed(0), Rand(50, 100)),
        DROPS(EnemyK10Shot4, EnemyK10, 32, 50, Fixed(30), Rand(50, 100)),
        DROPS(EnemyK10Shot5, EnemyK10, 32, 50, Fixed(30), Rand(50, 100)),
        DROPS(EnemyK11Shot3, EnemyK11, 32, 50, Fixed(0), Rand(50, 100)),
        DROPS(EnemyK11Shot4, EnemyK11, 32, 50, Fixed(30), Rand(50, 100)),
        DROPS(EnemyK11Shot5, EnemyK11, 32, 50, Fixed(30), Rand(50, 100)),
        DROPS(EnemyK13Shot3, EnemyK13, 32, 50, Fixed(0), Rand(30, 100)),
        DROPS(EnemyK13Shot4, EnemyK13, 32, 50, Fixed(30), Rand(30, 100)),
        DROPS(EnemyK13Shot5, EnemyK13, 32, 50, Fixed(30), Rand(30, 100)),
        DROPS(EnemyK14Shot3, EnemyK14, 32, 50, Fixed(0), Rand(30, 100)),
        DROPS(EnemyK14Shot4, EnemyK14, 32, 50, Fixed(30), Rand(30, 100)),
        DROPS(EnemyK14Shot5, EnemyK14, 32, 50, Fixed(30), Rand(30, 100)),
        // The bomber's drops and spread columns.
        DROPS(EnemyK12Shot1, EnemyK12, 32, 20, Fixed(0), Rand(50, 100)),
        DROPS(EnemyK12Shot2, EnemyK12, 32, 20, Fixed(30), Rand(50, 100)),
        DROPS(EnemyK12Shot3, EnemyK12, 32, 20, Fixed(30), Rand(50, 100)),
        DROPS(EnemyK12Shot4, EnemyK12, 32, 20, Fixed(46), Rand(50, 100)),
        DROPS(EnemyK12Shot5, EnemyK12, 32, 20, Fixed(46), Rand(50, 100)),
        Spread<EnemyK12Shot6::Groups>("EnemyK12Shot6", FIRE2(EnemyK12Shot6), 70, 0),
        Spread<EnemyK12Shot7::Groups>("EnemyK12Shot7", FIRE2(EnemyK12Shot7), 67, -8),
        Spread<EnemyK12Shot8::Groups>("EnemyK12Shot8", FIRE2(EnemyK12Shot8), 67, 8),
        Spread<EnemyK12Shot9::Groups>("EnemyK12Shot9", FIRE2(EnemyK12Shot9), 63, -17),
        Spread<EnemyK12Shot10::Groups>("EnemyK12Shot10", FIRE2(EnemyK12Shot10), 63, 17),
        // The falling craft's drops.
        DROPS(EnemyK15Shot1, EnemyK15, 22, 50, Fixed(0), Fixed(100)),
        DROPS(EnemyK15Shot2, EnemyK15, 22, 50, Fixed(20), Fixed(90)),
        DROPS(EnemyK15Shot3, EnemyK15, 22, 50, Fixed(20), Fixed(90)),
        DROPS(EnemyK16Shot1, EnemyK16, 42, 50, Fixed(0), Fixed(110)),
        DROPS(EnemyK16Shot2, EnemyK16, 42, 50, Fixed(10), Fixed(105)),
        DROPS(EnemyK16Shot3, EnemyK16, 42, 50, Fixed(10), Fixed(105)),
        DROPS(EnemyK16Shot4, EnemyK16, 42, 50, Fixed(20), Fixed(96)),
        DROPS(EnemyK16Shot5, EnemyK16, 42, 50, Fixed(20), Fixed(96)),
        DROPS(EnemyK17Shot1, EnemyK17, 112, 50, Fixed(0), Fixed(110)),
        DROPS(EnemyK17Shot2, EnemyK17, 112, 50, Fixed(10), Fixed(105)),
        DROPS(EnemyK17Shot3, EnemyK17, 112, 50, Fixed(10), Fixed(105)),
        DROPS(EnemyK17Shot4, EnemyK17, 112, 50, Fixed(20), Fixed(96)),
        DROPS(EnemyK17Shot5, EnemyK17, 112, 50, Fixed(20), Fixed(96)),
        DROPS(EnemyK18Shot1, EnemyK18, 112, 50, Fixed(0), Fixed(110)),
        DROPS(EnemyK18Shot2, EnemyK18, 112, 50, Fixed(10), Fixed(105)),
        DROPS(EnemyK18Shot3, EnemyK18, 112, 50, Fixed(10), Fixed(105)),
        DROPS(EnemyK18Shot4, EnemyK18, 112, 50, Fixed(20), Fixed(96)),
        DROPS(EnemyK18Shot5, EnemyK18, 112, 50, Fixed(20), Fixed(96)),
    };
}

// Every free slot leaves its member's place plus the pool's offset with the pool's speeds,
// slot by slot in order.
TEST_F(LaunchFigures, EveryLinePoolLaunchesAtItsOffsetAndSpeeds)
{
    for (const LinePool& p : LinePools()) {
        for (unsigned seed : {1u, 2u, 3u, 77u}) {
            // Reset first, then place, so every slot is free and every member stands at its known
            // spot.
            Enemies::ResetPools();
            p.place();
            GameRandom::Seed(seed);
            std::vector<float> vx, vy;
            // Predicts vx and then vy for each slot, in slot order: member order for drops, and
            // group by group then bullet by bullet for spreads. This must match the order in which
            // Fire draws.
            for (std::size_t s = 0; s < p.slots.size(); ++s) {
                vx.push_back(Predict(p.vx));
                // bullet[s] is 0 for drops, so only spreads add a step here.
                vy.push_back(Predict(p.vy) + float(p.vyStep * p.bullet[s]));
            }
            GameRandom::Seed(seed);
            p.fire();
            for (std::size_t s = 0; s < p.slots.size(); ++s) {
                const LineShot& shot = *p.slots[s];
                // For EnemyK09Shot1, slot 1 leaves member 1 at (140, 180), so the expected launch
                // point is (162, 210).
                const Fields from = p.member(p.fromMember[s]);
                const std::string what = p.name + " slot " + std::to_string(s) + " seed " + std::to_string(seed);
                EXPECT_EQ(shot.active, 1) << what;
                EXPECT_EQ(shot.x, *from.x + p.ox) << what;
                EXPECT_EQ(shot.y, *from.y + p.oy) << what;
                EXPECT_EQ(shot.vx, vx[s]) << what;
                EXPECT_EQ(shot.vy, vy[s]) << what;
            }
        }
    }
}

// ---- Aimed streams ----------------------------------------------------------------------

// All free slots of a stream leave one member together, slot j at its own speed.
struct Stream {
    const char* name;
    void (*fire)();
    void (*place)();
    Fields (*member)(int);
    std::vector<AimedShot*> slots;
    // Index of the single member that every slot of the stream leaves.
    int from;
    float ox, oy;
    // One speed per slot, in slot order; the lengths are checked before any slot is read.
    std::vector<float> speeds;
};
template <auto& Slots, auto& Members>
Stream StreamOf(const char* name, void (*fire)(), int from, float ox, float oy, std::vector<float> speeds)
{
    // The place and member functions come from the same Members pool, so the member the test reads
    // is the one it placed.
    Stream s{name, fire, &LaunchFiguresPlace<Members>, &MemberOf<Members>, {}, from, ox, oy, std::move(speeds)};
    for (auto& slot : Slots) s.slots.push_back(&slot);
    return s;
}
#define STREAM(Pool, Kind, from, ox, oy, ...) \
    StreamOf<Pool::Slots, Kind::Members>(#Pool, FIRE(Pool), from, ox, oy, __VA_ARGS__)

// Each Shot2 pool leaves member 1 and lists one more speed than the Shot1 pool that leaves member
// 0.
std::vector<Stream> Streams()
{
    return {
        STREAM(EnemyK10Shot1, EnemyK10, 0, 30, 50, {120, 160, 200, 240}),
        STREAM(EnemyK10Shot2, EnemyK10, 1, 30, 50, {120, 160, 200, 240, 280}),
        STREAM(EnemyK11Shot1, EnemyK11, 0, 30, 50, {120, 160, 200, 240}),
        STREAM(EnemyK11Shot2, EnemyK11, 1, 30, 50, {120, 160, 200, 240, 280}),
        STREAM(EnemyK13Shot1, EnemyK13, 0, 30, 40, {120, 160, 200, 240}),
        STREAM(EnemyK13Shot2, EnemyK13, 1, 30, 40, {120, 160, 200, 240, 280}),
        STREAM(EnemyK14Shot1, EnemyK14, 0, 30, 40, {120, 160, 200, 240}),
        STREAM(EnemyK14Shot2, EnemyK14, 1, 30, 40, {120, 160, 200, 240, 280}),
        STREAM(EnemyZ1Shot1, EnemyZ1, 0, 40, 50, {230, 270, 310, 350}),
        STREAM(EnemyZ1Shot2, EnemyZ1, 1, 40, 50, {200, 230, 260, 290, 340}),
        STREAM(EnemyZ2Shot1, EnemyZ2, 0, 40, 50, {230, 270, 310, 350}),
        STREAM(EnemyZ2Shot2, EnemyZ2, 1, 40, 50, {200, 230, 260, 290, 340}),
        STREAM(EnemyZ3Shot1, EnemyZ3, 0, 40, 50, {80, 100, 120, 140}),
        STREAM(EnemyZ3Shot2, EnemyZ3, 1, 40, 50, {80, 100, 120, 140, 160}),
        STREAM(EnemyZ4Shot1, EnemyZ4, 0, 40, 50, {80, 100, 120, 140}),
        STREAM(EnemyZ4Shot2, EnemyZ4, 1, 40, 50, {80, 100, 120, 140, 160}),
        STREAM(EnemyM1Shot1, EnemyM1, 0, 50, 50, {260, 280, 300, 320}),
        STREAM(EnemyM1Shot2, EnemyM1, 1, 50, 50, {260, 280, 300, 320, 340}),
        STREAM(EnemyM2Shot1, EnemyM2, 0, 50, 50, {260, 280, 300, 320}),
        STREAM(EnemyM2Shot2, EnemyM2, 1, 50, 50, {260, 280, 300, 320, 340}),
    };
}

TEST_F(LaunchFigures, EveryStreamLeavesItsMemberWithItsSpeedPerSlot)
{
    for (const Stream& p : Streams()) {
        // Not seeded, since every expected value here is a constant or a placed position and
        // nothing is predicted from the generator.
        Enemies::ResetPools();
        p.place();
        p.fire();
        // ASSERT_EQ returns from the test on a mismatch, so speeds is never read past its end.
        ASSERT_EQ(p.slots.size(), p.speeds.size()) << p.name;
        // With from 1 and offsets (30, 50), the member sits at (140, 180) and the stream is
        // expected at (170, 230).
        const Fields from = p.member(p.from);
        for (std::size_t j = 0; j < p.slots.size(); ++j) {
            const AimedShot& s = *p.slots[j];
            EXPECT_EQ(s.active, 1) << p.name << " slot " << j;
            EXPECT_EQ(s.x, *from.x + p.ox) << p.name << " slot " << j;
            EXPECT_EQ(s.y, *from.y + p.oy) << p.name << " slot " << j;
            // Only the speed is checked, not any direction.
            EXPECT_EQ(s.speed, p.speeds[j]) << p.name << " slot " << j;
        }
    }
}

}  // namespace
