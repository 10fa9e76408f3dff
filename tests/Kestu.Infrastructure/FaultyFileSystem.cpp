/*
 * Wraps the platform's native file system so that every call, and every Write, SyncToDevice and
 * Close on the handles CreateExclusive returns, first passes through Enter. Enter appends the
 * operation to a mutex-guarded log and then runs the Fault hook if one is set. A hook that throws
 * stops the call before the native operation runs; otherwise the native system does the work
 * unchanged. Calls, Log and ClearLog read or reset the log under the same mutex.
 */
#include "FaultyFileSystem.h"

#include <algorithm>
#include <string>

namespace Kestu::Infrastructure::Testing {

namespace {

// Keeps a reference to the file system that created it, so it reports every call to that file
// system's Enter.
class FaultyFileHandle final : public Storage::IFileHandle {
public:
    FaultyFileHandle(FaultyFileSystem& owner, std::unique_ptr<Storage::IFileHandle> inner,
                     std::filesystem::path path)
        : m_owner(owner)
        , m_inner(std::move(inner))
        , m_path(std::move(path)) {}

    void Write(const char* data, std::size_t size) override {
        // Each handle reports the path it was created with, whatever data is written through it.
        m_owner.Enter(FileOp::Write, m_path);
        m_inner->Write(data, size);
    }
    void SyncToDevice() override {
        m_owner.Enter(FileOp::SyncToDevice, m_path);
        m_inner->SyncToDevice();
    }
    void Close() override {
        m_owner.Enter(FileOp::Close, m_path);
        m_inner->Close();
    }

private:
    FaultyFileSystem& m_owner;
    std::unique_ptr<Storage::IFileHandle> m_inner;
    std::filesystem::path m_path;
};

} // namespace

void FaultyFileSystem::Enter(FileOp op, const std::filesystem::path& path) {
    {
        // The lock is held only for the append and released before the hook runs, so a hook can
        // call Calls or Log without deadlocking on this non-recursive mutex.
        std::lock_guard lock(m_mutex);
        m_log.push_back(op);
    }
    if (Fault)
        Fault(op, path);
}

int FaultyFileSystem::Calls(FileOp op) const {
    std::lock_guard lock(m_mutex);
    // The number of log entries equal to op, for example 2 after two writes.
    return static_cast<int>(std::count(m_log.begin(), m_log.end(), op));
}

std::vector<FileOp> FaultyFileSystem::Log() const {
    std::lock_guard lock(m_mutex);
    // Returns a copy, so the caller can read it while other threads keep logging.
    return m_log;
}

void FaultyFileSystem::ClearLog() {
    std::lock_guard lock(m_mutex);
    m_log.clear();
}

bool FaultyFileSystem::FileExists(const std::filesystem::path& path) {
    Enter(FileOp::FileExists, path);
    return m_native.FileExists(path);
}

bool FaultyFileSystem::DirectoryExists(const std::filesystem::path& path) {
    Enter(FileOp::DirectoryExists, path);
    return m_native.DirectoryExists(path);
}

void FaultyFileSystem::CreateDirectories(const std::filesystem::path& path) {
    Enter(FileOp::CreateDirectories, path);
    m_native.CreateDirectories(path);
}

std::unique_ptr<Storage::IFileHandle>
FaultyFileSystem::CreateExclusive(const std::filesystem::path& path) {
    Enter(FileOp::CreateExclusive, path);
    // The hook runs before the native create. If the native create throws, no wrapper is made and
    // no handle is returned.
    return std::make_unique<FaultyFileHandle>(*this, m_native.CreateExclusive(path), path);
}

std::string FaultyFileSystem::ReadAll(const std::filesystem::path& path, std::size_t maxSize) {
    Enter(FileOp::ReadAll, path);
    return m_native.ReadAll(path, maxSize);
}

void FaultyFileSystem::Replace(const std::filesystem::path& replacement,
                               const std::filesystem::path& target) {
    // Replace and MoveNoReplace pass the destination path to the hook, not the source.
    Enter(FileOp::Replace, target);
    m_native.Replace(replacement, target);
}

void FaultyFileSystem::MoveNoReplace(const std::filesystem::path& from,
                                     const std::filesystem::path& to) {
    Enter(FileOp::MoveNoReplace, to);
    m_native.MoveNoReplace(from, to);
}

// Because this call is noexcept, an exception from the hook is swallowed and the native sync still
// runs. A hook can log or change the disk here, but cannot make this call fail.
void FaultyFileSystem::SyncDirectory(const std::filesystem::path& folder) noexcept {
    try {
        Enter(FileOp::SyncDirectory, folder);
    } catch (...) {
    }
    m_native.SyncDirectory(folder);
}

void FaultyFileSystem::Delete(const std::filesystem::path& path) {
    Enter(FileOp::Delete, path);
    m_native.Delete(path);
}

// Maps the code to its kind of error and passes it on as an int, with a fixed description and the
// code written in decimal.
void ThrowWin32Error(std::uint32_t code, const std::filesystem::path& path) {
    Storage::ThrowFileError(Storage::KindOfWin32Error(code), static_cast<int>(code),
                            "injected failure", path, "Windows error " + std::to_string(code));
}

} // namespace Kestu::Infrastructure::Testing
