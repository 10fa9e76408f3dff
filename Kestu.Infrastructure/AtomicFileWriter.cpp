#include "Kestu.Infrastructure/AtomicFileWriter.h"

#include <QThreadPool>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <QCoro/QCoroFuture>

#include <coroutine>

namespace Kestu::Infrastructure {

namespace {

// Resumes the awaiting coroutine from the event loop once the duration has passed.
struct Elapse {
    std::chrono::milliseconds duration;

    bool await_ready() const noexcept { return duration <= std::chrono::milliseconds::zero(); }
    void await_suspend(std::coroutine_handle<> waiter) const {
        QTimer::singleShot(duration, Qt::PreciseTimer, [waiter] { waiter.resume(); });
    }
    void await_resume() const noexcept {}
};

} // namespace

AtomicFileWriter::AtomicFileWriter()
    : AtomicFileWriter(Storage::NativeFileSystem()) {}

AtomicFileWriter::AtomicFileWriter(Storage::IFileSystem& fileSystem, Delay delay)
    : m_fileSystem(&fileSystem)
    , m_delay(delay ? std::move(delay) : Delay(&AtomicFileWriter::WaitAsync)) {}

QCoro::Task<> AtomicFileWriter::WriteAsync(std::filesystem::path targetPath,
                                           WriteOperation write) const {
    // Copies, so that the loop does not depend on this object staying alive.
    const AtomicFileWriter writer = *this;
    for (Storage::RetryLoop loop;;) {
        std::exception_ptr outcome;
        try {
            co_await writer.WriteOnceAsync(targetPath, write);
        } catch (...) {
            outcome = std::current_exception();
        }
        const std::optional<std::chrono::milliseconds> delay = loop.NextDelay(outcome);
        if (!delay)
            co_return;
        co_await writer.m_delay(*delay);
    }
}

QCoro::Task<> AtomicFileWriter::WriteOnceAsync(std::filesystem::path targetPath,
                                               WriteOperation write) const {
    Storage::WriteAttempt attempt(*m_fileSystem, targetPath);
    co_await write(attempt.Stream());
    // The flushes to the device take milliseconds on a disk: they run on the commit thread, in the
    // order the commits were made, while the caller's thread goes on.
    const std::exception_ptr failure =
        co_await QtConcurrent::run(CommitThread(), [&attempt]() -> std::exception_ptr {
            try {
                attempt.Commit();
                return nullptr;
            } catch (...) {
                return std::current_exception();
            }
        });
    if (failure)
        std::rethrow_exception(failure);
}

QThreadPool* AtomicFileWriter::CommitThread() {
    static QThreadPool* const pool = [] {
        auto* threads = new QThreadPool;
        threads->setMaxThreadCount(1);
        threads->setExpiryTimeout(-1);
        return threads;
    }();
    return pool;
}

void AtomicFileWriter::TryDeleteTempFile(const std::filesystem::path& temporaryPath) const {
    Storage::TryDeleteTempFile(*m_fileSystem, temporaryPath);
}

QCoro::Task<> AtomicFileWriter::WaitAsync(std::chrono::milliseconds duration) {
    co_await Elapse{duration};
}

} // namespace Kestu::Infrastructure
