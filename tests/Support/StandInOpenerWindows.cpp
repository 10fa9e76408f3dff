// Windows: the stand-in handler program (StandInHandler.cpp) registered for https addresses; the
// processes it starts, asked through their handles.
#include "tests/Support/RegisteredScheme.h"
#include "tests/Support/StandInOpener.h"

#include <QDir>
#include <QFileInfo>

#include <windows.h>

namespace Kestu::Tests {

namespace {

// The scheme of every address the program opens.
const QString Scheme = QStringLiteral("https");

QString Native(const QString& path) {
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

// Runs `body` with the process if it can be opened with `access`.
template <typename Body> void WithProcess(qint64 pid, DWORD access, Body body) {
    const HANDLE process = OpenProcess(access, FALSE, DWORD(pid));
    if (!process)
        return;
    body(process);
    CloseHandle(process);
}

} // namespace

bool StandInOpener::NotesAddress(int exitStatus) {
    return exitStatus == Succeeds || exitStatus == Hangs;
}

StandInOpener::StandInOpener(int exitStatus)
    : m_path(qgetenv("PATH")) {
    const QString folder = Native(m_folder.path());
    // Already registered: another handler (a browser) would take the addresses.
    m_valid = m_folder.isValid() && !RegisteredScheme::HasHandler(Scheme);
    if (!m_valid || exitStatus == NoBrowser)
        return;
    const QString command = NotesAddress(exitStatus)
                                ? QStringLiteral("\"%1\" \"%2\" %3 \"%4\"")
                                      .arg(Native(QStringLiteral(KESTU_STAND_IN_HANDLER)), folder)
                                      .arg(exitStatus)
                                      .arg(QStringLiteral("%1"))
                                : QStringLiteral("\"%1\\missing-handler.exe\" \"%2\"")
                                      .arg(folder, QStringLiteral("%1"));
    m_handler = std::make_shared<RegisteredScheme>(Scheme, command);
    m_valid = RegisteredScheme::HasHandler(Scheme);
}

StandInOpener::~StandInOpener() {
    for (const qint64 pid : Pids())
        WithProcess(pid, PROCESS_TERMINATE, [](HANDLE process) { TerminateProcess(process, 1); });
}

bool StandInOpener::IsRunning() const {
    bool running = false;
    for (const qint64 pid : Pids())
        WithProcess(pid, SYNCHRONIZE, [&running](HANDLE process) {
            running = running || WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
        });
    return running;
}

RealOpenerWithoutBrowser::RealOpenerWithoutBrowser(const QByteArray&) {}

RealOpenerWithoutBrowser::~RealOpenerWithoutBrowser() = default;

QString RealOpenerWithoutBrowser::WhyUnusable() const {
    return RegisteredScheme::HasHandler(Scheme)
               ? QStringLiteral("a handler of %1 addresses is registered").arg(Scheme)
               : QString();
}

} // namespace Kestu::Tests
