/*
 * Holds the half of JsonFileStore that does not depend on the value's type. LoadDocument reads the
 * file through the IFileSystem and turns failures into warnings plus the m_lastLoadUnusable flag.
 * SaveDocumentAsync prepares the folder, backs up an unusable file, clears stale temporary files
 * and hands a write operation to AtomicFileWriter. The flag links the two: a Load that met a bad
 * file makes the next save back that file up first. m_savesBegun numbers the saves, so an older
 * save's retries stop once a newer save has begun.
 */
#include "Kestu.Infrastructure/JsonFileStore.h"

#include "Kestu.Infrastructure/NativePath.h"
#include "Kestu.Infrastructure/Storage/OwnedFiles.h"

namespace Kestu::Infrastructure {

namespace {

// Ends the attempts of a save that a newer save of the same store has superseded.
struct Superseded {};

// These are message templates; their placeholders are filled from the values passed with each
// Warning call.
const QString EmptyWarning =
    QStringLiteral("JSON file '{FilePath}' is empty; treating it as absent");
const QString MalformedWarning =
    QStringLiteral("JSON file '{FilePath}' is malformed; treating it as absent");
const QString UnreadableWarning =
    QStringLiteral("JSON file '{FilePath}' could not be read; treating it as absent");
const QString InaccessibleWarning =
    QStringLiteral("JSON file '{FilePath}' is inaccessible; treating it as absent");
const QString BackedUpWarning =
    QStringLiteral("JSON file '{FilePath}' was unusable when last loaded; backed it up to "
                   "'{BackupFilePath}' before overwriting");
const QString BackupFailedWarning = QStringLiteral(
    "JSON file '{FilePath}' could not be backed up before overwriting a degraded load");

} // namespace

JsonFileStoreBase::JsonFileStoreBase(std::filesystem::path filePath,
                                     std::shared_ptr<Support::ILogger> logger,
                                     Storage::IFileSystem& fileSystem, AtomicFileWriter writer)
    : m_filePath(std::move(filePath))
    , m_shownPath(FromNativePath(m_filePath))
    , m_logger(Support::OrDiscarding(std::move(logger)))
    , m_fileSystem(&fileSystem)
    , m_writer(std::move(writer)) {}

void JsonFileStoreBase::LoadDocument(const std::function<void(std::string_view)>& parse) {
    const std::filesystem::path& path = m_filePath;
    // A missing file is normal: it gets no warning and leaves nothing to back up.
    if (!m_fileSystem->FileExists(path)) {
        m_lastLoadUnusable = false;
        return;
    }
    try {
        const std::string content = m_fileSystem->ReadAll(path, MaxFileSize);
        // An empty file is warned about but not marked unusable, so the next save overwrites it
        // without a backup.
        if (content.empty())
            m_logger->Warning(EmptyWarning, {m_shownPath});
        else
            parse(content);
        m_lastLoadUnusable = false;
        return;
    } catch (const nlohmann::json::exception&) {
        m_logger->Warning(MalformedWarning, {m_shownPath}, std::current_exception());
    } catch (const Storage::IoError&) {
        m_logger->Warning(UnreadableWarning, {m_shownPath}, std::current_exception());
    } catch (const Storage::AccessDeniedError&) {
        m_logger->Warning(InaccessibleWarning, {m_shownPath}, std::current_exception());
    }
    m_lastLoadUnusable = true;
}

void JsonFileStoreBase::BackUpExistingFile() {
    std::filesystem::path backupPath = m_filePath;
    backupPath += ".bak";
    try {
        if (m_fileSystem->FileExists(m_filePath)) {
            Storage::BackUpFile(*m_fileSystem, m_filePath, backupPath, MaxFileSize);
            m_logger->Warning(BackedUpWarning, {m_shownPath, FromNativePath(backupPath)});
        }
        // The flag is cleared even when the file has vanished, since there is nothing left to
        // keep.
        m_lastLoadUnusable = false;
    } catch (const Storage::FileError&) {
        m_logger->Warning(BackupFailedWarning, {m_shownPath}, std::current_exception());
    }
}

QCoro::Task<> JsonFileStoreBase::SaveDocumentAsync(std::function<std::string()> serialize) {
    const std::filesystem::path folder = m_filePath.parent_path();
    if (!folder.empty())
        m_fileSystem->CreateDirectories(folder);
    if (m_lastLoadUnusable)
        BackUpExistingFile();
    Storage::RemoveStaleTemporaryFiles(*m_fileSystem, m_filePath, StaleTemporaryFileAge);
    // Commits run in the order they are made, so a superseded save can only get in the way of a
    // newer one by retrying after it; each attempt therefore checks that no newer save began.
    const quint64 save = ++m_savesBegun;
    // A named operation: g++ 12 destroys a capturing lambda twice when it is made inside a
    // co_await operand.
    AtomicFileWriter::WriteOperation write = [this, save, serialize = std::move(serialize)](
                                                 Storage::FileStream& stream) -> QCoro::Task<> {
        // The check runs inside each attempt and before serialising, so a superseded save never
        // writes.
        if (save != m_savesBegun)
            throw Superseded();
        stream.Write(serialize());
        co_return;
    };
    // Only Superseded is swallowed; write errors and OperationCanceledError from serialize reach
    // the caller.
    try {
        co_await m_writer.WriteAsync(m_filePath, std::move(write));
    } catch (const Superseded&) {
    }
}

} // namespace Kestu::Infrastructure
