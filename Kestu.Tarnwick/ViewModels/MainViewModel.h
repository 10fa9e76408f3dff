/*
 * Declares the main window's view model as a QML type. Each Q_PROPERTY maps a QML name onto the
 * getter and setter of the same name below, and each command property hands QML a command object
 * kept in a member. The services arrive as shared pointers in the constructor and are held for the
 * object's whole life. The selection is stored once, in m_selected, with no separate index field,
 * and is read both as an object and as an index. That is why both properties share
 * selectedProductViewModelChanged. The Async members return QCoro tasks for callers to await.
 */
#pragma once

#include "Kestu.AppServices.Core/Interfaces/IDocumentHandlerService.h"
#include "Kestu.Infrastructure/Interfaces/IUpdateCheckService.h"
#include "Kestu.Support/AsyncCommand.h"
#include "Kestu.Support/Command.h"
#include "Kestu.Support/ViewModelBase.h"
#include "Kestu.Tarnwick/Services/IAboutDialogService.h"
#include "Kestu.Tarnwick/Services/IBrowserLauncher.h"
#include "Kestu.Tarnwick/Services/IDialogService.h"
#include "Kestu.Tarnwick/Services/IProductCatalog.h"
#include "Kestu.Tarnwick/Services/IThemeManager.h"
#include "Kestu.Tarnwick/ViewModels/ProductViewModel.h"

#include <QList>
#include <QQmlListProperty>
#include <QtQml/qqmlregistration.h>

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>

namespace Kestu::Tarnwick::ViewModels {

// State and behaviour behind the main window: the product list and its selection, the light/dark
// switch, the update notice, the documentation, about and exit commands. Knows no window; asks the
// view to close through CloseRequested. UI thread only.
class MainViewModel : public Kestu::Support::ViewModelBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the composition root")
    Q_PROPERTY(QQmlListProperty<Kestu::Tarnwick::ViewModels::ProductViewModel> applications READ
                   ApplicationsList CONSTANT FINAL)
    Q_PROPERTY(ProductViewModel* selectedProductViewModel READ SelectedProductViewModel WRITE
                   SetSelectedProductViewModel NOTIFY selectedProductViewModelChanged FINAL)
    // The selection as a position in the list, for list views: -1 for none.
    Q_PROPERTY(int selectedIndex READ SelectedIndex WRITE SetSelectedIndex NOTIFY
                   selectedProductViewModelChanged FINAL)
    Q_PROPERTY(
        bool isDarkTheme READ IsDarkTheme WRITE SetIsDarkTheme NOTIFY isDarkThemeChanged FINAL)
    Q_PROPERTY(bool isUpdateAvailable READ IsUpdateAvailable NOTIFY isUpdateAvailableChanged FINAL)
    Q_PROPERTY(QString updateMessage READ UpdateMessage NOTIFY updateMessageChanged FINAL)
    Q_PROPERTY(Kestu::Support::Command* toggleThemeCmd READ ToggleThemeCmd CONSTANT FINAL)
    Q_PROPERTY(
        Kestu::Support::AsyncCommand* exitApplicationCmd READ ExitApplicationCmd CONSTANT FINAL)
    Q_PROPERTY(
        Kestu::Support::AsyncCommand* openUpdatePageCmd READ OpenUpdatePageCmd CONSTANT FINAL)
    Q_PROPERTY(Kestu::Support::Command* openAboutDialogCmd READ OpenAboutDialogCmd CONSTANT FINAL)
    Q_PROPERTY(
        Kestu::Support::AsyncCommand* openDocumentationCmd READ OpenDocumentationCmd CONSTANT FINAL)
public:
    // The main window's initial and smallest height.
    enum WindowHeights { DefaultWindowHeight = 450, MinimumWindowHeight = 445 };
    // Q_ENUM registers WindowHeights with the meta-object system, so QML can read
    // DefaultWindowHeight and MinimumWindowHeight by name through this type.
    Q_ENUM(WindowHeights)

    MainViewModel(
        std::shared_ptr<Services::IThemeManager> themeManager,
        std::shared_ptr<AppServices::Core::Interfaces::IDocumentHandlerService>
            documentHandlerService,
        std::shared_ptr<Services::IDialogService> dialogService,
        std::shared_ptr<Services::IAboutDialogService> aboutDialogService,
        std::shared_ptr<Services::IBrowserLauncher> browserLauncher,
        std::shared_ptr<Infrastructure::Interfaces::IUpdateCheckService> updateCheckService,
        std::shared_ptr<Services::IProductCatalog> productCatalog, QObject* parent = nullptr);

    // C++ callers read the list through this reference; QML reaches the same entries through
    // ApplicationsList.
    const QList<ProductViewModel*>& Applications() const { return m_applications; }
    ProductViewModel* SelectedProductViewModel() const { return m_selected; }
    // The write side of selectedProductViewModel. The selectedIndex property reports its changes
    // through the same notify signal, so a list view bound to the index refreshes when the object
    // selection changes, and the reverse.
    void SetSelectedProductViewModel(ProductViewModel* value);
    int SelectedIndex() const;
    void SetSelectedIndex(int index);
    // The applications property is CONSTANT and has no notify signal, so QML is never told of
    // entries added after it first reads the list.
    QQmlListProperty<ProductViewModel> ApplicationsList();
    bool IsDarkTheme() const;
    void SetIsDarkTheme(bool value);
    bool IsUpdateAvailable() const { return m_isUpdateAvailable; }
    QString UpdateMessage() const;

    // These command properties are CONSTANT, so each command pointer must be set before QML reads
    // it and must then stay the same object.
    Support::Command* ToggleThemeCmd() const { return m_toggleThemeCmd; }
    Support::AsyncCommand* ExitApplicationCmd() const { return m_exitApplicationCmd; }
    Support::AsyncCommand* OpenUpdatePageCmd() const { return m_openUpdatePageCmd; }
    Support::Command* OpenAboutDialogCmd() const { return m_openAboutDialogCmd; }
    Support::AsyncCommand* OpenDocumentationCmd() const { return m_openDocumentationCmd; }

    // Selects the first entry when nothing is selected yet.
    void SelectDefaultApplication();
    QCoro::Task<> LoadViewModelStateAsync();
    QCoro::Task<> CheckForUpdatesAsync();
    // Awaits the action; an error is shown in an error dialog, completing when it has closed.
    QCoro::Task<> OpenExternalResourceAsync(std::function<QCoro::Task<>()> openAction,
                                            QString resourceName);

signals:
    // Raised for both selectedProductViewModel and selectedIndex.
    void selectedProductViewModelChanged();
    void isDarkThemeChanged();
    // isUpdateAvailable and updateMessage have no setters, so only this class changes them and
    // announces the change through these two signals.
    void isUpdateAvailableChanged();
    void updateMessageChanged();
    // Asks the view to close itself.
    void CloseRequested();

private:
    // These are the bodies behind the command members: the plain functions serve the Command
    // objects and the coroutines serve the AsyncCommand objects.
    void ExecuteToggleThemeCmd();
    QCoro::Task<> ExecuteExitApplicationCmd();
    // This always returns true, so the exit command can always run. MainWindow routes every close
    // of the window through this command, so the window's close button always gets an answer.
    bool CanExecuteExitApplicationCmd() const { return true; }
    QCoro::Task<> ExecuteOpenUpdatePageCmd();
    void ExecuteOpenAboutDialogCmd();
    QCoro::Task<> ExecuteOpenDocumentationCmd();

    std::shared_ptr<Services::IThemeManager> m_themeManager;
    std::shared_ptr<AppServices::Core::Interfaces::IDocumentHandlerService> m_documentHandler;
    std::shared_ptr<Services::IDialogService> m_dialogService;
    std::shared_ptr<Services::IAboutDialogService> m_aboutDialogService;
    std::shared_ptr<Services::IBrowserLauncher> m_browserLauncher;
    std::shared_ptr<Infrastructure::Interfaces::IUpdateCheckService> m_updateCheckService;
    std::shared_ptr<Services::IProductCatalog> m_productCatalog;

    // The order of this list is the order that selectedIndex counts in.
    QList<ProductViewModel*> m_applications;
    // Null means nothing is selected, which selectedIndex reports as -1.
    ProductViewModel* m_selected = nullptr;
    // Starts false and changes only through this class.
    bool m_isUpdateAvailable = false;
    // m_latestVersion and m_updatePageUrl both start empty.
    QString m_latestVersion;
    QString m_updatePageUrl;

    Support::Command* m_toggleThemeCmd;
    Support::AsyncCommand* m_exitApplicationCmd;
    Support::AsyncCommand* m_openUpdatePageCmd;
    Support::Command* m_openAboutDialogCmd;
    Support::AsyncCommand* m_openDocumentationCmd;
};

} // namespace Kestu::Tarnwick::ViewModels
