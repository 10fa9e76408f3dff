/*
 * Stands in for the main view model's services: each double implements one interface, and tests
 * steer its answers through public fields set beforehand. The coroutine doubles throw a
 * std::runtime_error carrying the failure text when one is set; otherwise they record the call and
 * finish without suspending. The dialog double instead keeps ShowErrorAsync suspended until
 * Close(), so a test can inspect state while an error dialog is open.
 */
#pragma once

#include "Kestu.AppServices.Core/Interfaces/IDocumentHandlerService.h"
#include "Kestu.Infrastructure/Interfaces/IUpdateCheckService.h"
#include "Kestu.Tarnwick/Services/IAboutDialogService.h"
#include "Kestu.Tarnwick/Services/IBrowserLauncher.h"
#include "Kestu.Tarnwick/Services/IDialogService.h"
#include "Kestu.Tarnwick/Services/IProductCatalog.h"
#include "Kestu.Tarnwick/Services/IThemeManager.h"

#include <QObject>
#include <QStringList>

#include <QCoro/QCoroSignal>

#include <stdexcept>

// Test doubles for the main view model's collaborators; each records what it was asked.
namespace Fakes {

using namespace Kestu;

struct ThemeManager : Tarnwick::Services::IThemeManager {
    // It starts dark. SetTheme logs each requested value in order and then adopts it as the
    // current theme.
    bool dark = true;
    QList<bool> setThemeCalls;
    bool IsDarkTheme() const override { return dark; }
    void Initialize() override {}
    void SetTheme(bool value) override {
        setThemeCalls << value;
        dark = value;
    }
    bool IsSaving() const override { return false; }
};

struct DocumentHandler : AppServices::Core::Interfaces::IDocumentHandlerService {
    QString failure; // thrown when not empty
    int opened = 0;
    QCoro::Task<> OpenDocumentationAsync() override {
        // The throw happens inside the coroutine, so the task carries it to whoever awaits it.
        if (!failure.isEmpty())
            throw std::runtime_error(failure.toStdString());
        ++opened;
        co_return;
    }
};

struct BrowserLauncher : Tarnwick::Services::IBrowserLauncher {
    QString failure;
    QStringList opened;
    QCoro::Task<> OpenUrlAsync(QString url) override {
        if (!failure.isEmpty())
            throw std::runtime_error(failure.toStdString());
        // Each successful call appends the address, in call order.
        opened << url;
        co_return;
    }
};

// ShowErrorAsync stays open until Close() is called, like a dialog waiting for its user.
struct DialogService : QObject, Tarnwick::Services::IDialogService {
    Q_OBJECT
public:
    QList<QPair<QString, QString>> errors;
    // Every confirmation is answered no.
    QCoro::Task<bool> ConfirmAsync(QString, QString) override { co_return false; }
    QCoro::Task<> ShowErrorAsync(QString title, QString message) override {
        // The error is recorded before the wait, so a test sees it while the call is still
        // pending.
        errors.append({title, message});
        // The call stays suspended until closed is emitted, which only Close() does.
        co_await qCoro(this, &DialogService::closed);
    }
    void Close() { emit closed(); }
signals:
    void closed();
};

struct AboutDialogService : Tarnwick::Services::IAboutDialogService {
    int shown = 0;
    void Show() override { ++shown; }
};

struct UpdateCheckService : Infrastructure::Interfaces::IUpdateCheckService {
    // By default the running version counts as current, with latest and page empty until a test
    // sets them. DownloadUrl returns the same text whatever the fields hold.
    bool current = true;
    QString latest;
    QString page;
    int checks = 0;
    QCoro::Task<> CheckForUpdatesAsync() override {
        // Only counts the check; the answers come from the fields above.
        ++checks;
        co_return;
    }
    bool IsCurrentVersion() const override { return current; }
    QString LatestVersion() const override { return latest; }
    QString DownloadUrl() const override { return QStringLiteral("https://example.invalid/pkg"); }
    QString UpdatePageUrl() const override { return page; }
};

struct ProductCatalog : Tarnwick::Services::IProductCatalog {
    QList<Tarnwick::Models::ApplicationItem> items;
    // Items returns a reference to the public list, so entries a test adds show through at once.
    const QList<Tarnwick::Models::ApplicationItem>& Items() const override { return items; }
};

} // namespace Fakes
