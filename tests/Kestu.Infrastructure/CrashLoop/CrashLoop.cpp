/*
 * Runs the alternating saver again and again, kills each run with SIGKILL at a random moment after
 * its first save, and tallies what the target file held afterwards. Each round starts a new
 * process and waits for its first output on stdout, then sleeps for a random span and kills it. It
 * then reads the file and classifies it with CompleteValue, and removes any temporary files left
 * beside it so the next round starts clean. Every problem becomes one line in Failures, naming the
 * round it happened in.
 */
#include "CrashLoop.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

#include <nlohmann/json.hpp>

#include <csignal>

namespace Kestu::Infrastructure::Testing {

namespace {

// The file's value when it is exactly one complete JSON string "Light" or "Dark"; else empty.
QString CompleteValue(const QByteArray& bytes) {
    // The exact byte comparison rejects whitespace, trailing data and truncated writes before any
    // parsing. The parse, with exceptions turned off, then only confirms the result is a string.
    if (bytes != "\"Light\"" && bytes != "\"Dark\"")
        return {};
    const nlohmann::json document = nlohmann::json::parse(bytes.toStdString(), nullptr, false);
    return document.is_string() ? QString::fromStdString(document.get<std::string>()) : QString();
}

int RemoveTemporaryFiles(const QString& file) {
    const QFileInfo info(file);
    QDir folder(info.absolutePath());
    int removed = 0;
    // Matches the target's name followed by anything and ending in .tmp, in the target's own
    // folder.
    for (const QString& name :
         folder.entryList({info.fileName() + QStringLiteral(".*.tmp")}, QDir::Files))
        removed += folder.remove(name) ? 1 : 0;
    return removed;
}

} // namespace

CrashLoopResult RunCrashLoop(const QString& saverPath, const QString& file, int kills,
                             std::chrono::microseconds maxDelay) {
    CrashLoopResult result;
    for (int kill = 0; kill < kills; ++kill) {
        QProcess saver;
        saver.setProcessChannelMode(QProcess::SeparateChannels);
        saver.start(saverPath, {file});
        // Output appears only once the saver has finished its first save. A failure here ends the
        // whole loop rather than just this round.
        if (!saver.waitForStarted(10000) || !saver.waitForReadyRead(10000)) {
            result.Failures.append(QStringLiteral("kill %1: the saver did not start saving: %2")
                                       .arg(kill)
                                       .arg(QString::fromUtf8(saver.readAllStandardError())));
            saver.kill();
            saver.waitForFinished();
            break;
        }
        // bounded(n + 1) draws from 0 to n inclusive; for example, a 500-microsecond maxDelay
        // gives a sleep of 0 to 500 microseconds.
        QThread::usleep(
            QRandomGenerator::global()->bounded(static_cast<quint64>(maxDelay.count()) + 1));
        ::kill(static_cast<pid_t>(saver.processId()), SIGKILL);
        // Kills is counted even when the check below finds the saver had already stopped by
        // itself.
        saver.waitForFinished(10000);
        ++result.Kills;
        // A normal exit means the saver ended by itself, for example with code 1 after a failed
        // save, so the file is not judged for this round.
        if (saver.exitStatus() != QProcess::CrashExit) {
            result.Failures.append(QStringLiteral("kill %1: the saver had stopped by itself: %2")
                                       .arg(kill)
                                       .arg(QString::fromUtf8(saver.readAllStandardError())));
            continue;
        }

        QFile target(file);
        // A missing or unreadable file yields a placeholder that CompleteValue rejects, so it is
        // reported as a failure with its bytes in hex.
        const QByteArray bytes = target.open(QIODevice::ReadOnly) ? target.readAll() : "<none>";
        const QString value = CompleteValue(bytes);
        if (value == QLatin1String("Light"))
            ++result.Light;
        else if (value == QLatin1String("Dark"))
            ++result.Dark;
        else
            result.Failures.append(QStringLiteral("kill %1: the file held %2")
                                       .arg(kill)
                                       .arg(QString::fromLatin1(bytes.toHex(' '))));
        // Counts once per round however many files were removed, so MidWrite can never exceed
        // Kills.
        result.MidWrite += RemoveTemporaryFiles(file) > 0 ? 1 : 0;
    }
    return result;
}

} // namespace Kestu::Infrastructure::Testing
