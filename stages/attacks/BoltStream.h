// Bolt streams of the bosses of stages 1 to 3: heavy sprites that move whole pixels a call,
// leave the boss one every four calls of the kind's launch clock (slots 1 to 12 in turn), fly
// on through the player's bomb and cost the ship and 2000 points on contact. Three families:
// three-way bolts (a straight stream and two slanted ones), zigzag bolts on a phase clock,
// and straight bolts.
#pragma once
#include <array>
#include <string>
#include <string_view>
#include <type_traits>

#include "game/Assets.h"

#include "stages/attacks/AttackPools.h"

namespace BoltStream {

// Contact boxes, from the ship's corner truncated to (px, py).
enum class Box {
    P,  // px + 10 <= x <= px + 40, py - 60 <= y <= py + 50
    Q,  // px + 10 <= x <= px + 37, py - 24 <= y <= py + 44
    R,  // the ship's point (px + 30, py + 30) inside the bolt's 60 x 60 square
    Z,  // px + 10 <= x <= px + 37, py - 44 <= y <= py + 44
};
// True (and the ship down, 2000 points less) when a bolt at (x, y) touches the ship.
bool Touch(int x, int y, Box box);

// The launch clock: one launch every four calls, slots 1..12; calls fire(k).
template <class Fire>
void Tick(int& clock, Fire fire)
{
    ++clock;
    for (int k = 1; k <= 12; ++k)
        if (clock == 4 * k) fire(k);
    if (clock == 48) clock = 0;
}

struct TriKind {
    std::string_view name;
    int stage;
    std::array<const int*, 3> images;  // streams 1, 2, 3
    int height;                        // 60 or 40; 60 wide
    std::array<int, 3> offsets;        // y offsets of streams 1, 2, 3
    int slope, classicSlope;
    bool secondFalls;  // stream 2 falls and 3 rises, else the other way round
    Box box, classicBox;
    bool slowBefore650;  // Boss2TriBolt1: dx 10, slope 3 while Boss2's counter is below 650
};

struct ZigzagKind {
    std::string_view name;
    int offset;
    bool downFirst;
};

struct StraightKind {
    std::string_view name;
    int offset;
    int dy;
    int height;
};

using enum Box;
// clang-format off
inline constexpr std::array TriKinds{
    // name, stage, sprites of streams 1..3, height, y offsets, slope (earlier build), stream 2 falls, box (earlier build), slow launches
    TriKind{"Boss1TriBolt1", 1, {&ImgBLZ1, &ImgBLZ2, &ImgBLZ3}, 60, {100, 70, 130}, 4, 4, true, P, P, false},
    TriKind{"Boss2TriBolt1", 2, {&ImgBLZS1_1, &ImgBLZS1_2, &ImgBLZS1_3}, 40, {110, 80, 140}, 5, 5, false, Q, Q, true},
    TriKind{"Boss2TriBolt2", 2, {&ImgBLZ1, &ImgBLZ3, &ImgBLZ2}, 60, {100, 70, 130}, 4, 4, true, P, P, false},
    TriKind{"Boss3TriBolt1", 3, {&ImgBLZ1, &ImgBLZ3, &ImgBLZ2}, 60, {120, 90, 150}, 10, 9, true, R, P, false},
    TriKind{"Boss3TriBolt2", 3, {&ImgBLZ1, &ImgBLZ3, &ImgBLZ2}, 60, {10, -20, 40}, 4, 4, true, R, P, false},
    TriKind{"Boss3TriBolt3", 3, {&ImgBLZ1, &ImgBLZ3, &ImgBLZ2}, 60, {230, 200, 260}, 4, 4, true, R, P, false},
};
inline constexpr std::array ZigzagKinds{
    ZigzagKind{"Boss1ZigzagBolt1", 50, false},
    ZigzagKind{"Boss1ZigzagBolt2", 30, true},
    ZigzagKind{"Boss1ZigzagBolt3", 210, false},
    ZigzagKind{"Boss1ZigzagBolt4", 210, true},
};
inline constexpr std::array StraightKinds{
    StraightKind{"Boss2StraightBolt1", 70, 0, 120},
    StraightKind{"Boss2StraightBolt2", 100, -4, 60},
    StraightKind{"Boss2StraightBolt3", 70, 4, 60},
};
// clang-format on

template <class Table>
consteval int Find(const Table& table, std::string_view name)
{
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i].name == name) return int(i);
    throw "no such bolt kind";
}

using TriStreams = std::array<BoltPool, 3>;
void Fire(const TriKind& k, TriStreams& s, int slot);
void Move(const TriKind& k, TriStreams& s);
void Draw(const TriKind& k, TriStreams& s);
void Fire(const ZigzagKind& k, BoltPool& s, int slot);
void Move(const ZigzagKind& k, BoltPool& s);
void Draw(const ZigzagKind& k, BoltPool& s);
void Fire(const StraightKind& k, BoltPool& s, int slot);
void Move(const StraightKind& k, BoltPool& s);
void Draw(const StraightKind& k, BoltPool& s);

// One kind of a family: its pools, its launch clock and its four routines.
template <const auto& Table, int I, class Streams>
struct Member {
    static constexpr const auto& K = Table[I];
    static inline Streams Slots{};
    static inline int Clock = 0;
    static void Fire(int slot) { BoltStream::Fire(K, Slots, slot); }
    static void Tick(int) { BoltStream::Tick(Clock, [](int k) { Fire(k); }); }
    static void Move(int) { BoltStream::Move(K, Slots); }
    static void Draw(int) { BoltStream::Draw(K, Slots); }
    static void Reset()
    {
        Clock = 0;
        if constexpr (std::is_same_v<Streams, TriStreams>)
            for (BoltPool& s : Slots) AttackPools::Reset(s);
        else
            AttackPools::Reset(Slots);
    }
    static std::span<const Pools::View> Views()
    {
        if constexpr (std::is_same_v<Streams, TriStreams>) {
            static const std::array<std::string, 3> names{std::string(K.name) + " stream 1",
                                                          std::string(K.name) + " stream 2",
                                                          std::string(K.name) + " stream 3"};
            static const std::array v{AttackPools::ViewOf(names[0], Slots[0], &Clock),
                                      AttackPools::ViewOf(names[1], Slots[1]),
                                      AttackPools::ViewOf(names[2], Slots[2])};
            return v;
        } else {
            static const std::array v{AttackPools::ViewOf(K.name, Slots, &Clock)};
            return v;
        }
    }
};

template <int I>
using Tri = Member<TriKinds, I, TriStreams>;
template <int I>
using Zigzag = Member<ZigzagKinds, I, BoltPool>;
template <int I>
using Straight = Member<StraightKinds, I, BoltPool>;

}  // namespace BoltStream

using Boss1TriBolt1 = BoltStream::Tri<BoltStream::Find(BoltStream::TriKinds, "Boss1TriBolt1")>;
using Boss2TriBolt1 = BoltStream::Tri<BoltStream::Find(BoltStream::TriKinds, "Boss2TriBolt1")>;
using Boss2TriBolt2 = BoltStream::Tri<BoltStream::Find(BoltStream::TriKinds, "Boss2TriBolt2")>;
using Boss3TriBolt1 = BoltStream::Tri<BoltStream::Find(BoltStream::TriKinds, "Boss3TriBolt1")>;
using Boss3TriBolt2 = BoltStream::Tri<BoltStream::Find(BoltStream::TriKinds, "Boss3TriBolt2")>;
using Boss3TriBolt3 = BoltStream::Tri<BoltStream::Find(BoltStream::TriKinds, "Boss3TriBolt3")>;
using Boss1ZigzagBolt1 = BoltStream::Zigzag<BoltStream::Find(BoltStream::ZigzagKinds, "Boss1ZigzagBolt1")>;
using Boss1ZigzagBolt2 = BoltStream::Zigzag<BoltStream::Find(BoltStream::ZigzagKinds, "Boss1ZigzagBolt2")>;
using Boss1ZigzagBolt3 = BoltStream::Zigzag<BoltStream::Find(BoltStream::ZigzagKinds, "Boss1ZigzagBolt3")>;
using Boss1ZigzagBolt4 = BoltStream::Zigzag<BoltStream::Find(BoltStream::ZigzagKinds, "Boss1ZigzagBolt4")>;
using Boss2StraightBolt1 = BoltStream::Straight<BoltStream::Find(BoltStream::StraightKinds, "Boss2StraightBolt1")>;
using Boss2StraightBolt2 = BoltStream::Straight<BoltStream::Find(BoltStream::StraightKinds, "Boss2StraightBolt2")>;
using Boss2StraightBolt3 = BoltStream::Straight<BoltStream::Find(BoltStream::StraightKinds, "Boss2StraightBolt3")>;
