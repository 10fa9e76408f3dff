#pragma once

// A file system for tests that records and fails calls on request. Qt-free, so the cross-built
// Windows tests use it too.

#include "Kestu.Infrastructure/Storage/FileErrors.h"
#include "Kestu.Infrastructure/Storage/FileSystem.h"

#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace Kestu::Infrastructure::Testing {

enum class FileOp {
    FileExists,
    DirectoryExists,
    CreateDirectories,
    CreateExclusive,
    Write,
    SyncToDevice,
    Close,
    ReadAll,
    Replace,
    MoveNoReplace,
    SyncDirectory,
    Delete,
};

// The platform's file system with a hook in front of every call (and every call on the files it
// creates): the hook may throw to make the call fail, or change the disk first. Records the
// calls in order.
class FaultyFileSystem final : public Storage::IFileSystem {
public:
    std::function<void(FileOp, const std::filesystem::path&)> Fault;

    int Calls(FileOp op) const;
    std::vector<FileOp> Log() const;
    void ClearLog();

    bool FileExists(const std::filesystem::path& path) override;
    bool DirectoryExists(const std::filesystem::path& path) override;
    void CreateDirectories(const std::filesystem::path& path) override;
    std::unique_ptr<Storage::IFileHandle>
    CreateExclusive(const std::filesystem::path& path) override;
    std::string ReadAll(const std::filesystem::path& path, std::size_t maxSize) override;
    void Replace(const std::filesystem::path& replacement,
                 const std::filesystem::path& target) override;
    void MoveNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) override;
    void SyncDirectory(const std::filesystem::path& folder) noexcept override;
    void Delete(const std::filesystem::path& path) override;

    // Records the call and runs the hook; public for the file handles it hands out.
    void Enter(FileOp op, const std::filesystem::path& path);

private:
    Storage::IFileSystem& m_native = Storage::NativeFileSystem();
    mutable std::mutex m_mutex;
    std::vector<FileOp> m_log;
};

// Throws what Windows reports for `code`, as the Windows file layer does.
[[noreturn]] void ThrowWin32Error(std::uint32_t code, const std::filesystem::path& path = {});

} // namespace Kestu::Infrastructure::Testing
