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
// Headless, or where no box can be shown: the text goes to standard error as one line and
// the box returns its default answer.
BoxAnswer messageBox(std::string_view caption, std::string_view text, BoxKind);
// The box alone: false, with nothing written anywhere, when none could be shown (headless, no
// display). For callers that write their own line on standard error. While a box waits for
// its click, SIGTERM, SIGINT and SIGHUP end the program at once (status: the signal's).
bool showBox(std::string_view caption, std::string_view text, BoxKind, BoxAnswer* answer = nullptr);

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
// Every file the programs open by name goes through these: only a regular file is taken.
// The open never waits (a pipe without a writer, a device), and anything but a regular file
// is refused at once, so a stray name can neither hang a run nor feed it without end.
enum class OpenFor {
    Read,    // an existing regular file
    Write,   // a regular file, emptied, or a new one
    Update,  // an existing regular file, read and written as it is
};
// The stream, or why there is none: `missing` for a name that does not exist, `why` a few
// words for a message ("not a regular file", or the system's reason).
struct OpenedFile {
    std::FILE* file = nullptr;
    bool missing = false;
    std::string why;
};
OpenedFile openFile(const std::filesystem::path&, OpenFor);
// A regular file opened for reading (nullptr otherwise).
std::FILE* openRegularFile(const std::filesystem::path&);
// A name a run will write to later: why it cannot be (something other than a regular file
// stands there, a link loop, no folder to make it in, no right to write), or nothing when it
// is a writable regular file or can be made. Looked at without opening or making anything.
std::optional<std::string> outputRefusal(const std::filesystem::path&);
// The same for a folder files will be written into, made with its parents when missing.
std::optional<std::string> outputFolderRefusal(const std::filesystem::path&);
// A name (or any value) for a message: in double quotes, a quote or backslash escaped, a line
// end shown as \n and other control bytes as \xNN (the C1 controls U+0080..U+009F and bytes
// that are not UTF-8 each byte as \xNN; other UTF-8 as it is), so a name can neither split the
// message, nor hide where it ends, nor steer the terminal.
std::string quoted(std::string_view name);
// A whole regular file of at most maxBytes, in one sized read. nullopt for anything else
// (missing, a folder, a device, a pipe, too large, unreadable), with the reason in *why when
// asked; never throws. Callers reading something larger than the default say how large it
// may be.
inline constexpr uint64_t DefaultReadLimit = 64u << 20;
std::optional<std::vector<uint8_t>> readFile(const std::filesystem::path&,
                                             uint64_t maxBytes = DefaultReadLimit, std::string* why = nullptr);
// The name a write to `path` reaches, its links followed as opening it follows them: `path`
// itself when it is no link, else the end of its chain (each link's text read from the
// link's own folder), which need not exist: a link to nothing is made there. nullopt, with
// the system's reason in *why, for a loop or a chain longer than the system follows.
std::optional<std::filesystem::path> linkTarget(const std::filesystem::path& path, std::string* why = nullptr);
// Puts `bytes` in place of the file `path` names, whole or not at all: a link is followed
// (linkTarget) and its target replaced, the link left a link. They go to a new file of the
// target's folder, "<name>.<pid>-<n>.tmp" (created exclusively, never through a link), reach
// the disk, and that file is renamed over the target, with the mode of the file it replaces
// (and its owner and group, where this process may give them); the folder is flushed after. false,
// with the target untouched, the new file gone and the system's reason in *why when asked,
// when any step fails. New files of that pattern left by a process that is gone (one killed
// part way) are removed first.
bool replaceFile(const std::filesystem::path& path, std::span<const char> bytes, std::string* why = nullptr);
// While it lives, this process holds `folder` against every other HeldFolder of it, waiting
// up to `waitMs` for one: an exclusive lock on the folder itself, so nothing is made in it and
// nothing is left behind. Not held, with the reason in `why`: `busy` when another process kept
// it all that time; otherwise the folder cannot be locked at all (it cannot be opened, or its
// file system keeps no such locks).
struct HeldFolder {
    int fd = -1;
    bool held = false;
    bool busy = false;
    std::string why;
    explicit HeldFolder(const std::filesystem::path& folder, int waitMs = 10000);
    ~HeldFolder();
    HeldFolder(const HeldFolder&) = delete;
    HeldFolder& operator=(const HeldFolder&) = delete;
};
uint64_t freeDiskBytes(const std::filesystem::path&);
uint64_t availableMemoryBytes();

void setCommandLine(int argc, char** argv);
const std::string& commandLine();

// The game's one random generator: 15-bit output 0..32767.
void seedRandom(uint32_t seed);
int random15();
// The generator's whole state, for the replays' state digest.
uint32_t randomStateNow();

}  // namespace pf
