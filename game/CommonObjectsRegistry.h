// A read-only view of every object pool, so the resets' manifests can be walked as a whole:
// each pool owner lists its pools here with the place the reset parks them.
#pragma once
#include <cstddef>
#include <span>
#include <string_view>
#include <type_traits>

namespace Pools {

// Where the game reset leaves an idle record.
enum class Park {
    Float,          // (-500, ParkY)
    FloatAbove,     // (-500, -ParkY): K09, K12 and the Z, S and M kinds
    Integer,        // (-500, 500) in every build
    Fixed,          // a place of its own (boss start positions and the like)
};

// What a pool holds, for the run trace's counts.
enum class Role { Enemy, EnemyShot, Marker, PlayerShot, PlayerObject, Item, Other };

inline constexpr std::size_t NoFlag = std::size_t(-1);

struct Slot {
    double x, y;
    int active;
};

// One pool: `count` records of `stride` bytes from `base`, with the offsets of x, y, active.
struct View {
    std::string_view name;
    void* base;
    int count;
    std::size_t stride;
    std::size_t xAt, yAt, activeAt;  // activeAt NoFlag: a record that is never "active"
    bool integerPosition;
    Park park;
    Role role = Role::Other;
    double fixedX = 0, fixedY = 0;  // for Park::Fixed
    // For Park::Fixed where the place depends on the build: asked once the build is chosen.
    Slot (*fixedPlace)() = nullptr;
    // A launch clock kept beside the records (a boss bolt stream's, a ring's step), so that
    // the state digest covers it with them.
    const int* counter = nullptr;

    Slot Read(int i) const;
    // Puts record i in play on the screen, as a stage would leave it (for reset tests).
    void Disturb(int i) const;
};

// The state digest hashes a pool's bytes: its records hold 4-byte numbers only (a pointer or
// a double would raise the alignment), never an address that changes from run to run.
template <class Rec>
inline constexpr bool OnlyWords = alignof(Rec) == 4 && sizeof(Rec) % 4 == 0 && std::is_trivially_copyable_v<Rec>;

template <class Rec, std::size_t N>
View Describe(std::string_view name, std::span<Rec, N> records, Park park, Role role = Role::Other)
{
    static_assert(std::is_same_v<decltype(Rec::x), decltype(Rec::y)>);
    static_assert(OnlyWords<Rec>);
    const Rec& r = records[0];
    auto at = [&](const auto& field) {
        return std::size_t(reinterpret_cast<const char*>(&field) - reinterpret_cast<const char*>(&r));
    };
    std::size_t flag;
    if constexpr (requires { r.active; })
        flag = at(r.active);
    else if constexpr (requires { r.locked; })
        flag = at(r.locked);  // a lock marker is "in play" while locked
    else
        flag = NoFlag;  // a boss or a blast: only its place tells whether it is idle
    return View{name,   static_cast<void*>(records.data()),
                int(records.size()), sizeof(Rec), at(r.x), at(r.y), flag,
                std::is_same_v<decltype(Rec::x), int>, park, role};
}
// A record of any shape: its position and in-play flag named by member (flag nullptr: a
// record that only its place shows idle, like a boss or the beam's anchor).
template <class Rec, class Pos, std::size_t N>
View DescribeFields(std::string_view name, std::span<Rec, N> records, Pos Rec::*x, Pos Rec::*y,
                    std::type_identity_t<int Rec::*> flag, Park park, Role role = Role::Other)
{
    static_assert(std::is_same_v<Pos, int> || std::is_same_v<Pos, float>);
    static_assert(OnlyWords<Rec>);
    const Rec& r = records[0];
    auto at = [&](const auto& field) {
        return std::size_t(reinterpret_cast<const char*>(&field) - reinterpret_cast<const char*>(&r));
    };
    return View{name,   static_cast<void*>(records.data()),
                int(records.size()), sizeof(Rec), at(r.*x), at(r.*y), flag ? at(r.*flag) : NoFlag,
                std::is_same_v<Pos, int>, park, role};
}
template <class Rec>
View Describe(std::string_view name, Rec& single, Park park, Role role = Role::Other)
{
    return Describe(name, std::span<Rec, 1>(&single, 1), park, role);
}

// One owner's share of a reset: its reset routine and the pools it covers.
struct Group {
    std::string_view name;
    void (*reset)();
    std::span<const View> (*pools)();
};

}  // namespace Pools
