#include "Kestu.DialogServices/IconGeometries.h"

#include "Kestu.Controls.Core/ThemeState.h"
#include "Kestu.DialogServices/GeometryImageProvider.h"

#include <QQmlEngine>

namespace Kestu::DialogServices {

namespace {

using Controls::Core::StreamGeometry;

// Nothing is cached, so each call looks the key up again. A resource that is missing, or is not a
// StreamGeometry, reads as null.
StreamGeometry* GeometryAt(const QString& key) {
    return Controls::Core::ThemeState::Current()->FindResource(key).value<StreamGeometry*>();
}

QUrl ImageOf(const QString& key) {
    return QUrl(
        QStringLiteral("image://%1/%2").arg(QString::fromLatin1(GeometryImageProvider::Id), key));
}

} // namespace

IconGeometries::IconGeometries(QObject* parent)
    : QObject(parent) {}

// Parenting to the engine makes the engine own the singleton and delete it with itself. The script
// engine is not used.
IconGeometries* IconGeometries::create(QQmlEngine* engine, QJSEngine*) {
    return new IconGeometries(engine);
}

StreamGeometry* IconGeometries::AppIconGeometry() const {
    return GeometryAt(QStringLiteral("AppIconGeometry"));
}

StreamGeometry* IconGeometries::DownloadGeometry() const {
    return GeometryAt(QStringLiteral("DownloadGeometry"));
}

StreamGeometry* IconGeometries::ExitApplicationGeometry() const {
    return GeometryAt(QStringLiteral("ExitApplicationGeometry"));
}

StreamGeometry* IconGeometries::QuestionGeometry() const {
    return GeometryAt(QStringLiteral("QuestionGeometry"));
}

StreamGeometry* IconGeometries::ToggleGeometry() const {
    return GeometryAt(QStringLiteral("ToggleGeometry"));
}

QUrl IconGeometries::ExitApplicationImage() const {
    return ImageOf(QStringLiteral("ExitApplicationGeometry"));
}

// InformationDialogGeometry is offered only as an image address; there is no geometry property for
// it here.
QUrl IconGeometries::InformationDialogImage() const {
    return ImageOf(QStringLiteral("InformationDialogGeometry"));
}

QUrl IconGeometries::QuestionImage() const {
    return ImageOf(QStringLiteral("QuestionGeometry"));
}

QUrl IconGeometries::ToggleImage() const {
    return ImageOf(QStringLiteral("ToggleGeometry"));
}

} // namespace Kestu::DialogServices
