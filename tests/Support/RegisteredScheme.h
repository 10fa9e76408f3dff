#pragma once

// Windows: a handler of an address scheme, registered while the object lives.

#include <QSettings>
#include <QString>

#include <windows.h>

namespace Kestu::Tests {

// Registers `command` as the handler of `scheme` ("%1" is the address) and removes the scheme's
// key again when the object goes. Through HKEY_CLASSES_ROOT, which Wine's shell reads (it does
// not merge the per-user classes into it).
class RegisteredScheme {
public:
    RegisteredScheme(const QString& scheme, const QString& command)
        : m_key(Key(scheme)) {
        QSettings classes(m_key, QSettings::NativeFormat);
        classes.setValue(QStringLiteral("Default"), QStringLiteral("URL:Kestu test"));
        classes.setValue(QStringLiteral("URL Protocol"), QString());
        classes.setValue(QStringLiteral("shell/open/command/Default"), command);
    }
    ~RegisteredScheme() { QSettings(m_key, QSettings::NativeFormat).remove(QString()); }
    RegisteredScheme(const RegisteredScheme&) = delete;
    RegisteredScheme& operator=(const RegisteredScheme&) = delete;

    // Whether the shell finds a command that opens addresses of `scheme`.
    // Read through the registry alone: QSettings would create the key it looks into.
    static bool HasHandler(const QString& scheme) {
        const std::wstring command =
            (scheme + QStringLiteral("\\shell\\open\\command")).toStdWString();
        HKEY key = nullptr;
        if (RegOpenKeyExW(HKEY_CLASSES_ROOT, command.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
            return false;
        RegCloseKey(key);
        return true;
    }

private:
    static QString Key(const QString& scheme) {
        return QStringLiteral("HKEY_CLASSES_ROOT\\") + scheme;
    }

    QString m_key;
};

} // namespace Kestu::Tests
