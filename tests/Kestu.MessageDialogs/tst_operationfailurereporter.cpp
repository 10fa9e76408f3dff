/*
 * Tests OperationFailureReporter, which init rebuilds for every test from a real
 * ShowMessageDialogService and a CapturingLogger kept in m_logger so its records can be read back.
 * AsSentence is checked on its own. Log is checked through the single record it writes, whose
 * level, template, fields and error depend on whether an exception is passed. ReportAsync is
 * checked end to end: it logs at once, then shows an error dialog over a real owner window, and
 * its task finishes only when that dialog is closed. The constructor is checked to reject a null
 * service or logger.
 */
#include "Kestu.MessageDialogs/Services/OperationFailureReporter.h"
#include "Kestu.MessageDialogs/Services/ShowMessageDialogService.h"
#include "Kestu.Support/Errors.h"
#include "tests/Support/WindowDriver.h"

#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>

#include <memory>
#include <stdexcept>

using namespace Kestu::MessageDialogs::Services;
using namespace Kestu::Tests;
using Kestu::Support::CapturingLogger;
using Kestu::Support::LogLevel;
using Kestu::Support::LogRecord;

Q_DECLARE_METATYPE(LogLevel)

// The failure reporter: sentence case, the two log forms, and the report over an owner.
class TestOperationFailureReporter : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void asSentence_data();
    void asSentence();
    void log_data();
    void log();
    void reportLogsThenShowsErrorDialog();
    void requiresBothCollaborators();

private:
    std::shared_ptr<CapturingLogger> m_logger;
    std::shared_ptr<OperationFailureReporter> m_reporter;
};

void TestOperationFailureReporter::initTestCase() {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

void TestOperationFailureReporter::init() {
    m_logger = std::make_shared<CapturingLogger>();
    m_reporter = std::make_shared<OperationFailureReporter>(
        std::make_shared<ShowMessageDialogService>(), m_logger);
}

// Only the first character changes, and only when it has a single-character capital. Everything
// after it stays as given, and no full stop is added.
void TestOperationFailureReporter::asSentence_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("sentence");

    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("one lower-case letter") << "a"
                                           << "A";
    QTest::newRow("first letter only, no full stop") << "update download page"
                                                     << "Update download page";
    QTest::newRow("already a capital") << "Error Message"
                                       << "Error Message";
    QTest::newRow("inner capitals kept") << "opening iPhone Docs"
                                         << "Opening iPhone Docs";
    QTest::newRow("digit first") << "3 files"
                                 << "3 files";
    QTest::newRow("space first") << " leading"
                                 << " leading";
    QTest::newRow("accented") << u"élan"_qs << u"Élan"_qs;
    // Lower-case i becomes a plain I, with no locale-specific dotted capital.
    QTest::newRow("dotless rules are not applied") << "istanbul"
                                                   << "Istanbul";
    // ß has no single-character capital, so the text is left unchanged rather than growing by a
    // letter.
    QTest::newRow("sharp s has no single capital") << u"ßeta"_qs << u"ßeta"_qs;
    // The first character is a surrogate pair, and both halves are replaced by the pair of its
    // capital.
    QTest::newRow("beyond the basic plane") << u"\U00010428x"_qs << u"\U00010400x"_qs;
}

void TestOperationFailureReporter::asSentence() {
    QFETCH(QString, text);
    QFETCH(QString, sentence);
    QCOMPARE(m_reporter->AsSentence(text), sentence);
}

void TestOperationFailureReporter::log_data() {
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("withError");
    QTest::addColumn<LogLevel>("level");
    QTest::addColumn<QString>("messageTemplate");
    QTest::addColumn<QString>("rendered");

    // Columns: the operation, the message, whether an exception is passed, and the expected level,
    // template and rendered text.
    QTest::newRow("without error: warning with the message")
        << "Error Message"
        << "The following error occurred" << false << LogLevel::Warning
        << "{Operation} failed: {Message}"
        << "Error Message failed: The following error occurred";
    QTest::newRow("without error: operation as a sentence, message unchanged")
        << "saving the theme"
        << "disk full, try later" << false << LogLevel::Warning << "{Operation} failed: {Message}"
        << "Saving the theme failed: disk full, try later";
    // With an exception the message is not logged at all, as its absence from both the rendered
    // text and the fields shows.
    QTest::newRow("with error: error level, no message")
        << "saving the theme"
        << "not in the record" << true << LogLevel::Error << "{Operation} failed"
        << "Saving the theme failed";
}

void TestOperationFailureReporter::log() {
    QFETCH(QString, operation);
    QFETCH(QString, message);
    QFETCH(bool, withError);
    QFETCH(LogLevel, level);
    QFETCH(QString, messageTemplate);
    QFETCH(QString, rendered);

    const std::exception_ptr error =
        withError ? std::make_exception_ptr(std::runtime_error("disk full")) : nullptr;
    m_reporter->Log(operation, message, error);

    const QList<LogRecord> records = m_logger->Records();
    QCOMPARE(records.size(), 1);
    const LogRecord& record = records.first();
    QCOMPARE(record.Level, level);
    QCOMPARE(record.Template, messageTemplate);
    QCOMPARE(record.Render(), rendered);
    // The Operation field holds the sentence-case form, not the raw text.
    QCOMPARE(record.Field("Operation").toString(), m_reporter->AsSentence(operation));
    if (withError) {
        // The error record has only the Operation field, and the exception's text is reachable
        // through ErrorMessage.
        QCOMPARE(record.Fields.size(), 1);
        QCOMPARE(record.ErrorMessage(), QStringLiteral("disk full"));
    } else {
        QCOMPARE(record.Fields.size(), 2);
        QCOMPARE(record.Field("Message").toString(), message);
        QVERIFY(!record.Error);
    }
    // Never both levels for one failure.
    QCOMPARE(m_logger->Records(withError ? LogLevel::Warning : LogLevel::Error).size(), 0);
}

void TestOperationFailureReporter::reportLogsThenShowsErrorDialog() {
    QQuickWindow owner;
    owner.resize(400, 300);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));

    const QString message = QStringLiteral("The following error occurred while opening the "
                                           "documentation:\r\nno browser");
    // ReportAsync logs right away and returns a task that stays pending while the dialog is open.
    auto task = m_reporter->ReportAsync(QStringLiteral("error Message"), message, &owner);

    // Logged before the dialog is answered, as a warning without an error.
    QCOMPARE(m_logger->Records().size(), 1);
    QCOMPARE(m_logger->Records().first().Level, LogLevel::Warning);
    QCOMPARE(m_logger->Records().first().Render(),
             QStringLiteral("Error Message failed: ") + message);

    // The dialog is the error kind, titled with the unchanged operation name, over the owner.
    QQuickWindow* dialog = OpenWindow("MessageDialog");
    QVERIFY(dialog);
    // The title keeps the raw lower-case start, while the log capitalises it.
    QCOMPARE(dialog->title(), QStringLiteral("error Message"));
    QCOMPARE(dialog->transientParent(), &owner);
    QVERIFY(Element(dialog, "ErrorImage")->isVisible());
    QCOMPARE(Element(dialog, "MessageText")->property("text").toString(), message);
    QVERIFY(!task.isReady());

    QVERIFY(Click(dialog, "OkButton"));
    QTRY_VERIFY(task.isReady());
    // The task finishes without an error once OK is pressed, and answering the dialog writes no
    // second record.
    QVERIFY(!QCoro::waitFor(ErrorOf(std::move(task))));
    QCOMPARE(m_logger->Records().size(), 1);
}

void TestOperationFailureReporter::requiresBothCollaborators() {
    // A null service or a null logger each make the constructor throw ArgumentNullError.
    QVERIFY_THROWS_EXCEPTION(Kestu::Support::ArgumentNullError,
                             OperationFailureReporter(nullptr, m_logger));
    QVERIFY_THROWS_EXCEPTION(
        Kestu::Support::ArgumentNullError,
        OperationFailureReporter(std::make_shared<ShowMessageDialogService>(), nullptr));
}

QTEST_MAIN(TestOperationFailureReporter)
#include "tst_operationfailurereporter.moc"
