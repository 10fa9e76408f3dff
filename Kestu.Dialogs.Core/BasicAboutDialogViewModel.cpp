/*
 * Holds the about window's fixed data. The strings are moved in; the geometry is held by QPointer,
 * which reads as null once the geometry is destroyed.
 */
#include "Kestu.Dialogs.Core/BasicAboutDialogViewModel.h"

namespace Kestu::Dialogs::Core {

BasicAboutDialogViewModel::BasicAboutDialogViewModel(QString applicationName, QString versionNumber,
                                                     QString iconAssetPath,
                                                     Controls::Core::StreamGeometry* iconGeometry,
                                                     QObject* parent)
    : ViewModelBase(parent)
    , m_applicationName(std::move(applicationName))
    , m_versionNumber(std::move(versionNumber))
    , m_iconAssetPath(std::move(iconAssetPath))
    , m_iconGeometry(iconGeometry) {}

bool BasicAboutDialogViewModel::HasIconAsset() const {
    // A path of only spaces counts as none: "  " gives false, and the window shows the geometry
    // instead.
    return !m_iconAssetPath.trimmed().isEmpty();
}

} // namespace Kestu::Dialogs::Core
