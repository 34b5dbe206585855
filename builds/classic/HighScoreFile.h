// The earlier build's high-score file "score.dat": the score as decimal text followed by
// zero bytes, 255 bytes in all, in the working folder.
#pragma once
#include <optional>
#include <span>

// Writes the high score to the file through a temporary file that then replaces it, so an
// interrupted save leaves the previous file as it was. Called by Esc and on window close.
void SaveHighScore();
// Reads the file when a game starts; the high score becomes the higher of its value and the
// stored one. A missing file or one that does not hold a score in 0..999,999,999 changes nothing.
void LoadHighScore();

namespace HighScoreFile {
inline constexpr const char* Name = "score.dat";
inline constexpr int Size = 255;
// The score a file's bytes hold: optional blanks, an optional '+', one to nine digits, then
// only zero bytes or blanks; nothing for anything else or for more than Size bytes.
std::optional<int> Parse(std::span<const char> bytes);
}  // namespace HighScoreFile
