// Renders what the user sees into PNG files, for a look at every change of what is drawn:
//   kestu_screenshots program <folder>   the main window (also at its minimum size), each menu
//                                        open, the about window, the five message-dialog kinds
//                                        and the error dialog of a failed documentation opening
//   kestu_screenshots gallery <folder>   the controls gallery
// each in the light and the dark appearance, with the program's font; the program's windows in the
// user's language, as the program speaks it (`LANGUAGE=de`). Meant for the offscreen platform
// with Qt's software renderer (see `make screenshots`); sends nothing off the machine.

#include "Kestu.Controls.Core/Assets/Typeface.h"
#include "Kestu.Controls.Core/Theme/ThemeState.h"
#include "Kestu.Controls.Gallery/Gallery.h"
#include "Kestu.MessageDialogs/MessageDialog.h"
#include "Kestu.Tarnwick/App.h"
#include "Kestu.Tarnwick/ClassicDesktopLifetime.h"
#include "Kestu.Tarnwick/Translations.h"
#include "Kestu.Tarnwick/ViewModels/MainViewModel.h"
#include "Kestu.Tarnwick/Views/MainWindow.h"
#include "tests/Support/StandInOpener.h"

#include <QDir>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <memory>

using namespace Kestu;
using MessageDialogs::Services::MessageDialogType;

namespace {

QString g_folder;
int g_failures = 0;

void Fail(const QString& what) {
    std::fprintf(stderr, "screenshots: %s\n", qPrintable(what));
    ++g_failures;
}

// Saves the window as <name>.png once its transitions (at most 200 ms) have ended.
void Save(QQuickWindow* window, const QString& name) {
    if (!window || !QTest::qWaitForWindowExposed(window)) {
        Fail(name + QStringLiteral(": no window"));
        return;
    }
    QTest::qWait(300);
    const QString path = QDir(g_folder).filePath(name + QStringLiteral(".png"));
    if (!window->grabWindow().save(path))
        Fail(QStringLiteral("cannot write ") + path);
    else
        std::printf("%s\n", qPrintable(path));
}

// The one visible Qt Quick window of that objectName, waited for; null when none comes.
QQuickWindow* WaitForWindow(const QString& name) {
    // Polled with qWait, which also waits for the descriptors the program watches (an opener's
    // end).
    for (int waited = 0; waited < 10000; waited += 20) {
        for (QWindow* window : QGuiApplication::topLevelWindows())
            if (auto* quick = qobject_cast<QQuickWindow*>(window);
                quick && quick->isVisible() && quick->objectName() == name)
                return quick;
        QTest::qWait(20);
    }
    return nullptr;
}

void CloseAndSettle(QQuickWindow* window) {
    if (window)
        window->close();
    QTest::qWait(50);
}

void ShootMenus(QQuickWindow* main, const QString& appearance) {
    for (const char* name : {"FileMenuItem", "ViewMenuItem", "HelpMenuItem"}) {
        QObject* menu = main->findChild<QObject*>(QString::fromLatin1(name));
        if (!menu || !QMetaObject::invokeMethod(menu, "open") ||
            !QTest::qWaitFor([menu] { return menu->property("opened").toBool(); })) {
            Fail(QStringLiteral("menu %1 does not open").arg(QString::fromLatin1(name)));
            continue;
        }
        Save(main, QStringLiteral("menu-%1-%2")
                       .arg(QString::fromLatin1(name).chopped(8).toLower(), appearance));
        QMetaObject::invokeMethod(menu, "close");
        if (!QTest::qWaitFor([menu] { return !menu->property("visible").toBool(); }))
            Fail(QStringLiteral("menu %1 does not close").arg(QString::fromLatin1(name)));
    }
}

void ShootMessageDialogs(QQuickWindow* main, const QString& appearance) {
    struct Kind {
        MessageDialogType type;
        const char* name;
        const char* message;
    };
    const Kind kinds[] = {
        {MessageDialogType::Error, "error", "The file could not be saved: the disk is full."},
        {MessageDialogType::Ok, "ok", "All three products are up to date."},
        {MessageDialogType::OkCancel, "okcancel", "The list will be reloaded from the server."},
        {MessageDialogType::YesNo, "yesno", "Do you want to keep the dark appearance?"},
        {MessageDialogType::YesNoCancel, "yesnocancel",
         "Save the changes to the product list before closing?"},
    };
    for (const Kind& kind : kinds) {
        MessageDialogs::MessageDialog dialog(QStringLiteral("Message Dialog"),
                                             QString::fromLatin1(kind.message), kind.type);
        dialog.ShowDialog(main);
        Save(dialog.Window(),
             QStringLiteral("dialog-%1-%2").arg(QString::fromLatin1(kind.name), appearance));
        dialog.Close();
        QTest::qWait(50);
    }
}

int ShootProgram(int argc, char** argv) {
    // Opening the documentation fails as on a desktop without a browser, and nothing is sent.
    const Tests::StandInOpener opener(Tests::StandInOpener::NoBrowser);
    QTemporaryDir dataHome;
    qputenv("XDG_DATA_HOME", dataHome.path().toUtf8());
    QGuiApplication application(argc, argv);
    Tarnwick::AppSettings settings = Tarnwick::AppSettings::CompiledIn();
    // Nothing listens there: the update check fails at once and shows no notice.
    settings.DownloadServerBaseAddress = QStringLiteral("https://127.0.0.1:1");
    auto* app = new Tarnwick::App(settings, &application);
    Tarnwick::InstallTranslations(application);
    Controls::Core::UseEmbeddedTypeface();
    app->Initialize();
    Tarnwick::ClassicDesktopLifetime lifetime;
    QGuiApplication::setQuitOnLastWindowClosed(false);
    app->OnFrameworkInitializationCompleted(&lifetime);
    QQuickWindow* main = app->MainWindow()->Window();
    auto viewModel = app->Services()->Get<Tarnwick::ViewModels::MainViewModel>();

    for (const bool dark : {false, true}) {
        const QString appearance = dark ? QStringLiteral("dark") : QStringLiteral("light");
        viewModel->SetIsDarkTheme(dark);
        Save(main, QStringLiteral("main-") + appearance);
        const QSize defaultSize = main->size();
        main->resize(main->minimumSize());
        Save(main, QStringLiteral("main-minimum-") + appearance);
        main->resize(defaultSize);
        ShootMenus(main, appearance);

        app->AboutMenuItem_Click();
        QQuickWindow* about = WaitForWindow(QStringLiteral("BasicAboutDialogWindow"));
        Save(about, QStringLiteral("about-") + appearance);
        CloseAndSettle(about);

        ShootMessageDialogs(main, appearance);

        viewModel->OpenDocumentationCmd()->execute();
        QQuickWindow* error = WaitForWindow(QStringLiteral("MessageDialog"));
        Save(error, QStringLiteral("documentation-error-") + appearance);
        CloseAndSettle(error);
    }
    return g_failures == 0 ? 0 : 1;
}

int ShootGallery(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    Controls::Gallery::PrepareApplication();
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window = Controls::Gallery::LoadGallery(engine);
    window->show();
    // Tall enough to show every section at once instead of the top of its scroll view.
    if (QTest::qWaitForWindowExposed(window.get()) &&
        !window->contentItem()->childItems().isEmpty()) {
        const double content =
            window->contentItem()->childItems().first()->property("contentHeight").toDouble();
        if (content > window->height())
            window->resize(window->width(), int(content) + 20);
    }
    for (const bool dark : {false, true}) {
        Controls::Core::ThemeState::Current()->SetRequestedThemeVariant(
            dark ? Controls::Core::ThemeVariant::Dark : Controls::Core::ThemeVariant::Light);
        Save(window.get(), dark ? QStringLiteral("gallery-dark") : QStringLiteral("gallery-light"));
    }
    return g_failures == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3 || (qstrcmp(argv[1], "program") != 0 && qstrcmp(argv[1], "gallery") != 0)) {
        std::fprintf(stderr, "usage: kestu_screenshots program|gallery <folder>\n");
        return 2;
    }
    g_folder = QString::fromLocal8Bit(argv[2]);
    if (!QDir().mkpath(g_folder)) {
        std::fprintf(stderr, "screenshots: cannot make %s\n", argv[2]);
        return 1;
    }
    const bool gallery = qstrcmp(argv[1], "gallery") == 0;
    int qtArgc = 1;
    return gallery ? ShootGallery(qtArgc, argv) : ShootProgram(qtArgc, argv);
}
