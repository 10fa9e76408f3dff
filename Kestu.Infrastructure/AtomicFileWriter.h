#pragma once

#include "Kestu.Infrastructure/Storage/AtomicWrite.h"

class QThreadPool;

#include <QCoro/QCoroTask>

#include <chrono>
#include <filesystem>
#include <functional>

namespace Kestu::Infrastructure {

// Writes files so that readers only ever see the old content or the complete new content: each
// attempt writes a fresh temporary file beside the target ("<target>.xxxxxxxx.xxx.tmp"), forces
// it onto the storage device, closes it and swaps it in (replace, or a rename that refuses to
// overwrite when there is no target yet). Up to five attempts are made while the failure is a
// transient I/O error, with waits of 100, 200, 300 and 400 ms that do not block the thread; the
// error of the last attempt goes to the caller. The temporary file never outlives its attempt.
//
// Stateless apart from its seams: the file system and the way it waits, both substitutable for
// tests. Runs on the caller's thread, which needs a Qt event loop, except each attempt's commit
// (flush to the device, close, swap, folder sync): that runs on one shared commit thread, commits
// in the order they were made, so a slow device does not block the caller. The file system must
// therefore accept calls from that thread.
class AtomicFileWriter {
public:
    // Writes the whole content into the open, empty stream; may complete later. Called once per
    // attempt, so it must be able to write the same content again.
    using WriteOperation = std::function<QCoro::Task<>(Storage::FileStream&)>;
    using Delay = std::function<QCoro::Task<>(std::chrono::milliseconds)>;

    // The platform's file system; waits on Qt timers.
    AtomicFileWriter();
    AtomicFileWriter(Storage::IFileSystem& fileSystem, Delay delay = {});

    QCoro::Task<> WriteAsync(std::filesystem::path targetPath, WriteOperation write) const;
    QCoro::Task<> WriteOnceAsync(std::filesystem::path targetPath, WriteOperation write) const;

    void TryDeleteTempFile(const std::filesystem::path& temporaryPath) const;

    // Waits on a precise Qt timer without blocking the thread.
    static QCoro::Task<> WaitAsync(std::chrono::milliseconds duration);

private:
    // One thread for every writer of the process, kept for the whole run.
    static QThreadPool* CommitThread();

    Storage::IFileSystem* m_fileSystem;
    Delay m_delay;
};

} // namespace Kestu::Infrastructure
