/*
 * Manages the files a writer keeps beside its target. BackUpFile copies through WriteOnce and
 * falls back to a rename. IsTemporaryPathFor recognises the name shape TemporaryPathFor produces,
 * and RemoveStaleTemporaryFiles uses it to choose which old files beside the target to delete.
 */
#include "Kestu.Infrastructure/Storage/OwnedFiles.h"

#include "Kestu.Infrastructure/Storage/AtomicWrite.h"

#include <string>
#include <system_error>

namespace Kestu::Infrastructure::Storage {

namespace {

using String = std::filesystem::path::string_type;

// Only lower-case ASCII letters and digits pass, so a name with an upper-case letter is not taken
// for a temporary file.
bool IsNameCharacter(std::filesystem::path::value_type c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

} // namespace

void BackUpFile(IFileSystem& fileSystem, const std::filesystem::path& from,
                const std::filesystem::path& backup, std::size_t maxSize) {
    std::string content;
    try {
        content = fileSystem.ReadAll(from, maxSize);
    } catch (const IoError& error) {
        // Only Unsuitable leads to the move; any other IoError and every AccessDeniedError
        // propagate. An existing backup is replaced, because MoveNoReplace would fail on it with
        // AlreadyExists.
        if (error.Kind() != FileErrorKind::Unsuitable)
            throw;
        if (fileSystem.FileExists(backup))
            fileSystem.Replace(from, backup);
        else
            fileSystem.MoveNoReplace(from, backup);
        return;
    }
    // The content is read completely before writing starts, so the backup never exceeds maxSize
    // bytes. WriteOnce makes a single attempt with no retry.
    WriteOnce(fileSystem, backup, [&content](FileStream& stream) { stream.Write(content); });
}

bool IsTemporaryPathFor(const std::filesystem::path& target,
                        const std::filesystem::path& candidate) {
    // <name>.xxxxxxxx.xxx.tmp
    const String prefix = target.filename().native() + String(1, '.');
    const String suffix = std::filesystem::path(".tmp").native();
    const String name = candidate.filename().native();
    if (candidate.parent_path() != target.parent_path() ||
        name.size() != prefix.size() + 12 + suffix.size() ||
        name.compare(0, prefix.size(), prefix) != 0 ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        return false;
    for (std::size_t i = 0; i < 12; ++i) {
        const auto c = name[prefix.size() + i];
        // Offset 8 of the 12 random characters must be the dot; the other eleven must be name
        // characters.
        if (i == 8 ? c != '.' : !IsNameCharacter(c))
            return false;
    }
    return true;
}

int RemoveStaleTemporaryFiles(IFileSystem& fileSystem, const std::filesystem::path& target,
                              std::chrono::seconds age) noexcept {
    int removed = 0;
    try {
        // The candidate is built from the target's own parent, even when that parent is empty, so
        // the parent comparison in IsTemporaryPathFor matches. Only the listing needs "." in that
        // case.
        const std::filesystem::path folder =
            target.parent_path().empty() ? std::filesystem::path(".") : target.parent_path();
        const auto now = std::filesystem::file_time_type::clock::now();
        std::error_code error;
        // The error_code forms never throw. A listing error ends the loop quietly, and the files
        // deleted so far are still counted.
        for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
             it.increment(error)) {
            const std::filesystem::path candidate = target.parent_path() / it->path().filename();
            if (!IsTemporaryPathFor(target, candidate))
                continue;
            std::error_code entryError;
            if (!it->is_regular_file(entryError) || it->is_symlink(entryError))
                continue;
            const auto written = it->last_write_time(entryError);
            // A file younger than `age` is kept because an attempt may still be writing it; with
            // an age of one hour, a file written ten minutes ago is skipped.
            if (entryError || now - written < age)
                continue;
            // A failed delete is not counted and the loop goes on. The outer catch keeps the
            // noexcept promise for any other exception and returns the count so far.
            try {
                fileSystem.Delete(candidate);
                ++removed;
            } catch (const FileError&) {
            }
        }
    } catch (...) {
    }
    return removed;
}

} // namespace Kestu::Infrastructure::Storage
