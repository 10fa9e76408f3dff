// AppDataService: where the data folder is, when it is created, and what happens when it cannot
// be.

#include "Kestu.Infrastructure/AppDataService.h"
#include "Kestu.Support/Errors.h"
#include "StorageTestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace Kestu::Infrastructure;
using namespace Kestu::Infrastructure::Testing;

class AppDataServiceTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        QVERIFY(m_home.isValid());
        qputenv("HOME", QFile::encodeName(m_home.path()));
        qunsetenv("XDG_DATA_HOME");
    }

    void nullProductNameIsRefused() {
        try {
            AppDataService service{QString()};
            QFAIL("constructed");
        } catch (const Kestu::Support::ArgumentNullError& error) {
            QCOMPARE(error.ParamName(), QStringLiteral("productName"));
            QVERIFY(QString::fromUtf8(error.what()).contains("productName"));
        }
    }

    void dataFolder_data() {
        QTest::addColumn<QString>("xdgDataHome"); // "<home>" stands for the home folder
        QTest::addColumn<QString>("expected");
        QTest::newRow("XDG_DATA_HOME unset") << QString() << "<home>/.local/share/Kestu.Tarnwick";
        QTest::newRow("XDG_DATA_HOME empty") << ""
                                             << "<home>/.local/share/Kestu.Tarnwick";
        QTest::newRow("XDG_DATA_HOME relative") << "relative/data"
                                                << "<home>/.local/share/Kestu.Tarnwick";
        QTest::newRow("XDG_DATA_HOME absolute") << "<home>/xdg data"
                                                << "<home>/xdg data/Kestu.Tarnwick";
    }

    // Nothing is created at construction; the first request creates the folder (with its
    // parents) and names the preference file in it.
    void dataFolder() {
        QFETCH(QString, xdgDataHome);
        QFETCH(QString, expected);
        const QString home = m_home.path();
        if (!xdgDataHome.isNull())
            qputenv("XDG_DATA_HOME", QFile::encodeName(xdgDataHome.replace("<home>", home)));
        expected.replace("<home>", home);

        AppDataService service(QStringLiteral("Kestu.Tarnwick"));
        QCOMPARE(service.DataFolder(), expected);
        QVERIFY(!QFileInfo::exists(expected));

        QCOMPARE(service.GetThemeSettingsFilePath(), expected + "/ThemeSettings.json");
        QVERIFY(QFileInfo(expected).isDir());
        QVERIFY(!QFileInfo::exists(expected + "/ThemeSettings.json"));
        QVERIFY(QDir(expected).removeRecursively());
        QCOMPARE(service.GetThemeSettingsFilePath(), expected + "/ThemeSettings.json");
        QVERIFY2(!QFileInfo::exists(expected), "the folder is ensured once");
    }

    void folderCannotBeCreated_data() {
        QTest::addColumn<QString>("obstacle"); // a file where a folder is needed
        QTest::newRow("a file named like the folder") << "data/Kestu.Tarnwick";
        QTest::newRow("a file in place of a parent") << "data";
    }

    // The error reaches the caller, and the next request tries again.
    void folderCannotBeCreated() {
        QFETCH(QString, obstacle);
        const QString data = m_home.filePath("data");
        QDir(m_home.path()).mkpath("data");
        qputenv("XDG_DATA_HOME", QFile::encodeName(data));
        QDir(data).removeRecursively();
        if (obstacle != "data")
            QDir(m_home.path()).mkpath("data");
        WriteBytes(m_home.filePath(obstacle), "not a folder");
        AppDataService service(QStringLiteral("Kestu.Tarnwick"));

        try {
            service.GetThemeSettingsFilePath();
            QFAIL("no error");
        } catch (const Kestu::Infrastructure::Storage::IoError& error) {
            QVERIFY2(QString::fromUtf8(error.what()).contains(m_home.filePath(obstacle)),
                     error.what());
        }

        QVERIFY(QFile::remove(m_home.filePath(obstacle)));
        QCOMPARE(service.GetThemeSettingsFilePath(), data + "/Kestu.Tarnwick/ThemeSettings.json");
        QVERIFY(QFileInfo(data + "/Kestu.Tarnwick").isDir());
    }

private:
    QTemporaryDir m_home;
};

QTEST_GUILESS_MAIN(AppDataServiceTest)
#include "tst_appdataservice.moc"
