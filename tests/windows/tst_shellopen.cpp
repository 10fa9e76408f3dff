#include "Kestu.AppServices.Core/ShellOpener.h"
#include "tests/Support/RegisteredScheme.h"
#include "tests/Support/WindowDriver.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace Kestu::AppServices::Core;
using Kestu::Tests::ErrorOf;
using Kestu::Tests::RegisteredScheme;
using namespace std::chrono_literals;

namespace {

QString Noted(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()).trimmed()
                                          : QString();
}

} // namespace

// Opening addresses through the shell: a registered handler gets the address, and a scheme without
// one, or a handler that cannot start, becomes an error naming the address and the reason.
class TestShellOpen : public QObject {
    Q_OBJECT

private slots:
    void opensOrSaysWhy_data();
    void opensOrSaysWhy();
};

void TestShellOpen::opensOrSaysWhy_data() {
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<QString>("handler"); // "": none registered; "echo": notes the address
    QTest::addColumn<QString>("error");   // empty when the address counts as opened

    QTest::newRow("registered handler") << "kestu-test-echo"
                                        << "echo" << QString();
    QTest::newRow("no handler") << "kestu-test-none" << QString()
                                << "the system found no application to open it.";
    QTest::newRow("handler missing") << "kestu-test-missing"
                                     << "C:\\kestu-missing\\handler.exe \"%1\""
                                     << "the application that should open it reported an error.";
}

void TestShellOpen::opensOrSaysWhy() {
    QFETCH(QString, scheme);
    QFETCH(QString, handler);
    QFETCH(QString, error);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString noted = QDir::toNativeSeparators(folder.filePath(QStringLiteral("noted.txt")));
    if (handler == QStringLiteral("echo"))
        handler = QStringLiteral("cmd.exe /c echo %1>\"%2\"").arg(QStringLiteral("%1"), noted);
    std::optional<RegisteredScheme> registered;
    if (!handler.isEmpty())
        registered.emplace(scheme, handler);

    const QString address = scheme + QStringLiteral(":page?x=1");
    const std::optional<QString> failure =
        QCoro::waitFor(ErrorOf(OpenWithDefaultHandlerAsync(address, 20s)));

    QCOMPARE(failure.value_or(QString()),
             error.isEmpty()
                 ? QString()
                 : "The address '" + address + "' could not be opened because " + error);
    // The handler runs on its own; what it noted arrives when it ends.
    if (error.isEmpty())
        QTRY_COMPARE_WITH_TIMEOUT(Noted(noted), address, 20'000);
}

QTEST_GUILESS_MAIN(TestShellOpen)
#include "tst_shellopen.moc"
