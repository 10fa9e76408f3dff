/*
 * Turns platform error numbers into kinds, builds the error message and picks the thrown type by
 * kind. Platform code maps its number with KindOfWin32Error or KindOfErrno and passes the kind to
 * ThrowFileError, which throws AccessDeniedError for AccessDenied and IoError otherwise. The retry
 * rule then reads only the kind of an IoError through IsTransient.
 */
#include "Kestu.Infrastructure/Storage/FileErrors.h"

#include <cerrno>

namespace Kestu::Infrastructure::Storage {

// A u8string holds char8_t, which std::string cannot take directly, so the units are copied one by
// one into chars; the bytes stay the same.
std::string Utf8(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

namespace {

// For example ("replace", "/a/b.json", "Permission denied") gives "replace '/a/b.json': Permission
// denied". An empty path drops the quoted part and an empty description drops the ": ..." part.
std::string Describe(std::string_view operation, const std::filesystem::path& path,
                     std::string_view description) {
    std::string message(operation);
    if (!path.empty())
        message += " '" + Utf8(path) + "'";
    if (!description.empty()) {
        message += ": ";
        message += description;
    }
    return message;
}

} // namespace

FileError::FileError(FileErrorKind kind, int systemCode, const std::string& message,
                     std::filesystem::path path)
    : std::runtime_error(message)
    , m_kind(kind)
    , m_systemCode(systemCode)
    , m_path(std::move(path)) {}

// AccessDenied is turned into Other here, so an IoError never carries that kind; it belongs to
// AccessDeniedError alone, and a caller that catches by type and one that reads the kind agree.
IoError::IoError(FileErrorKind kind, int systemCode, const std::string& message,
                 std::filesystem::path path)
    : FileError(kind == FileErrorKind::AccessDenied ? FileErrorKind::Other : kind, systemCode,
                message, std::move(path)) {}

AccessDeniedError::AccessDeniedError(int systemCode, const std::string& message,
                                     std::filesystem::path path)
    : FileError(FileErrorKind::AccessDenied, systemCode, message, std::move(path)) {}

void ThrowFileError(FileErrorKind kind, int systemCode, std::string_view operation,
                    const std::filesystem::path& path, std::string_view description) {
    const std::string message = Describe(operation, path, description);
    if (kind == FileErrorKind::AccessDenied)
        throw AccessDeniedError(systemCode, message, path);
    throw IoError(kind, systemCode, message, path);
}

// Only the low 16 bits are matched, so for example 0x80070005 masks to 5 and gives AccessDenied,
// just like the bare code 5.
FileErrorKind KindOfWin32Error(std::uint32_t code) {
    switch (code & 0xFFFFu) {
    case 2:
        return FileErrorKind::FileNotFound;
    case 3:
    case 15:
        return FileErrorKind::DirectoryNotFound;
    case 206:
        return FileErrorKind::PathTooLong;
    case 5:
        return FileErrorKind::AccessDenied;
    case 32:
        return FileErrorKind::SharingViolation;
    case 33:
        return FileErrorKind::LockViolation;
    case 183:
        return FileErrorKind::AlreadyExists;
    case 1175:
        return FileErrorKind::UnableToRemoveReplaced;
    case 1176:
    case 1177:
        return FileErrorKind::UnableToMoveReplacement;
    default:
        return FileErrorKind::Other;
    }
}

FileErrorKind KindOfErrno(int error) {
    switch (error) {
    case ENOENT:
        return FileErrorKind::FileNotFound;
    case ENOTDIR:
        return FileErrorKind::DirectoryNotFound;
    case ENAMETOOLONG:
        return FileErrorKind::PathTooLong;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
        return FileErrorKind::AccessDenied;
    case EBUSY:
    case ETXTBSY:
        return FileErrorKind::SharingViolation;
    // On many systems EWOULDBLOCK equals EAGAIN, and a duplicate case label would not compile,
    // hence the guard; ENOTEMPTY below is guarded the same way.
    case EAGAIN:
#if EWOULDBLOCK != EAGAIN
    case EWOULDBLOCK:
#endif
    case EDEADLK:
    case ENOLCK:
        return FileErrorKind::LockViolation;
    case EEXIST:
#if ENOTEMPTY != EEXIST
    case ENOTEMPTY:
#endif
        return FileErrorKind::AlreadyExists;
    default:
        return FileErrorKind::Other;
    }
}

// The switch names each kind without a default. A kind added to the enum without a case here
// reaches the last line and is not retried.
bool IsTransient(const IoError& error) {
    switch (error.Kind()) {
    case FileErrorKind::FileNotFound:
    case FileErrorKind::SharingViolation:
    case FileErrorKind::LockViolation:
    case FileErrorKind::AlreadyExists:
    case FileErrorKind::UnableToRemoveReplaced:
    case FileErrorKind::UnableToMoveReplacement:
        return true;
    case FileErrorKind::DirectoryNotFound:
    case FileErrorKind::PathTooLong:
    case FileErrorKind::AccessDenied:
    case FileErrorKind::Unsuitable:
    case FileErrorKind::Other:
        return false;
    }
    return false;
}

} // namespace Kestu::Infrastructure::Storage
