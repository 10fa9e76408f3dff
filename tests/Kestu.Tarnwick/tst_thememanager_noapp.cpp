// ThemeManager in a process without a GUI application: the choice is read, nothing is applied.

#include "Kestu.Controls.Core/Theme/ThemeState.h"
#include "Kestu.Infrastructure/AppDataService.h"
#include "Kestu.Infrastructure/ThemeSettingsService.h"
#include "Kestu.Tarnwick/Services/ThemeManager.h"
#include "StorageTestSupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace Kestu::Infrastructure;

class ThemeManagerWithoutApplicationTest : public QObject {
    Q_OBJECT

private slots:
    void initializeReadsWithoutApplying() {
        QTemporaryDir data;
        // The data home points at a temporary folder, where a stored "Light" choice is written
        // next.
        Testing::SetDataHome(data.path());
        QDir().mkpath(data.filePath("Kestu.Tarnwick"));
        Testing::WriteBytes(data.filePath("Kestu.Tarnwick/ThemeSettings.json"), "\"Light\"");
        Kestu::Tarnwick::Services::ThemeManager manager(std::make_shared<ThemeSettingsService>(
            std::make_shared<AppDataService>("Kestu.Tarnwick")));

        manager.Initialize();

        // The stored choice is still read, so the manager reports light.
        QCOMPARE(manager.IsDarkTheme(), false);
        // With no GUI application there is no current theme state, so nothing can be applied.
        QCOMPARE(Kestu::Controls::Core::ThemeState::Current(), nullptr);
    }
};

QTEST_GUILESS_MAIN(ThemeManagerWithoutApplicationTest)
#include "tst_thememanager_noapp.moc"
