/*
 * Builds the about window from a fixed product name, the version read on each Show, the icon asset
 * and the app icon geometry, and shows it over the owner window. The window owns its own lifetime
 * once shown.
 */
#include "Kestu.Tarnwick/Services/AboutDialogService.h"

#include "Kestu.AppServices.Core/ApplicationVersion.h"

#include "Kestu.Dialogs.Core/BasicAboutDialogViewModel.h"
#include "Kestu.Dialogs.Core/BasicAboutDialogWindow.h"
#include "Kestu.Tarnwick/Views/ResourceDictionaries/IconGeometries.h"

#include <QCoreApplication>

#include <memory>

namespace Kestu::Tarnwick::Services {

// An empty version source is replaced by one that reads ApplicationVersion::Get.
AboutDialogService::AboutDialogService(std::shared_ptr<IOwnerWindowProvider> ownerWindowProvider,
                                       VersionSource versionSource)
    : m_ownerWindowProvider(std::move(ownerWindowProvider))
    , m_versionSource(versionSource ? std::move(versionSource)
                                    : [] { return AppServices::Core::ApplicationVersion::Get(); }) {
}

void AboutDialogService::Show() {
    auto* viewModel = new Dialogs::Core::BasicAboutDialogViewModel(
        QStringLiteral("Kestu.Tarnwick"), m_versionSource(),
        QStringLiteral("Kestu.Tarnwick/Assets/Images/kestu-tarnwick-icon.png"),
        Views::ResourceDictionaries::IconGeometries::AppIconGeometry());
    // Held by unique_ptr until shown, so a throwing ShowDialog or owner look-up deletes the
    // window.
    auto window = std::make_unique<Dialogs::Core::BasicAboutDialogWindow>(viewModel);
    window->ShowDialog(m_ownerWindowProvider->GetOwnerWindow());
    QObject::connect(window.get(), &Dialogs::Core::BasicAboutDialogWindow::Closed, window.get(),
                     &QObject::deleteLater);
    // Ownership passes to the Closed connection, which schedules deleteLater; Show returns without
    // waiting.
    window.release();
}

} // namespace Kestu::Tarnwick::Services
