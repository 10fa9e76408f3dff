/*
 * Checks the logger through a capturing logger. A warning keeps its template as given, renders
 * each {Name} placeholder from the arguments by position, and lists the placeholder names as its
 * fields in order. Records can be filtered by level, and an error record keeps the exception's
 * message. OrDiscarding turns a null logger into the shared discarding one and leaves a given
 * logger as it is.
 */
#include "Kestu.Support/Logger.h"

#include <QTest>

#include <stdexcept>

using namespace Kestu::Support;

class LoggerTest : public QObject {
    Q_OBJECT
private slots:
    void rendersPlaceholdersInOrder_data() {
        QTest::addColumn<QString>("messageTemplate");
        QTest::addColumn<QVariantList>("args");
        QTest::addColumn<QString>("rendered");
        QTest::addColumn<QStringList>("names");

        // Placeholders take the arguments by position: {FilePath} gets "a.json" and
        // {BackupFilePath} gets "a.json.bak".
        QTest::newRow("two fields") << "JSON file '{FilePath}' backed up to '{BackupFilePath}'"
                                    << QVariantList{"a.json", "a.json.bak"}
                                    << "JSON file 'a.json' backed up to 'a.json.bak'"
                                    << QStringList{"FilePath", "BackupFilePath"};
        QTest::newRow("no placeholder") << "Theme setting could not be saved" << QVariantList{}
                                        << "Theme setting could not be saved" << QStringList{};
        // There is one argument for two placeholders, so {Message} renders as nothing, yet both
        // names still become fields.
        QTest::newRow("missing value renders empty")
            << "{Operation} failed: {Message}" << QVariantList{"Open"}
            << "Open failed: " << QStringList{"Operation", "Message"};
        // An opening brace with no closing brace stays in the text and yields no field.
        QTest::newRow("unclosed brace kept") << "a {b" << QVariantList{} << "a {b" << QStringList{};
    }

    void rendersPlaceholdersInOrder() {
        QFETCH(QString, messageTemplate);
        QFETCH(QVariantList, args);
        QFETCH(QString, rendered);
        QFETCH(QStringList, names);

        CapturingLogger logger;
        logger.Warning(messageTemplate, args);

        QCOMPARE(logger.Records().size(), 1);
        const LogRecord record = logger.Records().first();
        QCOMPARE(record.Template, messageTemplate);
        QCOMPARE(record.Render(), rendered);
        QStringList fieldNames;
        for (const LogField& field : record.Fields)
            fieldNames << field.Name;
        QCOMPARE(fieldNames, names);
    }

    void keepsLevelAndError() {
        CapturingLogger logger;
        // The exception travels as an exception_ptr, and ErrorMessage() must give back the
        // runtime_error's text.
        logger.Error(QStringLiteral("{Operation} failed"), {QStringLiteral("Open")},
                     std::make_exception_ptr(std::runtime_error("disk full")));
        logger.Information(QStringLiteral("note"));

        // Records(level) filters the same log by level: one Error record, one Information record
        // and no Warning record.
        QCOMPARE(logger.Records(LogLevel::Error).size(), 1);
        QCOMPARE(logger.Records(LogLevel::Error).first().ErrorMessage(),
                 QStringLiteral("disk full"));
        QCOMPARE(logger.Records(LogLevel::Information).size(), 1);
        // A record logged without an exception has an empty Error.
        QVERIFY(!logger.Records(LogLevel::Information).first().Error);
        QCOMPARE(logger.Records(LogLevel::Warning).size(), 0);
    }

    void discardingLoggerStandsInForNone() {
        // A null logger comes back as a non-null logger, and it is the very object
        // DiscardingLogger() returns. A logger passed in comes back as the same pointer.
        QVERIFY(OrDiscarding(nullptr));
        QCOMPARE(OrDiscarding(nullptr), DiscardingLogger());
        auto own = std::make_shared<CapturingLogger>();
        QCOMPARE(OrDiscarding(own), std::shared_ptr<ILogger>(own));
    }
};

QTEST_GUILESS_MAIN(LoggerTest)
#include "tst_logger.moc"
