#pragma once

#include "Kestu.Controls.Core/Geometry/StreamGeometry.h"

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace Kestu::DialogServices {

// The icon geometries of the application's resources that views draw, by name for QML and
// qmllint: each as the geometry itself (for a PathIcon) and, where a view shows it as an image
// (the icon of a menu item or an Action), as its GeometryImageProvider address. Looked up when a
// binding reads them; a key that no dictionary defines reads as null. UI thread only.
class IconGeometries : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(
        Kestu::Controls::Core::StreamGeometry* appIconGeometry READ AppIconGeometry CONSTANT FINAL)
    Q_PROPERTY(Kestu::Controls::Core::StreamGeometry* downloadGeometry READ DownloadGeometry
                   CONSTANT FINAL)
    Q_PROPERTY(Kestu::Controls::Core::StreamGeometry* exitApplicationGeometry READ
                   ExitApplicationGeometry CONSTANT FINAL)
    Q_PROPERTY(Kestu::Controls::Core::StreamGeometry* questionGeometry READ QuestionGeometry
                   CONSTANT FINAL)
    Q_PROPERTY(
        Kestu::Controls::Core::StreamGeometry* toggleGeometry READ ToggleGeometry CONSTANT FINAL)
    Q_PROPERTY(QUrl exitApplicationImage READ ExitApplicationImage CONSTANT FINAL)
    Q_PROPERTY(QUrl informationDialogImage READ InformationDialogImage CONSTANT FINAL)
    Q_PROPERTY(QUrl questionImage READ QuestionImage CONSTANT FINAL)
    Q_PROPERTY(QUrl toggleImage READ ToggleImage CONSTANT FINAL)

public:
    explicit IconGeometries(QObject* parent = nullptr);
    static IconGeometries* create(QQmlEngine* engine, QJSEngine* scriptEngine);

    Controls::Core::StreamGeometry* AppIconGeometry() const;
    Controls::Core::StreamGeometry* DownloadGeometry() const;
    Controls::Core::StreamGeometry* ExitApplicationGeometry() const;
    Controls::Core::StreamGeometry* QuestionGeometry() const;
    Controls::Core::StreamGeometry* ToggleGeometry() const;
    QUrl ExitApplicationImage() const;
    QUrl InformationDialogImage() const;
    QUrl QuestionImage() const;
    QUrl ToggleImage() const;
};

} // namespace Kestu::DialogServices
