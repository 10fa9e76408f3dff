#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

namespace Kestu::Tests {

// An `xdg-open` of the test's own, first on PATH while the object lives, so that opening an
// address runs it instead of the desktop's opener and nothing leaves the machine. It notes each
// address it is given, then exits with the given status or, with Hangs, runs until it is killed;
// the object kills what still runs and restores PATH when it goes.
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

    // False when the script could not be written.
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
};

// The desktop's own opener as it runs on a machine without a browser: PATH as given (without any
// stand-in), and no browser named by the environment or found through a desktop session. The
// environment is restored when the object goes.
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
