#pragma once

#include "tests/Support/Resources.h"

#include <QColor>
#include <QEasingCurve>
#include <QPoint>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>

#include <memory>

// Shared fixture of the style tests: a palette in which every key has its own colour in each
// variant (so a wrong key never passes by sharing a value), the module's style installed, and a
// real offscreen window per case driven by real pointer, keyboard and focus input.
namespace StyleTest {

// Palette keys the style tests name, and the one literal colour of the style types.
namespace Key {
inline const QString CFDefault = QStringLiteral("ControlFillColorDefault");
inline const QString CFSecondary = QStringLiteral("ControlFillColorSecondary");
inline const QString CFTertiary = QStringLiteral("ControlFillColorTertiary");
inline const QString CFDisabled = QStringLiteral("ControlFillColorDisabled");
inline const QString CSDefault = QStringLiteral("ControlStrokeColorDefault");
inline const QString CSSecondary = QStringLiteral("ControlStrokeColorSecondary");
inline const QString CSDisabled = QStringLiteral("ControlStrokeColorDisabled");
inline const QString Accent = QStringLiteral("SystemAccentColor");
inline const QString TFPrimary = QStringLiteral("TextFillColorPrimary");
inline const QString TFSecondary = QStringLiteral("TextFillColorSecondary");
inline const QString TFTertiary = QStringLiteral("TextFillColorTertiary");
inline const QString TFDisabled = QStringLiteral("TextFillColorDisabled");
inline const QString Transparent = QStringLiteral("#00ffffff");
} // namespace Key

// States a case brings a control into; Selected is the case's own (a property it sets).
enum State { Rest = 0, Focus = 1, Hover = 2, Open = 4, Pressed = 8, Disabled = 16, Selected = 32 };

// Once per test executable, before any QML engine exists: merges a palette whose 53 keys are all
// distinct, in light and dark, plus the geometry "TestGeometry" (a right triangle); selects the
// Qt Quick Controls style; installs the control resources (no stock-control palette: the style
// types read colours through Theme alone, as in the program); selects light.
void InstallPalette();
using Kestu::Tests::PaletteColour;
// A palette key's colour, or a literal colour such as "#00ffffff".
QColor Expected(const QString& keyOrColour);
void SelectVariant(bool dark);

// What a Behavior on a property animates with; found is false when the property has none.
struct Transition {
    bool found = false;
    bool enabled = false;
    int duration = 0;
    QEasingCurve::Type easing = QEasingCurve::Linear;
};
// The Behavior on target's property; "border.color" reads the Behavior on the border group.
Transition TransitionOf(QObject* target, const QString& property);

// Reads a possibly grouped property ("border.width") of an object.
QVariant Read(QObject* object, const QString& path);

class Window {
public:
    // Loads a window holding the QML snippet (imports of QtQuick, QtQuick.Controls, QtQuick.Layouts
    // and Kestu.Controls.Core are in scope), 400 by 300, shown and exposed; the pointer rests at
    // the top-left corner, over nothing.
    explicit Window(const QString& body);
    ~Window();

    bool IsValid() const { return m_window != nullptr; }
    QString Errors() const { return m_errors; }
    QQuickWindow* Get() const { return m_window.get(); }
    // The first item of that objectName in the window, popups included.
    QQuickItem* Item(const QString& objectName) const;
    // The items of a QML type (by its name) in the window, popups included, in tree order.
    QList<QQuickItem*> ItemsOfType(const QString& typeName) const;
    // The template part of that objectName inside item.
    QObject* Part(QQuickItem* item, const QString& partName) const;

    // Brings the control into the states, in the order focus (by Tab), hover, open (its popup),
    // pressed (the pointer held down on it), disabled; false when one does not take.
    bool Apply(QQuickItem* control, int states);
    void Hover(QQuickItem* item);
    void Unhover();
    void Press(QQuickItem* item);
    void Release(QQuickItem* item);
    void Click(QQuickItem* item);
    void Key(Qt::Key key);
    QColor Pixel(QPoint windowPosition) const;

private:
    QPoint Centre(QQuickItem* item) const;

    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    QString m_errors;
};

} // namespace StyleTest
