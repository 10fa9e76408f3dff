/*
 * Checks ThemedIcon attached properties on real QQuickWindows, counting WindowIconChange events
 * and sampling the icon's centre pixel. Each test gets a fresh 50 x 50 window from init, in the
 * Light variant, and cleanup destroys it. The fixture dictionary gives TextFillColorSecondary a
 * different colour in each variant, so a redraw shows up as a colour change. The tests cover
 * wiring on the first geometry, redraws only while shown, empty and unknown geometry keys,
 * padding, and use from QML.
 */
#include "Kestu.Controls.Core/Theme/ThemeState.h"
#include "Kestu.DialogServices/ThemedIcon.h"
#include "tests/Support/WindowDriver.h"

#include <QQmlEngineExtensionPlugin>
#include <QTest>

using namespace Kestu::Controls::Core;
using namespace Kestu::DialogServices;
using namespace Kestu::Tests;
using namespace Qt::StringLiterals;

namespace {

const QColor LightColour(0x00, 0xAA, 0x00);
const QColor DarkColour(0xAA, 0x00, 0xAA);

// Counts the icon changes a window receives.
class IconChanges : public QObject {
public:
    // Installed on construction and returning false, so the window still handles every event it
    // counts.
    explicit IconChanges(QWindow& window) { window.installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::WindowIconChange)
            ++count;
        return false;
    }
};

} // namespace

// Themed window icons on real windows: drawn when set, redrawn on variant changes while the
// window is shown, left alone before it opens and after it closes.
class TestThemedIcon : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void drawsTheIconWhenGeometryIsSet();
    void attachesHandlersOnce();
    void redrawsWhileOpenAndNotAfterClose();
    void keepsItsIconWhileNotYetOpen();
    void emptyGeometryKeepsTheIconUnknownKeyRemovesIt();
    void paddingFactorRedraws();
    void worksAsQmlAttachedProperties();

private:
    static void SetVariant(ThemeVariant variant) {
        ThemeState::Current()->SetRequestedThemeVariant(variant);
    }
    // The colour at the middle of the window's icon; invalid without an icon.
    static QColor IconColour(const QWindow& window) {
        if (window.icon().isNull())
            return {};
        return window.icon().pixmap(32, 32).toImage().pixelColor(16, 16);
    }

    std::unique_ptr<QQuickWindow> m_window;
};

void TestThemedIcon::initTestCase() {
    // Closing a window in a test must not end the application.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    auto* fixture = new ResourceDictionary;
    fixture->AddDeferredGeometry(u"Square"_s, u"M 0,0 H 10 V 10 H 0 Z"_s);
    fixture->AddDeferredGeometry(u"Diamond"_s, u"M 5,0 L 10,5 L 5,10 L 0,5 Z"_s);
    auto* light = new ResourceDictionary;
    light->Add(u"TextFillColorSecondary"_s, LightColour);
    auto* dark = new ResourceDictionary;
    dark->Add(u"TextFillColorSecondary"_s, DarkColour);
    fixture->SetThemeDictionary(ThemeVariant::Light, light);
    fixture->SetThemeDictionary(ThemeVariant::Dark, dark);
    ThemeState::Current()->Resources().AddMerged(fixture);
}

void TestThemedIcon::init() {
    SetVariant(ThemeVariant::Light);
    m_window = std::make_unique<QQuickWindow>();
    m_window->resize(50, 50);
}

void TestThemedIcon::cleanup() {
    m_window.reset();
}

void TestThemedIcon::drawsTheIconWhenGeometryIsSet() {
    QVERIFY(m_window->icon().isNull());
    QVERIFY(!ThemedIcon::GetIsWired(m_window.get()));
    // A window with nothing set reports a padding factor of 0.1.
    QCOMPARE(ThemedIcon::GetPaddingFactor(m_window.get()), 0.1);

    ThemedIcon::SetGeometry(m_window.get(), u"Square"_s);
    QCOMPARE(ThemedIcon::GetGeometry(m_window.get()), u"Square"_s);
    QCOMPARE(IconColour(*m_window), LightColour);
    // Setting a geometry is what wires the window to theme changes.
    QVERIFY(ThemedIcon::GetIsWired(m_window.get()));
}

void TestThemedIcon::attachesHandlersOnce() {
    IconChanges changes(*m_window);
    ThemedIcon::SetGeometry(m_window.get(), u"Square"_s);
    ThemedIcon::SetGeometry(m_window.get(), u"Diamond"_s);
    // Each SetGeometry draws once. The single extra change after the variant switch shows that the
    // handlers were attached only once despite two SetGeometry calls.
    QCOMPARE(changes.count, 2);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));

    SetVariant(ThemeVariant::Dark);
    QCOMPARE(changes.count, 3);
    QCOMPARE(IconColour(*m_window), DarkColour);
}

void TestThemedIcon::redrawsWhileOpenAndNotAfterClose() {
    ThemedIcon::SetGeometry(m_window.get(), u"Square"_s);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    SetVariant(ThemeVariant::Dark);
    QCOMPARE(IconColour(*m_window), DarkColour);
    SetVariant(ThemeVariant::Light);
    QCOMPARE(IconColour(*m_window), LightColour);

    m_window->close();
    QVERIFY(!m_window->isVisible());
    IconChanges changes(*m_window);
    SetVariant(ThemeVariant::Dark);
    // A closed window is no longer redrawn, so it keeps the light icon.
    QCOMPARE(changes.count, 0);
    QCOMPARE(IconColour(*m_window), LightColour);
}

void TestThemedIcon::keepsItsIconWhileNotYetOpen() {
    ThemedIcon::SetGeometry(m_window.get(), u"Square"_s);
    IconChanges changes(*m_window);
    // Before the window is shown, a variant change does not redraw, and showing it later does not
    // redraw either.
    SetVariant(ThemeVariant::Dark);
    QCOMPARE(IconColour(*m_window), LightColour);

    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QCOMPARE(changes.count, 0);
    QCOMPARE(IconColour(*m_window), LightColour);

    SetVariant(ThemeVariant::Light);
    SetVariant(ThemeVariant::Dark);
    // Once the window is shown, each variant change redraws, so two switches give two icon
    // changes.
    QCOMPARE(changes.count, 2);
    QCOMPARE(IconColour(*m_window), DarkColour);
}

void TestThemedIcon::emptyGeometryKeepsTheIconUnknownKeyRemovesIt() {
    ThemedIcon::SetGeometry(m_window.get(), u"Square"_s);
    QVERIFY(!m_window->icon().isNull());
    // An empty key keeps the current icon, while an unknown key clears it.
    ThemedIcon::SetGeometry(m_window.get(), QString());
    QCOMPARE(IconColour(*m_window), LightColour);
    ThemedIcon::SetGeometry(m_window.get(), u"NoSuchGeometry"_s);
    QVERIFY(m_window->icon().isNull());
}

void TestThemedIcon::paddingFactorRedraws() {
    ThemedIcon::SetGeometry(m_window.get(), u"Square"_s);
    // Alpha of the leftmost pixel in the middle row. With padding 0.1 the 10 x 10 square starts
    // 1.6 px in, so it is 0; with padding 0 it fills the edge, so 255.
    const auto edge = [this] {
        return m_window->icon().pixmap(32, 32).toImage().pixelColor(0, 16).alpha();
    };
    QCOMPARE(edge(), 0);
    ThemedIcon::SetPaddingFactor(m_window.get(), 0.0);
    QCOMPARE(ThemedIcon::GetPaddingFactor(m_window.get()), 0.0);
    QCOMPARE(edge(), 255);
}

void TestThemedIcon::worksAsQmlAttachedProperties() {
    QQmlEngine engine;
    engine.addImportPath(u":/qt/qml"_s);
    auto window = LoadWindow(engine, R"(
import QtQuick
import Kestu.DialogServices
Window {
    width: 50; height: 50
    ThemedIcon.geometry: "Diamond"
    ThemedIcon.paddingFactor: 0
    property bool wired: ThemedIcon.isWired
})");
    QVERIFY(window);
    QCOMPARE(ThemedIcon::GetGeometry(window.get()), u"Diamond"_s);
    QCOMPARE(ThemedIcon::GetPaddingFactor(window.get()), 0.0);
    // isWired can also be read from QML as an attached property.
    QVERIFY(window->property("wired").toBool());
    QCOMPARE(IconColour(*window), LightColour);
    SetVariant(ThemeVariant::Dark);
    QCOMPARE(IconColour(*window), DarkColour);
}

// Links the static QML plugin, so "import Kestu.DialogServices" resolves in the QML above.
Q_IMPORT_QML_PLUGIN(Kestu_DialogServicesPlugin)

QTEST_MAIN(TestThemedIcon)
#include "tst_themedicon.moc"
