/*
 * Finds assets by name, and reads and replaces whole files through system calls. A write fills and
 * syncs a temporary file, renames it over the target and then syncs the folder; that order is what
 * keeps the old file whole until the new one is complete. The folder settings are shared and have
 * no lock, so they must not be changed while another thread looks up a path.
 */
#include "engine/io/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <system_error>

#include "engine/core/Log.h"

namespace engine::files {
namespace {

struct Folders {
    std::string assets;
    std::string writable;
    std::vector<std::string> resolutionOrder;
};

Folders& folders() {
    static auto& instance = *new Folders;
    return instance;
}

// Empty stays empty, since a lone slash would turn relative names into paths from the root.
std::string withSlash(const std::string& folder) {
    return folder.empty() || folder.ends_with('/') ? folder : folder + '/';
}

/// An open file that closes itself.
class Descriptor {
public:
    // The mode matters only when O_CREAT makes a new file.
    Descriptor(const std::string& path, int flags) : _fd(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (isOpen()) ::close(_fd);
    }

    bool isOpen() const { return _fd >= 0; }
    int get() const { return _fd; }

private:
    int _fd;
};

// Call it straight after the failed call, before anything else can change errno. The text must not
// be empty, because WriteResult takes an empty one for success.
WriteResult lastError() {
    return {std::generic_category().message(errno)};
}

/// Left to itself, the system kills a process that writes past its file-size limit. A host's own handler is kept.
void surviveSizeLimit() {
    struct sigaction current {};
    if (::sigaction(SIGXFSZ, nullptr, &current) == 0 && current.sa_handler == SIG_DFL) std::signal(SIGXFSZ, SIG_IGN);
}

WriteResult writeAndSync(const std::string& path, std::string_view bytes) {
    surviveSizeLimit();
    // Truncating clears what an interrupted earlier write may have left behind.
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file.isOpen()) return lastError();
    while (!bytes.empty()) {
        const ssize_t written = ::write(file.get(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return lastError();
        // A write may take only part: if 4 of 10 bytes go out, the loop continues with the other
        // 6. An interrupted call retries with the same bytes.
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    // The data must be on disk before the rename, or a power cut could leave the new name on
    // incomplete contents.
    return ::fsync(file.get()) == 0 ? WriteResult{} : lastError();
}

/// A rename survives a power cut only once its folder is on disk too.
WriteResult syncFolderOf(const std::string& path) {
    // "saves/a.dat" gives "saves/.", and a bare "a.dat" gives ".", the current folder.
    const Descriptor folder(path.substr(0, path.rfind('/') + 1) + '.', O_RDONLY | O_DIRECTORY);
    // Some file systems have no such thing as syncing a folder, and say EINVAL.
    return folder.isOpen() && (::fsync(folder.get()) == 0 || errno == EINVAL) ? WriteResult{} : lastError();
}

}  // namespace

void setAssetFolder(const std::string& folder) {
    folders().assets = withSlash(folder);
}

void setWritableFolder(const std::string& folder) {
    folders().writable = withSlash(folder);
}

const std::string& writableFolder() {
    return folders().writable;
}

void setResolutionOrder(std::vector<std::string> order) {
    folders().resolutionOrder = std::move(order);
}

// With assets in "data/" and the order {"hd"}, "a.png" is tried as "data/hd/a.png" and then
// "data/a.png".
std::string fullPath(const std::string& name) {
    if (name.starts_with('/')) return name;
    for (const std::string& folder : folders().resolutionOrder) {
        if (std::string path = folders().assets + withSlash(folder) + name; exists(path)) return path;
    }
    const std::string path = folders().assets + name;
    return exists(path) ? path : name;
}

// True for folders as well as files.
bool exists(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0;
}

std::optional<std::string> read(const std::string& path) {
    const Descriptor file(path, O_RDONLY);
    if (!file.isOpen()) return std::nullopt;
    std::string bytes;
    char chunk[1 << 16];
    while (true) {
        const ssize_t count = ::read(file.get(), chunk, sizeof chunk);
        // An empty file gives an empty string, which differs from the nullopt of a failure.
        if (count == 0) return bytes;
        // A failure midway discards what was read, so callers never get part of a file.
        if (count < 0 && errno != EINTR) return std::nullopt;
        if (count > 0) bytes.append(chunk, static_cast<std::size_t>(count));
    }
}

std::optional<std::string> readAsset(const std::string& name) {
    auto bytes = read(fullPath(name));
    if (!bytes) reportMissing(name);
    return bytes;
}

WriteResult write(const std::string& path, std::string_view bytes) {
    // In the same folder as the target, because a rename cannot cross file systems.
    const std::string temporary = path + ".tmp";
    WriteResult result = writeAndSync(temporary, bytes);
    if (result && std::rename(temporary.c_str(), path.c_str()) != 0) result = lastError();
    // The temporary file is gone after the rename, so there is nothing to unlink. An error from
    // here means the new contents are in place but may not survive a power cut.
    if (result) return syncFolderOf(path);
    ::unlink(temporary.c_str());
    return result;
}

}  // namespace engine::files
