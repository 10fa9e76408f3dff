/*
 * Builds the about window. It checks and adopts its view model, loads the QML view with that model
 * as the initial viewModel property, then gives the window the themed information icon.
 */
#include "Kestu.Dialogs.Core/BasicAboutDialogWindow.h"

#include "Kestu.DialogServices/ThemedIcon.h"
#include "Kestu.Dialogs.Core/BasicAboutDialogViewModel.h"
#include "Kestu.Support/Errors.h"

#include <QQuickWindow>

namespace Kestu::Dialogs::Core {

BasicAboutDialogWindow::BasicAboutDialogWindow(BasicAboutDialogViewModel* viewModel,
                                               QObject* parent)
    : DialogWindow(parent)
    , m_viewModel(viewModel) {
    // The check comes before setParent, which would otherwise be called on null.
    if (!viewModel)
        throw Support::ArgumentNullError(QStringLiteral("viewModel"));
    // Parenting makes the window delete its view model along with itself.
    viewModel->setParent(this);
    LoadWindow(QUrl(QStringLiteral("qrc:/qt/qml/Kestu/Dialogs/Core/BasicAboutDialogWindow.qml")),
               {{QStringLiteral("viewModel"), QVariant::fromValue(viewModel)}});
    // This draws the icon at once and wires it to follow variant changes while the window is
    // shown.
    DialogServices::ThemedIcon::SetGeometry(Window(), QStringLiteral("InformationDialogGeometry"));
}

BasicAboutDialogWindow::~BasicAboutDialogWindow() = default;

} // namespace Kestu::Dialogs::Core
