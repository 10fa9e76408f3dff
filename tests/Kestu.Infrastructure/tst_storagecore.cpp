// The Qt-free file layer: the Windows error rule, the POSIX error mapping on the real file system,
// temporary names and the order of calls that makes a write durable.

#include "Kestu.Infrastructure/NativePath.h"
#include "Kestu.Infrastructure/Storage/AtomicWrite.h"
#include "Kestu.Infrastructure/Storage/OwnedFiles.h"
#include "StorageTestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <functional>
#include <string_view>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Kestu::Infrastructure;
using namespace Kestu::Infrastructure::Storage;
using namespace Kestu::Infrastructure::Testing;

using Scenario = std::function<void(IFileSystem&, const QString& folder)>;
// Registered so that Scenario and FileErrorKind can be QTest data columns.
Q_DECLARE_METATYPE(Scenario)
Q_DECLARE_METATYPE(FileErrorKind)

namespace {

// Joins with '/' and converts the result to a native path.
std::filesystem::path In(const QString& folder, const QString& name) {
    return ToNativePath(folder + u'/' + name);
}

// The kind of what the call throws; Other with a failed check when it throws nothing.
std::optional<FileErrorKind> KindThrownBy(const std::function<void()>& call) {
    // Only FileError and types derived from it are caught; nullopt is returned when the call
    // throws nothing, and any other exception passes through.
    try {
        call();
    } catch (const FileError& error) {
        return error.Kind();
    }
    return std::nullopt;
}

// Sets the file's last modification time.
bool SetModified(const QString& path, const QDateTime& when) {
    // setFileTime needs an open file; false comes back if either the open or the time change
    // fails.
    QFile file(path);
    return file.open(QIODevice::ReadWrite) &&
           file.setFileTime(when, QFileDevice::FileModificationTime);
}

} // namespace

class StorageCoreTest : public QObject {
    Q_OBJECT

private slots:
    void windowsCodes_data() {
        QTest::addColumn<uint>("code");
        QTest::addColumn<FileErrorKind>("kind");
        QTest::addColumn<bool>("transient");

        // Each row is one Windows code, the kind it maps to, and whether the retry rule treats it
        // as transient.
        QTest::newRow("file not found") << 2u << FileErrorKind::FileNotFound << true;
        QTest::newRow("path not found") << 3u << FileErrorKind::DirectoryNotFound << false;
        QTest::newRow("invalid drive") << 15u << FileErrorKind::DirectoryNotFound << false;
        QTest::newRow("file name too long") << 206u << FileErrorKind::PathTooLong << false;
        QTest::newRow("sharing violation") << 32u << FileErrorKind::SharingViolation << true;
        QTest::newRow("lock violation") << 33u << FileErrorKind::LockViolation << true;
        QTest::newRow("already exists") << 183u << FileErrorKind::AlreadyExists << true;
        // Code 80 maps to Other and is not transient, unlike 183, which is AlreadyExists and
        // transient.
        QTest::newRow("file exists (create-new)") << 80u << FileErrorKind::Other << false;
        QTest::newRow("unable to remove replaced")
            << 1175u << FileErrorKind::UnableToRemoveReplaced << true;
        QTest::newRow("unable to move replacement")
            << 1176u << FileErrorKind::UnableToMoveReplacement << true;
        QTest::newRow("unable to move replacement 2")
            << 1177u << FileErrorKind::UnableToMoveReplacement << true;
        QTest::newRow("disk full") << 112u << FileErrorKind::Other << false;
        QTest::newRow("network name gone") << 64u << FileErrorKind::Other << false;
        // Under the low-16-bit rule 0x80070020 reads as 0x20 = 32, the same kind and transience as
        // the sharing violation row; 0x80070003 likewise reads as 3.
        QTest::newRow("HRESULT of a sharing violation")
            << 0x80070020u << FileErrorKind::SharingViolation << true;
        QTest::newRow("HRESULT of path not found")
            << 0x80070003u << FileErrorKind::DirectoryNotFound << false;
        // Access denied comes back as AccessDeniedError rather than IoError, through the second
        // catch below.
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
            // SystemCode keeps the whole code as an int, not only its low 16 bits.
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
        // Each scenario runs on NativeFileSystem in a fresh temporary folder and must throw the
        // kind in its row.
        QTest::addColumn<Scenario>("scenario");
        QTest::addColumn<FileErrorKind>("kind");

        QTest::newRow("read a missing file") << Scenario([](IFileSystem& fs, const QString& dir) {
            // 4096 is the size limit handed to ReadAll in each read row.
            fs.ReadAll(In(dir, "none"), 4096);
        }) << FileErrorKind::FileNotFound;
        QTest::newRow("read in a missing folder")
            << Scenario([](IFileSystem& fs, const QString& dir) {
                   fs.ReadAll(In(dir, "no/none"), 4096);
               })
            << FileErrorKind::DirectoryNotFound;
        QTest::newRow("create in a missing folder")
            << Scenario([](IFileSystem& fs, const QString& dir) {
                   fs.CreateExclusive(In(dir, "no/file"));
               })
            << FileErrorKind::DirectoryNotFound;
        // A path that runs through a regular file counts as a missing folder.
        QTest::newRow("create below a file") << Scenario([](IFileSystem& fs, const QString& dir) {
            WriteBytes(dir + "/plain", "x");
            fs.CreateExclusive(In(dir, "plain/file"));
        }) << FileErrorKind::DirectoryNotFound;
        QTest::newRow("name too long") << Scenario([](IFileSystem& fs, const QString& dir) {
            // A single 300-character component exceeds the length the file system allows for one
            // name.
            fs.CreateExclusive(In(dir, QString(300, u'n')));
        }) << FileErrorKind::PathTooLong;
        QTest::newRow("read a folder") << Scenario([](IFileSystem& fs, const QString& dir) {
            // Reading a folder is reported as access denied.
            fs.ReadAll(ToNativePath(dir), 4096);
        }) << FileErrorKind::AccessDenied;
        QTest::newRow("read a file over the limit")
            << Scenario([](IFileSystem& fs, const QString& dir) {
                   WriteBytes(dir + "/large", QByteArray(4097, 'x'));
                   // 4097 bytes, one over the limit, are Unsuitable; readAllTakesAFileUpToTheLimit
                   // shows that exactly 4096 bytes are read.
                   fs.ReadAll(In(dir, "large"), 4096);
               })
            << FileErrorKind::Unsuitable;
        QTest::newRow("read a sparse 1 GiB file")
            << Scenario([](IFileSystem& fs, const QString& dir) {
                   QFile sparse(dir + "/sparse");
                   QVERIFY(sparse.open(QIODevice::WriteOnly) && sparse.resize(1LL << 30));
                   sparse.close();
                   fs.ReadAll(In(dir, "sparse"), 4096);
               })
            << FileErrorKind::Unsuitable;
        QTest::newRow("read a FIFO") << Scenario([](IFileSystem& fs, const QString& dir) {
            QVERIFY(::mkfifo(QFile::encodeName(dir + "/fifo").constData(), 0600) == 0);
            fs.ReadAll(In(dir, "fifo"), 4096);
        }) << FileErrorKind::Unsuitable;
        QTest::newRow("read a link to /dev/zero")
            << Scenario([](IFileSystem& fs, const QString& dir) {
                   // ReadAll follows links: it follows this one to a device, which is Unsuitable,
                   // while a link to a regular file is read.
                   QVERIFY(QFile::link("/dev/zero", dir + "/zero"));
                   fs.ReadAll(In(dir, "zero"), 4096);
               })
            << FileErrorKind::Unsuitable;
        // MoveNoReplace refuses an existing destination as AlreadyExists, whether a file, as here,
        // or a folder, as in the next row.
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
        QTest::newRow("back up a missing file")
            << Scenario([](IFileSystem& fs, const QString& dir) {
                   // BackUpFile reports a missing source as FileNotFound.
                   BackUpFile(fs, In(dir, "a"), In(dir, "b"), 4096);
               })
            << FileErrorKind::FileNotFound;
        QTest::newRow("create a folder below a file")
            << Scenario([](IFileSystem& fs, const QString& dir) {
                   WriteBytes(dir + "/plain", "x");
                   // A file on the way to the folder gives DirectoryNotFound; a file at the
                   // folder's own path, in the next row, gives AlreadyExists.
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
                   // The row is skipped when Applied() is false.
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
        // A scenario that throws nothing fails here rather than comparing a kind.
        QVERIFY2(thrown.has_value(), "nothing thrown");
        QCOMPARE(*thrown, kind);
    }

    // The message ends with the system's description of the error number.
    void posixErrorIsDescribed() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        try {
            NativeFileSystem().ReadAll(In(dir.path(), "none"), 4096);
        } catch (const FileError& error) {
            // SystemCode holds the POSIX errno, as it holds the Windows code in windowsCodes.
            QCOMPARE(error.SystemCode(), ENOENT);
            // The message ends with ": " and the generic category's description of ENOENT.
            const std::string ending = ": " + std::generic_category().message(ENOENT);
            QVERIFY2(std::string_view(error.what()).ends_with(ending), error.what());
            return;
        }
        QFAIL("nothing thrown");
    }

    void filesystemTolerates_data() {
        // Each of these calls must finish without throwing.
        QTest::addColumn<Scenario>("scenario");
        QTest::newRow("delete a missing file")
            << Scenario([](IFileSystem& fs, const QString& dir) { fs.Delete(In(dir, "none")); });
        QTest::newRow("create an existing folder") << Scenario(
            [](IFileSystem& fs, const QString& dir) { fs.CreateDirectories(ToNativePath(dir)); });
        QTest::newRow("create nested folders") << Scenario([](IFileSystem& fs, const QString& dir) {
            // The trailing slash and all three missing levels are accepted in one call.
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
            // Any std::exception fails the row with its message.
            QFAIL(error.what());
        }
    }

    void temporaryPathsAreFreshAndBesideTheTarget() {
        // The target need not exist; only the generated names are checked.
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
        // 200 calls give 200 distinct names.
        QCOMPARE(names.size(), 200);
    }

    // Reading a file of exactly the limit, and through a link to a regular file, works.
    void readAllTakesAFileUpToTheLimit() {
        QTemporaryDir dir;
        WriteBytes(dir.filePath("full"), QByteArray(4096, 'x'));
        QVERIFY(QFile::link(dir.filePath("full"), dir.filePath("link")));
        // A size equal to the limit is accepted, and a link to a regular file is followed.
        QCOMPARE(NativeFileSystem().ReadAll(In(dir.path(), "full"), 4096).size(), 4096u);
        QCOMPARE(NativeFileSystem().ReadAll(In(dir.path(), "link"), 4096).size(), 4096u);
    }

    // The new file keeps the permission bits of the one it replaces.
    void replaceKeepsThePermissions_data() {
        QTest::addColumn<uint>("mode");
        QTest::newRow("owner only") << 0600u;
        QTest::newRow("group reads") << 0640u;
        QTest::newRow("everyone reads") << 0644u;
        QTest::newRow("executable") << 0750u;
    }

    void replaceKeepsThePermissions() {
        QFETCH(uint, mode);
        QTemporaryDir dir;
        const QString target = dir.filePath("ThemeSettings.json");
        WriteBytes(target, "\"Light\"");
        // The mode is set directly on the file, so the replacement must copy it rather than take
        // the default.
        QVERIFY(::chmod(QFile::encodeName(target).constData(), mode) == 0);

        Write(NativeFileSystem(), ToNativePath(target),
              [](FileStream& stream) { stream.Write(std::string_view("\"Dark\"")); });

        QCOMPARE(ReadBytes(target), QByteArray("\"Dark\""));
        struct stat status {};
        QVERIFY(::stat(QFile::encodeName(target).constData(), &status) == 0);
        // 07777 keeps the permission bits together with set-user-ID, set-group-ID and sticky.
        QCOMPARE(uint(status.st_mode & 07777), mode);
    }

    // A user who may not write the target does not replace it, though the folder is writable:
    // the save fails as access denied at once, and the file keeps its content and mode. Root may
    // write any file, so a child process drops to the user "nobody" for the attempt.
    void readOnlyTargetIsNotReplacedForAnUnprivilegedUser() {
        QTemporaryDir dir;
        const QString target = dir.filePath("ThemeSettings.json");
        WriteBytes(target, "\"Light\"");
        // The folder is opened to every user, so only the target's own mode can refuse the write.
        QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0777) == 0);
        QVERIFY(::chmod(QFile::encodeName(target).constData(), 0444) == 0);
        const passwd* nobody = ::getpwnam("nobody");
        // A non-root run needs no "nobody": the child tries the write as the current user.
        if (::geteuid() == 0 && !nobody)
            QSKIP("running as root and there is no user \"nobody\" to drop to");

        // Exit codes of the child: 0 refused as access denied, 1 replaced, 2 another error,
        // 3 could not drop privileges, 4 the folder is not writable for the user.
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            // Supplementary groups and the group must be dropped before setuid, because after it
            // the process can no longer change them; the last test confirms root is really gone.
            if (::geteuid() == 0 &&
                (::setgroups(0, nullptr) != 0 || ::setgid(nobody->pw_gid) != 0 ||
                 ::setuid(nobody->pw_uid) != 0 || ::geteuid() == 0))
                ::_exit(3);
            // The probe shows the user can create files in the folder, so a refusal below comes
            // from the target alone; a parent folder closed to the user gives 4.
            const std::string probe = QFile::encodeName(dir.filePath("probe")).toStdString();
            const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
            if (fd < 0)
                ::_exit(4);
            ::close(fd);
            ::unlink(probe.c_str());
            try {
                // The delay callback exits with 2, so any retry counts as another error: access
                // denied must fail at once.
                Write(
                    NativeFileSystem(), ToNativePath(target),
                    [](FileStream& stream) { stream.Write(std::string_view("\"Dark\"")); },
                    [](std::chrono::milliseconds) { ::_exit(2); });
                ::_exit(1);
            } catch (const AccessDeniedError&) {
                ::_exit(0);
            } catch (...) {
                ::_exit(2);
            }
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        // 3 and 4 mean the setup was impossible, so the test is skipped instead of failed.
        if (WEXITSTATUS(status) == 3)
            QSKIP("running as root without the right to change to the user \"nobody\"");
        if (WEXITSTATUS(status) == 4)
            QSKIP("the temporary folder cannot be reached by the user \"nobody\"");
        QCOMPARE(WEXITSTATUS(status), 0);
        // The parent checks the result itself: the content, the 0444 mode and no leftover
        // temporary file.
        QCOMPARE(ReadBytes(target), QByteArray("\"Light\""));
        struct stat after {};
        QVERIFY(::stat(QFile::encodeName(target).constData(), &after) == 0);
        QCOMPARE(uint(after.st_mode & 07777), 0444u);
        QVERIFY(TemporaryFilesOf(target).isEmpty());
    }

    // The backup is written like every other file: a link at the backup's name is replaced,
    // never written through; anything that cannot be copied within the limit is moved aside.
    void backUpFile_data() {
        QTest::addColumn<QString>("source"); // "regular", "large", "fifo", "zero"
        QTest::addColumn<bool>("moved");
        // Only the regular file is copied; the other three are moved aside as they stand.
        QTest::newRow("regular file") << "regular" << false;
        QTest::newRow("file over the limit") << "large" << true;
        QTest::newRow("FIFO") << "fifo" << true;
        QTest::newRow("link to /dev/zero") << "zero" << true;
    }

    void backUpFile() {
        QFETCH(QString, source);
        QFETCH(bool, moved);
        QTemporaryDir dir;
        const QString from = dir.filePath("ThemeSettings.json");
        const QString backup = from + ".bak";
        const QString victim = dir.filePath("victim.txt");
        WriteBytes(victim, "precious");
        // The backup name is already a link to victim before BackUpFile runs.
        QVERIFY(QFile::link(victim, backup));
        if (source == "regular")
            WriteBytes(from, "{");
        else if (source == "large")
            WriteBytes(from, QByteArray(4097, '{'));
        else if (source == "fifo")
            QVERIFY(::mkfifo(QFile::encodeName(from).constData(), 0600) == 0);
        else
            QVERIFY(QFile::link("/dev/zero", from));
        struct stat before {};
        // lstat takes the entry itself, not what a link points to, so for the /dev/zero row the
        // inode is that of the link.
        QVERIFY(::lstat(QFile::encodeName(from).constData(), &before) == 0);

        BackUpFile(NativeFileSystem(), ToNativePath(from), ToNativePath(backup), 4096);

        QCOMPARE(ReadBytes(victim), QByteArray("precious"));
        struct stat after {};
        QVERIFY(::lstat(QFile::encodeName(backup).constData(), &after) == 0);
        if (moved) {
            // The source entry is gone, not left behind even as a dangling link, and the backup is
            // the same inode renamed.
            QVERIFY(!QFileInfo::exists(from) && !QFileInfo(from).isSymLink());
            QCOMPARE(after.st_ino, before.st_ino);
        } else {
            // A copy: the backup is a new regular file and the source keeps its content.
            QVERIFY(S_ISREG(after.st_mode));
            QCOMPARE(ReadBytes(backup), QByteArray("{"));
            QCOMPARE(ReadBytes(from), QByteArray("{"));
        }
        QVERIFY(TemporaryFilesOf(backup).isEmpty());
    }

    // Only this writer's own temporary files, and only old ones, are removed.
    void removeStaleTemporaryFiles() {
        QTemporaryDir dir;
        const QString target = dir.filePath("ThemeSettings.json");
        WriteBytes(target, "\"Dark\"");
        // Both names fit the pattern and are old, so both must go.
        const QStringList stale = {"ThemeSettings.json.abcd1234.x9z.tmp",
                                   "ThemeSettings.json.00000000.000.tmp"};
        // Each kept name breaks one rule: it is too new, in upper case, one character short, has a
        // misplaced dot or an extra suffix, lacks the random parts, belongs to another target, or
        // is unrelated.
        const QStringList kept = {
            "ThemeSettings.json.fresh123.new.tmp", // too new
            "ThemeSettings.json.ABCD1234.X9Z.tmp", // upper case
            "ThemeSettings.json.abcd123.x9z.tmp",  // seven characters
            "ThemeSettings.json.abcd1234x.9z.tmp", // dot misplaced
            "ThemeSettings.json.abcd1234.x9z.tmp.keep",
            "ThemeSettings.json.tmp",
            "Other.json.abcd1234.x9z.tmp",
            "notes.txt",
        };
        const auto old = QDateTime::currentDateTime().addSecs(-10 * 60);
        for (const QString& name : stale + kept) {
            WriteBytes(dir.filePath(name), "x");
            // Every name except the fresh first kept one is back-dated ten minutes, past the
            // five-minute limit below.
            if (name != kept.first())
                QVERIFY(SetModified(dir.filePath(name), old));
        }
        // A folder and a link of the pattern are not files of the writer either.
        QVERIFY(QDir(dir.path()).mkdir("ThemeSettings.json.folder12.abc.tmp"));
        QVERIFY(QFile::link(dir.filePath("notes.txt"),
                            dir.filePath("ThemeSettings.json.link1234.abc.tmp")));

        const int removed = RemoveStaleTemporaryFiles(NativeFileSystem(), ToNativePath(target),
                                                      std::chrono::minutes(5));

        // The return value counts only the removed files, here the two stale ones.
        QCOMPARE(removed, 2);
        for (const QString& name : stale)
            QVERIFY2(!QFileInfo::exists(dir.filePath(name)), qPrintable(name));
        for (const QString& name : kept)
            QVERIFY2(QFileInfo::exists(dir.filePath(name)), qPrintable(name));
        QVERIFY(QFileInfo(dir.filePath("ThemeSettings.json.folder12.abc.tmp")).isDir());
        // The link and the folder stay as they are, and the target is untouched.
        QVERIFY(QFileInfo(dir.filePath("ThemeSettings.json.link1234.abc.tmp")).isSymLink());
        QCOMPARE(ReadBytes(target), QByteArray("\"Dark\""));
    }

    // The temporary file reaches the device before it is swapped in, and the folder after.
    void writeIsDurableBeforeTheSwap_data() {
        QTest::addColumn<bool>("targetExists");
        QTest::addColumn<FileOp>("swap");
        QTest::newRow("rename onto a free target") << false << FileOp::MoveNoReplace;
        // An existing target is swapped with Replace, a free one with MoveNoReplace.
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
        // Ten writes of 1000 bytes each, so the log holds several Write entries and lastIndexOf
        // picks the final one.
        const std::string content(10000, 'c');
        WriteOnce(fs, ToNativePath(target), [&](FileStream& stream) {
            for (std::size_t at = 0; at < content.size(); at += 1000)
                stream.Write(std::string_view(content).substr(at, 1000));
        });

        QCOMPARE(ReadBytes(target), QByteArray::fromStdString(content));
        QVERIFY(TemporaryFilesOf(target).isEmpty());
        const std::vector<FileOp> ops = fs.Log();
        const QList<FileOp> log(ops.begin(), ops.end());
        // indexOf gives -1 for an absent operation; since lastWrite must be at least 0 and each
        // later index must exceed the one before it, a missing step fails the chain.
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

// A core application without a GUI, enough for these tests with no widgets.
QTEST_GUILESS_MAIN(StorageCoreTest)
#include "tst_storagecore.moc"
