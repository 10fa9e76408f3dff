#include "Kestu.Infrastructure/AtomicFileWriter.h"

#include "Kestu.Infrastructure/NativePath.h"

#include <QTimer>

#include <QCoro/QCoroTimer>

namespace Kestu::Infrastructure {

AtomicFileWriter::AtomicFileWriter()
    : AtomicFileWriter(Storage::NativeFileSystem()) {}

AtomicFileWriter::AtomicFileWriter(Storage::IFileSystem& fileSystem, Delay delay)
    : m_fileSystem(&fileSystem)
    , m_delay(delay ? std::move(delay) : Delay(&AtomicFileWriter::WaitAsync)) {}

QCoro::Task<> AtomicFileWriter::WriteAsync(QString targetPath, WriteOperation write) const {
    // Copies, so that the loop does not depend on this object staying alive.
    const AtomicFileWriter writer = *this;
    for (int attempt = 1;; ++attempt) {
        try {
            co_await writer.WriteOnceAsync(targetPath, write);
            co_return;
        } catch (const Storage::IoError& error) {
            if (!Storage::RetryPolicy::ShouldRetry(error, attempt))
                throw;
        }
        co_await writer.m_delay(Storage::RetryPolicy::DelayAfter(attempt));
    }
}

QCoro::Task<> AtomicFileWriter::WriteOnceAsync(QString targetPath, WriteOperation write) const {
    Storage::WriteAttempt attempt(*m_fileSystem, ToNativePath(targetPath));
    co_await write(attempt.Stream());
    attempt.Commit();
}

bool AtomicFileWriter::IsTransient(const Storage::IoError& error) {
    return Storage::IsTransient(error);
}

void AtomicFileWriter::TryDeleteTempFile(const QString& temporaryPath) const {
    Storage::TryDeleteTempFile(*m_fileSystem, ToNativePath(temporaryPath));
}

QCoro::Task<> AtomicFileWriter::WaitAsync(std::chrono::milliseconds duration) {
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setSingleShot(true);
    timer.start(duration);
    co_await timer;
}

} // namespace Kestu::Infrastructure
