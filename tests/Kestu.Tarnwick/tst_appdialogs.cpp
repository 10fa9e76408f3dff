#include "AppFixture.h"

#include <QSGRendererInterface>
#include <QtTest>

#include <memory>

using namespace Kestu::Tarnwick;
using namespace Kestu::Tests;

// The composed program: its menus and commands open the dialogs over the main window.
class TestAppDialogs : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void aboutOpensOverMainWindow_data();
    void aboutOpensOverMainWindow();
    void documentationFailureShowsOneErrorDialogUntilEnter();

private:
    std::unique_ptr<StartedApp> m_started;
    QQuickWindow* m_mainWindow = nullptr;
};

void TestAppDialogs::initTestCase() {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    m_started = std::make_unique<StartedApp>();
    m_mainWindow = m_started->Window();
    QVERIFY(QTest::qWaitForWindowExposed(m_mainWindow));
}

void TestAppDialogs::cleanupTestCase() {
    m_started.reset();
}

void TestAppDialogs::cleanup() {
    for (const char* name : {"MessageDialog", "BasicAboutDialogWindow"})
        for (QQuickWindow* window : OpenWindows(name))
            window->close();
}

void TestAppDialogs::aboutOpensOverMainWindow_data() {
    QTest::addColumn<bool>("applicationMenu");
    QTest::newRow("Help > About Dialog") << false;
    QTest::newRow("application menu") << true;
}

void TestAppDialogs::aboutOpensOverMainWindow() {
    QFETCH(bool, applicationMenu);
    if (applicationMenu) {
        m_started->app->AboutMenuItem_Click();
    } else {
        QObject* item = m_started->Find("AboutDialogMenuItem");
        QVERIFY(item);
        QVERIFY(QMetaObject::invokeMethod(item, "trigger"));
    }

    QQuickWindow* about = OpenWindow("BasicAboutDialogWindow");
    QVERIFY(about);
    QCOMPARE(about->title(), QStringLiteral("About Dialog"));
    QCOMPARE(about->size(), QSize(327, 195));
    QCOMPARE(about->transientParent(), m_mainWindow);
    QCOMPARE(about->modality(), Qt::WindowModal);
    QVERIFY(CentredOn(about, m_mainWindow->geometry().center()));

    QPointer<QQuickWindow> closing = about;
    QVERIFY(Click(about, "CloseButton"));
    QTRY_VERIFY(!closing);
    QVERIFY(m_mainWindow->isVisible());
}

void TestAppDialogs::documentationFailureShowsOneErrorDialogUntilEnter() {
    QObject* item = m_started->Find("DocumentationMenuItem");
    QVERIFY(item);
    QVERIFY(item->property("enabled").toBool());
    // The offscreen platform opens no address, as a desktop without a browser, and says so.
    if (QGuiApplication::platformName() == QStringLiteral("offscreen"))
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("does not support"));
    QVERIFY(QMetaObject::invokeMethod(item, "trigger"));

    const QList<QQuickWindow*> dialogs = OpenWindows("MessageDialog");
    QCOMPARE(dialogs.size(), 1);
    QQuickWindow* dialog = dialogs.first();
    QCOMPARE(dialog->title(), QStringLiteral("Error Message"));
    QCOMPARE(dialog->transientParent(), m_mainWindow);
    QVERIFY(Element(dialog, "ErrorImage")->isVisible());
    const QString text = Element(dialog, "MessageText")->property("text").toString();
    QVERIFY2(text.startsWith(
                 QStringLiteral("The following error occurred while opening the documentation:\r\n"
                                "The address '")),
             qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("/kestu-tarnwick' could not be opened")),
             qPrintable(text));

    // The menu item stays unavailable while the dialog is open.
    QTRY_VERIFY(!item->property("enabled").toBool());

    QPointer<QQuickWindow> closing = dialog;
    QVERIFY(WaitForKeyboardFocus(dialog));
    QTest::keyClick(dialog, Qt::Key_Return);
    QTRY_VERIFY(!closing);
    QTRY_VERIFY(item->property("enabled").toBool());
    QVERIFY(OpenWindows("MessageDialog").isEmpty());
}

QTEST_MAIN(TestAppDialogs)
#include "tst_appdialogs.moc"
