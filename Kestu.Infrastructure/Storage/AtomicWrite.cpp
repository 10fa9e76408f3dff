#include "Kestu.Infrastructure/Storage/AtomicWrite.h"

#include <random>
#include <string>
#include <thread>

namespace Kestu::Infrastructure::Storage {

namespace {

// ".xxxxxxxx.xxx.tmp": a random eight-and-three-character name between the dots, filled in place
// (concatenating std::strings here trips GCC 12's -Wrestrict false positive at -O3).
std::string TemporarySuffix() {
    static constexpr char Alphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937_64 generator{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, sizeof(Alphabet) - 2);
    std::string suffix = ".xxxxxxxx.xxx.tmp";
    for (char& c : suffix)
        if (c == 'x')
            c = Alphabet[pick(generator)];
    return suffix;
}

// Null when the call returns, else what it threw.
std::exception_ptr OutcomeOf(const std::function<void()>& call) noexcept {
    try {
        call();
        return nullptr;
    } catch (...) {
        return std::current_exception();
    }
}

} // namespace

std::filesystem::path TemporaryPathFor(const std::filesystem::path& target) {
    std::filesystem::path temporary = target;
    temporary += TemporarySuffix();
    return temporary;
}

void TryDeleteTempFile(IFileSystem& fileSystem, const std::filesystem::path& temporary) noexcept {
    try {
        fileSystem.Delete(temporary);
    } catch (...) {
    }
}

WriteAttempt::WriteAttempt(IFileSystem& fileSystem, std::filesystem::path target)
    : m_fileSystem(fileSystem)
    , m_target(std::move(target))
    , m_temporary(TemporaryPathFor(m_target)) {
    try {
        m_stream.emplace(m_fileSystem.CreateExclusive(m_temporary));
    } catch (...) {
        TryDeleteTempFile(m_fileSystem, m_temporary);
        throw;
    }
}

WriteAttempt::~WriteAttempt() {
    // Windows cannot delete a file that is still open, so the handle is released first, also
    // when its Close failed and left it open.
    m_stream.reset();
    TryDeleteTempFile(m_fileSystem, m_temporary);
}

void WriteAttempt::Commit() {
    m_stream->SyncToDevice();
    m_stream->Close();
    if (m_fileSystem.FileExists(m_target)) {
        m_fileSystem.Replace(m_temporary, m_target);
    } else {
        try {
            m_fileSystem.MoveNoReplace(m_temporary, m_target);
        } catch (const IoError&) {
            // Another writer was quicker: its file is there now, so replace that instead.
            if (!m_fileSystem.FileExists(m_target))
                throw;
            m_fileSystem.Replace(m_temporary, m_target);
        }
    }
    const std::filesystem::path folder = m_target.parent_path();
    m_fileSystem.SyncDirectory(folder.empty() ? std::filesystem::path(".") : folder);
}

std::optional<std::chrono::milliseconds> RetryLoop::NextDelay(const std::exception_ptr& outcome) {
    ++m_attempts;
    if (!outcome)
        return std::nullopt;
    try {
        std::rethrow_exception(outcome);
    } catch (const IoError& error) {
        if (m_attempts >= MaxAttempts || !IsTransient(error))
            throw;
    }
    return std::chrono::milliseconds(m_attempts * 100);
}

void WriteOnce(IFileSystem& fileSystem, const std::filesystem::path& target,
               const ContentWriter& write) {
    WriteAttempt attempt(fileSystem, target);
    write(attempt.Stream());
    attempt.Commit();
}

void Write(IFileSystem& fileSystem, const std::filesystem::path& target, const ContentWriter& write,
           const Sleeper& sleep) {
    RetryLoop loop;
    while (const auto delay =
               loop.NextDelay(OutcomeOf([&] { WriteOnce(fileSystem, target, write); }))) {
        if (sleep)
            sleep(*delay);
        else
            std::this_thread::sleep_for(*delay);
    }
}

} // namespace Kestu::Infrastructure::Storage
