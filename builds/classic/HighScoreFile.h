// The earlier build's high-score file "score.dat": the score as decimal text followed by
// zero bytes, 255 bytes in all, in the working folder.
#pragma once
#include <optional>
#include <span>

// Writes the higher of the high score and the file's own score, so a record kept by an
// earlier run is never lowered; the new file replaces the old one whole or not at all, and a
// link's target is replaced, not the link. Saves of two runs take turns, from the read to
// the rename, so the higher of theirs stays. A name held by something that cannot be read,
// or a file that holds something other than a score the game keeps, is never replaced. A
// score not kept is said on standard error, and the quit goes on. Called by Esc and on
// window close.
void SaveHighScore();
// Reads the file (at start-up and when a game starts); the high score becomes the higher of
// its value and the stored one. A missing file or one that does not hold a score in
// 0..999,999,999 changes nothing.
void LoadHighScore();

namespace HighScoreFile {
inline constexpr const char* Name = "score.dat";
inline constexpr int Size = 255;
// What a file's first Size bytes hold. Its text ends at the first zero byte and is read as
// the decimal conversion reads it: optional blanks, an optional sign, then the digits up to
// the first other character.
struct Contents {
    enum class Kind {
        Blank,       // no bytes, or zero bytes only (64 KiB at most): as no file, ours to replace
        Score,       // digits of a value in 0..999,999,999
        NoScore,     // anything else without digits: not ours
        OutOfRange,  // digits of a value the game cannot hold: not ours either
    };
    Kind kind = Kind::Blank;
    int score = 0;
};
Contents Parse(std::span<const char> bytes);
// The score the file holds now; nothing when it is missing, holds no score or cannot be
// read (a pipe, a device, a folder, no right to read: said once on standard error).
std::optional<int> Stored();
}  // namespace HighScoreFile
