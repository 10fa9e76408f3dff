// The file layer on Windows. Error numbers are Win32 error codes from GetLastError, mapped onto
// kinds by KindOfWin32Error. Paths are passed as wide strings.
//
// CreateExclusive opens with no sharing, so another opener gets a sharing violation (32) until
// the file is closed. SyncToDevice is FlushFileBuffers. Replace is ReplaceFileW without a backup
// file; MoveNoReplace is MoveFileExW without MOVEFILE_REPLACE_EXISTING, which fails with
// ERROR_ALREADY_EXISTS (183) when the target exists. NTFS commits both renames in its journal, so
// SyncDirectory has nothing to do here.

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <knownfolders.h>
#include <objbase.h>
#include <shlobj.h>

#include "Kestu.Infrastructure/Storage/FileErrors.h"
#include "Kestu.Infrastructure/Storage/FileSystem.h"

#include <string>
#include <utility>
#include <vector>

namespace Kestu::Infrastructure::Storage {

namespace {

using Path = std::filesystem::path;

// Measures the UTF-8 size first, then converts into a buffer of exactly that size; with an
// explicit length no terminator is written, and a zero or failing size gives an empty string.
std::string Utf8(const wchar_t* text, int length) {
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string result(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
    if (size > 0)
        ::WideCharToMultiByte(CP_UTF8, 0, text, length, result.data(), size, nullptr, nullptr);
    return result;
}

std::string SystemMessage(DWORD code) {
    wchar_t* text = nullptr;
    // With ALLOCATE_BUFFER, FormatMessageW allocates the text itself and stores its address
    // through the pointer it gets, hence the cast of &text and the LocalFree below.
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string message =
        length > 0 ? Utf8(text, static_cast<int>(length)) : "Windows error " + std::to_string(code);
    if (text)
        ::LocalFree(text);
    // System messages end in a line break, which is trimmed so the text fits into a one-line error
    // message.
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r'))
        message.pop_back();
    return message;
}

// The code goes in twice: mapped onto a kind by KindOfWin32Error and kept as the raw number, with
// the system's own text as the message.
[[noreturn]] void Fail(DWORD code, const char* operation, const Path& path) {
    ThrowFileError(KindOfWin32Error(code), static_cast<int>(code), operation, path,
                   SystemMessage(code));
}

[[noreturn]] void FailLast(const char* operation, const Path& path) {
    // Must run directly after the failing call, before anything else can overwrite the thread's
    // last error.
    Fail(::GetLastError(), operation, path);
}

DWORD Attributes(const Path& path) {
    return ::GetFileAttributesW(path.c_str());
}

bool IsDirectory(const Path& path) {
    const DWORD attributes = Attributes(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// Closes on every path; owns the handle.
class Handle {
public:
    explicit Handle(HANDLE handle)
        : m_handle(handle) {}
    ~Handle() {
        if (m_handle != INVALID_HANDLE_VALUE)
            ::CloseHandle(m_handle);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    HANDLE Get() const { return m_handle; }

private:
    HANDLE m_handle;
};

void WriteAllOrFail(HANDLE handle, const char* data, std::size_t size, const Path& path) {
    while (size > 0) {
        // WriteFile takes a DWORD count, so a larger buffer goes out in chunks of at most
        // 0x40000000 bytes (1 GiB); the loop also resends whatever a short write left, advancing
        // by the bytes actually written.
        const DWORD chunk = size > 0x40000000u ? 0x40000000u : static_cast<DWORD>(size);
        DWORD written = 0;
        if (!::WriteFile(handle, data, chunk, &written, nullptr))
            FailLast("write", path);
        data += written;
        size -= written;
    }
}

// Returned by CreateExclusive; it owns the Win32 handle and keeps the path only for error
// messages.
class WindowsFileHandle final : public IFileHandle {
public:
    WindowsFileHandle(HANDLE handle, Path path)
        : m_handle(handle)
        , m_path(std::move(path)) {}
    ~WindowsFileHandle() override {
        if (m_handle != INVALID_HANDLE_VALUE)
            ::CloseHandle(m_handle);
    }

    void Write(const char* data, std::size_t size) override {
        WriteAllOrFail(m_handle, data, size, m_path);
    }

    void SyncToDevice() override {
        if (!::FlushFileBuffers(m_handle))
            FailLast("flush to the storage device", m_path);
    }

    void Close() override {
        if (m_handle == INVALID_HANDLE_VALUE)
            return;
        // The member becomes INVALID_HANDLE_VALUE before CloseHandle runs, so a close that fails
        // and throws is not repeated by the destructor, and a second Close does nothing.
        if (!::CloseHandle(std::exchange(m_handle, INVALID_HANDLE_VALUE)))
            FailLast("close", m_path);
    }

private:
    HANDLE m_handle;
    Path m_path;
};

HANDLE OpenOrFail(const Path& path, DWORD access, DWORD share, DWORD disposition,
                  const char* operation) {
    const HANDLE handle = ::CreateFileW(path.c_str(), access, share, nullptr, disposition,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        FailLast(operation, path);
    return handle;
}

class WindowsFileSystem final : public IFileSystem {
public:
    bool FileExists(const Path& path) override {
        const DWORD attributes = Attributes(path);
        // True only for something that exists and is not a directory; a path whose attributes
        // cannot be read counts as absent.
        return attributes != INVALID_FILE_ATTRIBUTES &&
               (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
    }

    bool DirectoryExists(const Path& path) override { return IsDirectory(path); }

    // Walks up to the first ancestor that exists, collecting the missing folders, then creates
    // them outermost first. For C:\a\b\c with only C:\a present, missing holds c's path then b's,
    // and b is created first.
    void CreateDirectories(const Path& path) override {
        std::vector<Path> missing;
        // A path ending in a separator has no filename, so the walk starts at its parent, the same
        // folder without the separator; it stops at the root or an empty path.
        for (Path current = path.has_filename() ? path : path.parent_path();
             !current.empty() && current != current.root_path(); current = current.parent_path()) {
            const DWORD attributes = Attributes(current);
            if (attributes != INVALID_FILE_ATTRIBUTES) {
                // A file standing where a folder is needed fails with ERROR_ALREADY_EXISTS, naming
                // that file rather than the requested folder.
                if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
                    Fail(ERROR_ALREADY_EXISTS, "create folder", current);
                break;
            }
            const DWORD error = ::GetLastError();
            // Only a not-found answer marks a folder as missing; any other error, such as access
            // denied, stops the call.
            if (error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND)
                Fail(error, "create folder", current);
            missing.push_back(current);
        }
        for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
            if (::CreateDirectoryW(it->c_str(), nullptr))
                continue;
            const DWORD error = ::GetLastError();
            // ERROR_ALREADY_EXISTS is accepted when a folder appeared in the meantime, for
            // instance made by another process, but not when a file did.
            if (!(error == ERROR_ALREADY_EXISTS && IsDirectory(*it)))
                Fail(error, "create folder", *it);
        }
    }

    std::unique_ptr<IFileHandle> CreateExclusive(const Path& path) override {
        const HANDLE handle =
            OpenOrFail(path, GENERIC_READ | GENERIC_WRITE, 0, CREATE_ALWAYS, "create");
        return std::make_unique<WindowsFileHandle>(handle, path);
    }

    std::string ReadAll(const Path& path, std::size_t maxSize) override {
        Handle file(OpenOrFail(path, GENERIC_READ,
                               FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                               OPEN_EXISTING, "open"));
        // CreateFileW also opens pipes, consoles and other devices; only a disk file gets past
        // this check.
        if (::GetFileType(file.Get()) != FILE_TYPE_DISK)
            ThrowFileError(FileErrorKind::Unsuitable, ERROR_BAD_FILE_TYPE, "open", path,
                           "not a regular file");
        LARGE_INTEGER size{};
        if (!::GetFileSizeEx(file.Get(), &size))
            FailLast("open", path);
        // Checked before reading, so a too-large file costs no reads; with maxSize 100 a 100-byte
        // file is read and a 101-byte one is refused.
        if (static_cast<unsigned long long>(size.QuadPart) > maxSize)
            ThrowFileError(FileErrorKind::Unsuitable, ERROR_FILE_TOO_LARGE, "open", path,
                           "larger than " + std::to_string(maxSize) + " bytes");
        std::string content;
        char buffer[4096];
        for (;;) {
            DWORD count = 0;
            if (!::ReadFile(file.Get(), buffer, sizeof buffer, &count, nullptr))
                FailLast("read", path);
            if (count == 0)
                return content;
            // A file that grows while it is read is too large all the same.
            if (content.size() + count > maxSize)
                ThrowFileError(FileErrorKind::Unsuitable, ERROR_FILE_TOO_LARGE, "read", path,
                               "larger than " + std::to_string(maxSize) + " bytes");
            content.append(buffer, count);
        }
    }

    void Replace(const Path& replacement, const Path& target) override {
        // ReplaceFileW takes the file to be replaced first, so the arguments come in the opposite
        // order to this method's; the error names the target.
        if (!::ReplaceFileW(target.c_str(), replacement.c_str(), nullptr, 0, nullptr, nullptr))
            FailLast("replace", target);
    }

    void MoveNoReplace(const Path& from, const Path& to) override {
        // MOVEFILE_WRITE_THROUGH makes the call return only after the move has been flushed to
        // disk.
        if (!::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH))
            FailLast("rename", to);
    }

    void SyncDirectory(const Path&) noexcept override {}

    void Delete(const Path& path) override {
        // A file or folder that is already gone counts as deleted, so deleting twice succeeds.
        if (::DeleteFileW(path.c_str()))
            return;
        const DWORD error = ::GetLastError();
        if (error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND)
            Fail(error, "delete", path);
    }
};

} // namespace

IFileSystem& NativeFileSystem() {
    // One instance for the process, built on the first call; a function-local static is
    // initialised once even when first calls race.
    static WindowsFileSystem instance;
    return instance;
}

Path LocalApplicationDataFolder() {
    PWSTR folder = nullptr;
    const HRESULT result =
        ::SHGetKnownFolderPath(FOLDERID_LocalAppData, KF_FLAG_DONT_VERIFY, nullptr, &folder);
    if (FAILED(result)) {
        ::CoTaskMemFree(folder);
        Fail(static_cast<DWORD>(result), "find the local application-data folder", Path());
    }
    Path path(folder);
    ::CoTaskMemFree(folder);
    return path;
}

} // namespace Kestu::Infrastructure::Storage
