// The Qt-free file layer: the Windows error rule, the POSIX error mapping on the real file system,
// temporary names and the order of calls that makes a write durable.

#include "Kestu.Infrastructure/NativePath.h"
#include "Kestu.Infrastructure/Storage/AtomicWrite.h"
#include "StorageTestSupport.h"

#include <QDir>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <vector>

using namespace Kestu::Infrastructure;
using namespace Kestu::Infrastructure::Storage;
using namespace Kestu::Infrastructure::Testing;

using Scenario = std::function<void(IFileSystem&, const QString& folder)>;
Q_DECLARE_METATYPE(Scenario)
Q_DECLARE_METATYPE(FileErrorKind)

namespace {

std::filesystem::path In(const QString& folder, const QString& name) {
    return ToNativePath(folder + u'/' + name);
}

// The kind of what the call throws; Other with a failed check when it throws nothing.
std::optional<FileErrorKind> KindThrownBy(const std::function<void()>& call) {
    try {
        call();
    } catch (const FileError& error) {
        return error.Kind();
    }
    return std::nullopt;
}

} // namespace

class StorageCoreTest : public QObject {
    Q_OBJECT

private slots:
    void windowsCodes_data() {
        QTest::addColumn<uint>("code");
        QTest::addColumn<FileErrorKind>("kind");
        QTest::addColumn<bool>("transient");

        QTest::newRow("file not found") << 2u << FileErrorKind::FileNotFound << true;
        QTest::newRow("path not found") << 3u << FileErrorKind::DirectoryNotFound << false;
        QTest::newRow("invalid drive") << 15u << FileErrorKind::DirectoryNotFound << false;
        QTest::newRow("file name too long") << 206u << FileErrorKind::PathTooLong << false;
        QTest::newRow("sharing violation") << 32u << FileErrorKind::SharingViolation << true;
        QTest::newRow("lock violation") << 33u << FileErrorKind::LockViolation << true;
        QTest::newRow("already exists") << 183u << FileErrorKind::AlreadyExists << true;
        QTest::newRow("file exists (create-new)") << 80u << FileErrorKind::Other << false;
        QTest::newRow("unable to remove replaced")
            << 1175u << FileErrorKind::UnableToRemoveReplaced << true;
        QTest::newRow("unable to move replacement")
            << 1176u << FileErrorKind::UnableToMoveReplacement << true;
        QTest::newRow("unable to move replacement 2")
            << 1177u << FileErrorKind::UnableToMoveReplacement << true;
        QTest::newRow("disk full") << 112u << FileErrorKind::Other << false;
        QTest::newRow("network name gone") << 64u << FileErrorKind::Other << false;
        QTest::newRow("HRESULT of a sharing violation")
            << 0x80070020u << FileErrorKind::SharingViolation << true;
        QTest::newRow("HRESULT of path not found")
            << 0x80070003u << FileErrorKind::DirectoryNotFound << false;
        QTest::newRow("access denied") << 5u << FileErrorKind::AccessDenied << false;
    }

    // The retry rule reads the low 16 bits of the Windows code; access denied is not an I/O
    // error at all.
    void windowsCodes() {
        QFETCH(uint, code);
        QFETCH(FileErrorKind, kind);
        QFETCH(bool, transient);
        try {
            ThrowWin32Error(code);
        } catch (const IoError& error) {
            QCOMPARE(error.Kind(), kind);
            QCOMPARE(IsTransient(error), transient);
            QCOMPARE(error.SystemCode(), static_cast<int>(code));
            return;
        } catch (const AccessDeniedError& error) {
            QCOMPARE(kind, FileErrorKind::AccessDenied);
            QCOMPARE(error.Kind(), FileErrorKind::AccessDenied);
            return;
        }
        QFAIL("nothing thrown");
    }

    void posixErrors_data() {
        QTest::addColumn<Scenario>("scenario");
        QTest::addColumn<FileErrorKind>("kind");

        QTest::newRow("read a missing file")
            << Scenario([](IFileSystem& fs, const QString& dir) { fs.ReadAll(In(dir, "none")); })
            << FileErrorKind::FileNotFound;
        QTest::newRow("read in a missing folder")
            << Scenario([](IFileSystem& fs, const QString& dir) { fs.ReadAll(In(dir, "no/none")); })
            << FileErrorKind::DirectoryNotFound;
        QTest::newRow("create in a missing folder")
            << Scenario([](IFileSystem& fs, const QString& dir) {
                   fs.CreateExclusive(In(dir, "no/file"));
               })
            << FileErrorKind::DirectoryNotFound;
        QTest::newRow("create below a file") << Scenario([](IFileSystem& fs, const QString& dir) {
            WriteBytes(dir + "/plain", "x");
            fs.CreateExclusive(In(dir, "plain/file"));
        }) << FileErrorKind::DirectoryNotFound;
        QTest::newRow("name too long") << Scenario([](IFileSystem& fs, const QString& dir) {
            fs.CreateExclusive(In(dir, QString(300, u'n')));
        }) << FileErrorKind::PathTooLong;
        QTest::newRow("read a folder")
            << Scenario([](IFileSystem& fs, const QString& dir) { fs.ReadAll(ToNativePath(dir)); })
            << FileErrorKind::AccessDenied;
        QTest::newRow("rename onto an existing file")
            << Scenario([](IFileSystem& fs, const QString& dir) {
                   WriteBytes(dir + "/a", "a");
                   WriteBytes(dir + "/b", "b");
                   fs.MoveNoReplace(In(dir, "a"), In(dir, "b"));
               })
            << FileErrorKind::AlreadyExists;
        QTest::newRow("rename onto a folder") << Scenario([](IFileSystem& fs, const QString& dir) {
            WriteBytes(dir + "/a", "a");
            QDir(dir).mkdir("b");
            fs.MoveNoReplace(In(dir, "a"), In(dir, "b"));
        }) << FileErrorKind::AlreadyExists;
        QTest::newRow("rename a missing file") << Scenario([](IFileSystem& fs, const QString& dir) {
            fs.MoveNoReplace(In(dir, "a"), In(dir, "b"));
        }) << FileErrorKind::FileNotFound;
        QTest::newRow("rename into a missing folder")
            << Scenario([](IFileSystem& fs, const QString& dir) {
                   WriteBytes(dir + "/a", "a");
                   fs.MoveNoReplace(In(dir, "a"), In(dir, "no/b"));
               })
            << FileErrorKind::DirectoryNotFound;
        QTest::newRow("replace a missing file")
            << Scenario([](IFileSystem& fs, const QString& dir) {
                   fs.Replace(In(dir, "a"), In(dir, "b"));
               })
            << FileErrorKind::FileNotFound;
        QTest::newRow("copy a missing file") << Scenario([](IFileSystem& fs, const QString& dir) {
            fs.Copy(In(dir, "a"), In(dir, "b"));
        }) << FileErrorKind::FileNotFound;
        QTest::newRow("create a folder below a file")
            << Scenario([](IFileSystem& fs, const QString& dir) {
                   WriteBytes(dir + "/plain", "x");
                   fs.CreateDirectories(In(dir, "plain/sub/subsub"));
               })
            << FileErrorKind::DirectoryNotFound;
        QTest::newRow("create a folder where a file is")
            << Scenario([](IFileSystem& fs, const QString& dir) {
                   WriteBytes(dir + "/plain", "x");
                   fs.CreateDirectories(In(dir, "plain"));
               })
            << FileErrorKind::AlreadyExists;
        QTest::newRow("delete an immutable file")
            << Scenario([](IFileSystem& fs, const QString& dir) {
                   WriteBytes(dir + "/fixed", "x");
                   ImmutableFile fixed(dir + "/fixed");
                   if (!fixed.Applied())
                       QSKIP("the file system refuses the immutable flag");
                   fs.Delete(In(dir, "fixed"));
               })
            << FileErrorKind::AccessDenied;
    }

    void posixErrors() {
        QFETCH(Scenario, scenario);
        QFETCH(FileErrorKind, kind);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const auto thrown = KindThrownBy([&] { scenario(NativeFileSystem(), dir.path()); });
        QVERIFY2(thrown.has_value(), "nothing thrown");
        QCOMPARE(*thrown, kind);
    }

    void filesystemTolerates_data() {
        QTest::addColumn<Scenario>("scenario");
        QTest::newRow("delete a missing file")
            << Scenario([](IFileSystem& fs, const QString& dir) { fs.Delete(In(dir, "none")); });
        QTest::newRow("create an existing folder") << Scenario(
            [](IFileSystem& fs, const QString& dir) { fs.CreateDirectories(ToNativePath(dir)); });
        QTest::newRow("create nested folders") << Scenario([](IFileSystem& fs, const QString& dir) {
            fs.CreateDirectories(In(dir, "a/b/c/"));
            QVERIFY(QFileInfo(dir + "/a/b/c").isDir());
        });
        QTest::newRow("sync a missing folder") << Scenario(
            [](IFileSystem& fs, const QString& dir) { fs.SyncDirectory(In(dir, "none")); });
    }

    void filesystemTolerates() {
        QFETCH(Scenario, scenario);
        QTemporaryDir dir;
        try {
            scenario(NativeFileSystem(), dir.path());
        } catch (const std::exception& error) {
            QFAIL(error.what());
        }
    }

    void temporaryPathsAreFreshAndBesideTheTarget() {
        const std::filesystem::path target = "/data/Kestu.Tarnwick/ThemeSettings.json";
        const QRegularExpression format(
            QStringLiteral("^ThemeSettings\\.json\\.[a-z0-9]{8}\\.[a-z0-9]{3}\\.tmp$"));
        QSet<QString> names;
        for (int i = 0; i < 200; ++i) {
            const std::filesystem::path temporary = TemporaryPathFor(target);
            QCOMPARE(temporary.parent_path(), target.parent_path());
            const QString name = FromNativePath(temporary.filename());
            QVERIFY2(format.match(name).hasMatch(), qPrintable(name));
            names.insert(name);
        }
        QCOMPARE(names.size(), 200);
    }

    // The temporary file reaches the device before it is swapped in, and the folder after.
    void writeIsDurableBeforeTheSwap_data() {
        QTest::addColumn<bool>("targetExists");
        QTest::addColumn<FileOp>("swap");
        QTest::newRow("rename onto a free target") << false << FileOp::MoveNoReplace;
        QTest::newRow("replace an existing target") << true << FileOp::Replace;
    }

    void writeIsDurableBeforeTheSwap() {
        QFETCH(bool, targetExists);
        QFETCH(FileOp, swap);
        QTemporaryDir dir;
        const QString target = dir.filePath("target.json");
        if (targetExists)
            WriteBytes(target, "old");
        FaultyFileSystem fs;
        const std::string content(10000, 'c');
        WriteOnce(fs, ToNativePath(target), [&](FileStream& stream) {
            for (std::size_t at = 0; at < content.size(); at += 1000)
                stream.Write(std::string_view(content).substr(at, 1000));
        });

        QCOMPARE(ReadBytes(target), QByteArray::fromStdString(content));
        QVERIFY(TemporaryFilesOf(target).isEmpty());
        const std::vector<FileOp> ops = fs.Log();
        const QList<FileOp> log(ops.begin(), ops.end());
        const auto lastWrite = log.lastIndexOf(FileOp::Write);
        const auto sync = log.indexOf(FileOp::SyncToDevice);
        const auto close = log.indexOf(FileOp::Close);
        const auto swapped = log.indexOf(swap);
        const auto folderSync = log.indexOf(FileOp::SyncDirectory);
        QVERIFY(lastWrite >= 0 && sync > lastWrite);
        QVERIFY(close > sync);
        QVERIFY(swapped > close);
        QVERIFY(folderSync > swapped);
    }
};

QTEST_GUILESS_MAIN(StorageCoreTest)
#include "tst_storagecore.moc"
