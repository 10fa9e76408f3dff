// The real program, started as a session starts it: offscreen, in a network namespace of its own
// (its update check reaches nothing), with ProgramProbe preloaded to tell when the main window is
// up and to act as the user or the session does. Odd environments must not keep it from its
// window; the end signals of a session end it as a close does, a save in flight included.

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A user id that the user database does not know.
constexpr const char* UnknownUser = "54321";

bool CanUnshareNetwork() {
    QProcess probe;
    probe.start(QStringLiteral("unshare"), {QStringLiteral("--net"), QStringLiteral("true")});
    return probe.waitForFinished(5000) && probe.exitStatus() == QProcess::NormalExit &&
           probe.exitCode() == 0;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

// The names of the files in `folder` that end in ".tmp".
QStringList TemporaryFiles(const std::filesystem::path& folder) {
    QStringList names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.path().extension() == ".tmp")
            names << QString::fromStdString(entry.path().filename().native());
    return names;
}

// Sets a variable of this process (a null value unsets it) and restores it when it goes.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const QByteArray& value)
        : m_name(name)
        , m_wasSet(qEnvironmentVariableIsSet(name))
        , m_old(qgetenv(name)) {
        Set(value);
    }
    ~ScopedVariable() { Set(m_wasSet ? m_old : QByteArray()); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    void Set(const QByteArray& value) {
        if (value.isNull())
            qunsetenv(m_name);
        else
            qputenv(m_name, value);
    }

    const char* m_name;
    bool m_wasSet;
    QByteArray m_old;
};

class Program {
public:
    // Starts the program; `home` and `xdgDataHome` replace the variables (null: unset), and
    // `unknownUser` runs it as a user the user database does not know.
    Program(const QByteArray& home, const QByteArray& xdgDataHome, bool unknownUser,
            const QByteArray& actions, const QString& workingDirectory) {
        // The child inherits this process's environment as bytes; QProcessEnvironment would not
        // keep the variables that are not valid UTF-8.
        const ScopedVariable variables[] = {
            {"QT_QPA_PLATFORM", "offscreen"},
            {"QT_QUICK_BACKEND", "software"},
            {"QT_LOGGING_RULES", "kestu=true"},
            {"LD_PRELOAD", KESTU_PROGRAM_PROBE},
            {"KESTU_PROBE_ACTIONS", actions},
            {"HOME", home},
            {"XDG_DATA_HOME", xdgDataHome},
            // In a sanitizer build the probe comes before the sanitizer's runtime.
            {"ASAN_OPTIONS", qEnvironmentVariableIsSet("ASAN_OPTIONS")
                                 ? qgetenv("ASAN_OPTIONS") + ":verify_asan_link_order=0"
                                 : QByteArray()},
        };
        m_process.setWorkingDirectory(workingDirectory);
        QStringList arguments{QStringLiteral("--net")};
        if (unknownUser)
            arguments << QStringLiteral("setpriv") << QStringLiteral("--reuid=%1").arg(UnknownUser)
                      << QStringLiteral("--regid=%1").arg(UnknownUser)
                      << QStringLiteral("--clear-groups");
        arguments << QStringLiteral(KESTU_PROGRAM);
        m_process.start(QStringLiteral("unshare"), arguments);
    }

    ~Program() {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    // Everything the program wrote to standard error so far.
    const QByteArray& Errors() {
        m_errors += m_process.readAllStandardError();
        return m_errors;
    }
    bool Shown() { return Errors().contains("kestu-probe: shown\n"); }
    QProcess& Process() { return m_process; }

private:
    QProcess m_process;
    QByteArray m_errors;
};

} // namespace

class ProgramProcessTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        if (!CanUnshareNetwork())
            QSKIP("no network namespace can be made here; the program would reach the network");
    }

    void oddEnvironment_data() {
        // "<tmp>" stands for a fresh temporary folder, which is also the working directory.
        QTest::addColumn<QByteArray>("home"); // null: unset
        QTest::addColumn<QByteArray>("xdgDataHome");
        QTest::addColumn<bool>("unknownUser");
        QTest::addColumn<QByteArray>("preferenceFile"); // where the choice is saved; empty: nowhere
        QTest::addColumn<QByteArray>("startWarning");   // logged once at start; empty: nothing
        QTest::addColumn<QByteArrayList>("made");       // what appears in <tmp> besides "file"

        const QByteArray none;
        const QByteArray unknown = "The data folder is unknown";
        const QByteArray uncreatable = "could not be created";
        const QByteArray file = "/Kestu.Tarnwick/ThemeSettings.json";
        QTest::newRow("no HOME, no user entry")
            << none << none << true << QByteArray() << unknown << QByteArrayList();
        QTest::newRow("empty HOME, no user entry")
            << QByteArray("") << none << true << QByteArray() << unknown << QByteArrayList();
        QTest::newRow("relative HOME, no user entry")
            << QByteArray("home") << none << true << QByteArray() << unknown << QByteArrayList();
        QTest::newRow("HOME not UTF-8")
            << QByteArray("<tmp>/h\xff\xfe") << none << false
            << "<tmp>/h\xff\xfe/.local/share" + file << QByteArray() << QByteArrayList{"h\xff\xfe"};
        QTest::newRow("XDG_DATA_HOME not UTF-8")
            << QByteArray("<tmp>/home") << QByteArray("<tmp>/d\xff\xfe") << false
            << "<tmp>/d\xff\xfe" + file << QByteArray() << QByteArrayList{"d\xff\xfe"};
        QTest::newRow("relative XDG_DATA_HOME")
            << QByteArray("<tmp>/home") << QByteArray("data") << false
            << "<tmp>/home/.local/share" + file << QByteArray() << QByteArrayList{"home"};
        QTest::newRow("unwritable data folder")
            << QByteArray("<tmp>/home") << QByteArray("/proc/1") << false << QByteArray()
            << uncreatable << QByteArrayList();
        QTest::newRow("a file where the folder should be")
            << QByteArray("<tmp>/home") << QByteArray("<tmp>/file") << false << QByteArray()
            << uncreatable << QByteArrayList();
        QByteArray longPath = "<tmp>";
        for (int i = 0; i < 20; ++i)
            longPath += '/' + QByteArray(255, 'x');
        QTest::newRow("XDG_DATA_HOME longer than the system takes")
            << QByteArray("<tmp>/home") << longPath << false << QByteArray() << uncreatable
            << QByteArrayList();
    }

    // The program reaches its window, switches the theme, keeps running, and ends with 0 on
    // SIGTERM; the choice is saved exactly where the environment's bytes say, or nowhere.
    void oddEnvironment() {
        QFETCH(QByteArray, home);
        QFETCH(QByteArray, xdgDataHome);
        QFETCH(bool, unknownUser);
        QFETCH(QByteArray, preferenceFile);
        QFETCH(QByteArray, startWarning);
        QFETCH(QByteArrayList, made);
        QTemporaryDir temporary;
        QVERIFY(temporary.isValid());
        const QByteArray tmp = QFile::encodeName(temporary.path());
        std::ofstream(tmp.toStdString() + "/file") << "not a folder";
        home.replace("<tmp>", tmp);
        xdgDataHome.replace("<tmp>", tmp);
        preferenceFile.replace("<tmp>", tmp);

        Program program(home, xdgDataHome, unknownUser, "toggle", temporary.path());
        QTRY_VERIFY2_WITH_TIMEOUT(program.Shown() ||
                                      program.Process().state() == QProcess::NotRunning,
                                  program.Errors().constData(), 30000);
        QVERIFY2(program.Shown(), program.Errors().constData());
        QTest::qWait(500);
        QCOMPARE(program.Process().state(), QProcess::Running);

        program.Process().terminate();
        QVERIFY(program.Process().waitForFinished(10000));
        QCOMPARE(program.Process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.Process().exitCode(), 0);

        const QByteArray errors = program.Errors();
        QVERIFY2(!errors.contains("kestu-probe: no theme switch"), errors.constData());
        if (!startWarning.isEmpty())
            QVERIFY2(errors.count(startWarning) == 1, errors.constData());
        if (!preferenceFile.isEmpty())
            QCOMPARE(ReadFile(preferenceFile.toStdString()), std::string("\"Light\""));
        // Nothing was made beside what the environment names (the working directory included),
        // and that under its own bytes.
        QByteArrayList entries;
        for (const auto& entry : std::filesystem::directory_iterator(tmp.toStdString()))
            entries << QByteArray::fromStdString(entry.path().filename().native());
        std::sort(entries.begin(), entries.end());
        made << "file";
        std::sort(made.begin(), made.end());
        QVERIFY2(entries == made, errors.constData());
    }

    void endDuringSave_data() {
        QTest::addColumn<QByteArray>("actions");
        QTest::addColumn<bool>("killed"); // by a second signal, at once
        QTest::newRow("SIGTERM") << QByteArray("toggle,signal:15") << false;
        QTest::newRow("SIGINT") << QByteArray("toggle,signal:2") << false;
        QTest::newRow("SIGHUP") << QByteArray("toggle,signal:1") << false;
        QTest::newRow("window closed") << QByteArray("toggle,close") << false;
        QTest::newRow("second SIGTERM") << QByteArray("toggle,signal:15,signal:15") << true;
    }

    // A signal or a close just after a switch, with its save in flight: the save completes and
    // leaves no temporary file, and the program ends with 0. A second signal ends it at once.
    void endDuringSave() {
        QFETCH(QByteArray, actions);
        QFETCH(bool, killed);
        QTemporaryDir temporary;
        QVERIFY(temporary.isValid());
        const QByteArray home = QFile::encodeName(temporary.path());

        Program program(home, QByteArray(), false, actions, temporary.path());
        QVERIFY2(program.Process().waitForFinished(30000), program.Errors().constData());
        QVERIFY2(program.Shown(), program.Errors().constData());

        const std::filesystem::path folder = home.toStdString() + "/.local/share/Kestu.Tarnwick";
        if (killed) {
            QCOMPARE(program.Process().exitStatus(), QProcess::CrashExit);
            QCOMPARE(program.Process().exitCode(), SIGTERM);
            // Whatever the moment, the file is absent or whole.
            if (std::filesystem::exists(folder / "ThemeSettings.json"))
                QCOMPARE(ReadFile(folder / "ThemeSettings.json"), std::string("\"Light\""));
            return;
        }
        QCOMPARE(program.Process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.Process().exitCode(), 0);
        QCOMPARE(ReadFile(folder / "ThemeSettings.json"), std::string("\"Light\""));
        QCOMPARE(TemporaryFiles(folder), QStringList());
    }
};

QTEST_GUILESS_MAIN(ProgramProcessTest)
#include "tst_programprocess.moc"
