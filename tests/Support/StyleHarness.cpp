/*
 * Sets up a style test harness. InstallPalette merges generated Light and Dark colours and a test
 * geometry into the current theme resources, then selects the style and the light variant.
 * Expected resolves either a literal colour or a palette key against those resources. Window
 * compiles a QML body inside a themed 400x300 Window with its own engine, then finds items by
 * walking the visual tree. It drives controls into states with synthetic mouse and key events.
 * Read and TransitionOf look at one-level dotted properties and at the Behavior attached to a
 * property.
 */
#include "tests/Support/StyleHarness.h"

#include "Kestu.Controls.Core/Geometry/StreamGeometry.h"
#include "Kestu.Controls.Core/Styles/QuickControlsStyle.h"
#include "Kestu.Controls.Core/Theme/ApplicationPalette.h"
#include "Kestu.Controls.Core/Theme/ControlResources.h"
#include "Kestu.Controls.Core/Theme/Theme.h"
#include "Kestu.Controls.Core/Theme/ThemeState.h"
#include "tests/Support/WindowDriver.h"

#include <QQmlProperty>
#include <QTest>

#include <functional>

using namespace Kestu::Controls::Core;

namespace StyleTest {

namespace {

// Colour i gets red 20+4i, blue 255-3i and green 60 (light) or 180 (dark). Keys differ by index,
// and variants differ in green; for example, index 2 in light is (28,60,249).
ResourceDictionary* MakeVariant(int variant) {
    auto* dictionary = new ResourceDictionary;
    int index = 0;
    for (const QString& key : Theme::PaletteKeys()) {
        dictionary->Add(key, QColor(20 + 4 * index, variant == 0 ? 60 : 180, 255 - 3 * index));
        ++index;
    }
    return dictionary;
}

} // namespace

// The test dictionary is merged before the style, control resources, font size and application
// palette are set up, and light is selected last.
void InstallPalette() {
    auto* palette = new ResourceDictionary;
    palette->SetThemeDictionary(ThemeVariant::Light, MakeVariant(0));
    palette->SetThemeDictionary(ThemeVariant::Dark, MakeVariant(1));
    palette->Add(QStringLiteral("TestGeometry"),
                 QVariant::fromValue(
                     StreamGeometry::Parse(QStringLiteral("M 0,0 L 10,0 10,10 Z"), palette)));
    ThemeState::Current()->Resources().AddMerged(palette);
    SelectQuickControlsStyle();
    MergeControlResources();
    ApplyControlFontSize();
    InstallApplicationPalette();
    SelectVariant(false);
}

// A value starting with '#' is parsed as a colour; anything else is looked up as a palette key in
// the variant in force.
QColor Expected(const QString& keyOrColour) {
    return keyOrColour.startsWith(u'#') ? QColor::fromString(keyOrColour)
                                        : PaletteColour(keyOrColour);
}

void SelectVariant(bool dark) {
    ThemeState::Current()->SetRequestedThemeVariant(dark ? ThemeVariant::Dark
                                                         : ThemeVariant::Light);
}

// Only the first dot splits the path. In "a.b.c", the object held in a is asked for a property
// literally named "b.c". A null group gives an invalid QVariant.
QVariant Read(QObject* object, const QString& path) {
    const qsizetype dot = path.indexOf(u'.');
    if (dot < 0)
        return object->property(path.toLatin1());
    auto* group = object->property(path.left(dot).toLatin1()).value<QObject*>();
    return group ? group->property(path.mid(dot + 1).toLatin1()) : QVariant();
}

// A dotted property moves the search to the grouped object, such as a background. With no target
// or no matching Behavior, found stays false.
Transition TransitionOf(QObject* target, const QString& property) {
    QString name = property;
    if (const qsizetype dot = property.indexOf(u'.'); dot >= 0) {
        target = target->property(property.left(dot).toLatin1()).value<QObject*>();
        name = property.mid(dot + 1);
    }
    Transition result;
    if (!target)
        return result;
    for (QObject* child : target->children()) {
        if (qstrcmp(child->metaObject()->className(), "QQuickBehavior") != 0)
            continue;
        if (qvariant_cast<QQmlProperty>(child->property("targetProperty")).name() != name)
            continue;
        // The animation of a Behavior is created when it first runs; make it now.
        qmlExecuteDeferred(child);
        const QVariant animation = child->property("animation");
        // The pointer is used only when the variant holds a QObject pointer. Otherwise duration
        // and easing keep Transition's defaults while found and enabled are still set.
        auto* object = animation.metaType().flags().testFlag(QMetaType::PointerToQObject)
                           ? *static_cast<QObject* const*>(animation.constData())
                           : nullptr;
        result.found = true;
        result.enabled = child->property("enabled").toBool();
        if (object) {
            result.duration = object->property("duration").toInt();
            result.easing = object->property("easing").toEasingCurve().type();
        }
        return result;
    }
    return result;
}

// The body is spliced into the Window's braces, so it may declare properties and children. Load
// errors go to m_errors, and m_window stays null on failure.
Window::Window(const QString& body)
    : m_engine(std::make_unique<QQmlEngine>()) {
    m_engine->addImportPath(QStringLiteral(":/qt/qml"));
    m_window = Kestu::Tests::LoadWindow(
        *m_engine,
        QStringLiteral("import QtQuick\nimport QtQuick.Controls\nimport "
                       "QtQuick.Layouts\nimport Kestu.Controls.Core\n"
                       "Window {\nwidth: 400\nheight: 300\nvisible: true\n"
                       "color: Theme.solidBackgroundFillColorBase\n%1\n}\n")
            .arg(body)
            .toUtf8(),
        true, &m_errors);
    // The pointer starts at (0,0), the same point Unhover uses, so no control begins hovered by an
    // earlier position.
    if (m_window)
        QTest::mouseMove(m_window.get(), QPoint(0, 0));
}

Window::~Window() {
    // The window is released while the engine that created its objects still exists.
    m_window.reset();
    m_engine.reset();
}

namespace {

// Visits the visual tree below item (delegates and popups have no QObject parent to find them by).
void Collect(QQuickItem* item, const std::function<bool(QQuickItem*)>& match,
             QList<QQuickItem*>& found) {
    // Depth-first and parent before children, so results follow visual-tree order.
    for (QQuickItem* child : item->childItems()) {
        if (match(child))
            found << child;
        Collect(child, match, found);
    }
}

} // namespace

QQuickItem* Window::Item(const QString& objectName) const {
    QList<QQuickItem*> found;
    Collect(
        m_window->contentItem(), [&](QQuickItem* item) { return item->objectName() == objectName; },
        found);
    return found.isEmpty() ? nullptr : found.first();
}

QList<QQuickItem*> Window::ItemsOfType(const QString& typeName) const {
    // QML-defined types report class names starting with "<Type>_QML". The "_QML" suffix keeps
    // "Button" from matching "ButtonGroup" or C++ classes.
    const QByteArray prefix = typeName.toLatin1() + "_QML";
    QList<QQuickItem*> found;
    Collect(
        m_window->contentItem(),
        [&](QQuickItem* item) {
            return QByteArray(item->metaObject()->className()).startsWith(prefix);
        },
        found);
    return found;
}

QObject* Window::Part(QQuickItem* item, const QString& partName) const {
    // findChild searches recursively through QObject children, so parts declared inside a control
    // are found by objectName.
    return item ? item->findChild<QObject*>(partName) : nullptr;
}

QPoint Window::Centre(QQuickItem* item) const {
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

// States are applied in a fixed order, and it returns false at the first one that does not take
// hold within QTest::qWaitFor's default timeout. Disabled comes last, so focus, hover, popup and
// press are reached while the control is enabled. A press is left held until Release.
bool Window::Apply(QQuickItem* control, int states) {
    if (states & StyleTest::Focus) {
        control->forceActiveFocus(Qt::TabFocusReason);
        if (!control->hasActiveFocus())
            return false;
    }
    if (states & StyleTest::Hover) {
        Hover(control);
        if (!QTest::qWaitFor([&] { return control->property("hovered").toBool(); }))
            return false;
    }
    if (states & StyleTest::Open) {
        auto* popup = control->property("popup").value<QObject*>();
        if (!popup || !QMetaObject::invokeMethod(popup, "open") ||
            !QTest::qWaitFor([&] { return popup->property("opened").toBool(); }))
            return false;
    }
    if (states & StyleTest::Pressed) {
        Press(control);
        if (!QTest::qWaitFor([&] { return control->property("pressed").toBool(); }))
            return false;
    }
    if (states & StyleTest::Disabled)
        control->setEnabled(false);
    return true;
}

void Window::Hover(QQuickItem* item) {
    QTest::mouseMove(m_window.get(), Centre(item));
}

void Window::Unhover() {
    QTest::mouseMove(m_window.get(), QPoint(0, 0));
}

void Window::Press(QQuickItem* item) {
    QTest::mousePress(m_window.get(), Qt::LeftButton, {}, Centre(item));
}

void Window::Release(QQuickItem* item) {
    QTest::mouseRelease(m_window.get(), Qt::LeftButton, {}, Centre(item));
}

void Window::Click(QQuickItem* item) {
    QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, Centre(item));
}

void Window::Key(Qt::Key key) {
    QTest::keyClick(m_window.get(), key);
}

// Each call grabs the whole window again, so the colour reflects the latest frame.
QColor Window::Pixel(QPoint windowPosition) const {
    return m_window->grabWindow().pixelColor(windowPosition);
}

} // namespace StyleTest
