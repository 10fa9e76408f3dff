// AtomicFileWriter: the rename and replace branches, the retry rule (asynchronous and the
// synchronous core side by side), waits that leave the event loop running, and failures that
// must leave the target and no temporary file behind.

#include "Kestu.Infrastructure/AtomicFileWriter.h"
#include "Kestu.Infrastructure/NativePath.h"
#include "StorageTestSupport.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <nlohmann/json.hpp>

#include <chrono>

using namespace std::chrono_literals;
using namespace Kestu::Infrastructure;
using namespace Kestu::Infrastructure::Storage;
using namespace Kestu::Infrastructure::Testing;

namespace {

// Where a planted failure strikes.
enum class Where { WriteOperation, CreateExclusive, Write, Replace, MoveNoReplace };

// What is thrown there.
enum class Failure { Win32, Runtime, Json };

// A planted failure: the step it strikes, what is thrown there, the Win32 code (used only for
// Failure::Win32), and how many calls fail before the step is let through. For example, times 2
// fails the first two calls and lets the third pass.
struct Plan {
    Where where;
    Failure failure;
    uint code;
    int times; // -1: every time
};

} // namespace

// Registers the enums with Qt's meta-type system so that QTest data columns and QFETCH can carry
// them.
Q_DECLARE_METATYPE(Where)
Q_DECLARE_METATYPE(Failure)

namespace {

// Throws the planned failure while fewer than plan.times strikes have happened, counting each one
// in `struck`. The caller owns that counter and must reset it for every run. A times of -1 strikes
// on every call.
void Strike(const Plan& plan, int& struck) {
    if (plan.times >= 0 && struck >= plan.times)
        return;
    ++struck;
    switch (plan.failure) {
    case Failure::Win32:
        ThrowWin32Error(plan.code);
    case Failure::Runtime:
        throw std::runtime_error("the content could not be produced");
    case Failure::Json:
        // Reading a JSON number as a string makes nlohmann throw its type_error, the same
        // exception a value that cannot be converted raises inside a real write operation.
        static_cast<void>(nlohmann::json(42).get<std::string>());
        return;
    }
}

// Maps a strike point to the file operation that the FaultyFileSystem hook sees. WriteOperation
// maps to an empty optional, which compares unequal to every FileOp, so the hook never matches it
// and the caller strikes inside the write operation instead.
std::optional<FileOp> OpOf(Where where) {
    switch (where) {
    case Where::CreateExclusive:
        return FileOp::CreateExclusive;
    case Where::Write:
        return FileOp::Write;
    case Where::Replace:
        return FileOp::Replace;
    case Where::MoveNoReplace:
        return FileOp::MoveNoReplace;
    case Where::WriteOperation:
        return std::nullopt;
    }
    return std::nullopt;
}

// A delay that records what it was asked and returns at once.
AtomicFileWriter::Delay Recording(QList<int>* waits) {
    // Only the pointer is captured, so the list must outlive every retry of a writer that uses
    // this delay.
    return [waits](std::chrono::milliseconds duration) -> QCoro::Task<> {
        waits->append(static_cast<int>(duration.count()));
        co_return;
    };
}

// Captures the content by value, so the operation stays valid across attempts and each attempt
// writes the same bytes into its fresh temporary file.
AtomicFileWriter::WriteOperation Writing(QByteArray content) {
    return [content](FileStream& stream) -> QCoro::Task<> {
        stream.Write(content.toStdString());
        co_return;
    };
}

} // namespace

class AtomicFileWriterTest : public QObject {
    Q_OBJECT

private slots:
    void firstWriteRenamesSecondReplaces() {
        QTemporaryDir dir;
        const QString target = dir.filePath("value.json");
        FaultyFileSystem fs;
        const AtomicFileWriter writer(fs, NoWait());

        // There is no target yet, so the temporary file is moved into place without replacing
        // anything.
        QVERIFY(!AwaitError(writer.WriteAsync(ToNativePath(target), Writing("\"Light\""))));
        QCOMPARE(ReadBytes(target), QByteArray("\"Light\""));
        QCOMPARE(fs.Calls(FileOp::MoveNoReplace), 1);
        QCOMPARE(fs.Calls(FileOp::Replace), 0);

        // Resets the call counts so the checks below see only the second write, which finds the
        // target and replaces it.
        fs.ClearLog();
        QVERIFY(!AwaitError(writer.WriteAsync(ToNativePath(target), Writing("\"Dark\""))));
        QCOMPARE(ReadBytes(target), QByteArray("\"Dark\""));
        QCOMPARE(fs.Calls(FileOp::MoveNoReplace), 0);
        QCOMPARE(fs.Calls(FileOp::Replace), 1);
        // Only the target is left: neither write leaves a temporary file behind.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"value.json"});
    }

    void retries_data() {
        QTest::addColumn<Where>("where");
        QTest::addColumn<Failure>("failure");
        QTest::addColumn<uint>("code");
        QTest::addColumn<int>("times");
        QTest::addColumn<int>("attempts");
        QTest::addColumn<bool>("succeeds");

        const auto win32 = [](const char* name, Where where, uint code, int times, int attempts,
                              bool succeeds) {
            QTest::newRow(name) << where << Failure::Win32 << code << times << attempts << succeeds;
        };
        // Each row gives the step that fails, the code, the number of strikes, the expected
        // attempts and whether the write succeeds. A retried row has attempts = times + 1; for
        // example, "lock violation once" strikes 1 time and takes 2 attempts. A final error stops
        // at 1 attempt whatever times says.
        win32("sharing violation every time", Where::Replace, 32, -1, 5, false);
        win32("sharing violation on create", Where::CreateExclusive, 32, -1, 5, false);
        win32("lock violation once", Where::Replace, 33, 1, 2, true);
        win32("target appeared, twice", Where::MoveNoReplace, 183, 2, 3, true);
        win32("unable to remove replaced", Where::Replace, 1175, 1, 2, true);
        win32("unable to move replacement", Where::Replace, 1176, 3, 4, true);
        win32("unable to move replacement 2", Where::Replace, 1177, 4, 5, true);
        win32("HRESULT sharing violation", Where::Replace, 0x80070020u, 1, 2, true);
        win32("file not found once", Where::Replace, 2, 1, 2, true);
        win32("access denied first", Where::Replace, 5, 1, 1, false);
        win32("directory not found", Where::CreateExclusive, 3, 1, 1, false);
        win32("path too long", Where::CreateExclusive, 206, 1, 1, false);
        win32("disk full while writing", Where::Write, 112, 1, 1, false);
        win32("sharing violation while writing", Where::Write, 32, 1, 2, true);
        win32("I/O error inside the operation", Where::WriteOperation, 33, 2, 3, true);
        // Errors that are not Win32 errors end the write on the first attempt.
        QTest::newRow("operation fails")
            << Where::WriteOperation << Failure::Runtime << 0u << -1 << 1 << false;
        QTest::newRow("value not convertible to JSON")
            << Where::WriteOperation << Failure::Json << 0u << -1 << 1 << false;
    }

    // Runs each plan through the asynchronous writer and through the synchronous core; both
    // must make the same attempts with the same waits and leave the same files.
    void retries() {
        QFETCH(Where, where);
        QFETCH(Failure, failure);
        QFETCH(uint, code);
        QFETCH(int, times);
        QFETCH(int, attempts);
        QFETCH(bool, succeeds);
        const Plan plan{where, failure, code, times};
        // A wait follows each failed attempt except the last, growing by 100 ms each time. For
        // example, 3 attempts give waits of 100 and 200 ms.
        QList<int> expectedWaits;
        for (int attempt = 1; attempt < attempts; ++attempt)
            expectedWaits.append(attempt * 100);

        // Both modes use the same plan, but each gets its own folder, file system and strike
        // count.
        for (const bool async : {true, false}) {
            QTemporaryDir dir;
            const QString target = dir.filePath("value.json");
            // Writing the target first makes the writer take the replace branch, which is where
            // Replace strikes land.
            if (where == Where::Replace)
                WriteBytes(target, "\"old\"");
            // The target's bytes before the write; a failed write must leave them untouched.
            const QByteArray before = ReadBytes(target);
            FaultyFileSystem fs;
            int struck = 0;
            // The hook runs on each file-system call and strikes only for the planned step.
            fs.Fault = [&](FileOp op, const std::filesystem::path&) {
                if (OpOf(where) == op)
                    Strike(plan, struck);
            };
            QList<int> waits;
            std::exception_ptr error;
            if (async) {
                const AtomicFileWriter writer(fs, Recording(&waits));
                error = AwaitError(writer.WriteAsync(ToNativePath(target),
                                                     [&](FileStream& stream) -> QCoro::Task<> {
                                                         if (where == Where::WriteOperation)
                                                             Strike(plan, struck);
                                                         stream.Write("\"new\"");
                                                         co_return;
                                                     }));
            } else {
                try {
                    // The synchronous core takes a plain operation and a blocking wait callback,
                    // and must follow the same retry rule as the asynchronous writer.
                    Write(
                        fs, ToNativePath(target),
                        [&](FileStream& stream) {
                            if (where == Where::WriteOperation)
                                Strike(plan, struck);
                            stream.Write("\"new\"");
                        },
                        [&](std::chrono::milliseconds wait) {
                            waits.append(static_cast<int>(wait.count()));
                        });
                } catch (...) {
                    error = std::current_exception();
                }
            }

            const QByteArray mode = async ? "asynchronous" : "synchronous";
            // Each attempt creates exactly one temporary file, so the number of CreateExclusive
            // calls counts the attempts.
            QVERIFY2(fs.Calls(FileOp::CreateExclusive) == attempts,
                     mode + ": attempts " + QByteArray::number(fs.Calls(FileOp::CreateExclusive)));
            QCOMPARE(waits, expectedWaits);
            QVERIFY2(succeeds == !error, mode + ": " + Message(error).toUtf8());
            QCOMPARE(ReadBytes(target), succeeds ? QByteArray("\"new\"") : before);
            QVERIFY2(TemporaryFilesOf(target).isEmpty(), mode);
            // A final Win32 error surfaces as AccessDeniedError when its kind is access denied,
            // and as IoError otherwise.
            if (!succeeds && failure == Failure::Win32) {
                const bool denied = KindOfWin32Error(code) == FileErrorKind::AccessDenied;
                QVERIFY2(denied ? Is<AccessDeniedError>(error) : Is<IoError>(error), mode);
            }
        }
    }

    // Five attempts, 1 s of waiting in all on real timers, and the event loop keeps turning
    // meanwhile.
    void waitsDoNotBlockTheThread() {
        QTemporaryDir dir;
        const QString target = dir.filePath("value.json");
        WriteBytes(target, "\"old\"");
        FaultyFileSystem fs;
        // Every Replace fails with the code of the table's sharing-violation rows, so all five
        // attempts fail.
        fs.Fault = [](FileOp op, const std::filesystem::path& path) {
            if (op == FileOp::Replace)
                ThrowWin32Error(32, path);
        };
        QList<int> waits;
        // Records each wait, then actually sleeps on a real timer through WaitAsync.
        const AtomicFileWriter writer(fs, [&waits](std::chrono::milliseconds duration) {
            waits.append(static_cast<int>(duration.count()));
            return AtomicFileWriter::WaitAsync(duration);
        });
        int ticks = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, this, [&ticks] { ++ticks; });
        // The 10 ms ticker can only count while the event loop keeps running during the waits.
        ticker.start(10);
        QElapsedTimer clock;
        clock.start();

        const std::exception_ptr error =
            AwaitError(writer.WriteAsync(ToNativePath(target), Writing("\"new\"")));

        // The four waits add up to 100 + 200 + 300 + 400 = 1000 ms.
        QVERIFY(clock.elapsed() >= 1000);
        // At least 10 ticks over more than a second shows the loop kept turning; a blocking sleep
        // would let few or none of them fire.
        QVERIFY2(ticks >= 10, qPrintable(QString::number(ticks)));
        QCOMPARE(waits, (QList<int>{100, 200, 300, 400}));
        QCOMPARE(fs.Calls(FileOp::CreateExclusive), 5);
        QVERIFY(Is<IoError>(error));
        // The Win32 code appears in the error's message.
        QVERIFY(Message(error).contains("32"));
        QCOMPARE(ReadBytes(target), QByteArray("\"old\""));
        QVERIFY(TemporaryFilesOf(target).isEmpty());
    }

    // Real file system: a missing folder fails at once, a temporary file that vanished before
    // the rename (file not found) is written again.
    void directoryNotFoundIsFinal() {
        QTemporaryDir dir;
        // The parent folder does not exist and no Fault is set, so the real file system reports
        // the error.
        const QString target = dir.filePath("missing/value.json");
        FaultyFileSystem fs;
        const AtomicFileWriter writer(fs, NoWait());
        const std::exception_ptr error =
            AwaitError(writer.WriteAsync(ToNativePath(target), Writing("1")));
        QVERIFY(Is<IoError>(error));
        try {
            std::rethrow_exception(error);
        } catch (const IoError& io) {
            QCOMPARE(io.Kind(), FileErrorKind::DirectoryNotFound);
        }
        // There is only one attempt, because a missing folder is not retried.
        QCOMPARE(fs.Calls(FileOp::CreateExclusive), 1);
    }

    // The temporary file goes once it is closed (Windows lets nobody delete it while it is open):
    // the rename finds nothing.
    void fileNotFoundIsRetried() {
        QTemporaryDir dir;
        const QString target = dir.filePath("value.json");
        FaultyFileSystem fs;
        int removed = 0;
        fs.Fault = [&](FileOp op, const std::filesystem::path&) {
            // During the first rename only, the temporary file is deleted before the move runs, so
            // the move finds nothing to move.
            if (op == FileOp::MoveNoReplace && fs.Calls(FileOp::MoveNoReplace) == 1)
                for (const QString& name : TemporaryFilesOf(target))
                    removed += QFile::remove(dir.filePath(name)) ? 1 : 0;
        };
        QList<int> waits;
        const AtomicFileWriter writer(fs, Recording(&waits));
        int attempt = 0;
        const std::exception_ptr error = AwaitError(
            writer.WriteAsync(ToNativePath(target), [&](FileStream& stream) -> QCoro::Task<> {
                stream.Write("\"new\"");
                ++attempt;
                co_return;
            }));
        QVERIFY2(!error, qPrintable(Message(error)));
        QCOMPARE(removed, 1);
        // The operation ran twice: once for the attempt whose rename failed, and once for the
        // retry after a 100 ms wait.
        QCOMPARE(attempt, 2);
        QCOMPARE(waits, QList<int>{100});
        QCOMPARE(ReadBytes(target), QByteArray("\"new\""));
    }

    // Between the existence test and the rename someone else created the target: the rename
    // refuses, and the write replaces that file instead.
    void anotherWriterWasQuicker() {
        QTemporaryDir dir;
        const QString target = dir.filePath("value.json");
        FaultyFileSystem fs;
        // Creates the target just before the no-replace move runs, so the move finds the name
        // taken.
        fs.Fault = [&](FileOp op, const std::filesystem::path&) {
            if (op == FileOp::MoveNoReplace)
                WriteBytes(target, "\"theirs\"");
        };
        QList<int> waits;
        const AtomicFileWriter writer(fs, Recording(&waits));
        const std::exception_ptr error =
            AwaitError(writer.WriteAsync(ToNativePath(target), Writing("\"ours\"")));
        QVERIFY2(!error, qPrintable(Message(error)));
        QCOMPARE(ReadBytes(target), QByteArray("\"ours\""));
        // The write falls back to Replace within the same attempt, so no wait is recorded.
        QCOMPARE(fs.Calls(FileOp::Replace), 1);
        QVERIFY(waits.isEmpty());
        QVERIFY(TemporaryFilesOf(target).isEmpty());
    }

    // Each attempt writes a fresh temporary file named after the target, the only one while it
    // is being written.
    void eachAttemptHasItsOwnTemporaryFile() {
        QTemporaryDir dir;
        const QString target = dir.filePath("ThemeSettings.json");
        WriteBytes(target, "\"old\"");
        FaultyFileSystem fs;
        int struck = 0;
        fs.Fault = [&](FileOp op, const std::filesystem::path&) {
            // Two failed replaces lead to three attempts.
            if (op == FileOp::Replace)
                Strike({Where::Replace, Failure::Win32, 32, 2}, struck);
        };
        const AtomicFileWriter writer(fs, NoWait());
        QStringList seen;
        const std::exception_ptr error = AwaitError(
            writer.WriteAsync(ToNativePath(target), [&](FileStream& stream) -> QCoro::Task<> {
                // Each attempt records the temporary files that exist while its own file is being
                // written.
                seen += TemporaryFilesOf(target);
                stream.Write("\"new\"");
                co_return;
            }));
        QVERIFY2(!error, qPrintable(Message(error)));
        QCOMPARE(seen.size(), 3);
        // Three names, all distinct: no attempt reuses another attempt's temporary file.
        QCOMPARE(QSet<QString>(seen.begin(), seen.end()).size(), 3);
        // The target's name, then 8 and then 3 lowercase letters or digits, then ".tmp".
        const QRegularExpression format(
            QStringLiteral("^ThemeSettings\\.json\\.[a-z0-9]{8}\\.[a-z0-9]{3}\\.tmp$"));
        for (const QString& name : seen)
            QVERIFY2(format.match(name).hasMatch(), qPrintable(name));
        QVERIFY(TemporaryFilesOf(target).isEmpty());
    }

    // A target that even root cannot write through: access denied, no retry, nothing changed.
    void immutableTarget() {
        QTemporaryDir dir;
        const QString target = dir.filePath("value.json");
        WriteBytes(target, "\"old\"");
        ImmutableFile fixed(target);
        FaultyFileSystem fs;
        // Where the flag is refused, the hook throws the access-denied code on Replace, so the
        // checks below hold either way.
        if (!fixed.Applied()) {
            qInfo("the file system refuses the immutable flag; simulating access denied");
            fs.Fault = [](FileOp op, const std::filesystem::path& path) {
                if (op == FileOp::Replace)
                    ThrowWin32Error(5, path);
            };
        }
        QList<int> waits;
        const AtomicFileWriter writer(fs, Recording(&waits));
        const std::exception_ptr error =
            AwaitError(writer.WriteAsync(ToNativePath(target), Writing("\"new\"")));
        QVERIFY(Is<AccessDeniedError>(error));
        // Access denied is final: one attempt and no waits.
        QCOMPARE(fs.Calls(FileOp::CreateExclusive), 1);
        QVERIFY(waits.isEmpty());
        QCOMPARE(ReadBytes(target), QByteArray("\"old\""));
        QVERIFY(TemporaryFilesOf(target).isEmpty());
    }

    void tryDeleteTempFileNeverFails_data() {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<bool>("immutable");
        QTest::newRow("existing") << true << false;
        QTest::newRow("missing") << false << false;
        QTest::newRow("undeletable") << true << true;
    }

    void tryDeleteTempFileNeverFails() {
        QFETCH(bool, exists);
        QFETCH(bool, immutable);
        QTemporaryDir dir;
        const QString path = dir.filePath("value.json.abcdefgh.ijk.tmp");
        if (exists)
            WriteBytes(path, "x");
        // The guard sits in an optional so it lives to the end of the test; its destructor then
        // clears the flag so QTemporaryDir can remove the file.
        std::optional<ImmutableFile> fixed;
        if (immutable && !fixed.emplace(path).Applied())
            QSKIP("the file system refuses the immutable flag");
        // A default-constructed writer. The call must not throw whether the file exists, is
        // missing or cannot be deleted.
        AtomicFileWriter().TryDeleteTempFile(ToNativePath(path));
        // The file is gone unless it was made immutable.
        QCOMPARE(QFile::exists(path), immutable);
    }
};

// QTEST_GUILESS_MAIN creates a QCoreApplication, whose event loop the nested loop in AwaitError
// and the timers depend on.
QTEST_GUILESS_MAIN(AtomicFileWriterTest)
#include "tst_atomicfilewriter.moc"
