/*
 * Main window's view model: makes one ProductViewModel per catalogue item, keeps one selection in
 * step with each entry's selected flag, passes the theme to the theme manager and exposes
 * commands. LoadViewModelStateAsync selects the first product, then runs the update check; a newer
 * version enables the update page command. Both external-resource commands go through
 * OpenExternalResourceAsync, which turns a failed open into one error dialog.
 */
#include "Kestu.Tarnwick/ViewModels/MainViewModel.h"

#include <exception>

namespace Kestu::Tarnwick::ViewModels {

// Commands are children of this and capture this, so they live exactly as long as the view model.
MainViewModel::MainViewModel(
    std::shared_ptr<Services::IThemeManager> themeManager,
    std::shared_ptr<AppServices::Core::Interfaces::IDocumentHandlerService> documentHandlerService,
    std::shared_ptr<Services::IDialogService> dialogService,
    std::shared_ptr<Services::IAboutDialogService> aboutDialogService,
    std::shared_ptr<Services::IBrowserLauncher> browserLauncher,
    std::shared_ptr<Infrastructure::Interfaces::IUpdateCheckService> updateCheckService,
    std::shared_ptr<Services::IProductCatalog> productCatalog, QObject* parent)
    : ViewModelBase(parent)
    , m_themeManager(std::move(themeManager))
    , m_documentHandler(std::move(documentHandlerService))
    , m_dialogService(std::move(dialogService))
    , m_aboutDialogService(std::move(aboutDialogService))
    , m_browserLauncher(std::move(browserLauncher))
    , m_updateCheckService(std::move(updateCheckService))
    , m_productCatalog(std::move(productCatalog))
    , m_toggleThemeCmd(new Support::Command([this] { ExecuteToggleThemeCmd(); }, {}, this))
    , m_exitApplicationCmd(
          new Support::AsyncCommand([this] { return ExecuteExitApplicationCmd(); },
                                    [this] { return CanExecuteExitApplicationCmd(); }, this))
    , m_openUpdatePageCmd(new Support::AsyncCommand([this] { return ExecuteOpenUpdatePageCmd(); },
                                                    [this] { return IsUpdateAvailable(); }, this))
    , m_openAboutDialogCmd(new Support::Command([this] { ExecuteOpenAboutDialogCmd(); }, {}, this))
    , m_openDocumentationCmd(
          new Support::AsyncCommand([this] { return ExecuteOpenDocumentationCmd(); }, {}, this)) {
    // Built once, in catalogue order; the entries are children of this.
    for (const Models::ApplicationItem& item : m_productCatalog->Items())
        m_applications.append(new ProductViewModel(item, this));
}

void MainViewModel::SetSelectedProductViewModel(ProductViewModel* value) {
    if (value == m_selected)
        return;
    // Changing is raised before the value changes and Changed after; a null or unknown value
    // clears every flag.
    RaisePropertyChanging(&MainViewModel::selectedProductViewModelChanged);
    m_selected = value;
    RaisePropertyChanged(&MainViewModel::selectedProductViewModelChanged);
    for (ProductViewModel* entry : m_applications)
        entry->SetIsSelected(entry == value);
}

// -1 when nothing is selected.
int MainViewModel::SelectedIndex() const {
    return int(m_applications.indexOf(m_selected));
}

void MainViewModel::SetSelectedIndex(int index) {
    // An out-of-range index, e.g. -1 or 5 with three products, gives null and clears the
    // selection.
    SetSelectedProductViewModel(m_applications.value(index, nullptr));
}

QQmlListProperty<ProductViewModel> MainViewModel::ApplicationsList() {
    return QQmlListProperty<ProductViewModel>(this, &m_applications);
}

bool MainViewModel::IsDarkTheme() const {
    return m_themeManager->IsDarkTheme();
}

void MainViewModel::SetIsDarkTheme(bool value) {
    // Compared with the manager's value, so an unchanged value raises nothing.
    if (value == m_themeManager->IsDarkTheme())
        return;
    m_themeManager->SetTheme(value);
    RaisePropertyChanged(&MainViewModel::isDarkThemeChanged);
}

QString MainViewModel::UpdateMessage() const {
    // Empty until an update is found; e.g. latest "2.1" gives "Version 2.1 is available".
    return m_isUpdateAvailable ? tr("Version %1 is available").arg(m_latestVersion) : QString();
}

void MainViewModel::SelectDefaultApplication() {
    // Keeps an existing selection; does nothing with an empty catalogue.
    if (!m_applications.isEmpty() && !m_selected)
        SetSelectedProductViewModel(m_applications.first());
}

QCoro::Task<> MainViewModel::LoadViewModelStateAsync() {
    // Selected before the first await, so the view has a selection while the check runs.
    SelectDefaultApplication();
    co_await CheckForUpdatesAsync();
}

QCoro::Task<> MainViewModel::CheckForUpdatesAsync() {
    // A throwing check fails this task and changes nothing; the flag is never cleared here.
    co_await m_updateCheckService->CheckForUpdatesAsync();
    if (m_updateCheckService->IsCurrentVersion())
        co_return;
    m_isUpdateAvailable = true;
    m_latestVersion = m_updateCheckService->LatestVersion();
    m_updatePageUrl = m_updateCheckService->UpdatePageUrl();
    RaisePropertyChanged(&MainViewModel::isUpdateAvailableChanged);
    RaisePropertyChanged(&MainViewModel::updateMessageChanged);
    // The command's can-execute reads IsUpdateAvailable, so it is notified after the flag is set.
    m_openUpdatePageCmd->notifyCanExecuteChanged();
}

QCoro::Task<> MainViewModel::OpenExternalResourceAsync(std::function<QCoro::Task<>()> openAction,
                                                       QString resourceName) {
    // co_await is not allowed inside a handler, so the text is kept and the dialog shown after.
    // E.g. "documentation" and "No handler" give "The following error occurred while opening the
    // documentation:" then "No handler".
    QString failure;
    try {
        co_await openAction();
        co_return;
    } catch (const std::exception& error) {
        failure = QString::fromUtf8(error.what());
    } catch (...) {
        failure = tr("Unknown error.");
    }
    //: %1 is a resource name such as "documentation"; an error text follows on the next line.
    const QString message =
        tr("The following error occurred while opening the %1:").arg(resourceName) +
        QStringLiteral("\r\n") + failure;
    // A failing error report fails the command's task.
    co_await m_dialogService->ShowErrorAsync(tr("Error Message"), message);
}

void MainViewModel::ExecuteToggleThemeCmd() {
    SetIsDarkTheme(!m_themeManager->IsDarkTheme());
}

QCoro::Task<> MainViewModel::ExecuteExitApplicationCmd() {
    // Only signals the view, which does the closing.
    emit CloseRequested();
    co_return;
}

QCoro::Task<> MainViewModel::ExecuteOpenUpdatePageCmd() {
    // Nothing happens before an update page address is known.
    if (m_updatePageUrl.isEmpty())
        co_return;
    // Named first: a capturing lambda built inside a co_await expression is destroyed twice by
    // g++ 12.
    std::function<QCoro::Task<>()> open = [launcher = m_browserLauncher, url = m_updatePageUrl] {
        // Captures shared copies, not this, so the open survives the view model.
        return launcher->OpenUrlAsync(url);
    };
    co_await OpenExternalResourceAsync(std::move(open), tr("update download page"));
}

void MainViewModel::ExecuteOpenAboutDialogCmd() {
    m_aboutDialogService->Show();
}

QCoro::Task<> MainViewModel::ExecuteOpenDocumentationCmd() {
    std::function<QCoro::Task<>()> open = [handler = m_documentHandler] {
        return handler->OpenDocumentationAsync();
    };
    co_await OpenExternalResourceAsync(std::move(open), tr("documentation"));
}

} // namespace Kestu::Tarnwick::ViewModels
