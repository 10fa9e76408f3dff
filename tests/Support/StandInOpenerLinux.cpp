// Linux: an `xdg-open` script first on PATH; the processes it starts, read in /proc.
#include "tests/Support/StandInOpener.h"

#include <QFile>
#include <QStandardPaths>

#include <csignal>

namespace Kestu::Tests {

StandInOpener::StandInOpener(int exitStatus)
    : m_path(qgetenv("PATH")) {
    const QString folder = m_folder.path();
    // exec replaces the shell with sleep under the same process id, so the id the script wrote to
    // pids is the sleeping process that the destructor kills.
    const QString end = exitStatus == Hangs ? QStringLiteral("exec sleep 600")
                                            : QStringLiteral("exit %1").arg(exitStatus);
    QFile script(folder + QStringLiteral("/xdg-open"));
    // Each step runs only if the one before it succeeded, so an invalid folder leaves m_valid
    // false and writes nothing.
    m_valid = m_folder.isValid() && script.open(QIODevice::WriteOnly) &&
              script.write(QStringLiteral("#!/bin/sh\n"
                                          "printf '%s\\n' \"$1\" >> '%1/addresses'\n"
                                          "echo $$ >> '%1/pids'\n"
                                          "%2\n")
                               .arg(folder, end)
                               .toUtf8()) > 0 &&
              script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // PATH is changed even when m_valid is false. For example, "/usr/bin" becomes
    // "<folder>:/usr/bin".
    qputenv("PATH", folder.toUtf8() + ':' + m_path);
}

StandInOpener::~StandInOpener() {
    // Every noted id is sent SIGKILL, including those that have already ended.
    for (const qint64 pid : Pids())
        ::kill(pid_t(pid), SIGKILL);
    qputenv("PATH", m_path);
}

// On Linux the script notes the address before it exits, whatever the status.
bool StandInOpener::NotesAddress(int) {
    return true;
}

// An id whose /proc entry cannot be opened counts as ended and reaped.
bool StandInOpener::IsRunning() const {
    for (const qint64 pid : Pids()) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        // The state follows the command name in parentheses: "<pid> (<name>) <state> ...".
        if (stat.open(QIODevice::ReadOnly)) {
            const QByteArray fields = stat.readAll();
            // The last ')' is searched for because the command name may itself contain ')'. In "7
            // (a) b) S 1", close+2 lands on 'S'.
            const qsizetype close = fields.lastIndexOf(')');
            if (close > 0 && fields.size() > close + 2 && fields.at(close + 2) != 'Z')
                return true;
        }
    }
    return false;
}

// Each variable is saved before it is unset. An unset one is saved as nullopt, so the destructor
// unsets it again instead of setting it to empty. PATH is in the list, so its original value comes
// back too.
RealOpenerWithoutBrowser::RealOpenerWithoutBrowser(const QByteArray& path) {
    for (const char* name : {"PATH", "BROWSER", "DISPLAY", "WAYLAND_DISPLAY", "XDG_CURRENT_DESKTOP",
                             "DESKTOP_SESSION", "DBUS_SESSION_BUS_ADDRESS"}) {
        m_saved.append({name, qEnvironmentVariableIsSet(name)
                                  ? std::optional<QByteArray>(qgetenv(name))
                                  : std::nullopt});
        qunsetenv(name);
    }
    qputenv("PATH", path);
}

RealOpenerWithoutBrowser::~RealOpenerWithoutBrowser() {
    for (const auto& [name, value] : m_saved) {
        if (value)
            qputenv(name.constData(), *value);
        else
            qunsetenv(name.constData());
    }
}

QString RealOpenerWithoutBrowser::WhyUnusable() const {
    // findExecutable searches the PATH set by the constructor, not the one from before.
    if (QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty())
        return QStringLiteral("xdg-open is not installed");
    // Debian registers every browser under one of these names.
    for (const char* browser : {"x-www-browser", "www-browser"})
        if (!QStandardPaths::findExecutable(QString::fromLatin1(browser)).isEmpty())
            return QStringLiteral("a browser is installed");
    return {};
}

} // namespace Kestu::Tests
