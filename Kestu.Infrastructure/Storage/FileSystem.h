#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

namespace Kestu::Infrastructure::Storage {

// An open file with one owner. Each call throws FileError (FileErrors.h) on failure; the
// destructor closes a file that is still open and ignores errors.
class IFileHandle {
public:
    virtual ~IFileHandle() = default;
    // Hands all bytes to the operating system.
    virtual void Write(const char* data, std::size_t size) = 0;
    // Forces the data handed over so far onto the storage device.
    virtual void SyncToDevice() = 0;
    // Closes the file; a second call does nothing.
    virtual void Close() = 0;
};

// The file-system calls the storage code makes, one implementation per platform
// (PosixFileSystem.cpp, WindowsFileSystem.cpp). Failures throw IoError or AccessDeniedError with
// the kinds of FileErrors.h. Tests may substitute an implementation that fails on purpose.
class IFileSystem {
public:
    virtual ~IFileSystem() = default;

    // Whether something other than a folder exists at the path; false when it cannot be told.
    virtual bool FileExists(const std::filesystem::path& path) = 0;
    // Whether a folder exists at the path; false when it cannot be told.
    virtual bool DirectoryExists(const std::filesystem::path& path) = 0;
    // Creates the folder and any missing parents; an existing folder is fine.
    virtual void CreateDirectories(const std::filesystem::path& path) = 0;
    // Creates or truncates a file, open for reading and writing and shared with no other opener
    // where the platform has sharing modes.
    virtual std::unique_ptr<IFileHandle> CreateExclusive(const std::filesystem::path& path) = 0;
    // The whole content of an existing regular file of at most maxSize bytes, opened so that
    // others may read, write or delete it meanwhile. Anything else at the path (a device, a FIFO,
    // a socket, a larger file) fails with the kind Unsuitable before any of it is read; a folder
    // fails as access denied.
    virtual std::string ReadAll(const std::filesystem::path& path, std::size_t maxSize) = 0;
    // Puts the replacement in the place of the existing target in one step; the old content is
    // not kept, the target's permissions are. A target the caller may not write is not replaced
    // (AccessDeniedError). A link at the target is replaced, not written through.
    virtual void Replace(const std::filesystem::path& replacement,
                         const std::filesystem::path& target) = 0;
    // Renames, refusing to overwrite: fails with AlreadyExists when anything exists at `to`.
    virtual void MoveNoReplace(const std::filesystem::path& from,
                               const std::filesystem::path& to) = 0;
    // Makes renames within the folder durable where the platform needs it; never fails.
    virtual void SyncDirectory(const std::filesystem::path& folder) noexcept = 0;
    // Deletes a file; a missing file is not an error.
    virtual void Delete(const std::filesystem::path& path) = 0;
};

// The platform's file system; lives for the whole process.
IFileSystem& NativeFileSystem();

// The current user's local (non-roaming) application-data folder: the known folder LocalAppData
// on Windows, ~/Library/Application Support on macOS, elsewhere $XDG_DATA_HOME when it is an
// absolute path, else ~/.local/share; the home folder is $HOME when it is an absolute path, else
// the user database's. Throws IoError when it cannot be determined.
std::filesystem::path LocalApplicationDataFolder();

} // namespace Kestu::Infrastructure::Storage
