// Radial rings of the bosses of stages 2 and 3: a step counter releases one ring element
// after another from boss + (170, 120), each turned 10 degrees further than the one before
// (36 to a turn), flying away from its heading; each element is a 59 x 59 picture turned to
// its heading. The earlier build has no rings: its pools stay parked, unphased and undrawn.
#pragma once
#include <array>
#include <span>
#include <string_view>

#include "game/Assets.h"
#include "stages/attacks/AttackPools.h"

namespace RadialRing {

enum class Counter {
    Turn,    // +1 a call, 360 restarts at 10; element j of every ring at 10 (j + 1)
    Stream,  // +1 a call, 72 restarts at 0; slot i at i + 1, element i mod 36
};

struct Kind {
    std::string_view name;
    int stage;
    int count;  // 36 a ring
    Counter counter;
    std::array<float, 3> speeds;  // of rings 0, 1, 2
    const int* image;
};

inline constexpr int RingSize = 36;

using enum Counter;
// clang-format off
inline constexpr std::array Kinds{
    // name, stage, slots, counter, speeds of rings 0..2, picture
    Kind{"Boss2RadialRing1", 2, 36, Turn, {180, 180, 180}, &ImgBLW21},
    Kind{"Boss2RadialRing2", 2, 72, Stream, {180, 180, 180}, &ImgBLW21},
    Kind{"Boss3RadialRing1", 3, 36, Turn, {180, 180, 180}, &ImgBLW31},
    Kind{"Boss3RadialRing2", 3, 72, Stream, {180, 180, 180}, &ImgBLW21},
    Kind{"Boss3RadialRing3", 3, 108, Turn, {110, 120, 130}, &ImgBLW31},
};
// clang-format on

using Pool = std::span<VolleyShot>;
void Tick(const Kind& k, Pool pool, int& step);
void Fire(const Kind& k, Pool pool, int slot, int element);
void Move(const Kind& k, Pool pool);
void Draw(const Kind& k, Pool pool);
// The rotation handed to the rotated blit for a heading in radians: the whole degrees of the
// heading, negated and reduced into 0..359.
int Rotation(float angle, int& drawnAngle);

template <int I>
struct Member {
    static constexpr const Kind& K = Kinds[I];
    static inline std::array<VolleyShot, std::size_t(K.count)> Slots{};
    static inline int Step = 0;
    static void Tick(int) { RadialRing::Tick(K, Slots, Step); }
    static void Fire(int slot, int element) { RadialRing::Fire(K, Slots, slot, element); }
    static void Move(int) { RadialRing::Move(K, Slots); }
    static void Draw(int) { RadialRing::Draw(K, Slots); }
    static void Reset()
    {
        AttackPools::Reset(Slots, AttackPools::ClassicBuild() ? 0 : 7);
        Step = 0;
    }
    static std::span<const Pools::View> Views() { return AttackPools::ViewsOf<Member>(); }
};

}  // namespace RadialRing

using Boss2RadialRing1 = RadialRing::Member<AttackPools::Find<RadialRing::Kinds>("Boss2RadialRing1")>;
using Boss2RadialRing2 = RadialRing::Member<AttackPools::Find<RadialRing::Kinds>("Boss2RadialRing2")>;
using Boss3RadialRing1 = RadialRing::Member<AttackPools::Find<RadialRing::Kinds>("Boss3RadialRing1")>;
using Boss3RadialRing2 = RadialRing::Member<AttackPools::Find<RadialRing::Kinds>("Boss3RadialRing2")>;
using Boss3RadialRing3 = RadialRing::Member<AttackPools::Find<RadialRing::Kinds>("Boss3RadialRing3")>;
