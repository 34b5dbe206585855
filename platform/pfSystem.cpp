// System services: the program folder, file look-up and search, system queries, the
// command line and the game's random generator.
#include "pfSystem.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysinfo.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <string>

#include "pfInternal.h"

namespace pf {
namespace fs = std::filesystem;

namespace {

char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

bool equalNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (asciiLower(a[i]) != asciiLower(b[i])) return false;
    return true;
}

bool endsWithNoCase(std::string_view s, std::string_view suffix)
{
    return s.size() >= suffix.size() && equalNoCase(s.substr(s.size() - suffix.size()), suffix);
}

std::string& commandLineText()
{
    static std::string text;
    return text;
}

uint32_t randomState = 1;  // as an unseeded C library generator

}  // namespace

std::string detail::systemReason(int error) { return std::strerror(error); }

namespace {
fs::path& programDirInUse()
{
    static fs::path dir;
    return dir;
}
}  // namespace

void detail::useProgramDir(const fs::path& dir) { programDirInUse() = dir; }

fs::path programDir()
{
    if (!programDirInUse().empty()) return programDirInUse();
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return fs::current_path(ec);
    return exe.parent_path();
}

namespace {

// Folder listings, made once and kept for the run: every asset load would otherwise list
// its folder again to match a name without regard to case. A look-up that finds nothing
// lists again (the folder may have changed since), so a listing is never the reason a
// name that exists is missed.
struct Listings {
    std::mutex lock;
    std::map<fs::path, std::vector<std::string>> folders;  // names in name order
};
Listings& listings()
{
    static Listings l;
    return l;
}

// The folder's names, listed on first use; empty when it cannot be listed.
const std::vector<std::string>& listing(const fs::path& dir)
{
    auto& folders = listings().folders;
    auto found = folders.find(dir);
    if (found != folders.end()) return found->second;
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), endIt; !ec && it != endIt; it.increment(ec))
        names.push_back(it->path().filename().string());
    std::sort(names.begin(), names.end());
    return folders.emplace(dir, std::move(names)).first->second;
}

// Tries each component exactly first, then every case-insensitive match in name order,
// backing up when a choice leads nowhere (an "image" folder beside "IMAGE").
std::optional<fs::path> resolveParts(const fs::path& at, const std::vector<std::string_view>& parts, size_t i)
{
    if (i == parts.size()) return at;
    const std::vector<std::string>& names = listing(at);
    std::vector<std::string_view> candidates;
    // "." and ".." are in no listing but always lead somewhere.
    if (parts[i] == "." || parts[i] == ".." || std::binary_search(names.begin(), names.end(), parts[i]))
        candidates.push_back(parts[i]);
    for (const std::string& entry : names)
        if (entry != parts[i] && equalNoCase(entry, parts[i])) candidates.push_back(entry);
    for (std::string_view name : candidates)
        if (auto found = resolveParts(at / name, parts, i + 1)) return found;
    return std::nullopt;
}

}  // namespace

std::optional<fs::path> resolveFile(const fs::path& base, std::string_view relative)
{
    std::string name(relative);
    std::replace(name.begin(), name.end(), '\\', '/');
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        if (end > start) parts.emplace_back(name.data() + start, end - start);
        start = end + 1;
    }
    std::lock_guard lock(listings().lock);
    if (auto found = resolveParts(base, parts, 0)) return found;
    listings().folders.clear();  // a miss: look at the folders as they are now
    return resolveParts(base, parts, 0);
}

std::vector<std::string> findFiles(const fs::path& dir, std::string_view suffix)
{
    if (!suffix.empty() && suffix.front() == '*') suffix.remove_prefix(1);  // "*.BMP" as well
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        std::string name = it->path().filename().string();
        if (endsWithNoCase(name, suffix)) names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<std::span<const uint8_t>> findResource(std::string_view, std::string_view)
{
    // The program carries no resources: every asset ships as a file.
    return std::nullopt;
}

namespace {

constexpr const char* NotRegular = "not a regular file";
constexpr const char* NotAFolder = "not a folder";

std::string reason(int error) { return detail::systemReason(error); }

// Opens `path` only when it is a regular file, with the reason in *why otherwise.
// O_NONBLOCK keeps the open of a pipe or a device from waiting; it is taken off again once
// the file is known to be regular, where it changes nothing anyway.
int openRegular(const fs::path& path, int flags, struct stat& info, std::string* why, bool* missing = nullptr)
{
    int fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666);
    if (fd < 0) {
        const int error = errno;
        if (missing) *missing = error == ENOENT;
        // A pipe without a reader refuses a writer with its own code: say what stands there.
        struct stat there{};
        if (why) *why = error != ENOENT && ::stat(path.c_str(), &there) == 0 && !S_ISREG(there.st_mode)
                            ? NotRegular
                            : reason(error);
        return -1;
    }
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        if (why) *why = NotRegular;
        return -1;
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

// Writes all of `bytes`, through short writes and interruptions.
bool writeAll(int fd, std::span<const char> bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) errno = ENOSPC;  // nothing taken and no reason given: the device is full
        if (n <= 0) return false;
        done += size_t(n);
    }
    return true;
}

}  // namespace

OpenedFile openFile(const fs::path& path, OpenFor use)
{
    OpenedFile out;
    const int flags = use == OpenFor::Read ? O_RDONLY : use == OpenFor::Write ? O_WRONLY | O_CREAT : O_RDWR;
    struct stat info{};
    int fd = openRegular(path, flags, info, &out.why, &out.missing);
    if (fd < 0) return out;
    // Emptied only once it is known to be a regular file.
    if (use == OpenFor::Write && info.st_size != 0 && ftruncate(fd, 0) != 0) {
        out.why = reason(errno);
        ::close(fd);
        return out;
    }
    out.file = fdopen(fd, use == OpenFor::Read ? "rb" : use == OpenFor::Write ? "wb" : "r+b");
    if (!out.file) {
        out.why = reason(errno);
        ::close(fd);
    }
    return out;
}

std::FILE* openRegularFile(const fs::path& path) { return openFile(path, OpenFor::Read).file; }

namespace {

// Why this process could not make a file or folder in `folder`, or nothing.
std::optional<std::string> folderWriteRefusal(fs::path folder)
{
    if (folder.empty()) folder = ".";
    struct stat info{};
    if (::stat(folder.c_str(), &info) != 0) return reason(errno);
    if (!S_ISDIR(info.st_mode)) return std::string(NotAFolder);
    if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) return reason(errno);
    return std::nullopt;
}

}  // namespace

std::optional<fs::path> linkTarget(const fs::path& path, std::string* why)
{
    // As many links as the system follows in one name (its ELOOP limit).
    constexpr int MostLinks = 40;
    fs::path at = path;
    for (int links = 0; links <= MostLinks; ++links) {
        std::error_code ec;
        const fs::path next = fs::read_symlink(at, ec);
        // Not a link, or nothing there: this is the name. A loop in the folders above it
        // is a loop of this name too.
        if (ec && ec.value() != ELOOP) return at;
        if (ec) break;
        at = next.is_absolute() ? next : at.parent_path() / next;
    }
    if (why) *why = reason(ELOOP);
    return std::nullopt;
}

std::optional<std::string> outputRefusal(const fs::path& path)
{
    // Looked at without opening it: opening a device or a pipe is what must not happen.
    struct stat info{};
    if (::stat(path.c_str(), &info) == 0) {
        if (!S_ISREG(info.st_mode)) return std::string(NotRegular);
        if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) return reason(errno);
        return std::nullopt;
    }
    if (errno != ENOENT) return reason(errno);  // a link loop, a file where a folder should be
    // A link to nothing is made where its chain ends.
    const std::optional<fs::path> at = linkTarget(path);
    if (!at) return reason(ELOOP);
    return folderWriteRefusal(at->parent_path());
}

std::optional<std::string> outputFolderRefusal(const fs::path& path)
{
    struct stat info{};
    if (::stat(path.c_str(), &info) == 0) return folderWriteRefusal(path);
    if (errno != ENOENT) return reason(errno);
    // A link to nothing is not made into a folder.
    if (::lstat(path.c_str(), &info) == 0) return reason(ENOENT);
    // Made with its parents: the nearest folder that is there decides.
    const fs::path parent = path.parent_path();
    if (parent.empty() || parent == path) return folderWriteRefusal(parent);
    return outputFolderRefusal(parent);
}

namespace {

// The length of the well-formed UTF-8 sequence at the start of `text` (2 to 4), or 0 when it
// does not start one: a stray continuation byte, an overlong form, a surrogate, a code point
// past U+10FFFF or a sequence cut short.
size_t utf8SequenceAt(std::string_view text)
{
    const auto at = [&](size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u; };
    const unsigned lead = at(0);
    size_t length = 0;
    unsigned low = 0x80, high = 0xbf;  // the second byte's range; the later ones take 80..bf
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        if (lead == 0xe0) low = 0xa0;   // overlong below U+0800
        if (lead == 0xed) high = 0x9f;  // surrogates
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        if (lead == 0xf0) low = 0x90;   // overlong below U+10000
        if (lead == 0xf4) high = 0x8f;  // past U+10FFFF
    } else {
        return 0;
    }
    if (at(1) < low || at(1) > high) return 0;
    for (size_t i = 2; i < length; ++i)
        if (at(i) < 0x80 || at(i) > 0xbf) return 0;
    return length;
}

void appendHex(std::string& out, unsigned char byte)
{
    char hex[5];
    std::snprintf(hex, sizeof hex, "\\x%02x", byte);
    out += hex;
}

}  // namespace

std::string quoted(std::string_view name)
{
    std::string out = "\"";
    for (size_t i = 0; i < name.size();) {
        const char c = name[i];
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80) {
            // Text in any script passes as it is; what is not UTF-8, and the C1 controls
            // U+0080..U+009F (a terminal takes U+009B as its command introducer), go byte by
            // byte as \xNN.
            const size_t length = utf8SequenceAt(name.substr(i));
            const bool c1 = length == 2 && byte == 0xc2 && static_cast<unsigned char>(name[i + 1]) <= 0x9f;
            if (length == 0) {
                appendHex(out, byte);
                ++i;
            } else if (c1) {
                appendHex(out, byte);
                appendHex(out, static_cast<unsigned char>(name[i + 1]));
                i += 2;
            } else {
                out.append(name.substr(i, length));
                i += length;
            }
            continue;
        }
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (byte < 0x20 || byte == 0x7f) {
            appendHex(out, byte);
        } else {
            out += c;
        }
        ++i;
    }
    return out + '"';
}

std::optional<std::vector<uint8_t>> readFile(const fs::path& path, uint64_t maxBytes, std::string* why)
{
    struct stat info{};
    int fd = openRegular(path, O_RDONLY, info, why);
    if (fd < 0) return std::nullopt;
    std::optional<std::vector<uint8_t>> out;
    const uint64_t size = uint64_t(info.st_size);
    if (size <= maxBytes && size <= SIZE_MAX / 2) {
        try {
            std::vector<uint8_t> bytes(static_cast<size_t>(size));
            size_t got = 0;
            while (got < bytes.size()) {  // one read, unless the system hands it out in parts
                ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
                if (n < 0 && errno == EINTR) continue;
                if (n <= 0) break;
                got += size_t(n);
            }
            if (got == bytes.size())
                out = std::move(bytes);
            else if (why)
                *why = "cannot be read whole";
        } catch (const std::bad_alloc&) {
            if (why) *why = "no memory for it";
        }
    } else if (why) {
        *why = "larger than " + std::to_string(maxBytes) + " bytes";
    }
    ::close(fd);
    return out;
}

namespace {

// A count as replaceFile writes it: decimal digits without a leading zero.
std::optional<unsigned long> countIn(std::string_view text)
{
    if (text.empty() || text.size() > 10 || (text[0] == '0' && text.size() > 1)) return std::nullopt;
    unsigned long value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + unsigned(c - '0');
    }
    return value;
}

// The process that made `entry` as a new file for `base` ("<base>.<pid>-<n>.tmp"); nothing
// for a name of any other shape.
std::optional<pid_t> newFileOwner(std::string_view entry, std::string_view base)
{
    constexpr std::string_view Suffix = ".tmp";
    if (entry.size() <= base.size() + 1 + Suffix.size() || !entry.starts_with(base) ||
        entry[base.size()] != '.' || !entry.ends_with(Suffix))
        return std::nullopt;
    entry = entry.substr(base.size() + 1, entry.size() - base.size() - 1 - Suffix.size());
    const size_t dash = entry.find('-');
    if (dash == std::string_view::npos) return std::nullopt;
    const auto pid = countIn(entry.substr(0, dash));
    const auto count = countIn(entry.substr(dash + 1));
    if (!pid || !count || *pid == 0 || *pid > 0x7fffffffUL || *count > 0xffffffffUL) return std::nullopt;
    return pid_t(*pid);
}

// Removes the new files of `base` whose process is gone (killed between making its file and
// the rename). A live process's file (this one's too) or anything not a regular file is left.
void removeLeftNewFiles(const fs::path& folder, std::string_view base)
{
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::optional<pid_t> owner = newFileOwner(it->path().filename().native(), base);
        if (!owner) continue;
        // ESRCH alone means gone; EPERM is a live process of another user.
        if (::kill(*owner, 0) == 0 || errno != ESRCH) continue;
        struct stat info{};
        if (::lstat(it->path().c_str(), &info) == 0 && S_ISREG(info.st_mode)) ::unlink(it->path().c_str());
    }
}

}  // namespace

bool replaceFile(const fs::path& path, std::span<const char> bytes, std::string* why)
{
    auto fail = [why](int error) {
        if (why) *why = reason(error);
        return false;
    };
    // A name of this process alone (the pid and a count): two runs saving in one folder do
    // not meet, and whatever already stands under a name, a link included, is passed over.
    static unsigned count = 0;
    // The file the name stands for is replaced, in its own folder; a link stays a link.
    const std::optional<fs::path> target = linkTarget(path, why);
    if (!target) return false;
    const fs::path folder = target->has_parent_path() ? target->parent_path() : fs::path(".");
    removeLeftNewFiles(folder, target->filename().native());
    // The file replaced keeps what its owner set: its mode, and its owner and group where this
    // process may give them (else they are this process's). A new one is made as any file.
    struct stat old{};
    const bool replacing = ::stat(target->c_str(), &old) == 0 && S_ISREG(old.st_mode);
    fs::path temp;
    int fd = -1;
    for (int tries = 0; fd < 0 && tries < 100; ++tries) {
        temp = *target;
        temp += "." + std::to_string(long(getpid())) + "-" + std::to_string(count++) + ".tmp";
        // Readable by no one else until it has the old file's mode.
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, replacing ? 0600 : 0666);
        if (fd < 0 && errno != EEXIST) return fail(errno);
    }
    if (fd < 0) return fail(EEXIST);
    int error = 0;
    if (replacing) {
        // The owner before the mode: a change of owner clears the set-id bits. Refused
        // (EPERM) for an owner or group this process may not give: the group alone is tried.
        if (::fchown(fd, old.st_uid, old.st_gid) != 0) (void)::fchown(fd, uid_t(-1), old.st_gid);
        if (::fchmod(fd, old.st_mode & 07777) != 0) error = errno;
    }
    if (error == 0 && (!writeAll(fd, bytes) || ::fsync(fd) != 0)) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && ::rename(temp.c_str(), target->c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temp.c_str());
        return fail(error);
    }
    // The rename itself reaches the disk with the folder.
    if (int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

HeldFolder::HeldFolder(const fs::path& folder, int waitMs)
{
    fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        why = reason(errno);
        return;
    }
    // Polled rather than waited on, so a holder that never lets go (a stopped process)
    // cannot keep this one waiting for ever.
    constexpr int StepMs = 5;
    for (int waited = 0;; waited += StepMs) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            held = true;
            return;
        }
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) break;
        if (waited >= waitMs) {
            busy = true;
            why = "held by another process";
            return;
        }
        ::usleep(StepMs * 1000);
    }
    why = reason(errno);
}

HeldFolder::~HeldFolder()
{
    if (fd >= 0) ::close(fd);  // closing lets the lock go
}

uint64_t freeDiskBytes(const fs::path& path)
{
    struct statvfs info{};
    if (statvfs(path.c_str(), &info) != 0) return 0;
    return uint64_t(info.f_bavail) * uint64_t(info.f_frsize);
}

uint64_t availableMemoryBytes()
{
    std::ifstream in("/proc/meminfo");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("MemAvailable:", 0) == 0) return std::stoull(line.substr(13)) * 1024;
    struct sysinfo info{};
    if (sysinfo(&info) != 0) return 0;
    return uint64_t(info.freeram) * info.mem_unit;
}

void setCommandLine(int argc, char** argv)
{
    std::string& text = commandLineText();
    text.clear();
    for (int i = 1; i < argc; ++i) {
        if (i > 1) text += ' ';
        text += argv[i];
    }
}

const std::string& commandLine() { return commandLineText(); }

void seedRandom(uint32_t seed) { randomState = seed; }
uint32_t randomStateNow() { return randomState; }

int random15()
{
    randomState = randomState * 1103515245u + 12345u;
    return int((randomState / 65536u) % 32768u);
}

}  // namespace pf
