#include "builds/classic/HighScoreFile.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "game/GameValues.h"
#include "game/ScoreRule.h"
#include "platform/pfSystem.h"

namespace HighScoreFile {
namespace {
bool Blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
bool Digit(char c) { return c >= '0' && c <= '9'; }
bool refusalSaid = false;
}  // namespace

std::optional<int> Parse(std::span<const char> bytes)
{
    bytes = bytes.first(std::min(bytes.size(), std::size_t(Size)));
    bytes = bytes.first(std::size_t(std::find(bytes.begin(), bytes.end(), '\0') - bytes.begin()));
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
        if (!Blank(bytes[i])) return std::nullopt;
    if (value > ScoreCap) return std::nullopt;
    return int(value);
}

std::optional<int> Stored()
{
    const pf::OpenedFile opened = pf::openFile(Name, pf::OpenFor::Read);
    if (opened.file == nullptr) {
        // A pipe, a device or a folder under the name counts as no file, said the first time.
        if (!opened.missing && !refusalSaid) {
            refusalSaid = true;
            std::fprintf(stderr, "%s: %s, taken as no file\n", Name, opened.why.c_str());
        }
        return std::nullopt;
    }
    std::array<char, Size> buffer{};
    const std::size_t got = std::fread(buffer.data(), 1, buffer.size(), opened.file);
    std::fclose(opened.file);
    return Parse(std::span<const char>(buffer.data(), got));
}

}  // namespace HighScoreFile

void SaveHighScore()
{
    const int score = std::max(HighScore, HighScoreFile::Stored().value_or(HighScore));
    std::array<char, 256> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%d", score);
    // A save that fails (a read-only or full folder) leaves the old file, and the quit goes on.
    pf::replaceFile(HighScoreFile::Name, std::span<const char>(buffer.data(), HighScoreFile::Size));
}

void LoadHighScore()
{
    const std::optional<int> stored = HighScoreFile::Stored();
    if (stored && *stored > HighScore) HighScore = *stored;
}
