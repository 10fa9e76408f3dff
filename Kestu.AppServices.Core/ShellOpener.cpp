#include "Kestu.AppServices.Core/ShellOpener.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>

namespace Kestu::AppServices::Core {

void OpenWithDefaultHandler(const QString& address) {
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty())
        throw ShellOpenError(QCoreApplication::translate("ShellOpener",
                                                         "The address '%1' could not be opened "
                                                         "because it is not a valid address.")
                                 .arg(address)
                                 .toStdString());
    if (!QDesktopServices::openUrl(url))
        throw ShellOpenError(QCoreApplication::translate("ShellOpener",
                                                         "The address '%1' could not be opened "
                                                         "because the system found no "
                                                         "application to open it.")
                                 .arg(address)
                                 .toStdString());
}

} // namespace Kestu::AppServices::Core
