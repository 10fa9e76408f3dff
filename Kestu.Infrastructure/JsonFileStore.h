#pragma once

#include "Kestu.Infrastructure/AtomicFileWriter.h"
#include "Kestu.Infrastructure/JsonTypeInfo.h"
#include "Kestu.Infrastructure/WholeJsonText.h"
#include "Kestu.Support/Errors.h"
#include "Kestu.Support/Logger.h"

#include <QString>

#include <QCoro/QCoroTask>

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

namespace Kestu::Infrastructure {

// The part of JsonFileStore<T> that does not depend on T: file handling and the warnings.
class JsonFileStoreBase {
public:
    // A larger file is not read: it is unusable, like a malformed one.
    static constexpr std::size_t MaxFileSize = 16 * 1024;
    // How old a temporary file of this store's target must be before a save deletes it as left
    // behind by a process that died while writing.
    static constexpr std::chrono::seconds StaleTemporaryFileAge{5 * 60};

    const std::filesystem::path& FilePath() const { return m_filePath; }
    // True when the last Load met a file that exists but is unusable; cleared by a Load that
    // finds the file absent, empty or usable, and by a successful backup.
    bool LastLoadUnusable() const { return m_lastLoadUnusable; }

    // Copies an existing file to "<file>.bak" (replacing an older backup; one larger than
    // MaxFileSize, or not a regular file, is moved there instead) and clears LastLoadUnusable;
    // when that fails, logs a warning, keeps the flag and returns normally.
    void BackUpExistingFile();

protected:
    JsonFileStoreBase(std::filesystem::path filePath, std::shared_ptr<Support::ILogger> logger,
                      Storage::IFileSystem& fileSystem, AtomicFileWriter writer);

    // The Load algorithm around `parse`, which turns the file's bytes into the value and throws
    // nlohmann::json::exception when they are not a valid document for it; parse is not called
    // for a missing or empty file.
    void LoadDocument(const std::function<void(std::string_view)>& parse);
    // Creates the folder, backs up an unusable file, removes stale temporary files of the target,
    // then writes what `serialize` returns. A later save supersedes this one: a retry still to
    // come is dropped and the save completes.
    QCoro::Task<> SaveDocumentAsync(std::function<std::string()> serialize);

private:
    std::filesystem::path m_filePath;
    // The path as the warnings show it.
    QString m_shownPath;
    std::shared_ptr<Support::ILogger> m_logger;
    Storage::IFileSystem* m_fileSystem;
    AtomicFileWriter m_writer;
    bool m_lastLoadUnusable = false;
    // Counts the saves begun; a save's attempts go ahead only while it is the latest.
    quint64 m_savesBegun = 0;
};

// Keeps one value of type T as a JSON document in one file (UTF-8, no byte-order mark).
// Load never fails on a bad file: missing, empty, malformed and unreadable files (and anything
// that is not a regular file of at most MaxFileSize bytes, whose content is not read) all count as
// no value, each but the missing one with a warning on the logger. A file that exists but was
// unusable is copied to "<file>.bak" before the next save overwrites it. Saving goes through
// AtomicFileWriter; saves land in the order they were made, so the file ends with the value of
// the latest one even when an earlier save is still waiting to retry. Not thread-safe; the object
// must outlive a pending SaveAsync.
template <typename T> class JsonFileStore : public JsonFileStoreBase {
public:
    JsonFileStore(std::filesystem::path filePath, JsonTypeInfo<T> typeInfo,
                  std::shared_ptr<Support::ILogger> logger = {},
                  Storage::IFileSystem& fileSystem = Storage::NativeFileSystem(),
                  AtomicFileWriter writer = {})
        : JsonFileStoreBase(std::move(filePath), std::move(logger), fileSystem, std::move(writer))
        , m_typeInfo(std::move(typeInfo)) {}

    // The stored value, or none; synchronous.
    std::optional<T> Load() {
        std::optional<T> value;
        LoadDocument([&](std::string_view text) {
            value = m_typeInfo.Read(ParseWholeJson(text, m_typeInfo.AllowComments));
        });
        return value;
    }

    // Completes when the file holds the value; errors go to the caller. Cancellation is checked
    // by the JSON writer only, before each attempt's serialisation.
    QCoro::Task<> SaveAsync(T value, std::stop_token cancellation = {}) {
        return SaveDocumentAsync(
            [info = m_typeInfo, value = std::move(value), cancellation]() -> std::string {
                if (cancellation.stop_requested())
                    throw Support::OperationCanceledError();
                return info.Write(value).dump(info.WriteIndented ? 2 : -1);
            });
    }

private:
    JsonTypeInfo<T> m_typeInfo;
};

} // namespace Kestu::Infrastructure
