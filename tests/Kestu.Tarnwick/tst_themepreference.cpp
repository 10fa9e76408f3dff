// The stored light/dark choice through the whole program: applied before the main window exists,
// nothing written at start, every change from the window stored.

#include "AppFixture.h"

#include "Kestu.Controls.Core/Theme/ThemeState.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

using namespace Kestu;
using namespace Kestu::Tarnwick;
using Controls::Core::ThemeState;
using Controls::Core::ThemeVariant;

namespace {

// Builds the preference file's path under the given data home.
QString PreferenceFile(const QString& dataHome) {
    return dataHome + QStringLiteral("/Kestu.Tarnwick/ThemeSettings.json");
}

QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

// Each change of the requested variant, and whether a main window existed at that moment.
struct VariantChanges {
    // Each entry pairs the new requested variant with whether a main window existed at that
    // moment.
    QList<std::pair<ThemeVariant, bool>> changes;
    QMetaObject::Connection connection =
        QObject::connect(ThemeState::Current(), &ThemeState::requestedThemeVariantChanged, [this] {
            changes.append({ThemeState::Current()->RequestedThemeVariant(),
                            App::Current() && App::Current()->MainWindow()});
        });
    ~VariantChanges() { QObject::disconnect(connection); }
};

} // namespace

class ThemePreferenceTest : public QObject {
    Q_OBJECT
private slots:
    void storedLightIsInForceBeforeTheWindowExists() {
        VariantChanges variants;
        // The lambda prepares the data home before start, here by writing a stored "Light" choice.
        StartedApp started(true, [](const QString& dataHome) {
            QDir().mkpath(dataHome + QStringLiteral("/Kestu.Tarnwick"));
            QFile file(PreferenceFile(dataHome));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("\"Light\"");
        });

        // The last recorded change must be to Light, and no change may have happened while a main
        // window existed.
        QCOMPARE(variants.changes.last().first, ThemeVariant::Light);
        for (const auto& [variant, windowExisted] : variants.changes)
            QVERIFY2(!windowExisted, "the variant changed after the main window was created");
        QVERIFY(QTest::qWaitForWindowExposed(started.Window()));
        QCOMPARE(ThemeState::Current()->ActualThemeVariant(), ThemeVariant::Light);
        QVERIFY(!started.ViewModel()->IsDarkTheme());
        QVERIFY(!started.Find("ThemeSwitchControl")->property("checked").toBool());
        const QColor light = ThemeState::Current()
                                 ->FindResource("SolidBackgroundFillColorBase", ThemeVariant::Light)
                                 .value<QColor>();
        QVERIFY(light != ThemeState::Current()
                             ->FindResource("SolidBackgroundFillColorBase", ThemeVariant::Dark)
                             .value<QColor>());
        QCOMPARE(started.Window()->color(), light);
        // A pixel near the bottom-left corner of a grabbed frame must show the light background,
        // so the colour reached the rendering and not only the window property.
        QCOMPARE(started.Window()->grabWindow().pixelColor(2, started.Window()->height() - 2),
                 light);
    }

    void withoutPreferenceTheProgramStartsDarkAndWritesNothing() {
        StartedApp started;
        QCOMPARE(ThemeState::Current()->RequestedThemeVariant(), ThemeVariant::Dark);
        QVERIFY(started.ViewModel()->IsDarkTheme());
        QVERIFY(QFileInfo(started.dataHome.filePath("Kestu.Tarnwick")).isDir());
        QTest::qWait(50);
        // The application folder exists, but start-up left it empty.
        QVERIFY(QDir(started.dataHome.filePath("Kestu.Tarnwick")).isEmpty());
    }

    // Whatever stands in the preference file's place, the program reads none of it: the window
    // comes dark at once, and the first change moves the odd entry aside instead of copying it.
    void oddPreferenceFile_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("link to /dev/zero") << "zero";
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("sparse 1 GiB file") << "sparse";
    }

    void oddPreferenceFile() {
        QFETCH(QString, kind);
#ifdef Q_OS_WIN
        if (kind != "sparse")
            QSKIP("Linux only: Windows has neither /dev/zero nor FIFOs in the file system");
#endif
        StartedApp started(true, [&](const QString& dataHome) {
            QDir().mkpath(dataHome + QStringLiteral("/Kestu.Tarnwick"));
            const QString path = PreferenceFile(dataHome);
            // Each kind puts something the program must not read in the preference file's place: a
            // link to /dev/zero, a FIFO, or a 1 GiB sparse file.
            if (kind == "zero") {
                QVERIFY(QFile::link("/dev/zero", path));
            } else if (kind == "fifo") {
#ifndef Q_OS_WIN
                QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
#endif
            } else {
                QFile sparse(path);
                // resize extends the empty file to 1 << 30 bytes, 1 GiB, without writing data.
                QVERIFY(sparse.open(QIODevice::WriteOnly) && sparse.resize(1LL << 30));
            }
        });
        QVERIFY(QTest::qWaitForWindowExposed(started.Window()));
        QVERIFY(started.ViewModel()->IsDarkTheme());

        const QString file = PreferenceFile(started.dataHome.path());
        const qint64 sizeBefore = QFileInfo(file).size();
        // The menu item is triggered as a user would trigger it, which is the first change and so
        // the moment the odd entry is moved aside.
        QVERIFY(QMetaObject::invokeMethod(started.Find("ToggleThemeMenuItem"), "trigger"));
        QTRY_COMPARE(Read(file), QByteArray("\"Light\""));
        const QFileInfo backup(file + ".bak");
        // The backup is the odd entry itself moved aside: the link stays a link, and the size
        // recorded earlier is kept, which is 0 for the link and the FIFO and 1 GiB for the sparse
        // file.
        QCOMPARE(backup.isSymLink(), kind == "zero");
        QCOMPARE(backup.size(), sizeBefore);
        QCOMPARE(sizeBefore, kind == "sparse" ? qint64(1) << 30 : 0);
    }

    // View › Toggle Theme and the switch both store the new choice.
    void everyChangeFromTheWindowIsStored() {
        StartedApp started;
        const QString file = PreferenceFile(started.dataHome.path());
        QObject* themeSwitch = started.Find("ThemeSwitchControl");

        QVERIFY(QMetaObject::invokeMethod(started.Find("ToggleThemeMenuItem"), "trigger"));
        QTRY_COMPARE(Read(file), QByteArray("\"Light\""));

        QVERIFY(QMetaObject::invokeMethod(themeSwitch, "toggle"));
        // toggle() changes the checked state without emitting toggled, so the signal is invoked by
        // hand to reach the handler that stores the choice.
        QMetaObject::invokeMethod(themeSwitch, "toggled");
        QTRY_COMPARE(Read(file), QByteArray("\"Dark\""));
        QCOMPARE(ThemeState::Current()->RequestedThemeVariant(), ThemeVariant::Dark);
    }

    // A data folder that cannot be created (a file has its name) does not stop the program: it
    // starts dark with its window, warns naming the folder, and a switch changes the appearance
    // and tries to save again, which fails with the usual warning.
    void uncreatableDataFolderLeavesTheProgramRunningDark() {
        KestuWarnings warnings;
        StartedApp started(true, [](const QString& dataHome) {
            // An empty file created under the application folder's name keeps the folder from
            // being made.
            QFile obstacle(dataHome + QStringLiteral("/Kestu.Tarnwick"));
            QVERIFY(obstacle.open(QIODevice::WriteOnly));
        });
        const QString folder = started.dataHome.filePath(QStringLiteral("Kestu.Tarnwick"));

        QVERIFY(QTest::qWaitForWindowExposed(started.Window()));
        QCOMPARE(ThemeState::Current()->RequestedThemeVariant(), ThemeVariant::Dark);
        QVERIFY(started.ViewModel()->IsDarkTheme());
        // Start-up logs exactly one warning, and it names the folder with native separators.
        QCOMPARE(warnings.messages.size(), 1);
        QVERIFY2(warnings.messages[0].startsWith(
                     QStringLiteral("Data folder '%1' could not be created; starting with the "
                                    "default theme (")
                         .arg(QDir::toNativeSeparators(folder))),
                 qPrintable(warnings.messages[0]));

        // Switching through the view model still changes the appearance at once; the attempted
        // save fails and adds a second warning.
        started.ViewModel()->SetIsDarkTheme(false);
        QCOMPARE(ThemeState::Current()->RequestedThemeVariant(), ThemeVariant::Light);
        QTRY_COMPARE(warnings.messages.size(), 2);
        QVERIFY2(
            warnings.messages[1].startsWith(QStringLiteral("Theme setting could not be saved (")),
            qPrintable(warnings.messages[1]));
        // The obstacle is still a plain file, so the failed save did not replace it with a folder.
        QVERIFY(QFileInfo(folder).isFile());
        QVERIFY(started.Window()->isVisible());
    }

private:
    // The warnings of the program's "kestu" logging category while it lives.
    struct KestuWarnings {
        // The handler lambda cannot capture, so this static pointer is how it reaches the live
        // instance's list; only one instance may exist at a time.
        inline static QStringList* sink = nullptr;
        QStringList messages;
        QtMessageHandler previous;

        KestuWarnings() {
            sink = &messages;
            // Enables warnings of the "kestu" category; the handler keeps those and drops every
            // other message rather than forwarding it.
            QLoggingCategory::setFilterRules(QStringLiteral("kestu.warning=true"));
            previous = qInstallMessageHandler(
                [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
                    if (type == QtWarningMsg && qstrcmp(context.category, "kestu") == 0)
                        sink->append(message);
                });
        }
        ~KestuWarnings() {
            // Restores the previous handler and the default filter rules, and clears the sink so
            // that a late message cannot reach freed storage.
            qInstallMessageHandler(previous);
            QLoggingCategory::setFilterRules(QString());
            sink = nullptr;
        }
    };
};

QTEST_MAIN(ThemePreferenceTest)
#include "tst_themepreference.moc"
