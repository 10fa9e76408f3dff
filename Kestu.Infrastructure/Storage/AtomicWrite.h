#pragma once

// The Qt-free core of atomic file writing: readers of the target only ever see its old content
// or the complete new content. Each attempt writes a temporary file beside the target, forces it
// onto the storage device, closes it and swaps it into place; a bounded number of attempts is
// made when the failure is likely to pass.

#include "Kestu.Infrastructure/Storage/FileErrors.h"
#include "Kestu.Infrastructure/Storage/FileStream.h"
#include "Kestu.Infrastructure/Storage/FileSystem.h"

#include <chrono>
#include <exception>
#include <filesystem>
#include <functional>
#include <optional>

namespace Kestu::Infrastructure::Storage {

// The temporary file of one attempt: the target path followed by ".", a random name of eight
// characters, a dot and three characters (lower-case letters and digits), and ".tmp". New for
// every call.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& target);

// Removes a temporary file; never fails (a missing file, an I/O error and access denied are all
// ignored).
void TryDeleteTempFile(IFileSystem& fileSystem, const std::filesystem::path& temporary) noexcept;

// One attempt: creates a fresh temporary file for the target on construction; Commit() makes it
// the target. Whatever happens, the temporary file is closed and removed when the attempt ends.
class WriteAttempt {
public:
    WriteAttempt(IFileSystem& fileSystem, std::filesystem::path target);
    ~WriteAttempt();
    WriteAttempt(const WriteAttempt&) = delete;
    WriteAttempt& operator=(const WriteAttempt&) = delete;

    // Open and empty until the caller writes the content.
    FileStream& Stream() { return *m_stream; }
    const std::filesystem::path& TemporaryPath() const { return m_temporary; }

    // Forces the written content onto the device and closes the file; then replaces an existing
    // target, or renames onto a free target refusing to overwrite (and replaces after all when
    // another writer created the target meanwhile); then syncs the folder.
    void Commit();

private:
    IFileSystem& m_fileSystem;
    std::filesystem::path m_target;
    std::filesystem::path m_temporary;
    std::optional<FileStream> m_stream;
};

// How many attempts are made and how long to wait between them.
struct RetryPolicy {
    static constexpr int MaxAttempts = 5;
    // The wait after failed attempt number `attempt` (1-based): attempt × 100 ms.
    static std::chrono::milliseconds DelayAfter(int attempt);
    // Whether failed attempt number `attempt` is followed by another.
    static bool ShouldRetry(const IoError& error, int attempt);
};

// Writes the whole content into the stream; called once per attempt.
using ContentWriter = std::function<void(FileStream&)>;
using Sleeper = std::function<void(std::chrono::milliseconds)>;

// One synchronous attempt, no retry.
void WriteOnce(IFileSystem& fileSystem, const std::filesystem::path& target,
               const ContentWriter& write);

// Synchronous write with the retry policy; blocks the calling thread during waits (through
// `sleep`, std::this_thread::sleep_for when empty). Throws the error of the last attempt.
void Write(IFileSystem& fileSystem, const std::filesystem::path& target, const ContentWriter& write,
           const Sleeper& sleep = {});

} // namespace Kestu::Infrastructure::Storage
