#include "builds/classic/HighScoreFile.h"

#include <algorithm>
#include <array>
#include <cstddef>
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

Contents Parse(std::span<const char> bytes)
{
    using Kind = Contents::Kind;
    bytes = bytes.first(std::min(bytes.size(), std::size_t(Size)));
    if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return c == '\0'; })) return {Kind::Blank};
    const std::span<const char> text =
        bytes.first(std::size_t(std::find(bytes.begin(), bytes.end(), '\0') - bytes.begin()));
    std::size_t i = 0;
    while (i < text.size() && Blank(text[i])) ++i;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    // Past the cap the value no longer matters, only that it is too large.
    long long value = 0;
    bool digits = false;
    for (; i < text.size() && Digit(text[i]); ++i) {
        digits = true;
        value = std::min(value * 10 + (text[i] - '0'), ScoreCap + 1LL);
    }
    if (!digits) return {Kind::NoScore};
    if (value > ScoreCap || (negative && value != 0)) return {Kind::OutOfRange};
    return {Kind::Score, int(value)};
}

namespace {

// The file as it is now: what it holds (Blank for a missing file), or why a name that is
// there cannot be read (a pipe, a device, a folder, no right to read).
struct Reading {
    Contents contents;
    std::optional<std::string> refusal;
};

// `file` is the name, or for the save the file the name's links end at: the file it reads
// must be the one it replaces.
Reading Read(const std::filesystem::path& file = Name)
{
    const pf::OpenedFile opened = pf::openFile(file, pf::OpenFor::Read);
    if (opened.file == nullptr) {
        if (opened.missing) return {};
        return {{}, opened.why};
    }
    std::array<char, Size> buffer{};
    const std::size_t got = std::fread(buffer.data(), 1, buffer.size(), opened.file);
    Contents contents = Parse(std::span<const char>(buffer.data(), got));
    // Blank only when zero bytes are all there is: anything after them, or more of them than
    // any file of ours could have, is another program's.
    constexpr std::size_t MostZeroBytes = 64 * 1024;
    for (std::size_t more = got; contents.kind == Contents::Kind::Blank && got == buffer.size();) {
        const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), opened.file);
        if (n == 0) break;
        more += n;
        if (more > MostZeroBytes || std::any_of(buffer.begin(), buffer.begin() + std::ptrdiff_t(n),
                                                [](char c) { return c != '\0'; }))
            contents.kind = Contents::Kind::NoScore;
    }
    std::fclose(opened.file);
    return {contents, std::nullopt};
}

std::optional<int> ScoreIn(const Contents& contents)
{
    if (contents.kind != Contents::Kind::Score) return std::nullopt;
    return contents.score;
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
    return ScoreIn(reading.contents);
}

}  // namespace HighScoreFile

void SaveHighScore()
{
    using HighScoreFile::Contents;
    // Two runs saving at once take turns from the read to the rename, so the one that saves
    // second reads the other's score: the turn is the folder the file is replaced in. A
    // folder that takes no lock (no right to read it, a file system without locks) is saved
    // in without one.
    std::string why;
    const std::optional<std::filesystem::path> target = pf::linkTarget(HighScoreFile::Name, &why);
    if (!target) {
        HighScoreFile::SayNotKept(HighScore, why + ", left as it is");
        return;
    }
    const pf::HeldFolder turn(target->has_parent_path() ? target->parent_path() : std::filesystem::path("."));
    if (turn.busy) {
        HighScoreFile::SayNotKept(HighScore, "its folder is " + turn.why);
        return;
    }
    const HighScoreFile::Reading stored = HighScoreFile::Read(*target);
    // A file that cannot be read, or that holds something else than a score this game keeps,
    // may be a higher record or another program's: it is left as it is.
    if (stored.refusal) {
        HighScoreFile::SayNotKept(HighScore, *stored.refusal + ", left as it is");
        return;
    }
    switch (stored.contents.kind) {
    case Contents::Kind::NoScore:
        HighScoreFile::SayNotKept(HighScore, "holds no score, left as it is");
        return;
    case Contents::Kind::OutOfRange:
        HighScoreFile::SayNotKept(HighScore, "holds a value outside 0.." + std::to_string(ScoreCap) +
                                                 ", left as it is");
        return;
    case Contents::Kind::Blank:
    case Contents::Kind::Score:
        break;
    }
    // A file its owner made read-only (one this user may not write) keeps what it holds,
    // though the folder would let it be replaced.
    std::error_code gone;
    if (std::filesystem::exists(*target, gone)) {
        if (const std::optional<std::string> refusal = pf::outputRefusal(*target)) {
            HighScoreFile::SayNotKept(HighScore, "may not be written (" + *refusal + "), left as it is");
            return;
        }
    }
    const int score = std::max(HighScore, HighScoreFile::ScoreIn(stored.contents).value_or(HighScore));
    std::array<char, 256> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%d", score);
    // A save that fails (a read-only or full folder) leaves the old file, and the quit goes on.
    if (!pf::replaceFile(*target, std::span<const char>(buffer.data(), HighScoreFile::Size), &why))
        HighScoreFile::SayNotKept(score, why);
}

void LoadHighScore()
{
    const std::optional<int> stored = HighScoreFile::Stored();
    if (stored && *stored > HighScore) HighScore = *stored;
}
