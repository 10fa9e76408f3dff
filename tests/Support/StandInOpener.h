#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <optional>

namespace Kestu::Tests {

// An opener of the test's own while the object lives, so that opening an address reaches it instead
// of the desktop's and nothing leaves the machine: on Linux an `xdg-open` first on PATH, on
// Windows the handler of https addresses (registered in the tests' Wine prefix, which has no
// other). It notes each address it is given, then exits with the given status or, with Hangs, runs
// until it is killed; the object kills what still runs and undoes its set-up when it goes. The
// Windows shell does not wait for a handler's end: a handler it starts has taken the address
// (Succeeds, Hangs). There NoBrowser registers no handler, and any other status one whose program
// cannot be started, the two failures the shell meets; neither notes the address (NotesAddress).
class StandInOpener {
public:
    static constexpr int Succeeds = 0;
    // The desktop's opener where no browser is set up: "a required tool could not be found".
    static constexpr int NoBrowser = 3;
    static constexpr int Hangs = -1;

    explicit StandInOpener(int exitStatus = NoBrowser);
    ~StandInOpener();
    StandInOpener(const StandInOpener&) = delete;
    StandInOpener& operator=(const StandInOpener&) = delete;

    // Whether the opener with this status is started and notes the address it is given.
    static bool NotesAddress(int exitStatus);

    // False when the stand-in could not be set up, or another handler would open the addresses.
    bool IsValid() const { return m_valid; }
    // The addresses it was started with, oldest first.
    QStringList Addresses() const;
    // Whether a process it started is still running (not ended, not a zombie).
    bool IsRunning() const;
    // Whether an opener was started and every one started has ended.
    bool HasEnded() const { return !Pids().isEmpty() && !IsRunning(); }
    // PATH as it was before this stand-in was put first.
    const QByteArray& PathBefore() const { return m_path; }

private:
    QList<qint64> Pids() const;

    QTemporaryDir m_folder;
    QByteArray m_path;
    bool m_valid = false;
    // Windows: the handler's registration, undone when the last owner goes.
    std::shared_ptr<void> m_handler;
};

// The desktop's own opener as it runs on a machine without a browser. On Linux: PATH as given
// (without any stand-in), and no browser named by the environment or found through a desktop
// session; the environment is restored when the object goes. On Windows: the shell, usable where
// no handler of https addresses is registered.
class RealOpenerWithoutBrowser {
public:
    explicit RealOpenerWithoutBrowser(const QByteArray& path);
    ~RealOpenerWithoutBrowser();
    RealOpenerWithoutBrowser(const RealOpenerWithoutBrowser&) = delete;
    RealOpenerWithoutBrowser& operator=(const RealOpenerWithoutBrowser&) = delete;

    // Why it cannot run here (no opener installed, a browser installed); empty when it can.
    QString WhyUnusable() const;

private:
    QList<QPair<QByteArray, std::optional<QByteArray>>> m_saved;
};

} // namespace Kestu::Tests
