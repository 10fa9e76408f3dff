// Windows: the read-only attribute, through which the file functions neither write, replace nor
// delete, whatever the caller's rights; the user's shell folders in the registry; the file index.
#include "StorageTestSupport.h"

#include <QDir>

#include <vector>

#include <windows.h>

namespace Kestu::Infrastructure::Testing {

// Toggles only the read-only attribute and keeps all the others. It returns false when the
// attributes can neither be read nor written back.
bool SetImmutable(const QString& path, bool on) {
    const std::wstring native = QDir::toNativeSeparators(path).toStdWString();
    const DWORD attributes = GetFileAttributesW(native.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return false;
    const DWORD changed = on ? (attributes | FILE_ATTRIBUTE_READONLY)
                             : (attributes & ~DWORD(FILE_ATTRIBUTE_READONLY));
    return SetFileAttributesW(native.c_str(), changed) != 0;
}

namespace {

// The user's local application-data shell folder. The prefix outlives the process: the value
// found first (with its type, which may hold variables to expand) returns at exit.
class ShellFolder {
public:
    // The first query passes no buffer and only learns the value's size and type; the second fills
    // m_before. If the value does not exist, m_before stays empty.
    ShellFolder() {
        RegOpenKeyExW(HKEY_CURRENT_USER, KeyPath, 0, KEY_QUERY_VALUE | KEY_SET_VALUE, &m_key);
        DWORD size = 0;
        if (RegQueryValueExW(m_key, Name, nullptr, &m_type, nullptr, &size) == ERROR_SUCCESS) {
            m_before.resize(size);
            RegQueryValueExW(m_key, Name, nullptr, &m_type, m_before.data(), &size);
        }
    }
    // An empty m_before stands for "no value before", so the value is deleted. Otherwise the saved
    // bytes are written back with their original type.
    ~ShellFolder() {
        if (m_before.empty())
            RegDeleteValueW(m_key, Name);
        else
            RegSetValueExW(m_key, Name, 0, m_type, m_before.data(), DWORD(m_before.size()));
        RegCloseKey(m_key);
    }
    ShellFolder(const ShellFolder&) = delete;
    ShellFolder& operator=(const ShellFolder&) = delete;

    // The length is in bytes and includes the terminating null; for example, a 10-character path
    // takes (10 + 1) × 2 = 22 bytes.
    void Set(const std::wstring& value) const {
        RegSetValueExW(m_key, Name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                       DWORD((value.size() + 1) * sizeof(wchar_t)));
    }

private:
    static constexpr const wchar_t* KeyPath =
        L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders";
    static constexpr const wchar_t* Name = L"Local AppData";

    HKEY m_key = nullptr;
    DWORD m_type = REG_NONE;
    std::vector<BYTE> m_before;
};

} // namespace

void SetDataHome(const QString& folder) {
    // A function-local static is created on the first call, so it saves the value from before any
    // test changed it. It is destroyed at program exit, which restores that value.
    static const ShellFolder shellFolder;
    shellFolder.Set(QDir::toNativeSeparators(folder).toStdWString());
}

// Opens the file with no access rights, only to query it. Backup semantics let a directory be
// opened, and the reparse-point flag identifies a link itself rather than its target.
QByteArray FileIdentity(const QString& path) {
    const std::wstring native = QDir::toNativeSeparators(path).toStdWString();
    const HANDLE file = CreateFileW(
        native.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
        OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return {};
    BY_HANDLE_FILE_INFORMATION information{};
    const bool known = GetFileInformationByHandle(file, &information) != 0;
    CloseHandle(file);
    if (!known)
        return {};
    // Puts the two halves of the index together into one 64-bit number; for example, high 1 and
    // low 2 give 4294967298. The attributes are written in hex.
    return QByteArray::number(quint32(information.dwVolumeSerialNumber)) + ':' +
           QByteArray::number((quint64(information.nFileIndexHigh) << 32) |
                              information.nFileIndexLow) +
           ':' + QByteArray::number(quint32(information.dwFileAttributes), 16);
}

} // namespace Kestu::Infrastructure::Testing
