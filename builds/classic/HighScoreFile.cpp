#include "builds/classic/HighScoreFile.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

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

namespace {

// The file as it is now: its score (nothing for a missing file or one that holds no score),
// or why a name that is there cannot be read (a pipe, a device, a folder, no right to read).
struct Reading {
    std::optional<int> score;
    std::optional<std::string> refusal;
};

Reading Read()
{
    const pf::OpenedFile opened = pf::openFile(Name, pf::OpenFor::Read);
    if (opened.file == nullptr) {
        if (opened.missing) return {};
        return {std::nullopt, opened.why};
    }
    std::array<char, Size> buffer{};
    const std::size_t got = std::fread(buffer.data(), 1, buffer.size(), opened.file);
    std::fclose(opened.file);
    return {Parse(std::span<const char>(buffer.data(), got)), std::nullopt};
}

void SayNotKept(int score, const std::string& why)
{
    std::fprintf(stderr, "high score %d not kept: %s: %s\n", score, pf::quoted(Name).c_str(), why.c_str());
}

}  // namespace

std::optional<int> Stored()
{
    const Reading reading = Read();
    // Counts as no file for the game, said the first time.
    if (reading.refusal && !refusalSaid) {
        refusalSaid = true;
        std::fprintf(stderr, "high score: %s: %s, taken as no file\n", pf::quoted(Name).c_str(),
                     reading.refusal->c_str());
    }
    return reading.score;
}

}  // namespace HighScoreFile

void SaveHighScore()
{
    const HighScoreFile::Reading stored = HighScoreFile::Read();
    // A file that cannot be read may hold a higher score than this run's: it is left as it is.
    if (stored.refusal) {
        HighScoreFile::SayNotKept(HighScore, *stored.refusal + ", left as it is");
        return;
    }
    const int score = std::max(HighScore, stored.score.value_or(HighScore));
    std::array<char, 256> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%d", score);
    // A save that fails (a read-only or full folder) leaves the old file, and the quit goes on.
    std::string why;
    if (!pf::replaceFile(HighScoreFile::Name, std::span<const char>(buffer.data(), HighScoreFile::Size), &why))
        HighScoreFile::SayNotKept(score, why);
}

void LoadHighScore()
{
    const std::optional<int> stored = HighScoreFile::Stored();
    if (stored && *stored > HighScore) HighScore = *stored;
}
