#pragma once

// Helpers shared by the storage tests: a file system that records and fails calls on request
// (FaultyFileSystem.h), an immutable-file guard, and waiting for tasks that may throw.

#include "FaultyFileSystem.h"
#include "Kestu.Infrastructure/AtomicFileWriter.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <exception>

namespace Kestu::Infrastructure::Testing {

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

// The platform's halves (StoragePlatformLinux.cpp, StoragePlatformWindows.cpp).
// Sets or clears ImmutableFile's flag; false when it is refused.
bool SetImmutable(const QString& path, bool on);
// Makes `folder` the per-user data folder in which the program's own folder is made, for this
// process and the ones it starts: XDG_DATA_HOME on Linux, the user's local application-data shell
// folder on Windows (shared by the processes of a Wine prefix: such tests hold a lock).
void SetDataHome(const QString& folder);
// What tells the entry at `path` itself (a link, not what it points to) from every other one: a
// rename keeps it, a copy does not. Empty when nothing is there.
QByteArray FileIdentity(const QString& path);

// A delay for AtomicFileWriter's retries that returns at once.
AtomicFileWriter::Delay NoWait();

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
