#include "builds/classic/HighScoreFile.h"

#include <array>
#include <cstdio>
#include <string>

#include "app/GameValues.h"
#include "game/ScoreRule.h"

namespace HighScoreFile {
namespace {
bool Blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
bool Digit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

std::optional<int> Parse(std::span<const char> bytes)
{
    if (bytes.size() > std::size_t(Size)) return std::nullopt;
    std::size_t i = 0;
    while (i < bytes.size() && Blank(bytes[i])) ++i;
    if (i < bytes.size() && bytes[i] == '+') ++i;
    long long value = 0;
    int digits = 0;
    while (i < bytes.size() && Digit(bytes[i])) {
        if (++digits > 9) return std::nullopt;
        value = value * 10 + (bytes[i] - '0');
        ++i;
    }
    if (digits == 0) return std::nullopt;
    for (; i < bytes.size(); ++i)
        if (bytes[i] != '\0' && !Blank(bytes[i])) return std::nullopt;
    if (value > ScoreCap) return std::nullopt;
    return int(value);
}

}  // namespace HighScoreFile

void SaveHighScore()
{
    std::array<char, 256> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%d", HighScore);
    const std::string temp = std::string(HighScoreFile::Name) + ".tmp";
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (f == nullptr) return;  // a read-only folder: nothing is written and the quit goes on
    const bool written = std::fwrite(buffer.data(), 1, HighScoreFile::Size, f) == std::size_t(HighScoreFile::Size);
    const bool closed = std::fclose(f) == 0;
    // Only a whole file replaces the old one.
    if (!written || !closed || std::rename(temp.c_str(), HighScoreFile::Name) != 0) std::remove(temp.c_str());
}

void LoadHighScore()
{
    std::FILE* f = std::fopen(HighScoreFile::Name, "rb");
    if (f == nullptr) return;
    // One byte more than the format, to tell an over-long file.
    std::array<char, HighScoreFile::Size + 1> buffer{};
    const std::size_t got = std::fread(buffer.data(), 1, buffer.size(), f);
    std::fclose(f);
    const std::optional<int> stored = HighScoreFile::Parse(std::span<const char>(buffer.data(), got));
    if (stored && *stored > HighScore) HighScore = *stored;
}
