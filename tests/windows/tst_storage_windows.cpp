// The Qt-free storage core on the real Win32 file calls (run under Wine in CI): the error codes
// and kinds the calls report, the rename and replace branches of a write, retries while a reader
// holds the target, the temporary file removed on every failure path, and the local
// application-data folder.

#include <windows.h>

#define DOCTEST_CONFIG_IMPLEMENT_WITH_MAIN
#include <doctest.h>

#include "FaultyFileSystem.h"
#include "Kestu.Infrastructure/Storage/AtomicWrite.h"
#include "Kestu.Infrastructure/Storage/OwnedFiles.h"

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <functional>
#include <mutex>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

using namespace Kestu::Infrastructure::Storage;
using namespace Kestu::Infrastructure::Testing;
using Path = std::filesystem::path;
using std::chrono::milliseconds;

namespace {

// A fresh folder under the user's temporary folder, removed with everything in it at the end.
class TempFolder {
public:
    // Two draws of the random device make up the folder name, so folders made by separate cases or
    // runs do not collide in practice.
    TempFolder() {
        std::random_device random;
        m_path = std::filesystem::temp_directory_path() /
                 ("kestu-storage-" + std::to_string(random()) + std::to_string(random()));
        std::filesystem::create_directory(m_path);
    }
    // The error_code overload keeps a failed removal, such as of a file another handle still
    // holds, from throwing out of a destructor.
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    // Copies are not allowed because each copy would remove the same folder when it is destroyed.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const Path& path() const { return m_path; }
    // Lets a case write dir / "name" as it would with a plain path.
    Path operator/(const Path& name) const { return m_path / name; }

private:
    Path m_path;
};

// Binary mode writes the bytes exactly, with no newline translation, and trunc drops any earlier
// content. The temporary stream is closed at the end of the statement, so the file is complete
// before the caller goes on.
void WriteText(const Path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// Copies the whole file through its stream buffer. A file that cannot be opened reads as an empty
// string.
std::string ReadText(const Path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Names of everything in the folder.
std::set<std::string> Entries(const Path& folder) {
    // A set sorts the names and drops duplicates, so a case can compare the result with a set
    // literal in any order.
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(Utf8(entry.path().filename()));
    return names;
}

// Names of the temporary files of writes to `target` left in its folder.
std::vector<std::string> TemporaryFilesOf(const Path& target) {
    // Matches any name that begins with the target's name and a dot and ends in ".tmp". For
    // example, both "ThemeSettings.json.abcd1234.x9z.tmp" and "ThemeSettings.json.tmp" match,
    // which is broader than what the stale-file cleanup removes.
    const std::string prefix = Utf8(target.filename()) + ".";
    std::vector<std::string> names;
    for (const std::string& name : Entries(target.parent_path()))
        if (name.starts_with(prefix) && name.ends_with(".tmp"))
            names.push_back(name);
    return names;
}

// The string is moved into the writer, which can then be called again on every attempt and writes
// the same bytes each time.
ContentWriter Text(std::string text) {
    return [text = std::move(text)](FileStream& stream) { stream.Write(text); };
}

// The error of type E that the call throws; fails the test when it throws nothing.
template <typename E> E ErrorOf(const std::function<void()>& call) {
    // Only E is caught. An exception of any other type leaves this function and fails the case as
    // unexpected.
    try {
        call();
    } catch (const E& error) {
        return error;
    }
    // FAIL stops the test case. The throw after it only gives the function an ending that does not
    // fall off without a value.
    FAIL("nothing thrown");
    throw std::logic_error("unreachable");
}

// A sleeper that really waits and records each wait; `after` runs once each wait is over.
struct RecordingSleeper {
    // Delays in the order they were waited.
    std::vector<milliseconds> Waits;
    std::function<void(int waits)> after;

    // The returned sleeper captures this, so the RecordingSleeper must outlive the write that uses
    // it. after receives the count that includes the wait just finished: it gets 2 after the
    // second wait.
    Sleeper operator()() {
        return [this](milliseconds delay) {
            // The sleep comes before the record, so after runs only once the delay has actually
            // passed.
            std::this_thread::sleep_for(delay);
            Waits.push_back(delay);
            if (after)
                after(static_cast<int>(Waits.size()));
        };
    }
};

// Another thread that opens the file for reading, shares it with other readers only (no write or
// delete sharing) and keeps it open until Release().
class Reader {
public:
    // Starts the holding thread, then blocks until Hold has tried to open the file. This makes
    // Holding() meaningful as soon as the constructor returns.
    explicit Reader(Path path)
        : m_thread([this, path = std::move(path)] { Hold(path); }) {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_state != State::Starting; });
    }
    // Release returns at once when the reader is already closed, so an earlier Release followed by
    // destruction is fine. The join then ends the thread.
    ~Reader() {
        Release();
        m_thread.join();
    }
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    // Whether the reader got the file open.
    bool Holding() const { return m_opened; }

    // Closes the file and returns once it is closed.
    void Release() {
        // Sets the request under the lock and wakes Hold, then waits until Hold reports the handle
        // closed.
        std::unique_lock lock(m_mutex);
        m_releaseRequested = true;
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return m_state == State::Closed; });
    }

private:
    enum class State { Starting, Open, Closed };

    // Sharing read only means that any open asking for write or delete access fails with a sharing
    // violation while the handle is held. A failed open still moves to Open, so the constructor
    // never waits forever; Holding() then reports false.
    void Hold(const Path& path) {
        const HANDLE handle = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        std::unique_lock lock(m_mutex);
        m_opened = handle != INVALID_HANDLE_VALUE;
        m_state = State::Open;
        m_changed.notify_all();
        // The handle stays open, with the lock released while waiting, until Release asks for it.
        m_changed.wait(lock, [this] { return m_releaseRequested; });
        if (m_opened)
            ::CloseHandle(handle);
        m_state = State::Closed;
        m_changed.notify_all();
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    State m_state = State::Starting;
    bool m_releaseRequested = false;
    bool m_opened = false;
    // Declared last, so the thread starts only after the mutex, condition and state it uses are
    // constructed.
    std::thread m_thread;
};

// What ReplaceFileW reports when a reader holds the target without delete sharing. Windows
// reports that the replaced file could not be removed (1175, ERROR_UNABLE_TO_REMOVE_REPLACED);
// Wine passes on the sharing violation (32) of its own open of the target instead. Both are
// transient, and both leave the two files under their own names.
bool IsHeldTargetError(const IoError& error) {
    // Takes either code, because Windows and Wine report a held target differently, as noted
    // above.
    return error.SystemCode() == ERROR_UNABLE_TO_REMOVE_REPLACED ||
           error.SystemCode() == ERROR_SHARING_VIOLATION;
}

// Four waits, of 100, 200, 300 and 400 ms, fall between the five attempts of a write that never
// succeeds.
const std::vector<milliseconds> AllWaits{milliseconds(100), milliseconds(200), milliseconds(300),
                                         milliseconds(400)};

} // namespace

// Each row runs its call in a fresh folder and compares the Win32 code, the kind mapped from it,
// and whether the retry rule treats it as transient.
TEST_CASE("Win32 calls report codes that map onto the kinds of the retry rule") {
    struct Row {
        const char* name;
        std::function<void(IFileSystem&, const TempFolder&)> call;
        // The Win32 code: 2 is file not found, 3 is path not found, 32 is a sharing violation and
        // 183 is already exists.
        int code;
        FileErrorKind kind;
        // The result IsTransient is expected to give. Only DirectoryNotFound is not retried in
        // this table.
        bool transient;
    };
    const std::vector<Row> rows{
        {"read a missing file",
         [](IFileSystem& fs, const TempFolder& dir) { fs.ReadAll(dir / "none", 4096); }, 2,
         FileErrorKind::FileNotFound, true},
        {"read in a missing folder",
         [](IFileSystem& fs, const TempFolder& dir) { fs.ReadAll(dir / "no" / "none", 4096); }, 3,
         FileErrorKind::DirectoryNotFound, false},
        {"create in a missing folder",
         [](IFileSystem& fs, const TempFolder& dir) { fs.CreateExclusive(dir / "no" / "file"); }, 3,
         FileErrorKind::DirectoryNotFound, false},
        {"open a file that is being created exclusively",
         [](IFileSystem& fs, const TempFolder& dir) {
             // The handle from CreateExclusive lives until the lambda ends, so ReadAll meets the
             // file still open. The row expects a sharing violation.
             const auto file = fs.CreateExclusive(dir / "busy");
             fs.ReadAll(dir / "busy", 4096);
         },
         32, FileErrorKind::SharingViolation, true},
        {"delete a file a reader holds without delete sharing",
         [](IFileSystem& fs, const TempFolder& dir) {
             WriteText(dir / "held", "x");
             // When Delete throws, the Reader's destructor releases the handle and joins its
             // thread.
             Reader reader(dir / "held");
             REQUIRE(reader.Holding());
             fs.Delete(dir / "held");
         },
         32, FileErrorKind::SharingViolation, true},
        {"rename onto an existing file",
         [](IFileSystem& fs, const TempFolder& dir) {
             WriteText(dir / "a", "a");
             WriteText(dir / "b", "b");
             fs.MoveNoReplace(dir / "a", dir / "b");
         },
         183, FileErrorKind::AlreadyExists, true},
        {"rename onto a folder",
         [](IFileSystem& fs, const TempFolder& dir) {
             WriteText(dir / "a", "a");
             std::filesystem::create_directory(dir / "b");
             // A folder at the destination gives the same code, 183, as an existing file.
             fs.MoveNoReplace(dir / "a", dir / "b");
         },
         183, FileErrorKind::AlreadyExists, true},
        {"rename a missing file",
         [](IFileSystem& fs, const TempFolder& dir) { fs.MoveNoReplace(dir / "a", dir / "b"); }, 2,
         FileErrorKind::FileNotFound, true},
        {"rename into a missing folder",
         [](IFileSystem& fs, const TempFolder& dir) {
             WriteText(dir / "a", "a");
             fs.MoveNoReplace(dir / "a", dir / "no" / "b");
         },
         3, FileErrorKind::DirectoryNotFound, false},
        {"replace a missing target",
         [](IFileSystem& fs, const TempFolder& dir) {
             WriteText(dir / "a", "a");
             // Replace needs an existing target, so a missing one is a file-not-found error and
             // not a plain rename.
             fs.Replace(dir / "a", dir / "b");
         },
         2, FileErrorKind::FileNotFound, true},
        {"create a folder where a file is",
         [](IFileSystem& fs, const TempFolder& dir) {
             WriteText(dir / "plain", "x");
             // A file already at that name must raise 183 and must not be taken as an existing
             // folder.
             fs.CreateDirectories(dir / "plain");
         },
         183, FileErrorKind::AlreadyExists, true},
    };
    // A fresh folder for each row keeps one row's files out of the next.
    for (const Row& row : rows) {
        INFO(std::string(row.name));
        TempFolder dir;
        const IoError error = ErrorOf<IoError>([&] { row.call(NativeFileSystem(), dir); });
        CHECK(error.SystemCode() == row.code);
        CHECK(error.Kind() == row.kind);
        CHECK(IsTransient(error) == row.transient);
    }
}

// Reading a folder raises the access-denied type with code 5, not an IoError kind that the retry
// rule would retry.
TEST_CASE("Opening a folder as a file is access denied, outside the retried family") {
    TempFolder dir;
    const AccessDeniedError error =
        ErrorOf<AccessDeniedError>([&] { NativeFileSystem().ReadAll(dir.path(), 4096); });
    CHECK(error.SystemCode() == 5);
}

// doctest runs the case from the top once for each SUBCASE, so every subcase gets its own folder.
TEST_CASE("The file calls that must succeed do") {
    TempFolder dir;
    IFileSystem& fs = NativeFileSystem();

    SUBCASE("deleting a missing file") {
        // Deleting a file that does not exist must not throw.
        fs.Delete(dir / "none");
    }
    SUBCASE("creating nested folders, then again") {
        // The trailing empty component makes the path end in a separator. All three levels must
        // still be created.
        fs.CreateDirectories(dir / "a" / "b" / "c" / "");
        CHECK(fs.DirectoryExists(dir / "a" / "b" / "c"));
        fs.CreateDirectories(dir / "a" / "b" / "c");
    }
    SUBCASE("reading a file that a writer holds with read and write sharing") {
        WriteText(dir / "shared", "content");
        // The writer shares read and write, so ReadAll must open with sharing that lets it coexist
        // with such a handle.
        const HANDLE writer =
            ::CreateFileW((dir / "shared").c_str(), GENERIC_WRITE,
                          FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
        REQUIRE(writer != INVALID_HANDLE_VALUE);
        CHECK(fs.ReadAll(dir / "shared", 4096) == "content");
        ::CloseHandle(writer);
    }
    SUBCASE("backing up over an existing file") {
        WriteText(dir / "from", "new");
        WriteText(dir / "to", "old");
        // "new" is 3 bytes, within the 4096 limit, so it is copied and the source stays.
        BackUpFile(fs, dir / "from", dir / "to", 4096);
        CHECK(ReadText(dir / "to") == "new");
        CHECK(ReadText(dir / "from") == "new");
    }
    SUBCASE("backing up a file too large to copy moves it") {
        // 5000 bytes is more than the 4096 limit, so the file is moved and the source is gone
        // afterwards.
        WriteText(dir / "from", std::string(5000, 'x'));
        WriteText(dir / "to", "old");
        BackUpFile(fs, dir / "from", dir / "to", 4096);
        CHECK(ReadText(dir / "to") == std::string(5000, 'x'));
        CHECK_FALSE(fs.FileExists(dir / "from"));
    }
    SUBCASE("reading a file larger than the limit") {
        // 4097 bytes is one over a 4096 limit and is refused as Unsuitable. With a limit of 4097
        // the same file reads in full, so the limit includes its own value.
        WriteText(dir / "large", std::string(4097, 'x'));
        const IoError error = ErrorOf<IoError>([&] { fs.ReadAll(dir / "large", 4096); });
        CHECK(error.Kind() == FileErrorKind::Unsuitable);
        CHECK(fs.ReadAll(dir / "large", 4097).size() == 4097);
    }
    SUBCASE("telling files from folders") {
        WriteText(dir / "file", "x");
        CHECK(fs.FileExists(dir / "file"));
        CHECK_FALSE(fs.DirectoryExists(dir / "file"));
        CHECK(fs.DirectoryExists(dir.path()));
        CHECK_FALSE(fs.FileExists(dir.path()));
        CHECK_FALSE(fs.FileExists(dir / "none"));
    }
}

// FaultyFileSystem counts each operation. The first write finds no target and renames; the second
// finds one and replaces it.
TEST_CASE("A write renames onto a missing target and replaces an existing one") {
    TempFolder dir;
    const Path target = dir / "ThemeSettings.json";
    FaultyFileSystem fs;

    WriteOnce(fs, target, Text("first"));
    CHECK(ReadText(target) == "first");
    CHECK(fs.Calls(FileOp::MoveNoReplace) == 1);
    CHECK(fs.Calls(FileOp::Replace) == 0);

    // The log is cleared so the second write's counts stand alone.
    fs.ClearLog();
    // Three buffers and five bytes more, so the content goes through several full buffers and ends
    // in a partial one.
    const std::string large(3 * FileStream::BufferSize + 5, 'x');
    WriteOnce(fs, target, Text(large));
    CHECK(ReadText(target) == large);
    CHECK(fs.Calls(FileOp::MoveNoReplace) == 0);
    CHECK(fs.Calls(FileOp::Replace) == 1);

    // ReplaceFileW is given no backup name, so nothing but the target is left.
    CHECK(Entries(dir.path()) == std::set<std::string>{"ThemeSettings.json"});
}

TEST_CASE("A rename that finds the target already there replaces it") {
    TempFolder dir;
    const Path target = dir / "ThemeSettings.json";
    FaultyFileSystem fs;
    // Another writer is quicker: its file appears between the existence test and the rename,
    // which then fails with ERROR_ALREADY_EXISTS.
    fs.Fault = [&](FileOp op, const Path&) {
        if (op == FileOp::MoveNoReplace)
            WriteText(target, "other writer");
    };

    WriteOnce(fs, target, Text("mine"));

    CHECK(ReadText(target) == "mine");
    const std::vector<FileOp> log = fs.Log();
    const auto move = std::find(log.begin(), log.end(), FileOp::MoveNoReplace);
    REQUIRE(move != log.end());
    // The search starts at the failed move, so a Replace only counts if it comes after it.
    CHECK(std::find(move, log.end(), FileOp::Replace) != log.end());
    CHECK(Entries(dir.path()) == std::set<std::string>{"ThemeSettings.json"});
}

// The setup above the subcases runs again for each one, giving each a fresh held target. The check
// at the end runs after every subcase.
TEST_CASE("A reader holding the target without delete sharing") {
    TempFolder dir;
    const Path target = dir / "ThemeSettings.json";
    WriteText(target, "old");
    auto reader = std::make_unique<Reader>(target);
    REQUIRE(reader->Holding());
    FaultyFileSystem fs;
    RecordingSleeper sleeper;

    SUBCASE("makes one attempt fail with a transient error") {
        // WriteOnce makes a single attempt and takes no sleeper.
        const IoError error = ErrorOf<IoError>([&] { WriteOnce(fs, target, Text("new")); });
        // Records the actual code, because it differs between Windows and Wine.
        MESSAGE("ReplaceFileW on a held target: " << error.SystemCode() << ", "
                                                  << std::string(error.what()));
        CHECK(IsHeldTargetError(error));
        CHECK(IsTransient(error));
    }

    SUBCASE("is waited for until it lets go") {
        // Releasing after the second wait makes the third attempt succeed: waits of 100 and 200
        // ms, and three temporary files created.
        sleeper.after = [&](int waits) {
            if (waits == 2)
                reader->Release();
        };
        Write(fs, target, Text("new"), sleeper());
        CHECK(sleeper.Waits == std::vector<milliseconds>{milliseconds(100), milliseconds(200)});
        CHECK(fs.Calls(FileOp::CreateExclusive) == 3);
        CHECK(ReadText(target) == "new");
    }

    SUBCASE("that never lets go ends the write after five attempts with the last error") {
        const IoError error = ErrorOf<IoError>([&] { Write(fs, target, Text("new"), sleeper()); });
        CHECK(IsHeldTargetError(error));
        CHECK(sleeper.Waits == AllWaits);
        CHECK(fs.Calls(FileOp::CreateExclusive) == 5);
        CHECK(fs.Calls(FileOp::Replace) == 5);
        // Releases the reader and joins its thread before the content check. Every failed replace
        // left the original "old" in place.
        reader.reset();
        CHECK(ReadText(target) == "old");
    }

    CHECK(TemporaryFilesOf(target).empty());
}

TEST_CASE("A read-only target is access denied and not retried") {
    TempFolder dir;
    const Path target = dir / "ThemeSettings.json";
    WriteText(target, "old");
    // The read-only attribute makes the replace access denied, which the retry rule does not
    // retry: one attempt and no waits.
    REQUIRE(::SetFileAttributesW(target.c_str(), FILE_ATTRIBUTE_READONLY));
    FaultyFileSystem fs;
    RecordingSleeper sleeper;

    const AccessDeniedError error =
        ErrorOf<AccessDeniedError>([&] { Write(fs, target, Text("new"), sleeper()); });

    CHECK(error.SystemCode() == ERROR_ACCESS_DENIED);
    CHECK(fs.Calls(FileOp::CreateExclusive) == 1);
    CHECK(sleeper.Waits.empty());
    CHECK(TemporaryFilesOf(target).empty());
    ::SetFileAttributesW(target.c_str(), FILE_ATTRIBUTE_NORMAL);
    CHECK(ReadText(target) == "old");
}

TEST_CASE("A missing folder is not retried; a missing file is") {
    TempFolder dir;
    FaultyFileSystem fs;
    RecordingSleeper sleeper;

    // A missing folder stops the write after one attempt, and the write does not create that
    // folder.
    SUBCASE("directory not found") {
        const Path target = dir / "missing" / "ThemeSettings.json";
        const IoError error = ErrorOf<IoError>([&] { Write(fs, target, Text("new"), sleeper()); });
        CHECK(error.Kind() == FileErrorKind::DirectoryNotFound);
        CHECK(error.SystemCode() == 3);
        CHECK(fs.Calls(FileOp::CreateExclusive) == 1);
        CHECK(sleeper.Waits.empty());
        CHECK_FALSE(std::filesystem::exists(dir / "missing"));
    }

    SUBCASE("file not found") {
        const Path target = dir / "ThemeSettings.json";
        // The first attempt's temporary file vanishes before its rename.
        fs.Fault = [&](FileOp op, const Path&) {
            if (op == FileOp::MoveNoReplace && fs.Calls(FileOp::MoveNoReplace) == 1)
                for (const std::string& name : TemporaryFilesOf(target))
                    std::filesystem::remove(dir / name);
        };
        Write(fs, target, Text("new"), sleeper());
        CHECK(sleeper.Waits == std::vector<milliseconds>{milliseconds(100)});
        CHECK(fs.Calls(FileOp::CreateExclusive) == 2);
        CHECK(ReadText(target) == "new");
        CHECK(TemporaryFilesOf(target).empty());
    }
}

TEST_CASE("Every failed attempt removes its temporary file") {
    struct Row {
        const char* name;
        // Prepares the folder and the file system; may return a reader that holds the target.
        std::function<std::unique_ptr<Reader>(FaultyFileSystem&, const Path& target)> arrange;
        ContentWriter write;
    };
    // Builds an arrange step that writes "old" to the target and makes the given operation throw
    // the given Win32 code.
    const auto failAt = [](FileOp failing, std::uint32_t code) {
        return [failing, code](FaultyFileSystem& fs, const Path& target) {
            WriteText(target, "old");
            fs.Fault = [failing, code](FileOp op, const Path& path) {
                if (op == failing)
                    ThrowWin32Error(code, path);
            };
            return std::unique_ptr<Reader>();
        };
    };
    // Two buffers' worth of content, so the writes reach the file system where the disk-full fault
    // is raised.
    const std::string large(2 * FileStream::BufferSize, 'x');
    const std::vector<Row> rows{
        {"the content cannot be produced",
         [](FaultyFileSystem&, const Path& target) {
             WriteText(target, "old");
             return std::unique_ptr<Reader>();
         },
         [](FileStream& stream) {
             stream.Write(std::string(2 * FileStream::BufferSize, 'x'));
             throw std::runtime_error("no content");
         }},
        {"writing fails (disk full)", failAt(FileOp::Write, ERROR_DISK_FULL), Text(large)},
        {"flushing to the device fails", failAt(FileOp::SyncToDevice, ERROR_IO_DEVICE),
         Text("new")},
        {"closing fails", failAt(FileOp::Close, ERROR_IO_DEVICE), Text("new")},
        {"the replace fails: a reader holds the target",
         [](FaultyFileSystem&, const Path& target) {
             WriteText(target, "old");
             auto reader = std::make_unique<Reader>(target);
             REQUIRE(reader->Holding());
             return reader;
         },
         Text("new")},
        {"the rename fails: a folder is at the target",
         [](FaultyFileSystem&, const Path& target) {
             // A folder at the target makes the rename fail. Afterwards the target is not a
             // regular file, so the content check below skips it.
             std::filesystem::create_directory(target);
             return std::unique_ptr<Reader>();
         },
         Text("new")},
    };
    for (const Row& row : rows) {
        INFO(std::string(row.name));
        TempFolder dir;
        const Path target = dir / "ThemeSettings.json";
        FaultyFileSystem fs;
        // A returned reader keeps holding the target through the write and is released before the
        // content check.
        auto reader = row.arrange(fs, target);
        CHECK_THROWS(WriteOnce(fs, target, row.write));
        CHECK(TemporaryFilesOf(target).empty());
        reader.reset();
        if (std::filesystem::is_regular_file(target))
            CHECK(ReadText(target) == "old");
    }
}

TEST_CASE("The local application-data folder is found and the product folder created") {
    const Path folder = LocalApplicationDataFolder();
    MESSAGE("LocalAppData: " << Utf8(folder));
    CHECK(folder.is_absolute());
    IFileSystem& fs = NativeFileSystem();
    CHECK(fs.DirectoryExists(folder));
    wchar_t fromEnvironment[MAX_PATH];
    const DWORD length = ::GetEnvironmentVariableW(L"LOCALAPPDATA", fromEnvironment, MAX_PATH);
    // The comparison is made only when the variable exists and fits in the buffer.
    // GetEnvironmentVariableW returns 0 when the variable is missing, or the size it needs when
    // the buffer is too small.
    if (length > 0 && length < MAX_PATH)
        CHECK(std::filesystem::equivalent(folder, Path(fromEnvironment)));

    // A product folder of the test's own, so that a run on Windows leaves the program's alone.
    const Path product = folder / "Kestu.Tarnwick.StorageTests";
    // Clears anything left by an earlier run, so the REQUIRE_FALSE below tests a folder that does
    // not exist.
    std::filesystem::remove_all(product);
    REQUIRE_FALSE(fs.DirectoryExists(product));
    fs.CreateDirectories(product);
    CHECK(fs.DirectoryExists(product));
    // A second create over the existing folder must succeed.
    fs.CreateDirectories(product);
    WriteOnce(fs, product / "ThemeSettings.json", Text("{}"));
    CHECK(ReadText(product / "ThemeSettings.json") == "{}");
    std::filesystem::remove_all(product);
}

TEST_CASE("Stale temporary files of the writer are removed, and nothing else") {
    TempFolder dir;
    const Path target = dir / "ThemeSettings.json";
    WriteText(target, "\"Dark\"");
    // Ten minutes in the past is beyond the five-minute age the cleanup uses.
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::minutes(10);
    for (const char* name : {"ThemeSettings.json.abcd1234.x9z.tmp", "ThemeSettings.json.tmp",
                             "Other.json.abcd1234.x9z.tmp"}) {
        WriteText(dir / name, "x");
        std::filesystem::last_write_time(dir / name, old);
    }
    // This file keeps the current time, so it is too recent to be stale.
    WriteText(dir / "ThemeSettings.json.fresh123.new.tmp", "x");

    // Exactly one file is removed: the old, uniquely named temporary file of this target. The
    // plain ".tmp" name, the other target's file and the fresh file all stay.
    CHECK(RemoveStaleTemporaryFiles(NativeFileSystem(), target, std::chrono::minutes(5)) == 1);

    CHECK(Entries(dir.path()) ==
          std::set<std::string>{"Other.json.abcd1234.x9z.tmp", "ThemeSettings.json",
                                "ThemeSettings.json.fresh123.new.tmp", "ThemeSettings.json.tmp"});
}
