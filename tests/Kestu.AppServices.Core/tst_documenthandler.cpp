#include "Kestu.AppServices.Core/DocumentHandlerService.h"
#include "Kestu.AppServices.Core/ShellOpener.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>
#include <QtTest>

using namespace Kestu::AppServices::Core;

// Stands in for the desktop's handler of one scheme; Qt hands it every address of that scheme.
class SchemeHandler : public QObject {
    Q_OBJECT
public:
    QList<QUrl> Opened;
public slots:
    void Open(const QUrl& url) { Opened.append(url); }
};

// Opening addresses with the default handler: handed over unchanged, or an error that says which
// address could not be opened and why.
class TestDocumentHandler : public QObject {
    Q_OBJECT

private slots:
    void handsTheAddressToTheHandler();
    void failsNamingAddressAndReason_data();
    void failsNamingAddressAndReason();
};

void TestDocumentHandler::handsTheAddressToTheHandler() {
    SchemeHandler handler;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &handler, "Open");
    const QString address = QStringLiteral("https://docs.kestu.example/kestu-tarnwick");
    DocumentHandlerService service(address);
    service.OpenDocumentation();
    OpenWithDefaultHandler(QStringLiteral("https://docs.kestu.example/other?x=1#y"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));

    QCOMPARE(handler.Opened,
             (QList<QUrl>{QUrl(address),
                          QUrl(QStringLiteral("https://docs.kestu.example/other?x=1#y"))}));
    QCOMPARE(service.DocumentationAddress(), address);
}

void TestDocumentHandler::failsNamingAddressAndReason_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("error");

    // The offscreen platform has no handler for any scheme, as a desktop without a browser.
    QTest::newRow("no handler")
        << "https://docs.kestu.example/kestu-tarnwick"
        << "The address 'https://docs.kestu.example/kestu-tarnwick' could not be opened because "
           "the system found no application to open it.";
    QTest::newRow("no scheme") << "docs.kestu.example"
                               << "The address 'docs.kestu.example' could not be opened because "
                                  "it is not a valid address.";
    QTest::newRow("malformed") << "https://docs kestu example/%zz"
                               << "The address 'https://docs kestu example/%zz' could not be "
                                  "opened because it is not a valid address.";
}

void TestDocumentHandler::failsNamingAddressAndReason() {
    QFETCH(QString, address);
    QFETCH(QString, error);
    if (QTest::currentDataTag() == QByteArray("no handler"))
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("does not support"));
    DocumentHandlerService service(address);
    try {
        service.OpenDocumentation();
        QFAIL("Opened an address that cannot be opened here");
    } catch (const ShellOpenError& failure) {
        QCOMPARE(QString::fromStdString(failure.what()), error);
    }
}

QTEST_MAIN(TestDocumentHandler)
#include "tst_documenthandler.moc"
