#pragma once

// Errors of the file layer. Qt-free: this folder builds with the standard library alone.

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Kestu::Infrastructure::Storage {

// What a failed file-system call means to the code above it. Each platform maps its own error
// numbers onto these kinds (KindOfWin32Error, KindOfErrno); the retry rule reads only the kind.
enum class FileErrorKind {
    FileNotFound,
    DirectoryNotFound,
    PathTooLong,
    AccessDenied,
    SharingViolation,
    LockViolation,
    AlreadyExists,
    UnableToRemoveReplaced,
    UnableToMoveReplacement,
    // Not a regular file of the size the caller accepts (a device, a FIFO, a socket, a file too
    // large): its content is not read.
    Unsuitable,
    Other,
};

// A failed file-system call: its kind, the platform's own error number (a Win32 error code on
// Windows, errno elsewhere) and a message naming the operation and the path.
class FileError : public std::runtime_error {
public:
    FileErrorKind Kind() const { return m_kind; }
    int SystemCode() const { return m_systemCode; }
    const std::filesystem::path& Path() const { return m_path; }

protected:
    FileError(FileErrorKind kind, int systemCode, const std::string& message,
              std::filesystem::path path);

private:
    FileErrorKind m_kind;
    int m_systemCode;
    std::filesystem::path m_path;
};

// The input/output family: every kind except AccessDenied. Only these are ever retried.
class IoError final : public FileError {
public:
    IoError(FileErrorKind kind, int systemCode, const std::string& message,
            std::filesystem::path path = {});
};

// The caller may not do this to the path (or, on POSIX, the path is a folder where a file is
// needed, which is what Windows reports as access denied too). Never retried.
class AccessDeniedError final : public FileError {
public:
    AccessDeniedError(int systemCode, const std::string& message, std::filesystem::path path = {});
};

// The path as UTF-8 text, for messages.
std::string Utf8(const std::filesystem::path& path);

// Throws AccessDeniedError for AccessDenied and IoError for every other kind. The message reads
// "<operation> '<path>': <description>".
[[noreturn]] void ThrowFileError(FileErrorKind kind, int systemCode, std::string_view operation,
                                 const std::filesystem::path& path, std::string_view description);

// The kind of a Windows system error code; only its low 16 bits count, so an HRESULT that wraps
// a Win32 code (0x8007xxxx) gives the kind of that code.
//   2 file not found; 3 path not found, 15 invalid drive: directory not found;
//   206 file name too long: path too long; 5 access denied; 32 sharing violation;
//   33 lock violation; 183 already exists; 1175 unable to remove the replaced file;
//   1176, 1177 unable to move the replacement file; anything else: Other.
FileErrorKind KindOfWin32Error(std::uint32_t code);

// The kind of a POSIX errno value. ENOENT gives FileNotFound; the caller turns it into
// DirectoryNotFound when the folder of the path is missing, which errno cannot say.
//   ENOTDIR: directory not found (a part of the path is not a folder);
//   ENAMETOOLONG: path too long;
//   EACCES, EPERM (also an immutable file), EROFS, EISDIR: access denied;
//   EBUSY, ETXTBSY: sharing violation (the file is in use);
//   EAGAIN/EWOULDBLOCK, EDEADLK, ENOLCK: lock violation;
//   EEXIST, ENOTEMPTY: already exists;
//   anything else (EIO, ENOSPC, EDQUOT, EXDEV, ELOOP, ...): Other.
FileErrorKind KindOfErrno(int error);

// Whether a failed attempt is worth another try: a missing file may appear, a file in use or
// locked may be released, a target that appeared or a replace that collided may succeed next
// time. A missing folder, an overlong path and every other error stay as they are.
bool IsTransient(const IoError& error);

} // namespace Kestu::Infrastructure::Storage
