// ThemeManager over the real preference file: the variant it applies at start and on each
// switch, what it stores, and what it does when storing fails.

#include "Kestu.Controls.Core/Theme/ThemeState.h"
#include "Kestu.Infrastructure/AppDataService.h"
#include "Kestu.Infrastructure/ThemeSettingsService.h"
#include "Kestu.Support/Errors.h"
#include "Kestu.Tarnwick/Services/ThemeManager.h"
#include "StorageTestSupport.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Kestu::Infrastructure;
using namespace Kestu::Infrastructure::Testing;
using Kestu::Controls::Core::ThemeState;
using Kestu::Controls::Core::ThemeVariant;
using Kestu::Support::CapturingLogger;
using Kestu::Tarnwick::Services::ThemeManager;

// Registers the enum with the meta-type system so it can travel in a QVariant, e.g. in signal
// spies and data columns.
Q_DECLARE_METATYPE(ThemeVariant)

namespace {

// A settings service whose loading fails in a way the file store never does.
class FailingSettings final : public Interfaces::IThemeSettingsService {
public:
    // Loading throws bad_alloc to exercise the manager's handling of an unexpected failure; saving
    // completes at once and does nothing.
    QString LoadTheme() override { throw std::bad_alloc(); }
    QCoro::Task<> SaveThemeAsync(QString) override { co_return; }
};

} // namespace

class ThemeManagerTest : public QObject {
    Q_OBJECT

private slots:
    // Each test gets a fresh temporary data home holding an empty application folder, a fresh
    // logger and a theme reset to Default, so no state leaks between tests.
    void init() {
        // emplace destroys the previous temporary directory, removing its files, before making a
        // new one.
        m_data.emplace();
        QVERIFY(m_data->isValid());
        SetDataHome(m_data->path());
        QDir().mkpath(Folder());
        m_logger = std::make_shared<CapturingLogger>();
        ThemeState::Current()->SetRequestedThemeVariant(ThemeVariant::Default);
    }

    void initialize_data() {
        QTest::addColumn<QByteArray>("content"); // null: no file
        QTest::addColumn<bool>("dark");
        QTest::newRow("no file") << QByteArray() << true;
        QTest::newRow("Light") << QByteArray("\"Light\"") << false;
        QTest::newRow("Dark") << QByteArray("\"Dark\"") << true;
        // Only the exact string "Light" selects light; different case, a trailing space,
        // malformed, empty or null content all fall back to dark.
        QTest::newRow("lower-case light") << QByteArray("\"light\"") << true;
        QTest::newRow("Light with a space") << QByteArray("\"Light \"") << true;
        QTest::newRow("malformed") << QByteArray("{") << true;
        QTest::newRow("empty") << QByteArray("") << true;
        QTest::newRow("JSON null") << QByteArray("null") << true;
    }

    // The stored choice is applied; nothing is written at start.
    void initialize() {
        QFETCH(QByteArray, content);
        QFETCH(bool, dark);
        if (!content.isNull())
            WriteBytes(File(), content);
        ThemeManager manager(Settings());
        // Before Initialize the manager reports light, so the dark rows prove that Initialize
        // changed it.
        QCOMPARE(manager.IsDarkTheme(), false);

        manager.Initialize();

        QCOMPARE(manager.IsDarkTheme(), dark);
        QCOMPARE(ThemeState::Current()->RequestedThemeVariant(),
                 dark ? ThemeVariant::Dark : ThemeVariant::Light);
        // The short wait lets any asynchronous save run before checking that start-up wrote
        // nothing: the file is unchanged and no second file appeared.
        QTest::qWait(50);
        QCOMPARE(QFile::exists(File()), !content.isNull());
        QCOMPARE(ReadBytes(File()), content.isNull() ? QByteArray() : content);
        QCOMPARE(QDir(Folder()).entryList(QDir::Files).size(), content.isNull() ? 0 : 1);
    }

    void unchangedChoiceDoesNothing() {
        ThemeManager manager(Settings());
        manager.Initialize();
        QSignalSpy requested(ThemeState::Current(), &ThemeState::requestedThemeVariantChanged);
        // The global state is reset to Default behind the manager's back, and then the spy is
        // cleared, so that SetTheme(true) on an already dark manager can be shown to neither
        // re-apply nor store anything.
        ThemeState::Current()->SetRequestedThemeVariant(ThemeVariant::Default);
        requested.clear();

        manager.SetTheme(true);

        QCOMPARE(requested.count(), 0);
        QCOMPARE(ThemeState::Current()->RequestedThemeVariant(), ThemeVariant::Default);
        QTest::qWait(50);
        QVERIFY(QDir(Folder()).entryList(QDir::Files).isEmpty());
    }

    // Each switch shows at once and is stored as the bare JSON string.
    void everySwitchIsStored() {
        ThemeManager manager(Settings());
        manager.Initialize();

        manager.SetTheme(false);
        QCOMPARE(manager.IsDarkTheme(), false);
        QCOMPARE(ThemeState::Current()->RequestedThemeVariant(), ThemeVariant::Light);
        // Saving is asynchronous, so the file is polled until the new content appears.
        QTRY_COMPARE(ReadBytes(File()), QByteArray("\"Light\""));

        manager.SetTheme(true);
        QCOMPARE(ThemeState::Current()->RequestedThemeVariant(), ThemeVariant::Dark);
        QTRY_COMPARE(ReadBytes(File()), QByteArray("\"Dark\""));
        QVERIFY(m_logger->Records().isEmpty());

        // A second manager over a new service stack reads the stored "Dark", showing the last save
        // reached the file.
        ThemeManager restarted(Settings());
        restarted.Initialize();
        QCOMPARE(restarted.IsDarkTheme(), true);
    }

    void malformedFileIsBackedUpOnTheFirstSwitch() {
        WriteBytes(File(), "{");
        ThemeManager manager(Settings());
        manager.Initialize();
        QVERIFY(manager.IsDarkTheme());

        manager.SetTheme(false);

        QTRY_COMPARE(ReadBytes(File()), QByteArray("\"Light\""));
        // The malformed content is kept in a ".bak" file next to the preference file before the
        // new choice replaces it.
        QCOMPARE(ReadBytes(File() + ".bak"), QByteArray("{"));
    }

    // The appearance follows the switch even when the choice cannot be stored.
    void readOnlyFile() {
        WriteBytes(File(), "\"Dark\"");
        // ImmutableFile marks the file unchangeable; where the file system refuses the flag, the
        // test is skipped.
        ImmutableFile fixed(File());
        if (!fixed.Applied())
            QSKIP("the file system refuses the immutable flag");
        ThemeManager manager(Settings());
        manager.Initialize();

        manager.SetTheme(false);

        QCOMPARE(ThemeState::Current()->RequestedThemeVariant(), ThemeVariant::Light);
        // The failure is logged exactly once, asynchronously, while the file keeps its old
        // content.
        QTRY_COMPARE(m_logger->Records().size(), 1);
        QCOMPARE(m_logger->Records()[0].Template,
                 QStringLiteral("Theme setting could not be saved"));
        QCOMPARE(ReadBytes(File()), QByteArray("\"Dark\""));
    }

    void failedLoadMeansDark() {
        // When loading throws, Initialize falls back to dark instead of letting the exception
        // escape.
        ThemeManager manager(std::make_shared<FailingSettings>());
        manager.Initialize();
        QVERIFY(manager.IsDarkTheme());
        QCOMPARE(ThemeState::Current()->RequestedThemeVariant(), ThemeVariant::Dark);
    }

    void nullServiceIsRefused() {
        // The constructor rejects a null service by throwing ArgumentNullError.
        QVERIFY_THROWS_EXCEPTION(Kestu::Support::ArgumentNullError, ThemeManager(nullptr));
    }

private:
    // Each call builds a new service stack over the same data home and the shared capturing
    // logger, so a later manager sees what an earlier one stored.
    std::shared_ptr<ThemeSettingsService> Settings() {
        return std::make_shared<ThemeSettingsService>(
            std::make_shared<AppDataService>("Kestu.Tarnwick"), m_logger);
    }
    QString Folder() const { return m_data->filePath("Kestu.Tarnwick"); }
    QString File() const { return Folder() + "/ThemeSettings.json"; }

    std::optional<QTemporaryDir> m_data;
    std::shared_ptr<CapturingLogger> m_logger;
};

QTEST_MAIN(ThemeManagerTest)
#include "tst_thememanager.moc"
