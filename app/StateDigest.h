// A digest of the whole game state, so that a replay can pin play frame by frame: one 64-bit
// value over every pool's records (the resets' manifests), the game's own values (ship,
// score and energy, scroll positions, scene flow, the random generator) and what is heard
// (part "sound": every sound and music call made so far, kzSound::CallDigest), with a
// digest per part so that a difference can be named. Taken only while a run asks for it
// (the trace's `state` column, SHOOTER_DIGESTS); play never pays for it.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace StateDigest {

struct Part {
    std::string_view name;  // a pool's name, or one of the groups of game values
    uint64_t digest;
};

// Digests the state as it is now: the whole digest; Parts() holds each part's.
uint64_t Take();
std::span<const Part> Parts();

// Run automation. After every idle pass: on a pass whose scene ran, counts the scene frame
// and takes the digest when the trace is open or a digest file is. Every 60 scene frames the
// file gets a line, the frame and the whole digest; the first line, every tenth and a last
// one for the run's last scene frame (at CloseFile) add name=digest of each part whose
// digest changed since the last line that carried parts (every part on the first).
bool OpenFile(const std::string& path);  // false when it cannot be created
void AfterPass();
void CloseFile();
// The digest of the last scene frame in 16 hex digits, "-" before the first.
std::string LastText();

}  // namespace StateDigest
