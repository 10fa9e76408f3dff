/*
 * Exercises ThemeSwitch and the ToggleSwitch look as live controls in one QML window, which holds
 * an enabled and a disabled instance of each. init rebuilds that window before every test, resets
 * the theme to Light and parks the pointer, and cleanup deletes it. Tests reach the inner parts
 * through the indicator property and objectNames such as PART_Icon and OuterBorder. They check
 * sizes, the moon and sun geometry swap, click and keyboard toggling, hover transitions and
 * palette colours, reading rendered pixels where the visible result matters. Colour checks that
 * follow hover or a repaint use QTRY_ macros, because the changes animate or arrive after an
 * event-loop turn.
 */
#include "Kestu.Controls.Core/Assets/PathIcon.h"
#include "Kestu.Controls.Core/Theme/ApplicationPalette.h"
#include "Kestu.Controls.Core/Theme/ControlResources.h"
#include "Kestu.Controls.Core/Theme/ThemeState.h"
#include "Kestu.Tarnwick/Views/ResourceDictionaries/ThemeColors.h"
#include "tests/Support/Resources.h"
#include "tests/Support/StyleHarness.h"
#include "tests/Support/WindowDriver.h"

#include <QElapsedTimer>
#include <QQmlEngineExtensionPlugin>
#include <QQuickStyle>
#include <QStyleHints>
#include <QTest>

#include <cmath>
#include <numbers>

using namespace Kestu::Controls::Core;
using namespace Kestu::Tests;
using namespace Qt::StringLiterals;

// The theme switch and the "toggleSwitch" look, as real controls in a real window.
class TestThemeSwitch : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void hasTheTrackAndIconSizes();
    void showsMoonOffAndSunOn();
    void knobStaysInPlace();
    void showsNoCaption();
    void togglesByClickAnywhereOnTheTrack();
    void togglesByKeyboard();
    void followsCheckedSetFromOutside();
    void hoverRecoloursTrackAndIcon();
    void hoverCrossFadesOver200ms();
    void disabledUsesDisabledColours();
    void recoloursWithTheVariant();

    void toggleSwitchLook_data();
    void toggleSwitchLook();
    void toggleSwitchKnobMoves();

private:
    // The border is a grouped property object, so its colour is read in two property steps.
    QColor TrackBorder() const {
        return m_track->property("border").value<QObject*>()->property("color").value<QColor>();
    }
    // A point of the icon, in window coordinates, given in the icon's 16 x 16 box.
    QPoint IconPoint(double x, double y) const { return m_icon->mapToScene({x, y}).toPoint(); }

    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    // Set by init for each test. These point into m_window and are only valid between init and
    // cleanup.
    QQuickItem* m_switch = nullptr;
    QQuickItem* m_track = nullptr;
    PathIcon* m_icon = nullptr;
};

void TestThemeSwitch::initTestCase() {
    // The offscreen platform reports a device without hover.
    QGuiApplication::styleHints()->setUseHoverEffects(true);
    ThemeState::Current()->Resources().AddMerged(
        new Kestu::Tarnwick::Views::ResourceDictionaries::ThemeColors);
    QQuickStyle::setStyle(u"Basic"_s);
    QVERIFY(MergeControlResources());
    ApplyControlFontSize();
    QVERIFY(InstallApplicationPalette());
    m_engine.addImportPath(u":/qt/qml"_s);
}

void TestThemeSwitch::init() {
    ThemeState::Current()->SetRequestedThemeVariant(ThemeVariant::Light);
    // The theme switch sits at (10,10) with a 36 × 23 track, so its centre in the window is near
    // (28,21.5).
    m_window = LoadWindow(m_engine, R"(
import QtQuick
import Kestu.Controls.Core
Window {
    width: 160; height: 60
    color: "white"
    ThemeSwitch { objectName: "themeSwitch"; x: 10; y: 10 }
    ThemeSwitch { objectName: "disabledSwitch"; x: 60; y: 10; enabled: false }
    ToggleSwitch { objectName: "toggleSwitch"; x: 100; y: 10 }
    ToggleSwitch { objectName: "disabledToggleSwitch"; x: 100; y: 35; enabled: false }
})");
    QVERIFY(m_window);
    m_switch = Find(*m_window, "themeSwitch");
    QVERIFY(m_switch);
    // The switch's indicator is its track, named PART_Track.
    m_track = m_switch->property("indicator").value<QQuickItem*>();
    m_icon = m_switch->findChild<PathIcon*>(u"PART_Icon"_s);
    QVERIFY(m_track && m_icon);
    // Start each test with the pointer away from every control.
    QTest::mouseMove(m_window.get(), {150, 55});
}

void TestThemeSwitch::cleanup() {
    m_window.reset();
}

void TestThemeSwitch::hasTheTrackAndIconSizes() {
    QCOMPARE(m_switch->size(), QSizeF(36, 23));
    QCOMPARE(m_track->objectName(), u"PART_Track"_s);
    QCOMPARE(m_track->size(), QSizeF(36, 23));
    QCOMPARE(m_track->property("radius").toDouble(), 5.0);
    QCOMPARE(m_track->property("border").value<QObject*>()->property("width").toDouble(), 1.5);
    // Transparent, and still the whole track takes the pointer (see the click test).
    QCOMPARE(m_track->property("color").value<QColor>().alpha(), 0);

    auto* knob = m_switch->findChild<QQuickItem*>(u"PART_SwitchKnob"_s);
    QVERIFY(knob);
    QCOMPARE(knob->size(), QSizeF(24, 24));
    QCOMPARE(m_icon->size(), QSizeF(16, 16));
    // Centred, within the half pixel that keeps its edges on the pixel grid.
    const QPointF offset = m_icon->mapToScene({8, 8}) - m_track->mapToScene({18, 11.5});
    QVERIFY(qAbs(offset.x()) <= 0.5 && qAbs(offset.y()) <= 0.5);
}

void TestThemeSwitch::showsMoonOffAndSunOn() {
    QCOMPARE(m_icon->Geometry(), ResourceObject("MoonGeometry"));
    const QPoint centre = IconPoint(8, 8);
    // Between two rays of the sun, inside the moon's disc.
    const QPoint betweenRays =
        IconPoint(8 + 7 * std::cos(std::numbers::pi / 8), 8 - 7 * std::sin(std::numbers::pi / 8));
    const QColor gray = PaletteColour("SystemChromeGrayColor");
    QCOMPARE(PixelOf(*m_window, centre), gray);
    QCOMPARE(PixelOf(*m_window, betweenRays), gray);

    m_switch->setProperty("checked", true);
    QCOMPARE(m_icon->Geometry(), ResourceObject("SunGeometry"));
    // QTRY_COMPARE waits for the repaint that shows the sun: the gap between its rays lets the
    // white window show through.
    QTRY_COMPARE(PixelOf(*m_window, betweenRays), QColor(Qt::white));
    QCOMPARE(PixelOf(*m_window, centre), gray);
}

// Clicking the track centre toggles the switch. After one event-loop turn the icon must not have
// moved.
void TestThemeSwitch::knobStaysInPlace() {
    const QPointF before = m_icon->mapToScene({0, 0});
    QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, m_track->mapToScene({18, 11}).toPoint());
    QVERIFY(m_switch->property("checked").toBool());
    QTest::qWait(0);
    QCOMPARE(m_icon->mapToScene({0, 0}), before);
}

void TestThemeSwitch::showsNoCaption() {
    QVERIFY(m_switch->property("text").toString().isEmpty());
    // No Text item may exist anywhere under the switch.
    for (const QQuickItem* item : m_switch->findChildren<QQuickItem*>())
        QVERIFY2(!item->inherits("QQuickText"), item->metaObject()->className());
}

void TestThemeSwitch::togglesByClickAnywhereOnTheTrack() {
    // Two points near opposite corners plus the centre. Each click must flip the state, which
    // shows the transparent track still takes clicks across its whole area.
    for (QPointF point : {QPointF(2, 2), QPointF(34, 21), QPointF(18, 11)}) {
        const bool before = m_switch->property("checked").toBool();
        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, m_track->mapToScene(point).toPoint());
        QCOMPARE(m_switch->property("checked").toBool(), !before);
    }
}

// Space toggles the switch once it has focus, and switches the icon geometry the same way a click
// does.
void TestThemeSwitch::togglesByKeyboard() {
    m_switch->forceActiveFocus();
    QTest::keyClick(m_window.get(), Qt::Key_Space);
    QVERIFY(m_switch->property("checked").toBool());
    QCOMPARE(m_icon->Geometry(), ResourceObject("SunGeometry"));
    QTest::keyClick(m_window.get(), Qt::Key_Space);
    QVERIFY(!m_switch->property("checked").toBool());
}

void TestThemeSwitch::followsCheckedSetFromOutside() {
    m_switch->setProperty("checked", true);
    QCOMPARE(m_icon->Geometry(), ResourceObject("SunGeometry"));
    m_switch->setProperty("checked", false);
    QCOMPARE(m_icon->Geometry(), ResourceObject("MoonGeometry"));
}

void TestThemeSwitch::hoverRecoloursTrackAndIcon() {
    QCOMPARE(TrackBorder(), PaletteColour("SystemChromeGrayColor"));
    QTest::mouseMove(m_window.get(), m_track->mapToScene({18, 11}).toPoint());
    QTRY_VERIFY(m_switch->property("hovered").toBool());
    QTRY_COMPARE(TrackBorder(), PaletteColour("TextFillColorPrimary"));
    QTRY_COMPARE(m_icon->Foreground(), PaletteColour("TextFillColorPrimary"));
    QTRY_COMPARE(PixelOf(*m_window, IconPoint(8, 8)), PaletteColour("TextFillColorPrimary"));

    QTest::mouseMove(m_window.get(), {150, 55});
    QTRY_COMPARE(TrackBorder(), PaletteColour("SystemChromeGrayColor"));
    QTRY_COMPARE(m_icon->Foreground(), PaletteColour("SystemChromeGrayColor"));
}

void TestThemeSwitch::hoverCrossFadesOver200ms() {
    // TransitionOf finds the transition animating each property. Both must exist, be enabled and
    // last 200 ms.
    for (const auto& [target, property] : {std::pair<QObject*, QString>(m_track, u"border.color"_s),
                                           std::pair<QObject*, QString>(m_icon, u"foreground"_s)}) {
        const StyleTest::Transition transition = StyleTest::TransitionOf(target, property);
        QVERIFY2(transition.found && transition.enabled, qPrintable(property));
        QCOMPARE(transition.duration, 200);
    }
    // Just after the pointer enters, both colours are on their way, not yet there.
    const QColor primary = PaletteColour("TextFillColorPrimary");
    QElapsedTimer clock;
    clock.start();
    QTest::mouseMove(m_window.get(), m_track->mapToScene({18, 11}).toPoint());
    QTRY_VERIFY(m_switch->property("hovered").toBool());
    // The in-between check runs only when hover registered within 100 ms, half the transition, so
    // a slow run cannot fail by having already finished.
    if (clock.elapsed() < 100) {
        QVERIFY(TrackBorder() != primary);
        QVERIFY(m_icon->Foreground() != primary);
    }
    QTRY_COMPARE(TrackBorder(), primary);
    QTRY_COMPARE(m_icon->Foreground(), primary);
}

void TestThemeSwitch::disabledUsesDisabledColours() {
    auto* disabled = Find(*m_window, "disabledSwitch");
    auto* track = disabled->property("indicator").value<QQuickItem*>();
    auto* icon = disabled->findChild<PathIcon*>(u"PART_Icon"_s);
    // The disabled colours hold even with the pointer over the track, and the click below must not
    // toggle the switch.
    QTest::mouseMove(m_window.get(), track->mapToScene({18, 11}).toPoint());
    QCOMPARE(track->property("border").value<QObject*>()->property("color").value<QColor>(),
             PaletteColour("ControlFillColorDisabled"));
    QCOMPARE(icon->Foreground(), PaletteColour("ControlFillColorDisabled"));
    QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, track->mapToScene({18, 11}).toPoint());
    QVERIFY(!disabled->property("checked").toBool());
}

void TestThemeSwitch::recoloursWithTheVariant() {
    ThemeState::Current()->SetRequestedThemeVariant(ThemeVariant::Dark);
    // In Dark, the border and the icon's centre pixel both settle on the same colour.
    QTRY_COMPARE(TrackBorder(), QColor(0x6B, 0x7A, 0x9B));
    QTRY_COMPARE(PixelOf(*m_window, IconPoint(8, 8)), QColor(0x6B, 0x7A, 0x9B));
}

void TestThemeSwitch::toggleSwitchLook_data() {
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("fill");
    QTest::addColumn<QString>("border");
    // Only the focus row uses a 1.5 border. The other states use 1.
    QTest::addColumn<double>("borderWidth");
    QTest::addColumn<QString>("knob");
    QTest::newRow("rest") << u"rest"_s << u"ControlFillColorDefault"_s
                          << u"ControlStrokeColorDefault"_s << 1.0
                          << u"ControlStrokeColorDefault"_s;
    QTest::newRow("hover") << u"hover"_s << u"ControlFillColorSecondary"_s
                           << u"ControlStrokeColorSecondary"_s << 1.0 << u"TextFillColorTertiary"_s;
    QTest::newRow("focus") << u"focus"_s << u"ControlFillColorDefault"_s << u"SystemAccentColor"_s
                           << 1.5 << u"ControlStrokeColorDefault"_s;
    QTest::newRow("disabled") << u"disabled"_s << u"ControlFillColorDisabled"_s
                              << u"ControlStrokeColorDisabled"_s << 1.0 << u"GlyphDisabledColor"_s;
}

void TestThemeSwitch::toggleSwitchLook() {
    QFETCH(QString, state);
    QFETCH(QString, fill);
    QFETCH(QString, border);
    QFETCH(double, borderWidth);
    QFETCH(QString, knob);
    // The disabled row reads the second ToggleSwitch, which was created disabled.
    auto* toggle = Find(*m_window, state == u"disabled" ? "disabledToggleSwitch" : "toggleSwitch");
    QVERIFY(toggle);
    auto* outer = toggle->findChild<QQuickItem*>(u"OuterBorder"_s);
    auto* knobOff = toggle->findChild<QQuickItem*>(u"SwitchKnobOff"_s);
    QVERIFY(outer && knobOff);
    // (20,10) of OuterBorder lies inside the toggle, so the pointer hovers it.
    if (state == u"hover")
        QTest::mouseMove(m_window.get(), outer->mapToScene({20, 10}).toPoint());
    if (state == u"focus")
        toggle->forceActiveFocus();

    const auto colour = [](QObject* object, const char* name) {
        return object->property(name).value<QColor>();
    };
    QObject* outline = outer->property("border").value<QObject*>();
    QTRY_COMPARE(colour(outer, "color"), PaletteColour(qPrintable(fill)));
    QTRY_COMPARE(colour(outline, "color"), PaletteColour(qPrintable(border)));
    QCOMPARE(outline->property("width").toDouble(), borderWidth);
    QTRY_COMPARE(colour(knobOff, "color"), PaletteColour(qPrintable(knob)));
    // The grid behind the toggle must stay fully transparent in every state.
    QCOMPARE(toggle->findChild<QQuickItem*>(u"SwitchAreaGrid"_s)
                 ->property("color")
                 .value<QColor>()
                 .alpha(),
             0);
}

// Checking the toggle must move the knob more than 10 px to the right and show the
// SwitchKnobBounds and SwitchKnobOn parts, which are hidden while off.
void TestThemeSwitch::toggleSwitchKnobMoves() {
    auto* toggle = Find(*m_window, "toggleSwitch");
    auto* knob = toggle->findChild<QQuickItem*>(u"PART_SwitchKnob"_s);
    auto* bounds = toggle->findChild<QQuickItem*>(u"SwitchKnobBounds"_s);
    auto* knobOn = toggle->findChild<QQuickItem*>(u"SwitchKnobOn"_s);
    QVERIFY(knob && bounds && knobOn);
    const double off = knob->x();
    QVERIFY(!bounds->isVisible());
    toggle->setProperty("checked", true);
    QTRY_VERIFY(knob->x() > off + 10);
    QVERIFY(bounds->isVisible());
    QVERIFY(knobOn->isVisible());
    QCOMPARE(knobOn->property("color").value<QColor>(),
             PaletteColour("ControlStrokeColorSecondary"));
}

// Links the statically built plugin so that "import Kestu.Controls.Core" resolves.
Q_IMPORT_QML_PLUGIN(Kestu_Controls_CorePlugin)

QTEST_MAIN(TestThemeSwitch)
#include "tst_themeswitch.moc"
