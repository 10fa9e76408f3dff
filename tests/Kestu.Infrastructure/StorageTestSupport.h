#pragma once

// Helpers shared by the storage tests: a file system that records and fails calls on request,
// an immutable-file guard, and waiting for tasks that may throw.

#include "Kestu.Infrastructure/Storage/FileErrors.h"
#include "Kestu.Infrastructure/Storage/FileSystem.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <mutex>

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
    Copy,
    Delete,
};

// The platform's file system with a hook in front of every call (and every call on the files it
// creates): the hook may throw to make the call fail, or change the disk first. Records the
// calls in order.
class FaultyFileSystem final : public Storage::IFileSystem {
public:
    std::function<void(FileOp, const std::filesystem::path&)> Fault;

    int Calls(FileOp op) const;
    QList<FileOp> Log() const;
    void ClearLog();

    bool FileExists(const std::filesystem::path& path) override;
    bool DirectoryExists(const std::filesystem::path& path) override;
    void CreateDirectories(const std::filesystem::path& path) override;
    std::unique_ptr<Storage::IFileHandle>
    CreateExclusive(const std::filesystem::path& path) override;
    std::string ReadAll(const std::filesystem::path& path) override;
    void Replace(const std::filesystem::path& replacement,
                 const std::filesystem::path& target) override;
    void MoveNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) override;
    void SyncDirectory(const std::filesystem::path& folder) noexcept override;
    void Copy(const std::filesystem::path& from, const std::filesystem::path& to) override;
    void Delete(const std::filesystem::path& path) override;

    // Records the call and runs the hook; public for the file handles it hands out.
    void Enter(FileOp op, const std::filesystem::path& path);

private:
    Storage::IFileSystem& m_native = Storage::NativeFileSystem();
    mutable std::mutex m_mutex;
    QList<FileOp> m_log;
};

// Throws what Windows reports for `code`, as the Windows file layer does.
[[noreturn]] void ThrowWin32Error(std::uint32_t code, const std::filesystem::path& path = {});

// Sets the immutable flag on a file (which even root cannot write through, rename over or
// delete) and clears it again on destruction. Applied() is false when the process or the file
// system refuses the flag.
class ImmutableFile {
public:
    explicit ImmutableFile(const QString& path);
    ~ImmutableFile();
    ImmutableFile(const ImmutableFile&) = delete;
    ImmutableFile& operator=(const ImmutableFile&) = delete;
    bool Applied() const { return m_applied; }

private:
    QString m_path;
    bool m_applied = false;
};

// Runs the task to completion on a nested event loop; returns its error, if any.
std::exception_ptr AwaitError(QCoro::Task<> task);
// what() of the error, or an empty string.
QString Message(const std::exception_ptr& error);
// Whether the error is of type E.
template <typename E> bool Is(const std::exception_ptr& error) {
    if (!error)
        return false;
    try {
        std::rethrow_exception(error);
    } catch (const E&) {
        return true;
    } catch (...) {
        return false;
    }
}

QByteArray ReadBytes(const QString& path);
void WriteBytes(const QString& path, const QByteArray& bytes);
// Names of the files beside `target` that start with its name and end in ".tmp".
QStringList TemporaryFilesOf(const QString& target);

} // namespace Kestu::Infrastructure::Testing
