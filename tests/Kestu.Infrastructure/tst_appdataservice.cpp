// AppDataService: where the data folder is, when it is created, and what happens when it cannot
// be.

#include "Kestu.Infrastructure/AppDataService.h"
#include "Kestu.Infrastructure/NativePath.h"
#include "Kestu.Support/Errors.h"
#include "StorageTestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <string>
#include <vector>

using namespace Kestu::Infrastructure;
using namespace Kestu::Infrastructure::Testing;

class AppDataServiceTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        QVERIFY(m_home.isValid());
        // Through the native bytes: Qt cannot name the folders that are not valid UTF-8.
        for (const auto& entry : std::filesystem::directory_iterator(ToNativePath(m_home.path())))
            std::filesystem::remove_all(entry.path());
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
        // The environment's bytes; "<home>" stands for the home folder, which the row's `home`
        // (bytes after the temporary folder's path) names; a null XDG_DATA_HOME is unset.
        QTest::addColumn<QByteArray>("home");
        QTest::addColumn<QByteArray>("xdgDataHome");
        QTest::addColumn<QByteArray>("expected");
        const QByteArray defaultFolder = "<home>/.local/share/Kestu.Tarnwick";
        QTest::newRow("XDG_DATA_HOME unset") << QByteArray() << QByteArray() << defaultFolder;
        QTest::newRow("XDG_DATA_HOME empty") << QByteArray() << QByteArray("") << defaultFolder;
        QTest::newRow("XDG_DATA_HOME relative")
            << QByteArray() << QByteArray("relative/data") << defaultFolder;
        QTest::newRow("XDG_DATA_HOME absolute") << QByteArray() << QByteArray("<home>/xdg data")
                                                << QByteArray("<home>/xdg data/Kestu.Tarnwick");
        // Bytes that are not UTF-8 name the folder as they are, not a look-alike of it.
        QTest::newRow("XDG_DATA_HOME not UTF-8") << QByteArray() << QByteArray("<home>/d\xff\xfe")
                                                 << QByteArray("<home>/d\xff\xfe/Kestu.Tarnwick");
        QTest::newRow("HOME not UTF-8")
            << QByteArray("/h\xff\xfe") << QByteArray() << defaultFolder;
        QTest::newRow("HOME not UTF-8, XDG_DATA_HOME relative")
            << QByteArray("/h\xff\xfe") << QByteArray("d\xff\xfe") << defaultFolder;
        QTest::newRow("overlong UTF-8 form of a slash") << QByteArray()
                                                        << QByteArray("<home>/a\xc0\xaf"
                                                                      "b")
                                                        << QByteArray("<home>/a\xc0\xaf"
                                                                      "b/Kestu.Tarnwick");
        // Long, but within what the system accepts: 15 names of 255 bytes.
        QByteArray longPath = "<home>";
        for (int i = 0; i < 15; ++i)
            longPath += '/' + QByteArray(255, char('a' + i));
        QTest::newRow("very long XDG_DATA_HOME")
            << QByteArray() << longPath << longPath + "/Kestu.Tarnwick";
    }

    // Nothing is created at construction; the first request creates the folder (with its
    // parents), with exactly the environment's bytes, and names the preference file in it.
    void dataFolder() {
        QFETCH(QByteArray, home);
        QFETCH(QByteArray, xdgDataHome);
        QFETCH(QByteArray, expected);
        const QByteArray homeFolder = QFile::encodeName(m_home.path()) + home;
        qputenv("HOME", homeFolder);
        if (!xdgDataHome.isNull())
            qputenv("XDG_DATA_HOME", xdgDataHome.replace("<home>", homeFolder));
        const std::filesystem::path folder = expected.replace("<home>", homeFolder).toStdString();

        AppDataService service(QStringLiteral("Kestu.Tarnwick"));
        QCOMPARE(service.DataFolder().native(), folder.native());
        QVERIFY(!std::filesystem::exists(folder));

        QCOMPARE(service.GetThemeSettingsFilePath().native(),
                 (folder / "ThemeSettings.json").native());
        QVERIFY(std::filesystem::is_directory(folder));
        // The temporary folder holds the first name of the path under its own bytes and nothing
        // else: no look-alike folder beside it.
        const std::filesystem::path temporary = ToNativePath(m_home.path());
        std::vector<std::string> entries;
        for (const auto& entry : std::filesystem::directory_iterator(temporary))
            entries.push_back(entry.path().filename().native());
        QCOMPARE(entries,
                 std::vector<std::string>{folder.lexically_relative(temporary).begin()->native()});
        QVERIFY(!std::filesystem::exists(folder / "ThemeSettings.json"));
        std::filesystem::remove_all(folder);
        QCOMPARE(service.GetThemeSettingsFilePath().native(),
                 (folder / "ThemeSettings.json").native());
        QVERIFY2(!std::filesystem::exists(folder), "the folder is ensured once");
    }

    // A data folder longer than the system takes is an error for the caller, not an abort.
    void tooLongPath() {
        QByteArray longPath = QFile::encodeName(m_home.path());
        for (int i = 0; i < 20; ++i)
            longPath += '/' + QByteArray(255, 'x');
        qputenv("XDG_DATA_HOME", longPath);
        AppDataService service(QStringLiteral("Kestu.Tarnwick"));
        QCOMPARE(service.DataFolder().native(), longPath.toStdString() + "/Kestu.Tarnwick");
        try {
            service.GetThemeSettingsFilePath();
            QFAIL("no error");
        } catch (const Kestu::Infrastructure::Storage::IoError& error) {
            QCOMPARE(error.Kind(), Kestu::Infrastructure::Storage::FileErrorKind::PathTooLong);
        }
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
        QCOMPARE(service.GetThemeSettingsFilePath(),
                 ToNativePath(data + "/Kestu.Tarnwick/ThemeSettings.json"));
        QVERIFY(QFileInfo(data + "/Kestu.Tarnwick").isDir());
    }

    void cleanupTestCase() { init(); }

private:
    QTemporaryDir m_home;
};

QTEST_GUILESS_MAIN(AppDataServiceTest)
#include "tst_appdataservice.moc"
