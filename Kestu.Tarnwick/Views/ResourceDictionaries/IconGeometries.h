/*
 * Declares the glyph singleton. QML_SINGLETON together with a static create(QQmlEngine*,
 * QJSEngine*) is the factory form that QML calls to make the single instance. The getters are
 * static, so C++ can call them without an instance, while the Q_PROPERTY entries route QML reads
 * to the same functions. The properties are CONSTANT, so QML gets no change signal for them even
 * though each call performs a new lookup.
 */
#pragma once

#include "Kestu.Controls.Core/Geometry/StreamGeometry.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Forward declarations are enough here because create only passes these engines around by pointer.
class QQmlEngine;
class QJSEngine;

namespace Kestu::Tarnwick::Views::ResourceDictionaries {

// The glyphs of AppResources that views draw, by name for QML, qmllint and C++. Looked up when
// read; a key that no dictionary defines reads as null. UI thread only.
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
    Q_PROPERTY(Kestu::Controls::Core::StreamGeometry* informationDialogGeometry READ
                   InformationDialogGeometry CONSTANT FINAL)
    Q_PROPERTY(Kestu::Controls::Core::StreamGeometry* questionGeometry READ QuestionGeometry
                   CONSTANT FINAL)
    Q_PROPERTY(
        Kestu::Controls::Core::StreamGeometry* toggleGeometry READ ToggleGeometry CONSTANT FINAL)

public:
    explicit IconGeometries(QObject* parent = nullptr);
    static IconGeometries* create(QQmlEngine* engine, QJSEngine* scriptEngine);

    // Six glyphs are exposed. ErrorDialogGeometry and QuestionDialogGeometry of AppResources have
    // no property here.
    static Controls::Core::StreamGeometry* AppIconGeometry();
    static Controls::Core::StreamGeometry* DownloadGeometry();
    static Controls::Core::StreamGeometry* ExitApplicationGeometry();
    static Controls::Core::StreamGeometry* InformationDialogGeometry();
    static Controls::Core::StreamGeometry* QuestionGeometry();
    static Controls::Core::StreamGeometry* ToggleGeometry();
};

} // namespace Kestu::Tarnwick::Views::ResourceDictionaries
