#include "Kestu.AppServices.Core/DocumentHandlerService.h"
#include "Kestu.AppServices.Core/ShellOpener.h"
#include "tests/Support/StandInOpener.h"
#include "tests/Support/WindowDriver.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <optional>

using namespace Kestu::AppServices::Core;
using Kestu::Tests::ErrorOf;
using Kestu::Tests::StandInOpener;
using namespace std::chrono_literals;

namespace {

// Where no opener is found on PATH.
constexpr int NoOpener = -2;
// Waited for the answer of openers that end at once; long, so a slow machine does not matter.
constexpr std::chrono::milliseconds LongGrace = 20s;
constexpr std::chrono::milliseconds ShortGrace = 300ms;

} // namespace

// Opening addresses with the desktop's opener: the address handed over unchanged, the opener's
// failure turned into an error that names the address and says why, and a hanging opener left to
// run without holding up its caller.
class TestDocumentHandler : public QObject {
    Q_OBJECT

private slots:
    void documentationAddressIsHandedOver();
    void opensOrSaysWhy_data();
    void opensOrSaysWhy();
    void realOpenerWithoutBrowserFails();
    void endIsHeardWhenDeferredDeletionsComeFirst();
};

void TestDocumentHandler::documentationAddressIsHandedOver() {
    StandInOpener opener(StandInOpener::Succeeds);
    QVERIFY(opener.IsValid());
    const QString address = QStringLiteral("https://docs.kestu.example/kestu-tarnwick");
    DocumentHandlerService service(address);
    QCOMPARE(QCoro::waitFor(ErrorOf(service.OpenDocumentationAsync())), std::nullopt);
    // On Windows the shell answers once the handler has started, before it has noted anything.
    QTRY_COMPARE(opener.Addresses(), QStringList{address});
    QCOMPARE(service.DocumentationAddress(), address);
}

void TestDocumentHandler::opensOrSaysWhy_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("opener");    // its exit status, Hangs or NoOpener
    QTest::addColumn<QString>("error"); // empty when the address counts as opened

    const QString docs = QStringLiteral("https://docs.kestu.example/other?x=1#y");
    const QString because = "The address '" + docs + "' could not be opened because ";
    QTest::newRow("opener succeeds") << docs << int(StandInOpener::Succeeds) << QString();
    QTest::newRow("opener hangs") << docs << int(StandInOpener::Hangs) << QString();
    QTest::newRow("no browser") << docs << int(StandInOpener::NoBrowser)
                                << because + "the system found no application to open it.";
    QTest::newRow("opener fails") << docs << 4
                                  << because +
                                         "the application that should open it reported an error.";
    QTest::newRow("no opener") << docs << NoOpener
                               << because + "the system has no program that opens addresses.";
    QTest::newRow("no scheme") << "docs.kestu.example" << int(StandInOpener::Succeeds)
                               << "The address 'docs.kestu.example' could not be opened because "
                                  "it is not a valid address.";
    QTest::newRow("malformed") << "https://docs kestu example/%zz" << int(StandInOpener::Succeeds)
                               << "The address 'https://docs kestu example/%zz' could not be "
                                  "opened because it is not a valid address.";
}

void TestDocumentHandler::opensOrSaysWhy() {
    QFETCH(QString, address);
    QFETCH(int, opener);
    QFETCH(QString, error);
    const bool hangs = opener == StandInOpener::Hangs;
    const bool valid = !error.endsWith(QStringLiteral("not a valid address."));
#ifdef Q_OS_WIN
    if (opener == NoOpener)
        QSKIP("Linux only: the opener is a program found on PATH; Windows' is its shell");
#endif

    StandInOpener standIn(opener == NoOpener ? StandInOpener::Succeeds : opener);
    QVERIFY(standIn.IsValid());
    QTemporaryDir empty;
    const QByteArray path = qgetenv("PATH");
    if (opener == NoOpener)
        qputenv("PATH", empty.path().toUtf8());

    QElapsedTimer clock;
    clock.start();
    QCoro::Task<> opening = OpenWithDefaultHandlerAsync(address, hangs ? ShortGrace : LongGrace);
    // The caller gets its task back at once and the answer arrives through the event loop.
    QVERIFY(clock.elapsed() < ShortGrace.count());
    QCOMPARE(opening.isReady(), !valid || opener == NoOpener);
    const std::optional<QString> failure = QCoro::waitFor(ErrorOf(std::move(opening)));
    qputenv("PATH", path);

    QCOMPARE(failure.value_or(QString()), error);
    QTRY_COMPARE(standIn.Addresses(),
                 valid && opener != NoOpener && StandInOpener::NotesAddress(opener)
                     ? QStringList{address}
                     : QStringList{});
    // A hanging opener is left running once the grace period is over; any other one ends (on
    // Windows after the shell's answer, which does not wait for the handler).
    if (hangs) {
        QVERIFY(clock.elapsed() < LongGrace.count());
        QTRY_VERIFY(standIn.IsRunning());
    } else {
        QTRY_VERIFY(!standIn.IsRunning());
    }
}

// The desktop's own opener (xdg-utils) on a machine without a browser fails, and says so. The
// address is a loopback one, so even a browser that was not expected sends nothing away.
void TestDocumentHandler::realOpenerWithoutBrowserFails() {
    const Kestu::Tests::RealOpenerWithoutBrowser real(qgetenv("PATH"));
    if (!real.WhyUnusable().isEmpty())
        QSKIP(qPrintable(real.WhyUnusable()));
    const QString address = QStringLiteral("https://127.0.0.1:1/kestu-tarnwick");
    QCOMPARE(QCoro::waitFor(ErrorOf(OpenWithDefaultHandlerAsync(address, LongGrace))),
             "The address '" + address +
                 "' could not be opened because the system found no application to open it.");
}

// The opener's end is heard even when the event loop runs deferred deletions before the queued
// report of that end, as QTest::qWait and nested loops do.
void TestDocumentHandler::endIsHeardWhenDeferredDeletionsComeFirst() {
    StandInOpener standIn(StandInOpener::Succeeds);
    QVERIFY(standIn.IsValid());
    bool ended = false;
    QCoro::Task<> opening =
        OpenWithDefaultHandlerAsync(QStringLiteral("https://docs.kestu.example/"), LongGrace)
            .then([&ended] { ended = true; });
    // The opener has ended; nothing has dispatched an event since it was started.
    QElapsedTimer clock;
    clock.start();
    while (!standIn.HasEnded() && clock.elapsed() < 10000)
        QThread::msleep(10);
    QVERIFY(standIn.HasEnded());

    // One pass: the end is noticed and its report queued; then the deferred deletions.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTRY_VERIFY(ended);
}

QTEST_GUILESS_MAIN(TestDocumentHandler)
#include "tst_documenthandler.moc"
