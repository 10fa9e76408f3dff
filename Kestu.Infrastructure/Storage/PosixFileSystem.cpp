// The file layer on POSIX systems (Linux, macOS).
//
// Error numbers map onto kinds as KindOfErrno documents, with one refinement: ENOENT becomes
// DirectoryNotFound when the folder that should hold the path does not exist, and stays
// FileNotFound otherwise (errno alone cannot tell the two apart). POSIX has no sharing modes, so
// CreateExclusive relies on the random temporary name for exclusivity.
//
// Durability: SyncToDevice uses fdatasync (F_FULLFSYNC on macOS, whose fsync leaves the data in
// the drive's cache) and SyncDirectory fsyncs the folder after a rename, so that a crash or a
// power cut after the swap finds either the old or the complete new file. A file system that
// cannot sync at all (EINVAL, ENOTSUP) is treated as having nothing to flush. The folder sync is
// best effort: by then the new content is in place, so its failure is not reported.
//
// MoveNoReplace uses renameat2(RENAME_NOREPLACE) on Linux and renamex_np(RENAME_EXCL) on macOS;
// where the file system does not support that, it falls back to link() + unlink(), which fails
// with EEXIST just the same when the target exists.

#include "Kestu.Infrastructure/Storage/FileErrors.h"
#include "Kestu.Infrastructure/Storage/FileSystem.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Kestu::Infrastructure::Storage {

namespace {

using Path = std::filesystem::path;

bool IsDirectory(const Path& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

Path FolderOf(const Path& path) {
    const Path folder = path.parent_path();
    return folder.empty() ? Path(".") : folder;
}

// The kind of `error` for a call on `path`; ENOENT is a missing folder when the folder is missing.
FileErrorKind KindFor(int error, const Path& path) {
    const FileErrorKind kind = KindOfErrno(error);
    if (kind == FileErrorKind::FileNotFound && !IsDirectory(FolderOf(path)))
        return FileErrorKind::DirectoryNotFound;
    return kind;
}

// The two forms of strerror_r: GNU returns the text, which may not be in the buffer; XSI fills
// the buffer and returns 0.
[[maybe_unused]] std::string StrerrorText(const char* text, const char*) {
    return text;
}
[[maybe_unused]] std::string StrerrorText(int result, const char* buffer) {
    return result == 0 ? buffer : "Unknown error";
}

// The description of an errno value. Not strerror: commits fail on the commit thread while
// other threads may describe errors too.
std::string ErrnoText(int error) {
    char buffer[256] = {};
    return StrerrorText(::strerror_r(error, buffer, sizeof buffer), buffer);
}

[[noreturn]] void Fail(int error, const char* operation, const Path& path) {
    ThrowFileError(KindFor(error, path), error, operation, path, ErrnoText(error));
}

// A failed two-path call: a missing folder of the destination counts first, then the source.
[[noreturn]] void FailMove(int error, const char* operation, const Path& from, const Path& to) {
    if (KindOfErrno(error) == FileErrorKind::FileNotFound && !IsDirectory(FolderOf(to)))
        Fail(error, operation, to);
    Fail(error, operation, from);
}

template <typename Call> auto RetryOnInterrupt(Call call) {
    for (;;) {
        auto result = call();
        if (result != -1 || errno != EINTR)
            return result;
    }
}

int OpenOrFail(const Path& path, int flags, const char* operation) {
    const int fd = RetryOnInterrupt([&] { return ::open(path.c_str(), flags | O_CLOEXEC, 0666); });
    if (fd < 0)
        Fail(errno, operation, path);
    return fd;
}

void WriteAllOrFail(int fd, const char* data, std::size_t size, const Path& path) {
    while (size > 0) {
        const ssize_t written = RetryOnInterrupt([&] { return ::write(fd, data, size); });
        if (written < 0)
            Fail(errno, "write", path);
        data += written;
        size -= static_cast<std::size_t>(written);
    }
}

// Reads to the end in 4096-byte chunks, handing each to `sink`.
template <typename Sink> void ReadChunks(int fd, const Path& path, Sink&& sink) {
    char buffer[4096];
    for (;;) {
        const ssize_t count = RetryOnInterrupt([&] { return ::read(fd, buffer, sizeof buffer); });
        if (count < 0)
            Fail(errno, "read", path);
        if (count == 0)
            return;
        sink(buffer, static_cast<std::size_t>(count));
    }
}

// Refuses anything but a regular file of at most maxSize bytes; a folder as access denied.
void RequireSuitable(const struct stat& status, const Path& path, std::size_t maxSize) {
    if (S_ISDIR(status.st_mode))
        Fail(EISDIR, "open", path);
    if (!S_ISREG(status.st_mode))
        ThrowFileError(FileErrorKind::Unsuitable, ENODEV, "open", path, "not a regular file");
    if (static_cast<std::uintmax_t>(status.st_size) > maxSize)
        ThrowFileError(FileErrorKind::Unsuitable, EFBIG, "open", path,
                       "larger than " + std::to_string(maxSize) + " bytes");
}

bool CannotSync(int error) {
    return error == EINVAL || error == ENOTSUP || error == EOPNOTSUPP;
}

int SyncDescriptor(int fd) {
#if defined(__APPLE__)
    if (::fcntl(fd, F_FULLFSYNC) == 0)
        return 0;
    return ::fsync(fd);
#elif defined(__linux__)
    return ::fdatasync(fd);
#else
    return ::fsync(fd);
#endif
}

// Closes on every path; owns the descriptor.
class Descriptor {
public:
    explicit Descriptor(int fd)
        : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return m_fd; }
    int Release() { return std::exchange(m_fd, -1); }

private:
    int m_fd;
};

class PosixFileHandle final : public IFileHandle {
public:
    PosixFileHandle(int fd, Path path)
        : m_fd(fd)
        , m_path(std::move(path)) {}

    void Write(const char* data, std::size_t size) override {
        WriteAllOrFail(m_fd.Get(), data, size, m_path);
    }

    void SyncToDevice() override {
        if (RetryOnInterrupt([&] { return SyncDescriptor(m_fd.Get()); }) != 0 && !CannotSync(errno))
            Fail(errno, "flush to the storage device", m_path);
    }

    void Close() override {
        if (m_fd.Get() < 0)
            return;
        // The descriptor is released even when close reports an error (EINTR included).
        if (::close(m_fd.Release()) != 0 && errno != EINTR)
            Fail(errno, "close", m_path);
    }

private:
    Descriptor m_fd;
    Path m_path;
};

bool RenameNoReplace(const Path& from, const Path& to) {
#if defined(__linux__) && defined(RENAME_NOREPLACE)
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
#elif defined(__APPLE__) && defined(RENAME_EXCL)
    if (::renamex_np(from.c_str(), to.c_str(), RENAME_EXCL) == 0)
        return true;
#else
    errno = ENOSYS;
#endif
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP && errno != EOPNOTSUPP)
        FailMove(errno, "rename", from, to);
    return false;
}

class PosixFileSystem final : public IFileSystem {
public:
    bool FileExists(const Path& path) override {
        struct stat status {};
        return ::stat(path.c_str(), &status) == 0 && !S_ISDIR(status.st_mode);
    }

    bool DirectoryExists(const Path& path) override { return IsDirectory(path); }

    void CreateDirectories(const Path& path) override {
        std::vector<Path> missing;
        for (Path current = path.has_filename() ? path : path.parent_path(); !current.empty();
             current = current.parent_path()) {
            struct stat status {};
            if (::stat(current.c_str(), &status) == 0) {
                if (!S_ISDIR(status.st_mode))
                    ThrowFileError(FileErrorKind::AlreadyExists, EEXIST, "create folder", current,
                                   "a file of that name exists");
                break;
            }
            if (errno != ENOENT)
                Fail(errno, "create folder", current);
            missing.push_back(current);
            if (current == current.parent_path())
                break;
        }
        for (auto it = missing.rbegin(); it != missing.rend(); ++it)
            if (::mkdir(it->c_str(), 0777) != 0 && !(errno == EEXIST && IsDirectory(*it)))
                Fail(errno, "create folder", *it);
    }

    std::unique_ptr<IFileHandle> CreateExclusive(const Path& path) override {
        const int fd = OpenOrFail(path, O_RDWR | O_CREAT | O_TRUNC, "create");
        return std::make_unique<PosixFileHandle>(fd, path);
    }

    std::string ReadAll(const Path& path, std::size_t maxSize) override {
        // Only a regular file is opened: opening a device may act on it, and O_NONBLOCK keeps a
        // FIFO that appears meanwhile from blocking the caller.
        struct stat status {};
        if (::stat(path.c_str(), &status) != 0)
            Fail(errno, "open", path);
        RequireSuitable(status, path, maxSize);
        Descriptor fd(OpenOrFail(path, O_RDONLY | O_NONBLOCK, "open"));
        if (::fstat(fd.Get(), &status) != 0)
            Fail(errno, "open", path);
        RequireSuitable(status, path, maxSize);
        std::string content;
        ReadChunks(fd.Get(), path, [&](const char* data, std::size_t size) {
            // A file that grows while it is read is too large all the same.
            if (content.size() + size > maxSize)
                ThrowFileError(FileErrorKind::Unsuitable, EFBIG, "read", path,
                               "larger than " + std::to_string(maxSize) + " bytes");
            content.append(data, size);
        });
        return content;
    }

    void Replace(const Path& replacement, const Path& target) override {
        // The new file takes the permissions of the one it replaces; one that the caller may not
        // write stays as it is.
        struct stat status {};
        if (::stat(target.c_str(), &status) == 0) {
            if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
                Fail(errno, "replace", target);
            if (::chmod(replacement.c_str(), status.st_mode & 0777) != 0)
                Fail(errno, "replace", replacement);
        }
        if (::rename(replacement.c_str(), target.c_str()) != 0)
            FailMove(errno, "replace", replacement, target);
    }

    void MoveNoReplace(const Path& from, const Path& to) override {
        if (RenameNoReplace(from, to))
            return;
        if (::link(from.c_str(), to.c_str()) != 0)
            FailMove(errno, "rename", from, to);
        ::unlink(from.c_str());
    }

    void SyncDirectory(const Path& folder) noexcept override {
        const int fd = RetryOnInterrupt(
            [&] { return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
        if (fd < 0)
            return;
        RetryOnInterrupt([&] { return ::fsync(fd); });
        ::close(fd);
    }

    void Delete(const Path& path) override {
        if (::unlink(path.c_str()) != 0 && errno != ENOENT)
            Fail(errno, "delete", path);
    }
};

Path HomeFolder() {
    // Like the XDG variables, a relative HOME names no folder.
    if (const char* home = std::getenv("HOME"); home && *home == '/')
        return home;
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir && *entry->pw_dir)
        return entry->pw_dir;
    throw IoError(FileErrorKind::DirectoryNotFound, 0,
                  "find the local application-data folder: HOME is not set and the user "
                  "database has no home folder for this user");
}

} // namespace

IFileSystem& NativeFileSystem() {
    static PosixFileSystem instance;
    return instance;
}

Path LocalApplicationDataFolder() {
#if defined(__APPLE__)
    return HomeFolder() / "Library" / "Application Support";
#else
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return data;
    return HomeFolder() / ".local" / "share";
#endif
}

} // namespace Kestu::Infrastructure::Storage
