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

// The one retry rule of every write, driven by the caller so that the blocking and the
// asynchronous writer make the same attempts with the same waits:
//     RetryLoop loop;
//     while (const auto delay = loop.NextDelay(outcome of one attempt))
//         wait *delay, blocking or not;
// Up to MaxAttempts attempts are made while the failure is a transient IoError (IsTransient);
// the wait after failed attempt number n is n × 100 ms.
class RetryLoop {
public:
    static constexpr int MaxAttempts = 5;

    // Takes the outcome of the attempt just made (null when it succeeded) and returns the wait
    // before the next one, or nothing once the write has succeeded. Rethrows the failure when no
    // attempt is to follow it.
    std::optional<std::chrono::milliseconds> NextDelay(const std::exception_ptr& outcome);

private:
    int m_attempts = 0;
};

// Writes the whole content into the stream; called once per attempt.
using ContentWriter = std::function<void(FileStream&)>;
using Sleeper = std::function<void(std::chrono::milliseconds)>;

// One synchronous attempt, no retry.
void WriteOnce(IFileSystem& fileSystem, const std::filesystem::path& target,
               const ContentWriter& write);

// Synchronous write with the retries of RetryLoop; blocks the calling thread during waits (through
// `sleep`, std::this_thread::sleep_for when empty). Throws the error of the last attempt.
void Write(IFileSystem& fileSystem, const std::filesystem::path& target, const ContentWriter& write,
           const Sleeper& sleep = {});

} // namespace Kestu::Infrastructure::Storage
