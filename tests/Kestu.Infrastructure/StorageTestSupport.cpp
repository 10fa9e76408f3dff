#include "StorageTestSupport.h"

#include "Kestu.Infrastructure/NativePath.h"
#include "Kestu.Support/Logger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <QCoro/QCoroTask>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace Kestu::Infrastructure::Testing {

namespace {

class FaultyFileHandle final : public Storage::IFileHandle {
public:
    FaultyFileHandle(FaultyFileSystem& owner, std::unique_ptr<Storage::IFileHandle> inner,
                     std::filesystem::path path)
        : m_owner(owner)
        , m_inner(std::move(inner))
        , m_path(std::move(path)) {}

    void Write(const char* data, std::size_t size) override {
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

bool SetImmutable(const QString& path, bool on) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}

QCoro::Task<> Catching(QCoro::Task<> task, std::exception_ptr* error) {
    try {
        co_await std::move(task);
    } catch (...) {
        *error = std::current_exception();
    }
}

} // namespace

void FaultyFileSystem::Enter(FileOp op, const std::filesystem::path& path) {
    {
        std::lock_guard lock(m_mutex);
        m_log.append(op);
    }
    if (Fault)
        Fault(op, path);
}

int FaultyFileSystem::Calls(FileOp op) const {
    std::lock_guard lock(m_mutex);
    return static_cast<int>(m_log.count(op));
}

QList<FileOp> FaultyFileSystem::Log() const {
    std::lock_guard lock(m_mutex);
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
    return std::make_unique<FaultyFileHandle>(*this, m_native.CreateExclusive(path), path);
}

std::string FaultyFileSystem::ReadAll(const std::filesystem::path& path) {
    Enter(FileOp::ReadAll, path);
    return m_native.ReadAll(path);
}

void FaultyFileSystem::Replace(const std::filesystem::path& replacement,
                               const std::filesystem::path& target) {
    Enter(FileOp::Replace, target);
    m_native.Replace(replacement, target);
}

void FaultyFileSystem::MoveNoReplace(const std::filesystem::path& from,
                                     const std::filesystem::path& to) {
    Enter(FileOp::MoveNoReplace, to);
    m_native.MoveNoReplace(from, to);
}

void FaultyFileSystem::SyncDirectory(const std::filesystem::path& folder) noexcept {
    try {
        Enter(FileOp::SyncDirectory, folder);
    } catch (...) {
    }
    m_native.SyncDirectory(folder);
}

void FaultyFileSystem::Copy(const std::filesystem::path& from, const std::filesystem::path& to) {
    Enter(FileOp::Copy, from);
    m_native.Copy(from, to);
}

void FaultyFileSystem::Delete(const std::filesystem::path& path) {
    Enter(FileOp::Delete, path);
    m_native.Delete(path);
}

void ThrowWin32Error(std::uint32_t code, const std::filesystem::path& path) {
    Storage::ThrowFileError(Storage::KindOfWin32Error(code), static_cast<int>(code),
                            "injected failure", path, "Windows error " + std::to_string(code));
}

ImmutableFile::ImmutableFile(const QString& path)
    : m_path(path)
    , m_applied(SetImmutable(path, true)) {}

ImmutableFile::~ImmutableFile() {
    if (m_applied)
        SetImmutable(m_path, false);
}

std::exception_ptr AwaitError(QCoro::Task<> task) {
    std::exception_ptr error;
    QCoro::waitFor(Catching(std::move(task), &error));
    return error;
}

QString Message(const std::exception_ptr& error) {
    Kestu::Support::LogRecord record;
    record.Error = error;
    return record.ErrorMessage();
}

QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

QStringList TemporaryFilesOf(const QString& target) {
    const QFileInfo info(target);
    const QString prefix = info.fileName() + u'.';
    QStringList names;
    for (const QString& name : QDir(info.absolutePath()).entryList(QDir::Files | QDir::Hidden))
        if (name.startsWith(prefix) && name.endsWith(QLatin1String(".tmp")))
            names.append(name);
    return names;
}

} // namespace Kestu::Infrastructure::Testing
