#pragma once

#include "Kestu.Controls.Core/Geometry/StreamGeometry.h"

#include <QFont>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace Kestu::Controls::Core {

// Metrics and geometries that the style types share, by name for QML and qmllint, looked up in the
// application's resources (ControlResourceDictionary) when a binding reads them; the values never
// change after start-up. A key that no dictionary defines reads as 0 or null. UI thread only.
class ControlMetrics : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double dataEntryControlHeight READ DataEntryControlHeight CONSTANT FINAL)
    Q_PROPERTY(double controlCornerRadius READ ControlCornerRadius CONSTANT FINAL)
    Q_PROPERTY(double menuIconPresenterMargin READ MenuIconPresenterMargin CONSTANT FINAL)
    Q_PROPERTY(Kestu::Controls::Core::StreamGeometry* chevronDownGeometry READ ChevronDownGeometry
                   CONSTANT FINAL)
    Q_PROPERTY(Kestu::Controls::Core::StreamGeometry* chevronRightGeometry READ ChevronRightGeometry
                   CONSTANT FINAL)
    Q_PROPERTY(double checkBoxMinHeight READ CheckBoxMinHeight CONSTANT FINAL)
    Q_PROPERTY(QFont controlFont READ ControlFont CONSTANT FINAL)
    Q_PROPERTY(Kestu::Controls::Core::StreamGeometry* sunGeometry READ SunGeometry CONSTANT FINAL)
    Q_PROPERTY(Kestu::Controls::Core::StreamGeometry* moonGeometry READ MoonGeometry CONSTANT FINAL)

public:
    explicit ControlMetrics(QObject* parent = nullptr);
    static ControlMetrics* create(QQmlEngine* engine, QJSEngine* scriptEngine);

    // The height of text boxes, combo boxes and the square data-entry buttons.
    double DataEntryControlHeight() const;
    // The stock corner radius of text boxes, combo boxes and check boxes.
    double ControlCornerRadius() const { return 4; }
    // The gap after a menu item's icon: the right side of the application's
    // "MenuIconPresenterMargin", 12 when the application defines none.
    double MenuIconPresenterMargin() const;
    StreamGeometry* ChevronDownGeometry() const;
    StreamGeometry* ChevronRightGeometry() const;
    // The least height of a check box ("CheckBoxMinHeight").
    double CheckBoxMinHeight() const;
    // The font of the controls: the application's (its family at the control size). Templates
    // controls bind to it, as no Qt Quick Controls style hands it to them before one is loaded.
    QFont ControlFont() const;
    // The theme switch's knob glyphs, checked (sun) and unchecked (moon).
    StreamGeometry* SunGeometry() const;
    StreamGeometry* MoonGeometry() const;
};

} // namespace Kestu::Controls::Core
