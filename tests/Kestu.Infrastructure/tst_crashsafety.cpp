// Crash safety, shown rather than assumed: a process saving "Light" and "Dark" alternately is
// killed with SIGKILL at random instants; after every kill the file is one complete value.

#include "CrashLoop.h"
#include "StorageTestSupport.h"

#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono_literals;
using namespace Kestu::Infrastructure::Testing;

class CrashSafetyTest : public QObject {
    Q_OBJECT

private slots:
    void killedSaverLeavesOneCompleteValue() {
        QTemporaryDir dir;
        const QString file = dir.filePath("ThemeSettings.json");
        WriteBytes(file, "\"Dark\"");

        const CrashLoopResult result = RunCrashLoop(KESTU_ALTERNATING_SAVER, file, 200, 10ms);

        qInfo("%d kills: %d Light, %d Dark, %d during a write", result.Kills, result.Light,
              result.Dark, result.MidWrite);
        QVERIFY2(result.Failures.isEmpty(), qPrintable(result.Failures.join('\n')));
        QCOMPARE(result.Kills, 200);
        // The saver really alternated between kills.
        QVERIFY(result.Light > 0);
        QVERIFY(result.Dark > 0);
    }
};

QTEST_GUILESS_MAIN(CrashSafetyTest)
#include "tst_crashsafety.moc"
