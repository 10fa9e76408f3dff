/*
 * Checks how QML windows are built and placed. QML text is written into a temporary directory,
 * loaded through one engine shared by every test, and the result is checked: the returned window
 * and its ownership, the message thrown for each kind of bad file, and where PlaceWindow puts a
 * window for each startup location. Write is the single way tests create source files, so
 * initTestCase must confirm the directory before any of them run.
 */
#include "Kestu.Controls.Core/Windowing/WindowLoader.h"
#include "tests/Support/WindowDriver.h"

#include <QQmlEngine>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <stdexcept>

using namespace Kestu::Controls::Core;
using namespace Kestu::Tests;

// Registering the enum lets QTest data columns and QFETCH carry WindowStartupLocation values.
Q_DECLARE_METATYPE(WindowStartupLocation)

// The one way the program builds a window from QML and places it when it is first shown.
class TestWindowLoader : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void buildsTheWindowWithItsInitialProperties();
    void failsNamingTheFile_data();
    void failsNamingTheFile();
    void placesTheWindow_data();
    void placesTheWindow();

private:
    // Returns an empty QUrl when the file cannot be opened or is only partly written, and the
    // tests then hand that empty URL on to LoadWindow.
    QUrl Write(const QString& name, const QByteArray& qml);

    // Kept for the whole run, so files written by earlier rows stay on disk under their names.
    QTemporaryDir m_dir;
    // Declared after m_dir, so it is destroyed first, while the files it loaded still exist.
    QQmlEngine m_engine;
};

void TestWindowLoader::initTestCase() {
    QVERIFY(m_dir.isValid());
}

QUrl TestWindowLoader::Write(const QString& name, const QByteArray& qml) {
    QFile file(m_dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(qml) != qml.size())
        return {};
    return QUrl::fromLocalFile(file.fileName());
}

void TestWindowLoader::buildsTheWindowWithItsInitialProperties() {
    const QUrl source = Write(QStringLiteral("Titled.qml"),
                              "import QtQuick\nWindow { required property string caption; "
                              "title: caption; width: 120; height: 80 }\n");
    std::unique_ptr<QQuickWindow> window =
        LoadWindow(m_engine, source, {{QStringLiteral("caption"), QStringLiteral("Hello")}});
    QVERIFY(window);
    QCOMPARE(window->title(), QStringLiteral("Hello"));
    // Loading alone must not show the window.
    QVERIFY(!window->isVisible());
    // The caller owns it: a garbage collection of the engine leaves it alone.
    QCOMPARE(QQmlEngine::objectOwnership(window.get()), QQmlEngine::CppOwnership);
}

void TestWindowLoader::failsNamingTheFile_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("qml");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing file") << "Missing.qml" << QByteArray() << "No such file";
    QTest::newRow("syntax error") << "Broken.qml" << QByteArray("import QtQuick\nWindow {\n")
                                  << "Expected token";
    QTest::newRow("root is an item")
        << "Plain.qml" << QByteArray("import QtQuick\nItem {}\n") << "root is not a Window";
    QTest::newRow("required property missing")
        << "Needy.qml" << QByteArray("import QtQuick\nWindow { required property int size }\n")
        << "Required property size was not initialized";
}

void TestWindowLoader::failsNamingTheFile() {
    QFETCH(QString, name);
    QFETCH(QByteArray, qml);
    QFETCH(QString, reason);
    // An empty qml column means nothing is written, so the "missing file" row points LoadWindow at
    // a path that does not exist.
    const QUrl source =
        qml.isEmpty() ? QUrl::fromLocalFile(m_dir.filePath(name)) : Write(name, qml);
    QString message;
    try {
        // The returned window is discarded; only the exception matters here.
        LoadWindow(m_engine, source);
    } catch (const std::runtime_error& error) {
        message = QString::fromUtf8(error.what());
    }
    // If nothing was thrown, message stays empty and both checks fail the row.
    QVERIFY2(message.contains(source.toString()), qPrintable(message));
    QVERIFY2(message.contains(reason), qPrintable(message));
}

void TestWindowLoader::placesTheWindow_data() {
    QTest::addColumn<WindowStartupLocation>("location");
    QTest::addColumn<bool>("hasOwner");
    QTest::addColumn<QString>("expected");
    QTest::newRow("centre of the screen")
        << WindowStartupLocation::CenterScreen << true << "screen";
    QTest::newRow("centred on the owner") << WindowStartupLocation::CenterOwner << true << "owner";
    QTest::newRow("owner missing: screen")
        << WindowStartupLocation::CenterOwner << false << "screen";
    QTest::newRow("manual") << WindowStartupLocation::Manual << true << "unmoved";
}

void TestWindowLoader::placesTheWindow() {
    QFETCH(WindowStartupLocation, location);
    QFETCH(bool, hasOwner);
    QFETCH(QString, expected);
    // The check below makes sure the owner's centre differs from the screen's, so the "owner" and
    // "screen" rows can be told apart.
    std::unique_ptr<QQuickWindow> owner = ShowOwnerWindow(QRect(20, 30, 500, 400));
    QVERIFY(owner);
    const QPoint screenCentre = owner->screen()->availableGeometry().center();
    QVERIFY(owner->geometry().center() != screenCentre);

    QQuickWindow window;
    // The starting position 5,7 is exactly what the "unmoved" row expects back.
    window.setGeometry(QRect(5, 7, 120, 80));
    PlaceWindow(window, location, hasOwner ? owner.get() : nullptr);

    // Placing may move the window, but it must never resize it.
    QCOMPARE(window.size(), QSize(120, 80));
    if (expected == "unmoved")
        QCOMPARE(window.position(), QPoint(5, 7));
    else
        QVERIFY(
            CentredOn(&window, expected == "owner" ? owner->geometry().center() : screenCentre));
}

QTEST_MAIN(TestWindowLoader)
#include "tst_windowloader.moc"
