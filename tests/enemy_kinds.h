// Every enemy kind of the game in one list: the 36 pooled kinds with the size of their pools,
// the twelve large craft and the eight bosses. Each per-kind table of the game (the bomb's
// targets, the shot pass's hit table, the lock-on scan, the resets' manifests, the state
// digest) is held against this list by the tests that walk it, so that a kind left out of any
// of them fails a test naming the kind. Sizes, parking and lockability are typed from the
// kinds' own descriptions, not read from the game's tables.
#pragma once
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "enemies/BossRecords.h"
#include "enemies/EnemyPools.h"

namespace EnemyKinds {

// What a test reads back from one member.
struct MemberState {
    float x, y;
    int hitGuard, active, exploding;
};

// A pooled kind and how a test reaches its members.
struct Pooled {
    std::string_view name;
    int members;       // records in the pool
    bool parkedAbove;  // the reset parks the members at y -2550 instead of 2550
    // The marker pool the lock-on sight locks for this kind's members (marker i for member i);
    // empty where the sight does not scan the kind.
    std::span<LockMarker> markers;
    const void* pool;      // the records, as the resets' manifests must list them
    std::size_t poolSize;  // the records the game declares
    void (*place)(int member, float x, float y);  // there and active
    void (*guard)(int member, int value);
    MemberState (*read)(int member);

    bool Lockable() const { return !markers.empty(); }
    int Last() const { return members - 1; }
};

template <auto& Pool>
Pooled PooledOf(std::string_view name, int members, bool parkedAbove,
                std::span<LockMarker> markers = {})
{
    return {name,
            members,
            parkedAbove,
            markers,
            Pool.data(),
            Pool.size(),
            [](int i, float x, float y) {
                auto& m = Pool[std::size_t(i)];
                m.x = x;
                m.y = y;
                m.active = 1;
            },
            [](int i, int value) { Pool[std::size_t(i)].hitGuard = value; },
            [](int i) {
                const auto& m = Pool[std::size_t(i)];
                return MemberState{m.x, m.y, m.hitGuard, m.active, m.exploding};
            }};
}

// In the order of the bomb's target table. Pool sizes: K01 to K03, K06 to K16, K19 and W1
// hold 3; K04, K05, K21, W3 and the Z, S and M kinds 5; K17, K18, K20 and W2 2. The sight
// scans K02, K03, K10, K11, K13, K14, K19, W1 and M1 to M4; K20 and W2 share the markers of
// K19 and W1 but are never scanned.
inline const std::vector<Pooled>& PooledKinds()
{
    static const std::vector<Pooled> kinds{
        PooledOf<EnemyK01::Members>("EnemyK01", 3, false),
        PooledOf<EnemyK02::Members>("EnemyK02", 3, false, EnemyK02::Markers),
        PooledOf<EnemyK03::Members>("EnemyK03", 3, false, EnemyK03::Markers),
        PooledOf<EnemyK04::Members>("EnemyK04", 5, false),
        PooledOf<EnemyK05::Members>("EnemyK05", 5, false),
        PooledOf<EnemyK06::Members>("EnemyK06", 3, false),
        PooledOf<EnemyK07::Members>("EnemyK07", 3, false),
        PooledOf<EnemyK08::Members>("EnemyK08", 3, false),
        PooledOf<EnemyK09::Members>("EnemyK09", 3, true),
        PooledOf<EnemyK10::Members>("EnemyK10", 3, false, EnemyK10::Markers),
        PooledOf<EnemyK11::Members>("EnemyK11", 3, false, EnemyK11::Markers),
        PooledOf<EnemyK12::Members>("EnemyK12", 3, true),
        PooledOf<EnemyK13::Members>("EnemyK13", 3, false, EnemyK13::Markers),
        PooledOf<EnemyK14::Members>("EnemyK14", 3, false, EnemyK14::Markers),
        PooledOf<EnemyK15::Members>("EnemyK15", 3, false),
        PooledOf<EnemyK16::Members>("EnemyK16", 3, false),
        PooledOf<EnemyK17::Members>("EnemyK17", 2, false),
        PooledOf<EnemyK18::Members>("EnemyK18", 2, false),
        PooledOf<EnemyK19::Members>("EnemyK19", 3, false, EnemyK19::Markers),
        PooledOf<EnemyK20::Members>("EnemyK20", 2, false),
        PooledOf<EnemyK21::Members>("EnemyK21", 5, false),
        PooledOf<EnemyW1::Members>("EnemyW1", 3, false, EnemyW1::Markers),
        PooledOf<EnemyW2::Members>("EnemyW2", 2, false),
        PooledOf<EnemyW3::Members>("EnemyW3", 5, false),
        PooledOf<EnemyZ1::Members>("EnemyZ1", 5, true),
        PooledOf<EnemyZ2::Members>("EnemyZ2", 5, true),
        PooledOf<EnemyZ3::Members>("EnemyZ3", 5, true),
        PooledOf<EnemyZ4::Members>("EnemyZ4", 5, true),
        PooledOf<EnemyS1::Members>("EnemyS1", 5, true),
        PooledOf<EnemyS2::Members>("EnemyS2", 5, true),
        PooledOf<EnemyS3::Members>("EnemyS3", 5, true),
        PooledOf<EnemyS4::Members>("EnemyS4", 5, true),
        PooledOf<EnemyM1::Members>("EnemyM1", 5, true, EnemyM1::Markers),
        PooledOf<EnemyM2::Members>("EnemyM2", 5, true, EnemyM2::Markers),
        PooledOf<EnemyM3::Members>("EnemyM3", 5, true, EnemyM3::Markers),
        PooledOf<EnemyM4::Members>("EnemyM4", 5, true, EnemyM4::Markers),
    };
    return kinds;
}

// A large craft or a boss: one record each.
struct Single {
    std::string_view name;
    int stage;  // a boss's stage, 1 to 8; 0 for a craft
    const void* record;
    void (*place)(float x, float y);
    void (*guard)(int value);  // the craft's hitGuard, the boss's noHit
    float (*hitPoints)();      // 0 for the craft without hit points
    int (*struck)();           // a craft's exploding flag, a boss's hit flash

    bool Boss() const { return stage != 0; }
};

// The record reached through a function: a boss's record is a member of an element of
// Bosses::All, and not every compiler takes a reference to such a member as a template argument.
template <auto& R>
auto& RecordOf()
{
    return R;
}
template <int Stage>
BossState& BossRecordOf()
{
    return Bosses::All[std::size_t(Stage - 1)].state;
}

template <auto Record>
Single SingleOf(std::string_view name, int stage = 0)
{
    return {name, stage, &Record(),
            [](float x, float y) {
                Record().x = x;
                Record().y = y;
            },
            [](int value) {
                if constexpr (requires { Record().noHit; })
                    Record().noHit = value;
                else
                    Record().hitGuard = value;
            },
            [] {
                if constexpr (requires { Record().hitPoints; })
                    return Record().hitPoints;
                else
                    return 0.0f;
            },
            [] {
                if constexpr (requires { Record().hitFlag; })
                    return Record().hitFlag;
                else
                    return Record().exploding;
            }};
}

// The large craft, then the bosses of stages 1 to 8, in the order of the targets' tables.
inline const std::vector<Single>& SingleTargets()
{
    static const std::vector<Single> all{
        SingleOf<RecordOf<CraftL1::Record>>("CraftL1"), SingleOf<RecordOf<CraftL2::Record>>("CraftL2"),
        SingleOf<RecordOf<CraftL3::Record>>("CraftL3"), SingleOf<RecordOf<CraftL4::Record>>("CraftL4"),
        SingleOf<RecordOf<CraftL5::Record>>("CraftL5"), SingleOf<RecordOf<CraftL6::Record>>("CraftL6"),
        SingleOf<RecordOf<CraftL7::Record>>("CraftL7"), SingleOf<RecordOf<CraftL8::Record>>("CraftL8"),
        SingleOf<RecordOf<CraftL9::Record>>("CraftL9"), SingleOf<RecordOf<CraftB1::Record>>("CraftB1"),
        SingleOf<RecordOf<CraftB2::Record>>("CraftB2"), SingleOf<RecordOf<CraftB3::Record>>("CraftB3"),
        SingleOf<BossRecordOf<1>>("Boss1", 1),  SingleOf<BossRecordOf<2>>("Boss2", 2),
        SingleOf<BossRecordOf<3>>("Boss3", 3),  SingleOf<BossRecordOf<4>>("Boss4", 4),
        SingleOf<BossRecordOf<5>>("Boss5", 5),  SingleOf<BossRecordOf<6>>("Boss6", 6),
        SingleOf<BossRecordOf<7>>("Boss7", 7),  SingleOf<BossRecordOf<8>>("Boss8", 8),
    };
    return all;
}

}  // namespace EnemyKinds
