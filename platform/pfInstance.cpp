// Single-instance guard: an exclusive lock on a file named after the instance name, and a
// one-byte "raise your window" request to the holder over an abstract Unix socket named by
// that lock file and the user.
#include <fcntl.h>
#include <limits.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "pfAutomation.h"
#include "pfInternal.h"
#include "pfSystem.h"
#include "pfWindow.h"

namespace pf {
namespace {

int lockFd = -1;
int socketFd = -1;
long raiseRequests = 0;
bool heldInMemory = false;

std::string lockDirectory()
{
    // Headless runs (the tests run many at once) keep to themselves unless a folder is given.
    if (const char* dir = std::getenv("SHOOTER_LOCK_DIR"); dir && *dir) return dir;
    if (headless()) return {};
    if (const char* dir = std::getenv("XDG_RUNTIME_DIR"); dir && *dir && access(dir, W_OK) == 0)
        return dir;
    return "/tmp";
}

uint64_t fnv1a(std::string_view bytes, uint64_t hash = 1469598103934665603ull)
{
    for (char c : bytes) hash = (hash ^ uint8_t(c)) * 1099511628211ull;
    return hash;
}

// The socket of the lock at `lockPath` (open, so it exists): named by the lock file's real
// path and the user, so that the request reaches the holder of the very lock that refused
// it, never a copy holding a lock in another folder nor another user's game.
socklen_t socketAddress(const std::string& lockPath, sockaddr_un& addr)
{
    char real[PATH_MAX];
    const std::string file = realpath(lockPath.c_str(), real) ? std::string(real) : lockPath;
    const std::string user = std::to_string(getuid());
    char name[40];
    const int length = std::snprintf(name, sizeof name, "shooter-instance-%016llx",
                                     static_cast<unsigned long long>(fnv1a(user, fnv1a(file + '\0'))));
    std::memset(&addr, 0, sizeof addr);
    addr.sun_family = AF_UNIX;
    // Abstract namespace: a leading zero byte, no file on disk.
    std::memcpy(addr.sun_path + 1, name, size_t(length));
    return socklen_t(offsetof(sockaddr_un, sun_path) + 1 + size_t(length));
}

void askHolderToRaise(const std::string& lockPath)
{
    int fd = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return;
    sockaddr_un addr;
    socklen_t len = socketAddress(lockPath, addr);
    const char request = 'R';
    (void)sendto(fd, &request, 1, MSG_DONTWAIT, reinterpret_cast<sockaddr*>(&addr), len);
    close(fd);
}

void listenForRequests(const std::string& lockPath)
{
    socketFd = socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (socketFd < 0) return;
    sockaddr_un addr;
    socklen_t len = socketAddress(lockPath, addr);
    if (bind(socketFd, reinterpret_cast<sockaddr*>(&addr), len) != 0) {
        close(socketFd);
        socketFd = -1;
    }
}

}  // namespace

namespace detail {

std::string instanceKey(std::string_view name)
{
    // Safe file-name characters only; a hash keeps different names apart after mapping.
    const uint64_t hash = fnv1a(name);
    std::string key;
    for (char c : name) {
        bool safe = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                    c == '-' || c == '_' || c == '.';
        if (key.size() < 64) key += safe ? c : '_';
    }
    char tail[20];
    std::snprintf(tail, sizeof tail, "-%016llx", static_cast<unsigned long long>(hash));
    return key + tail;
}

long raiseRequestsReceived() { return raiseRequests; }

}  // namespace detail

bool acquireInstance(std::string_view name)
{
    releaseInstance();
    const std::string dir = lockDirectory();
    if (dir.empty()) {
        heldInMemory = true;
        return true;
    }
    const std::string key = detail::instanceKey(name);
    const std::string path = dir + "/" + key + ".lock";
    // No lock to be had (a folder that is missing or not writable, a file system without
    // locks): said, and the run goes on rather than being refused.
    auto runWithout = [&](int error) {
        const char* from = std::getenv("SHOOTER_LOCK_DIR");
        std::fprintf(stderr, "%s: %s: %s, running without the single-instance lock\n",
                     from && *from ? "SHOOTER_LOCK_DIR" : "instance lock", pf::quoted(path).c_str(),
                     detail::systemReason(error).c_str());
        return true;
    };
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return runWithout(errno);
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        close(fd);
        if (error != EWOULDBLOCK) return runWithout(error);
        askHolderToRaise(path);
        return false;
    }
    lockFd = fd;
    listenForRequests(path);
    return true;
}

void releaseInstance()
{
    if (socketFd >= 0) close(socketFd);
    socketFd = -1;
    if (lockFd >= 0) close(lockFd);  // closing drops the lock
    lockFd = -1;
    heldInMemory = false;
}

void pollInstanceRequests()
{
    if (socketFd < 0) return;
    char buffer[16];
    bool asked = false;
    while (recv(socketFd, buffer, sizeof buffer, MSG_DONTWAIT) > 0) asked = true;
    if (asked) {
        ++raiseRequests;
        raiseWindow();
    }
}

}  // namespace pf
