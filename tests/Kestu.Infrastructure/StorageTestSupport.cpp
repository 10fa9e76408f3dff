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

ImmutableFile::ImmutableFile(const QString& path)
    : m_path(path)
    , m_applied(SetImmutable(path, true)) {}

ImmutableFile::~ImmutableFile() {
    if (m_applied)
        SetImmutable(m_path, false);
}

AtomicFileWriter::Delay NoWait() {
    return [](std::chrono::milliseconds) -> QCoro::Task<> { co_return; };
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
