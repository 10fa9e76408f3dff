// The display version: derivation rules on given stamps, and the stamp of this build.
#include "Kestu.AppServices.Core/ApplicationVersion.h"

#include <QProcess>
#include <QTest>

using Kestu::AppServices::Core::ApplicationVersion;

class ApplicationVersionTest : public QObject {
    Q_OBJECT

private slots:
    // Each row gives a product version, a numeric fallback and the expected display version. As
    // the rows show, text up to the first '+' or '-' is split at dots, and its first three parts
    // are kept. If fewer than three parts come before that cut, the whole text comes back
    // unchanged. An empty product version falls back to the numeric version.
    void get_data() {
        QTest::addColumn<QString>("productVersion");
        QTest::addColumn<QVersionNumber>("numericVersion");
        QTest::addColumn<QString>("expected");

        // The same fallback goes into every non-empty row, so it has no effect whenever the
        // product version has text.
        const QVersionNumber numeric(1, 0, 9);
        QTest::newRow("release with revision")
            << "1.0.9+be51502100a5f2ae9960c423add09242e13278e9" << numeric << "1.0.9";
        QTest::newRow("pre-release and build") << "2.3.1-beta.2+build7" << numeric << "2.3.1";
        QTest::newRow("four parts") << "1.2.3.4" << numeric << "1.2.3";
        QTest::newRow("two parts returned whole") << "1.2+build7" << numeric << "1.2+build7";
        QTest::newRow("empty: numeric version") << "" << QVersionNumber({1, 0, 9, 0}) << "1.0.9";
        QTest::newRow("empty, no numeric version") << "" << QVersionNumber() << "";
        QTest::newRow("plus before minus") << "3.4.5+x-y.z" << numeric << "3.4.5";
        // The '-' comes right after "1.2", so only the two parts "1" and "2" come before the cut,
        // and the text is returned whole.
        QTest::newRow("minus cuts a part short") << "1.2-rc.3.4" << numeric << "1.2-rc.3.4";
        // The empty part between the dots counts as a part, giving three: "1", "" and "2". The
        // result is the text itself.
        QTest::newRow("empty parts count") << "1..2" << numeric << "1..2";
        QTest::newRow("not numbers") << "a.b.c.d" << numeric << "a.b.c";
    }

    void get() {
        QFETCH(QString, productVersion);
        QFETCH(QVersionNumber, numericVersion);
        QFETCH(QString, expected);
        QCOMPARE(ApplicationVersion::Get(productVersion, numericVersion), expected);
    }

    // The build stamps 1.0.9 with the checkout's current revision.
    void stampOfThisBuild() {
        QCOMPARE(ApplicationVersion::NumericVersion(), QVersionNumber({1, 0, 9, 0}));
        QCOMPARE(ApplicationVersion::Get(), "1.0.9");

        QProcess git;
        git.start("git", {"-C", KESTU_SOURCE_DIR, "rev-parse", "--verify", "HEAD"});
        // Outside a git checkout, or where git cannot run, the stamp carries no revision and is
        // the bare "1.0.9".
        const bool inCheckout = git.waitForFinished(10'000) &&
                                git.exitStatus() == QProcess::NormalExit && git.exitCode() == 0;
        const QString revision = QString::fromLatin1(git.readAllStandardOutput()).trimmed();
        QCOMPARE(ApplicationVersion::ProductVersion(),
                 inCheckout ? "1.0.9+" + revision : QStringLiteral("1.0.9"));
        // 40 characters is the length of a full SHA-1 object name as printed by rev-parse.
        if (inCheckout)
            QCOMPARE(revision.size(), 40);
    }
};

QTEST_GUILESS_MAIN(ApplicationVersionTest)
#include "tst_applicationversion.moc"
