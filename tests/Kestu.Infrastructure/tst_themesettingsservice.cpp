// ThemeSettingsService: only exactly "Light" or "Dark" is believed, saving writes the bare JSON
// string, and a failed save is a warning, never an error.

#include "Kestu.Infrastructure/AppDataService.h"
#include "Kestu.Infrastructure/ThemeSettingsService.h"
#include "Kestu.Support/Errors.h"
#include "StorageTestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace Kestu::Infrastructure;
using namespace Kestu::Infrastructure::Testing;
using Kestu::Support::CapturingLogger;
using Kestu::Support::LogLevel;

class ThemeSettingsServiceTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        m_data.emplace();
        QVERIFY(m_data->isValid());
        SetDataHome(m_data->path());
        m_logger = std::make_shared<CapturingLogger>();
    }

    // Building the service creates the data folder.
    void constructionCreatesTheDataFolder() {
        ThemeSettingsService service(std::make_shared<AppDataService>("Kestu.Tarnwick"), m_logger);
        QVERIFY(QFileInfo(Folder()).isDir());
        QVERIFY(!QFileInfo::exists(File()));
    }

    void constructionRefusesANullDataService() {
        QVERIFY_THROWS_EXCEPTION(Kestu::Support::ArgumentNullError,
                                 ThemeSettingsService(nullptr, m_logger));
    }

    // The data folder cannot be created: the service is built all the same, warns once naming
    // the folder with the error, reads as "Dark", and each save asks for the folder again.
    void uncreatableDataFolder_data() {
        QTest::addColumn<QString>("obstacle"); // a file where a folder is needed
        QTest::newRow("data home is a file") << "home";
        QTest::newRow("product folder is a file") << "home/Kestu.Tarnwick";
    }

    void uncreatableDataFolder() {
        QFETCH(QString, obstacle);
        QDir().mkpath(m_data->filePath("home"));
        const QString obstaclePath = m_data->filePath(obstacle);
        QDir().rmdir(obstaclePath);
        WriteBytes(obstaclePath, "in the way");
        SetDataHome(m_data->filePath("home"));

        ThemeSettingsService service(std::make_shared<AppDataService>("Kestu.Tarnwick"), m_logger);

        auto records = m_logger->Records();
        QCOMPARE(records.size(), 1);
        QCOMPARE(records[0].Level, LogLevel::Warning);
        QCOMPARE(records[0].Template,
                 QStringLiteral("Data folder '{Folder}' could not be created; starting with the "
                                "default theme"));
        // The data folder, as the platform writes paths (with backslashes on Windows), and the
        // error names what is in the way.
        QCOMPARE(records[0].Field("Folder").toString(),
                 QDir::toNativeSeparators(m_data->filePath("home/Kestu.Tarnwick")));
        QVERIFY2(records[0].ErrorMessage().contains(QDir::toNativeSeparators(obstaclePath)),
                 qPrintable(records[0].ErrorMessage()));
        QVERIFY(Is<Storage::IoError>(records[0].Error));
        QCOMPARE(service.LoadTheme(), QStringLiteral("Dark"));

        // A save while the obstacle stays: the usual save warning, nothing thrown.
        m_logger->Clear();
        QVERIFY(!AwaitError(service.SaveThemeAsync(QStringLiteral("Light"))));
        records = m_logger->Records();
        QCOMPARE(records.size(), 1);
        QCOMPARE(records[0].Template, QStringLiteral("Theme setting could not be saved"));
        QVERIFY(Is<Storage::IoError>(records[0].Error));

        // Once the folder can be made, the next save makes it and stores the value.
        QVERIFY(QFile::remove(obstaclePath));
        QDir().mkpath(m_data->filePath("home"));
        m_logger->Clear();
        QVERIFY(!AwaitError(service.SaveThemeAsync(QStringLiteral("Light"))));
        QVERIFY(m_logger->Records().isEmpty());
        QCOMPARE(ReadBytes(m_data->filePath("home/Kestu.Tarnwick/ThemeSettings.json")),
                 QByteArray("\"Light\""));
        QCOMPARE(service.LoadTheme(), QStringLiteral("Light"));
    }

    void loadTheme_data() {
        QTest::addColumn<QByteArray>("content"); // null: no file
        QTest::addColumn<QString>("theme");
        QTest::addColumn<int>("warnings");

        QTest::newRow("missing") << QByteArray() << "Dark" << 0;
        QTest::newRow("empty") << QByteArray("") << "Dark" << 1;
        QTest::newRow("Light") << QByteArray("\"Light\"") << "Light" << 0;
        QTest::newRow("Dark") << QByteArray("\"Dark\"") << "Dark" << 0;
        QTest::newRow("lower case") << QByteArray("\"light\"") << "Dark" << 0;
        QTest::newRow("upper case") << QByteArray("\"LIGHT\"") << "Dark" << 0;
        QTest::newRow("trailing space") << QByteArray("\"Light \"") << "Dark" << 0;
        // U+FEFF is a character of the string, not a byte-order mark to drop.
        QTest::newRow("leading U+FEFF") << QByteArray("\"\xef\xbb\xbfLight\"") << "Dark" << 0;
        QTest::newRow("escaped U+FEFF") << QByteArray("\"\\ufeffLight\"") << "Dark" << 0;
        QTest::newRow("other word") << QByteArray("\"System\"") << "Dark" << 0;
        QTest::newRow("JSON null") << QByteArray("null") << "Dark" << 0;
        QTest::newRow("opening brace") << QByteArray("{") << "Dark" << 1;
        QTest::newRow("unquoted Light") << QByteArray("Light") << "Dark" << 1;
        QTest::newRow("object") << QByteArray("{\"Theme\":\"Light\"}") << "Dark" << 1;
        QTest::newRow("binary garbage") << QByteArray("\xde\xad\xbe\xef\x00\x01", 6) << "Dark" << 1;
    }

    void loadTheme() {
        QFETCH(QByteArray, content);
        QFETCH(QString, theme);
        QFETCH(int, warnings);
        QDir().mkpath(Folder());
        if (!content.isNull())
            WriteBytes(File(), content);
        ThemeSettingsService service(std::make_shared<AppDataService>("Kestu.Tarnwick"), m_logger);
        QCOMPARE(service.LoadTheme(), theme);
        QCOMPARE(m_logger->Records(LogLevel::Warning).size(), warnings);
        QCOMPARE(m_logger->Records().size(), warnings);
    }

    void saveWritesTheBareString_data() {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("Dark") << "Dark" << QByteArray("\"Dark\"");
        QTest::newRow("Light") << "Light" << QByteArray("\"Light\"");
    }

    void saveWritesTheBareString() {
        QFETCH(QString, theme);
        QFETCH(QByteArray, bytes);
        ThemeSettingsService service(std::make_shared<AppDataService>("Kestu.Tarnwick"), m_logger);
        QVERIFY(!AwaitError(service.SaveThemeAsync(theme)));
        QCOMPARE(ReadBytes(File()), bytes);
        QCOMPARE(service.LoadTheme(), theme);
        QVERIFY(m_logger->Records().isEmpty());
    }

    // A preference file nobody can write through: the save reports nothing to its caller, logs
    // the warning with the error, and the file keeps its value.
    void saveToAnImmutableFile() {
        QDir().mkpath(Folder());
        WriteBytes(File(), "\"Dark\"");
        ImmutableFile fixed(File());
        if (!fixed.Applied())
            QSKIP("the file system refuses the immutable flag");
        ThemeSettingsService service(std::make_shared<AppDataService>("Kestu.Tarnwick"), m_logger);

        QVERIFY(!AwaitError(service.SaveThemeAsync(QStringLiteral("Light"))));

        QCOMPARE(ReadBytes(File()), QByteArray("\"Dark\""));
        const auto records = m_logger->Records();
        QCOMPARE(records.size(), 1);
        QCOMPARE(records[0].Level, LogLevel::Warning);
        QCOMPARE(records[0].Template, QStringLiteral("Theme setting could not be saved"));
        QVERIFY(Is<Storage::AccessDeniedError>(records[0].Error));
        QCOMPARE(QDir(Folder()).entryList(QDir::Files), QStringList{"ThemeSettings.json"});
    }

private:
    QString Folder() const { return m_data->filePath("Kestu.Tarnwick"); }
    QString File() const { return Folder() + "/ThemeSettings.json"; }

    std::optional<QTemporaryDir> m_data;
    std::shared_ptr<CapturingLogger> m_logger;
};

QTEST_GUILESS_MAIN(ThemeSettingsServiceTest)
#include "tst_themesettingsservice.moc"
