#pragma once

// The files a writer keeps beside its target: the backup of an unusable file and the temporary
// files of its attempts. Qt-free.

#include "Kestu.Infrastructure/Storage/FileSystem.h"

#include <chrono>
#include <cstddef>
#include <filesystem>

namespace Kestu::Infrastructure::Storage {

// Puts a copy of the file at `from` at `backup`, written like every file the program owns (a
// temporary file beside `backup`, then a replace, so a link at `backup` is replaced rather than
// written through). Something that cannot be copied within maxSize bytes (a larger file, a
// device, a FIFO) is moved to `backup` by rename instead, so a backup never costs more than
// maxSize. Throws FileError when neither works.
void BackUpFile(IFileSystem& fileSystem, const std::filesystem::path& from,
                const std::filesystem::path& backup, std::size_t maxSize);

// Whether `candidate` is named like a temporary file of `target` (TemporaryPathFor).
bool IsTemporaryPathFor(const std::filesystem::path& target,
                        const std::filesystem::path& candidate);

// Deletes the regular files beside `target` that are named like its temporary files and were last
// written more than `age` ago: what an attempt leaves when its process dies mid-write. Touches no
// other file; never fails. Returns how many it deleted.
int RemoveStaleTemporaryFiles(IFileSystem& fileSystem, const std::filesystem::path& target,
                              std::chrono::seconds age) noexcept;

} // namespace Kestu::Infrastructure::Storage
