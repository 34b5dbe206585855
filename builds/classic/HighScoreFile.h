// The earlier build's high-score file "score.dat": the score as decimal text followed by
// zero bytes, 255 bytes in all, in the working folder.
#pragma once
#include <optional>
#include <span>

// Writes the higher of the high score and the file's own score, so a record kept by an
// earlier run is never lowered; the new file replaces the old one whole or not at all. A
// name held by something that cannot be read is never replaced. A score not kept is said on
// standard error, and the quit goes on. Called by Esc and on window close.
void SaveHighScore();
// Reads the file (at start-up and when a game starts); the high score becomes the higher of
// its value and the stored one. A missing file or one that does not hold a score in
// 0..999,999,999 changes nothing.
void LoadHighScore();

namespace HighScoreFile {
inline constexpr const char* Name = "score.dat";
inline constexpr int Size = 255;
// The score a file's bytes hold: of the first Size bytes, the text up to the first zero byte,
// which is optional blanks, an optional '+', one to nine digits, then only blanks; nothing
// for anything else.
std::optional<int> Parse(std::span<const char> bytes);
// The score the file holds now; nothing when it is missing, holds no score or cannot be
// read (a pipe, a device, a folder, no right to read: said once on standard error).
std::optional<int> Stored();
}  // namespace HighScoreFile
