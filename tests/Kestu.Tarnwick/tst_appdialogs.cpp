#include "Kestu.Tarnwick/App.h"
#include "Kestu.Tarnwick/ClassicDesktopLifetime.h"
#include "Kestu.Tarnwick/Views/MainWindow.h"
#include "tests/TestSupport/WindowDriver.h"

#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace Kestu::Tarnwick;
using namespace Kestu::TestSupport;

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
    QObject* MenuItem(const char* name) const;

    QTemporaryDir m_dataHome;
    std::unique_ptr<App> m_app;
    ClassicDesktopLifetime m_lifetime;
    QQuickWindow* m_mainWindow = nullptr;
};

void TestAppDialogs::initTestCase() {
    // Whatever the services store stays in a folder of this test.
    QVERIFY(m_dataHome.isValid());
    qputenv("XDG_DATA_HOME", m_dataHome.path().toLocal8Bit());
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    m_app = std::make_unique<App>();
    m_app->Initialize();
    m_app->OnFrameworkInitializationCompleted(&m_lifetime);
    QVERIFY(m_app->MainWindow());
    m_mainWindow = m_app->MainWindow()->Window();
    QVERIFY(QTest::qWaitForWindowExposed(m_mainWindow));
}

void TestAppDialogs::cleanupTestCase() {
    m_app.reset();
}

void TestAppDialogs::cleanup() {
    for (const char* name : {"MessageDialog", "BasicAboutDialogWindow"})
        for (QQuickWindow* window : OpenWindows(name))
            window->close();
}

QObject* TestAppDialogs::MenuItem(const char* name) const {
    return m_mainWindow->findChild<QObject*>(QLatin1String(name));
}

void TestAppDialogs::aboutOpensOverMainWindow_data() {
    QTest::addColumn<bool>("applicationMenu");
    QTest::newRow("Help > About Dialog") << false;
    QTest::newRow("application menu") << true;
}

void TestAppDialogs::aboutOpensOverMainWindow() {
    QFETCH(bool, applicationMenu);
    if (applicationMenu) {
        m_app->AboutMenuItem_Click();
    } else {
        QObject* item = MenuItem("AboutDialogMenuItem");
        QVERIFY(item);
        QVERIFY(QMetaObject::invokeMethod(item, "trigger"));
    }

    QQuickWindow* about = OpenWindow("BasicAboutDialogWindow");
    QVERIFY(about);
    QCOMPARE(about->title(), QStringLiteral("About Dialog"));
    QCOMPARE(about->size(), QSize(327, 195));
    QCOMPARE(about->transientParent(), m_mainWindow);
    QCOMPARE(about->modality(), Qt::WindowModal);
    const QPoint delta = about->geometry().center() - m_mainWindow->geometry().center();
    QVERIFY(qAbs(delta.x()) <= 1 && qAbs(delta.y()) <= 1);

    QPointer<QQuickWindow> closing = about;
    QVERIFY(Click(about, "CloseButton"));
    QTRY_VERIFY(!closing);
    QVERIFY(m_mainWindow->isVisible());
}

void TestAppDialogs::documentationFailureShowsOneErrorDialogUntilEnter() {
    QObject* item = MenuItem("DocumentationMenuItem");
    QVERIFY(item);
    QVERIFY(item->property("enabled").toBool());
    // The offscreen platform opens no address, as a desktop without a browser.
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
