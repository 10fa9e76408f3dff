/*
 * Shared helpers for the storage tests. ImmutableFile sets the platform's immutable or read-only
 * flag for its own lifetime and undoes only what it managed to apply. AwaitError runs a task to
 * completion and hands back the exception it ended with, and Message turns that exception into the
 * logger's text. The remaining helpers read and write raw bytes and list the temporary files left
 * beside a target.
 */
#include "StorageTestSupport.h"

#include "Kestu.Infrastructure/NativePath.h"
#include "Kestu.Support/Logger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <QCoro/QCoroTask>

namespace Kestu::Infrastructure::Testing {

namespace {

// Stores any exception from the task in *error and completes normally, so the task can be waited
// on without the exception being thrown there.
QCoro::Task<> Catching(QCoro::Task<> task, std::exception_ptr* error) {
    try {
        co_await std::move(task);
    } catch (...) {
        *error = std::current_exception();
    }
}

} // namespace

// m_applied remembers whether the flag was set, so the destructor clears only a flag this object
// set itself.
ImmutableFile::ImmutableFile(const QString& path)
    : m_path(path)
    , m_applied(SetImmutable(path, true)) {}

ImmutableFile::~ImmutableFile() {
    if (m_applied)
        SetImmutable(m_path, false);
}

// A delay that ignores its duration and completes at once, so a writer that retries does so
// without waiting.
AtomicFileWriter::Delay NoWait() {
    return [](std::chrono::milliseconds) -> QCoro::Task<> { co_return; };
}

// Returns a null pointer when the task completes without an error.
std::exception_ptr AwaitError(QCoro::Task<> task) {
    std::exception_ptr error;
    QCoro::waitFor(Catching(std::move(task), &error));
    return error;
}

// Formats the error through a log record, so tests see the same text the log would show.
QString Message(const std::exception_ptr& error) {
    Kestu::Support::LogRecord record;
    record.Error = error;
    return record.ErrorMessage();
}

// Returns empty when the file cannot be opened, just as for an empty file.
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

// Hidden files are listed too, and a name counts when it starts with the target's name plus a dot
// and ends in .tmp.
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
