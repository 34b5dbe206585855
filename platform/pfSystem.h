// System services: message boxes, the single-instance guard, the program folder,
// file look-up and search, the game's random generator.
#pragma once
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pf {

enum class BoxKind { Warning, YesNoQuestion };
enum class BoxAnswer { Ok, Yes, No };
// Headless: the text goes to standard error and the box returns its default answer.
BoxAnswer messageBox(std::string_view caption, std::string_view text, BoxKind);

// false: another process holds `name`; it was asked to raise its window.
bool acquireInstance(std::string_view name);
void releaseInstance();
// The holder polls for raise requests (called from pollEvent).
void pollInstanceRequests();

std::filesystem::path programDir();
// Joins a relative asset name ('\\' or '/') to base, matching each component exactly or,
// failing that, ASCII case-insensitively.
std::optional<std::filesystem::path> resolveFile(const std::filesystem::path& base,
                                                 std::string_view relative);
std::vector<std::string> findFiles(const std::filesystem::path& dir, std::string_view suffix);
std::optional<std::span<const uint8_t>> findResource(std::string_view name, std::string_view type);
// A whole regular file of at most maxBytes, in one sized read. nullopt for anything else
// (missing, a folder, a device, a pipe, too large, unreadable); never throws. Callers
// reading something larger than the default say how large it may be.
inline constexpr uint64_t DefaultReadLimit = 64u << 20;
std::optional<std::vector<uint8_t>> readFile(const std::filesystem::path&,
                                             uint64_t maxBytes = DefaultReadLimit);
// A regular file opened for reading (nullptr otherwise, without waiting on a pipe).
std::FILE* openRegularFile(const std::filesystem::path&);
uint64_t freeDiskBytes(const std::filesystem::path&);
uint64_t availableMemoryBytes();

void setCommandLine(int argc, char** argv);
const std::string& commandLine();

// The game's one random generator: 15-bit output 0..32767.
void seedRandom(uint32_t seed);
int random15();

}  // namespace pf
