// JsonFileStore: what Load makes of every kind of file, the warnings it logs, when a save backs
// the old file up, and what a save writes.

#include "Kestu.Infrastructure/JsonFileStore.h"
#include "Kestu.Infrastructure/NativePath.h"
#include "Kestu.Infrastructure/ThemeSerializationContext.h"
#include "StorageTestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPromise>
#include <QTemporaryDir>
#include <QTest>

#include <QCoro/QCoroFuture>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

using namespace Kestu::Infrastructure;
using namespace Kestu::Infrastructure::Storage;
using namespace Kestu::Infrastructure::Testing;
using Kestu::Support::CapturingLogger;
using Kestu::Support::LogLevel;
using Kestu::Support::LogRecord;

namespace {

// Expected templates, compared with each record's unrendered Template, so the {FilePath} and
// {BackupFilePath} placeholders appear as written; only Render fills them in, as load() checks for
// BackedUp.
const QString Empty = QStringLiteral("JSON file '{FilePath}' is empty; treating it as absent");
const QString Malformed =
    QStringLiteral("JSON file '{FilePath}' is malformed; treating it as absent");
const QString Unreadable =
    QStringLiteral("JSON file '{FilePath}' could not be read; treating it as absent");
const QString Inaccessible =
    QStringLiteral("JSON file '{FilePath}' is inaccessible; treating it as absent");
const QString BackedUp =
    QStringLiteral("JSON file '{FilePath}' was unusable when last loaded; backed it up to "
                   "'{BackupFilePath}' before overwriting");
const QString BackupFailed = QStringLiteral(
    "JSON file '{FilePath}' could not be backed up before overwriting a degraded load");

// load() checks for these two byte strings before writing anything: Missing leaves the path free
// and Folder makes a directory there, while every other content is written as the file's bytes.
const QByteArray Missing = "<missing>";
const QByteArray Folder = "<folder>";

// The writer gets NoWait() as its delay, so its retries run back to back; fileIsAFolder's five
// create attempts finish at once because of this.
AtomicFileWriter InstantWriter(IFileSystem& fs) {
    return AtomicFileWriter(fs, NoWait());
}

// A store of text on `path` over `fs`, with retries that do not wait.
JsonFileStore<QString> TextStore(const QString& path, std::shared_ptr<CapturingLogger> logger,
                                 IFileSystem& fs) {
    // The store and its writer share the same fs, so a FaultyFileSystem sees both the reads of
    // Load and the creates, swaps and syncs of SaveAsync, and its Fault hook can fail either.
    return JsonFileStore<QString>(ToNativePath(path), ThemeSerializationContext::String(),
                                  std::move(logger), fs, InstantWriter(fs));
}

// A record logged at any level other than Warning adds an extra "not a warning: " entry before its
// template, so a comparison with a list of bare templates fails for it.
QStringList Templates(const CapturingLogger& logger) {
    QStringList templates;
    for (const LogRecord& record : logger.Records()) {
        if (record.Level != LogLevel::Warning)
            templates.append(QStringLiteral("not a warning: ") + record.Template);
        // Records come in logging order, so a comparison with QStringList{warning} also checks
        // that nothing else was logged.
        templates.append(record.Template);
    }
    return templates;
}

} // namespace

class JsonFileStoreTest : public QObject {
    Q_OBJECT

private slots:
    // A null value means Load is expected to return nullopt, a null warning means nothing is
    // logged, and unusable is the expected LastLoadUnusable, which decides whether the first save
    // makes a .bak.
    void load_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("value"); // null: absent
        QTest::addColumn<QString>("warning");
        QTest::addColumn<bool>("unusable");

        // A missing file and a folder both load as absent, silently and without marking the load
        // unusable.
        QTest::newRow("missing") << Missing << QString() << QString() << false;
        QTest::newRow("a folder") << Folder << QString() << QString() << false;
        // An empty file is logged but is not unusable, so the save that follows overwrites it
        // without a backup.
        QTest::newRow("empty") << QByteArray() << QString() << Empty << false;
        QTest::newRow("opening brace") << QByteArray("{") << QString() << Malformed << true;
        // "null" parses as JSON yet yields no value; it is neither logged nor unusable.
        QTest::newRow("JSON null") << QByteArray("null") << QString() << QString() << false;
        QTest::newRow("Light") << QByteArray("\"Light\"") << "Light" << QString() << false;
        QTest::newRow("other text") << QByteArray("\"light\"") << "light" << QString() << false;
        // White space inside the quotes belongs to the value; white space around the document, CR
        // LF included, is skipped.
        QTest::newRow("trailing space inside")
            << QByteArray("\"Dark \"") << "Dark " << QString() << false;
        QTest::newRow("whitespace around")
            << QByteArray(" \"Dark\"\r\n") << "Dark" << QString() << false;
        // The two UTF-8 bytes decode to the single character in the expected value.
        QTest::newRow("non-ASCII")
            << QByteArray("\"D\xc3\xa4rk\"") << "D\u00e4rk" << QString() << false;
        QTest::newRow("unquoted word") << QByteArray("Dark") << QString() << Malformed << true;
        // The length is given because the bytes begin with a NUL; the one-argument QByteArray
        // constructor would stop there and give an empty array.
        QTest::newRow("binary garbage")
            << QByteArray("\x00\xff\xfe\x89PNG\r\n\x1a\n", 12) << QString() << Malformed << true;
        // Invalid UTF-8 inside a string is Malformed rather than decoded with replacement
        // characters.
        QTest::newRow("invalid UTF-8 in a string")
            << QByteArray("\"\xff\xfe\"") << QString() << Malformed << true;
        // Valid JSON of the wrong shape for a string context is reported as Malformed too, and is
        // unusable like a parse error.
        QTest::newRow("number (wrong shape)") << QByteArray("42") << QString() << Malformed << true;
        QTest::newRow("array (wrong shape)")
            << QByteArray("[\"Light\"]") << QString() << Malformed << true;
        QTest::newRow("second value")
            << QByteArray("\"Light\" \"Dark\"") << QString() << Malformed << true;
        QTest::newRow("trailing comma")
            << QByteArray("\"Light\",") << QString() << Malformed << true;
        QTest::newRow("comment") << QByteArray("// theme\n\"Light\"") << QString() << Malformed
                                 << true;
        // Every byte is part of the document, a NUL and what follows it included.
        QTest::newRow("NUL and junk after the value")
            << QByteArray("\"Light\"\0<html>junk", 18) << QString() << Malformed << true;
        // Seven bytes of a valid document plus one NUL: a trailing NUL alone is enough to make the
        // file Malformed.
        QTest::newRow("NUL at the end")
            << QByteArray("\"Light\"\0", 8) << QString() << Malformed << true;
        // The space and line break are skipped as white space, but the NUL after them is not.
        QTest::newRow("NUL after white space")
            << QByteArray("\"Light\" \n\0", 10) << QString() << Malformed << true;
        QTest::newRow("junk after the value")
            << QByteArray("\"Light\"<html>") << QString() << Malformed << true;
        QTest::newRow("second document after a line break")
            << QByteArray("\"Light\"\n\"Dark\"") << QString() << Malformed << true;
    }

    // Load never throws for a file; the next save backs up exactly the unusable ones, and only
    // once.
    void load() {
        QFETCH(QByteArray, content);
        QFETCH(QString, value);
        QFETCH(QString, warning);
        QFETCH(bool, unusable);
        QTemporaryDir dir;
        const QString path = dir.filePath("ThemeSettings.json");
        // QDir::mkdir makes the folder at the file's own path, so Load finds a directory where it
        // expects the file.
        if (content == Folder)
            QVERIFY(QDir(dir.path()).mkdir("ThemeSettings.json"));
        else if (content != Missing)
            WriteBytes(path, content);
        auto logger = std::make_shared<CapturingLogger>();
        // Only path, context and logger are passed, so the remaining arguments take their defaults
        // and this test works on the real file system.
        JsonFileStore<QString> store(ToNativePath(path), ThemeSerializationContext::String(),
                                     logger);

        const std::optional<QString> loaded = store.Load();

        // has_value is compared with the null-ness of the column, so a row expecting an empty
        // QString value would still demand a loaded value.
        QCOMPARE(loaded.has_value(), !value.isNull());
        if (loaded)
            QCOMPARE(*loaded, value);
        QCOMPARE(store.LastLoadUnusable(), unusable);
        QCOMPARE(Templates(*logger), warning.isNull() ? QStringList() : QStringList{warning});
        if (!warning.isNull()) {
            const LogRecord record = logger->Records().constFirst();
            QCOMPARE(record.Field("FilePath").toString(), path);
            // Each Malformed row's record carries the parse error; the Empty warning carries none.
            QCOMPARE(bool(record.Error), warning != Empty);
        }
        // A save onto a folder is checked separately in fileIsAFolder.
        if (content == Folder)
            return;

        // Cleared so that the records checked below come from the save alone.
        logger->Clear();
        QVERIFY(!AwaitError(store.SaveAsync(QStringLiteral("Dark"))));
        QCOMPARE(ReadBytes(path), QByteArray("\"Dark\""));
        // Only unusable loads are backed up: the empty and JSON null rows are overwritten with no
        // .bak beside them.
        QCOMPARE(QFile::exists(path + ".bak"), unusable);
        // A successful save clears the flag, which is why the second save below makes no second
        // backup.
        QCOMPARE(store.LastLoadUnusable(), false);
        if (unusable) {
            // The backup holds the original bytes exactly, NULs and trailing junk included.
            QCOMPARE(ReadBytes(path + ".bak"), content);
            QCOMPARE(Templates(*logger), QStringList{BackedUp});
            const LogRecord record = logger->Records().constFirst();
            QCOMPARE(record.Field("FilePath").toString(), path);
            QCOMPARE(record.Field("BackupFilePath").toString(), path + ".bak");
            // Render replaces both placeholders, the backup path being the file path with ".bak"
            // appended.
            QCOMPARE(record.Render(),
                     QStringLiteral("JSON file '%1' was unusable when last loaded; backed it up "
                                    "to '%1.bak' before overwriting")
                         .arg(path));
        }

        QVERIFY(!AwaitError(store.SaveAsync(QStringLiteral("Light"))));
        QCOMPARE(ReadBytes(path), QByteArray("\"Light\""));
        // The .bak still holds the first content, not "Dark": the second save did not back up
        // again.
        if (unusable)
            QCOMPARE(ReadBytes(path + ".bak"), content);
        // Only the target and, for unusable rows, the .bak remain; no temporary file of either
        // save is left, e.g. 2 entries for the "{" row, 1 for "Light".
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), unusable ? 2 : 1);
    }

    // Failures Linux cannot produce for root (or only by chance), planted in front of the read.
    void unreadableFile_data() {
        // Each code is thrown as a Windows error in front of the read, whatever platform runs the
        // test.
        QTest::addColumn<uint>("code"); // 0: the file vanishes after the existence test
        QTest::addColumn<QString>("warning");
        // The file is gone by the time of the read, so the load is unusable, yet the save below
        // has nothing to back up and makes no .bak.
        QTest::newRow("vanished") << 0u << Unreadable;
        QTest::newRow("sharing violation") << 32u << Unreadable;
        QTest::newRow("device error") << 1117u << Unreadable;
        // Access denied gets its own Inaccessible template; the other codes share Unreadable.
        QTest::newRow("access denied") << 5u << Inaccessible;
    }

    void unreadableFile() {
        QFETCH(uint, code);
        QFETCH(QString, warning);
        QTemporaryDir dir;
        const QString path = dir.filePath("value.json");
        WriteBytes(path, "\"Light\"");
        FaultyFileSystem fs;
        // Only ReadAll is faulted; every other operation runs on the real file system.
        fs.Fault = [&](FileOp op, const std::filesystem::path& at) {
            if (op != FileOp::ReadAll)
                return;
            if (code == 0)
                QFile::remove(path);
            else
                ThrowWin32Error(code, at);
        };
        auto logger = std::make_shared<CapturingLogger>();
        auto store = TextStore(path, logger, fs);

        QVERIFY(!store.Load().has_value());
        QVERIFY(store.LastLoadUnusable());
        QCOMPARE(Templates(*logger), QStringList{warning});
        // Every row here logs its record with the underlying error attached.
        QVERIFY(logger->Records().constFirst().Error);

        // The hook is removed so that the save and its backup run on the real file.
        fs.Fault = {};
        logger->Clear();
        QVERIFY(!AwaitError(store.SaveAsync(QStringLiteral("Dark"))));
        QCOMPARE(ReadBytes(path), QByteArray("\"Dark\""));
        // For a thrown code the file still holds "\"Light\"" and is backed up; for the vanished
        // row there is no file left to back up.
        QCOMPARE(QFile::exists(path + ".bak"), code != 0);
        QCOMPARE(Templates(*logger), code != 0 ? QStringList{BackedUp} : QStringList());
    }

    // A backup that cannot be made is reported, does not stop the save, and is tried again
    // before the next one.
    void backupFails() {
        QTemporaryDir dir;
        const QString path = dir.filePath("value.json");
        // "{" is Malformed, so Load marks the load unusable and the first save tries a backup.
        WriteBytes(path, "{");
        FaultyFileSystem fs;
        // Creating the backup's temporary file fails: the disk is full.
        const QString backupPrefix = QFileInfo(path).fileName() + ".bak.";
        int backupAttempts = 0;
        bool diskFull = true;
        fs.Fault = [&](FileOp op, const std::filesystem::path& at) {
            if (op != FileOp::CreateExclusive ||
                !FromNativePath(at.filename()).startsWith(backupPrefix))
                return;
            ++backupAttempts;
            // 112 is disk full, which the Windows rule in tst_storagecore maps to Other and not
            // transient.
            if (diskFull)
                ThrowWin32Error(112, at);
        };
        auto logger = std::make_shared<CapturingLogger>();
        auto store = TextStore(path, logger, fs);
        QVERIFY(!store.Load());
        logger->Clear();

        QVERIFY(!AwaitError(store.SaveAsync(QStringLiteral("Dark"))));
        QCOMPARE(ReadBytes(path), QByteArray("\"Dark\""));
        // The save itself succeeds; only the failed backup is reported, with the file path and the
        // error.
        QCOMPARE(Templates(*logger), QStringList{BackupFailed});
        QCOMPARE(logger->Records().constFirst().Field("FilePath").toString(), path);
        QVERIFY(logger->Records().constFirst().Error);
        // The flag stays set after a failed backup, so the next save tries again.
        QVERIFY(store.LastLoadUnusable());

        diskFull = false;
        logger->Clear();
        QVERIFY(!AwaitError(store.SaveAsync(QStringLiteral("Light"))));
        // One attempt per save: the failing attempt of the first save and the successful one of
        // the second.
        QCOMPARE(backupAttempts, 2);
        // The backup holds what the file held at the second save, the first save's "Dark", not the
        // original "{".
        QCOMPARE(ReadBytes(path + ".bak"), QByteArray("\"Dark\""));
        QCOMPARE(Templates(*logger), QStringList{BackedUp});
        QVERIFY(!store.LastLoadUnusable());
    }

    // Anything but a regular file of sane size is unusable without its content being read, and
    // is moved aside by rename at the next save rather than copied: a backup costs no more than
    // a preference file.
    void oddFile_data() {
        QTest::addColumn<QString>("kind");
        // Every row is unusable before any content is read: two by size and two by file type.
        QTest::newRow("sparse 1 GiB file") << "sparse";
        QTest::newRow("one byte over the limit") << "large";
        QTest::newRow("link to /dev/zero") << "zero";
        QTest::newRow("FIFO") << "fifo";
    }

    void oddFile() {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString path = dir.filePath("ThemeSettings.json");
        if (kind == "sparse") {
            QFile sparse(path);
            // resize extends the file to 1 GiB (1 << 30 bytes) without writing data.
            QVERIFY(sparse.open(QIODevice::WriteOnly) && sparse.resize(1LL << 30));
        } else if (kind == "large") {
            // Six bytes of "\"Dark\"" plus MaxFileSize - 5 spaces give MaxFileSize + 1 bytes;
            // trailing spaces are valid JSON, so only the size makes this file unusable.
            WriteBytes(path, "\"Dark\"" + QByteArray(JsonFileStoreBase::MaxFileSize - 5, ' '));
        } else {
#ifdef Q_OS_WIN
            QSKIP("Windows has neither /dev/zero nor FIFOs in its file system");
#else
            if (kind == "zero")
                QVERIFY(QFile::link("/dev/zero", path));
            else
                QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
#endif
        }
        // FileIdentity of the entry before Load, compared with the .bak after the save.
        const QByteArray before = FileIdentity(path);
        QVERIFY(!before.isEmpty());
        FaultyFileSystem fs;
        auto logger = std::make_shared<CapturingLogger>();
        auto store = TextStore(path, logger, fs);

        QVERIFY(!store.Load().has_value());
        QVERIFY(store.LastLoadUnusable());
        QCOMPARE(Templates(*logger), QStringList{Unreadable});
        // The record's error message tells the two cases apart: size for the sparse and large
        // rows, file type for the others.
        QVERIFY(logger->Records().constFirst().ErrorMessage().contains(
            kind == "sparse" || kind == "large" ? "larger than" : "not a regular file"));

        logger->Clear();
        QVERIFY(!AwaitError(store.SaveAsync(QStringLiteral("Light"))));
        QCOMPARE(ReadBytes(path), QByteArray("\"Light\""));
        QCOMPARE(Templates(*logger), QStringList{BackedUp});
        // The backup is the old entry itself, renamed: no copy was made.
        QCOMPARE(FileIdentity(path + ".bak"), before);
        // No temporary file is left, since the backup was a rename rather than a write.
        QVERIFY(TemporaryFilesOf(path).isEmpty());
    }

    // A link at the backup's name is replaced, not written through.
    void backupDoesNotFollowALink() {
#ifdef Q_OS_WIN
        QSKIP("a symbolic link needs a privilege Windows users lack by default; QFile::link makes "
              "a shell shortcut, a plain file");
#endif
        QTemporaryDir dir;
        const QString path = dir.filePath("ThemeSettings.json");
        const QString victim = dir.filePath("victim.txt");
        WriteBytes(victim, "precious");
        // The .bak name is taken by a link to victim before the store ever runs.
        QVERIFY(QFile::link(victim, path + ".bak"));
        WriteBytes(path, "{");
        auto logger = std::make_shared<CapturingLogger>();
        JsonFileStore<QString> store(ToNativePath(path), ThemeSerializationContext::String(),
                                     logger);
        // "{" makes the load unusable, so the save below must back it up onto the linked name.
        QVERIFY(!store.Load());

        QVERIFY(!AwaitError(store.SaveAsync(QStringLiteral("Dark"))));

        // victim keeps its content and the .bak is a regular file holding "{": the link itself was
        // replaced.
        QCOMPARE(ReadBytes(victim), QByteArray("precious"));
        QVERIFY(!QFileInfo(path + ".bak").isSymLink());
        QCOMPARE(ReadBytes(path + ".bak"), QByteArray("{"));
        QCOMPARE(ReadBytes(path), QByteArray("\"Dark\""));
    }

    // A save clears away the temporary files that a writer killed mid-write left behind minutes
    // ago, and nothing else.
    void saveRemovesStaleTemporaryFiles() {
        QTemporaryDir dir;
        const QString path = dir.filePath("ThemeSettings.json");
        // Both names fit the temporary pattern checked in tst_storagecore: the target's name,
        // eight and three lowercase letters or digits, then ".tmp".
        const QString stale = path + ".k1ll3d00.abc.tmp";
        const QString recent = path + ".wr1t1ng0.abc.tmp";
        // It has an old time and the pattern, but belongs to another target, so it must survive.
        const QString foreign = dir.filePath("Other.json.k1ll3d00.abc.tmp");
        for (const QString& file : {stale, recent, foreign})
            WriteBytes(file, "\"Da");
        // stale and foreign are back-dated six minutes; recent keeps the time it was written with.
        for (const QString& file : {stale, foreign}) {
            QFile old(file);
            QVERIFY(old.open(QIODevice::ReadWrite));
            QVERIFY(old.setFileTime(QDateTime::currentDateTime().addSecs(-6 * 60),
                                    QFileDevice::FileModificationTime));
        }
        // No logger or file system is given, so the defaults and the real file system are used.
        JsonFileStore<QString> store(ToNativePath(path), ThemeSerializationContext::String());

        QVERIFY(!AwaitError(store.SaveAsync(QStringLiteral("Dark"))));

        // Of the target's temporary files only the fresh one remains; the save's own temporary is
        // gone as well.
        QCOMPARE(TemporaryFilesOf(path), QStringList{QFileInfo(recent).fileName()});
        QVERIFY(QFileInfo::exists(foreign));
        QCOMPARE(ReadBytes(path), QByteArray("\"Dark\""));
    }

    void saveCreatesTheFolder_data() {
        QTest::addColumn<QString>("relativePath");
        QTest::addColumn<bool>("createsFolder");
        // The folders a/b do not exist yet, so the save must create them.
        QTest::newRow("missing folders") << "a/b/value.json" << true;
        // The folder exists, but CreateDirectories is still called once, and it tolerates an
        // existing folder.
        QTest::newRow("existing folder") << "value.json" << true;
        // A bare name is resolved against the current folder and has no parent to create, so
        // CreateDirectories is not called.
        QTest::newRow("bare file name") << "" << false;
    }

    void saveCreatesTheFolder() {
        QFETCH(QString, relativePath);
        QFETCH(bool, createsFolder);
        QTemporaryDir dir;
        // The current folder is changed only for the bare-name row and restored before any check,
        // so a failing check does not leave the process inside the temporary folder.
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));
        const QString path =
            relativePath.isEmpty() ? QStringLiteral("value.json") : dir.filePath(relativePath);
        FaultyFileSystem fs;
        auto store = TextStore(path, {}, fs);
        const std::exception_ptr error = AwaitError(store.SaveAsync(QStringLiteral("Dark")));
        QDir::setCurrent(previous);
        QVERIFY2(!error, qPrintable(Message(error)));
        QCOMPARE(ReadBytes(dir.filePath(relativePath.isEmpty() ? "value.json" : relativePath)),
                 QByteArray("\"Dark\""));
        // fs.Calls counts the operations the store made through fs.
        QCOMPARE(fs.Calls(FileOp::CreateDirectories), createsFolder ? 1 : 0);
    }

    // A folder that cannot be made (a file stands in its way) fails the save at once.
    void saveWithoutItsFolder() {
        QTemporaryDir dir;
        // A regular file at "blocked" makes "blocked/sub" impossible to create.
        WriteBytes(dir.filePath("blocked"), "a file");
        FaultyFileSystem fs;
        auto store = TextStore(dir.filePath("blocked/sub/value.json"), {}, fs);
        const std::exception_ptr error = AwaitError(store.SaveAsync(QStringLiteral("Dark")));
        // The folder error fails the save with IoError before any temporary file is created.
        QVERIFY(Is<IoError>(error));
        QCOMPARE(fs.Calls(FileOp::CreateExclusive), 0);
        QCOMPARE(ReadBytes(dir.filePath("blocked")), QByteArray("a file"));
    }

    // Compact UTF-8 without a byte-order mark, or indented when the description says so.
    void savedBytes() {
        QTemporaryDir dir;
        JsonFileStore<QString> text(ToNativePath(dir.filePath("text.json")),
                                    ThemeSerializationContext::String());
        QVERIFY(!AwaitError(text.SaveAsync(QStringLiteral("D\u00e4rk \u2013 \U0001F319"))));
        QCOMPARE(ReadBytes(dir.filePath("text.json")),
                 QByteArray("\"D\xc3\xa4rk \xe2\x80\x93 \xf0\x9f\x8c\x99\""));

        // A type description made of a reader and a writer; get throws when the document is not an
        // array of strings.
        JsonTypeInfo<QStringList> list{
            [](const nlohmann::json& document) -> std::optional<QStringList> {
                QStringList items;
                for (const std::string& item : document.get<std::vector<std::string>>())
                    items.append(QString::fromStdString(item));
                return items;
            },
            [](const QStringList& items) {
                nlohmann::json document = nlohmann::json::array();
                for (const QString& item : items)
                    document.push_back(item.toStdString());
                return document;
            },
        };
        JsonFileStore<QStringList> compact(ToNativePath(dir.filePath("compact.json")), list);
        QVERIFY(!AwaitError(compact.SaveAsync({"a", "b"})));
        QCOMPARE(ReadBytes(dir.filePath("compact.json")), QByteArray("[\"a\",\"b\"]"));
        // Set before the second store is built; the compact output was already checked.
        list.WriteIndented = true;
        JsonFileStore<QStringList> indented(ToNativePath(dir.filePath("indented.json")), list);
        QVERIFY(!AwaitError(indented.SaveAsync({"a", "b"})));
        // Two-space indentation, one element per line, and no line break after the closing
        // bracket.
        QCOMPARE(ReadBytes(dir.filePath("indented.json")), QByteArray("[\n  \"a\",\n  \"b\"\n]"));
        // The indented form reads back to the same list.
        QCOMPARE(indented.Load(), std::optional<QStringList>({"a", "b"}));
    }

    // The cancellation reaches the JSON writer: nothing is written and nothing retried.
    void cancelledSave() {
        QTemporaryDir dir;
        const QString path = dir.filePath("value.json");
        WriteBytes(path, "\"Light\"");
        FaultyFileSystem fs;
        auto store = TextStore(path, {}, fs);
        std::stop_source stop;
        // Stop is requested before the save starts.
        stop.request_stop();
        const std::exception_ptr error =
            AwaitError(store.SaveAsync(QStringLiteral("Dark"), stop.get_token()));
        QVERIFY(Is<Kestu::Support::OperationCanceledError>(error));
        // The temporary file is created once, then the cancellation is seen and nothing is
        // retried.
        QCOMPARE(fs.Calls(FileOp::CreateExclusive), 1);
        QCOMPARE(ReadBytes(path), QByteArray("\"Light\""));
        // The temporary created before the cancellation is removed.
        QVERIFY(TemporaryFilesOf(path).isEmpty());
    }

    // The first save's commit fails and it waits to retry; a second save lands meanwhile. The
    // first must not overwrite the newer value when its wait ends.
    void newerSaveWinsOverAnOlderRetry() {
        QTemporaryDir dir;
        const QString path = dir.filePath("value.json");
        FaultyFileSystem fs;
        bool failed = false;
        // Only the first swap fails; failed stays true, so every later Replace or MoveNoReplace
        // passes.
        fs.Fault = [&](FileOp op, const std::filesystem::path&) {
            if ((op == FileOp::Replace || op == FileOp::MoveNoReplace) && !failed) {
                failed = true;
                // 32 is transient by the Windows rule, so the writer waits and retries instead of
                // failing.
                ThrowWin32Error(32); // sharing violation: transient
            }
        };
        // The older save's wait lasts until the test finishes this promise.
        QPromise<void> retry;
        // The future stays unfinished until retry.finish(), which keeps the older save suspended
        // in its wait.
        retry.start();
        bool waiting = false;
        JsonFileStore<QString> store(
            ToNativePath(path), ThemeSerializationContext::String(), {}, fs,
            AtomicFileWriter(fs, [&](std::chrono::milliseconds) -> QCoro::Task<> {
                waiting = true;
                co_await retry.future();
            }));

        // The older save's task is kept but not awaited yet.
        QCoro::Task<> older = store.SaveAsync(QStringLiteral("Light"));
        // QTRY_VERIFY runs the event loop until the older save has failed its swap and entered its
        // wait.
        QTRY_VERIFY(waiting);
        // The second save's swap passes, because failed is already true.
        QVERIFY(!AwaitError(store.SaveAsync(QStringLiteral("Dark"))));
        QCOMPARE(ReadBytes(path), QByteArray("\"Dark\""));

        retry.finish();
        // The older save finishes without an error, yet the file keeps the newer "Dark".
        QVERIFY(!AwaitError(std::move(older)));
        QCOMPARE(ReadBytes(path), QByteArray("\"Dark\""));
        QVERIFY(TemporaryFilesOf(path).isEmpty());
    }

    // A folder in the place of the file: Load sees no file; a save fails after its attempts and
    // leaves the folder as it was.
    void fileIsAFolder() {
        QTemporaryDir dir;
        const QString path = dir.filePath("value.json");
        // The folder is not empty, so it cannot be replaced by a file.
        QVERIFY(QDir(dir.path()).mkpath("value.json/inside"));
        FaultyFileSystem fs;
        auto logger = std::make_shared<CapturingLogger>();
        auto store = TextStore(path, logger, fs);
        QVERIFY(!store.Load());
        const std::exception_ptr error = AwaitError(store.SaveAsync(QStringLiteral("Dark")));
        QVERIFY(Is<IoError>(error));
        // Five attempts, each beginning with a new temporary file.
        QCOMPARE(fs.Calls(FileOp::CreateExclusive), 5);
        QVERIFY(QFileInfo(path + "/inside").isDir());
        QVERIFY(TemporaryFilesOf(path).isEmpty());
        // Nothing is logged: Load sees no file, and a save's failure comes back as the error
        // rather than a record.
        QVERIFY(logger->Records().isEmpty());
    }
};

// A core application without a GUI, whose event loop QTRY_VERIFY and the awaited saves use.
QTEST_GUILESS_MAIN(JsonFileStoreTest)
#include "tst_jsonfilestore.moc"
