/*
 * Loads a StyledPathIcon into a small QML window with a chosen glyph type, list flag and enabled
 * state, then checks the resulting PathIcon's foreground colour, its size and a rendered pixel.
 * initTestCase merges the theme colours and control resources and installs the palette once. init
 * resets the theme variant to Light before each test. MakeIcon replaces m_window with every call,
 * deleting the previous window, so an icon pointer is only good until the next call.
 */
#include "Kestu.Controls.Core/Assets/PathIcon.h"
#include "Kestu.Controls.Core/Theme/ApplicationPalette.h"
#include "Kestu.Controls.Core/Theme/ControlResources.h"
#include "Kestu.Controls.Core/Theme/ThemeState.h"
#include "Kestu.Tarnwick/Views/ResourceDictionaries/ThemeColors.h"
#include "tests/Support/Resources.h"
#include "tests/Support/WindowDriver.h"

#include <QQmlEngineExtensionPlugin>
#include <QQuickStyle>
#include <QTest>

using namespace Kestu::Controls::Core;
using namespace Kestu::Tests;
using namespace Qt::StringLiterals;

// The icon looks: glyph colours, the list icon, and the disabled colours, also when the icon sits
// in a disabled button (as in toolbar buttons).
class TestStyledPathIcon : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void colourFollowsLookAndState_data();
    void colourFollowsLookAndState();
    void disabledButtonDisablesItsGlyph();
    void listIconIsFourteenSquare();
    void followsTheVariant();
    void drawsInItsColour();

private:
    // Fills the QML template's %1, %2 and %3 and returns the icon found by objectName, or nullptr
    // if the window failed to load.
    PathIcon* MakeIcon(int glyphType, bool listPathIcon, bool enabled);

    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
};

void TestStyledPathIcon::initTestCase() {
    ThemeState::Current()->Resources().AddMerged(
        new Kestu::Tarnwick::Views::ResourceDictionaries::ThemeColors);
    // The style must be set before any QtQuick.Controls QML is loaded.
    QQuickStyle::setStyle(u"Basic"_s);
    QVERIFY(MergeControlResources());
    ApplyControlFontSize();
    QVERIFY(InstallApplicationPalette());
    // QML modules are looked up under this resource prefix, where the statically imported plugin's
    // module is found.
    m_engine.addImportPath(u":/qt/qml"_s);
}

void TestStyledPathIcon::init() {
    // followsTheVariant switches to Dark, so each test starts from Light again.
    ThemeState::Current()->SetRequestedThemeVariant(ThemeVariant::Light);
}

PathIcon* TestStyledPathIcon::MakeIcon(int glyphType, bool listPathIcon, bool enabled) {
    m_window = LoadWindow(m_engine, QStringLiteral(R"(
import QtQuick
import Kestu.Controls.Core
Window {
    width: 40; height: 40
    color: "white"
    StyledPathIcon {
        objectName: "icon"
        x: 4; y: 4
        glyphType: %1
        listPathIcon: %2
        enabled: %3
        inheritedForeground: "#123456"
        geometry: Theme.resource("MoonGeometry")
    }
})")
                                        .arg(glyphType)
                                        .arg(listPathIcon ? u"true"_s : u"false"_s)
                                        .arg(enabled ? u"true"_s : u"false"_s)
                                        .toUtf8());
    return m_window ? Find<PathIcon>(*m_window, "icon") : nullptr;
}

void TestStyledPathIcon::colourFollowsLookAndState_data() {
    QTest::addColumn<int>("glyphType");
    QTest::addColumn<bool>("listPathIcon");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("key");
    // An empty key means the expected colour is the inherited #123456. A plain glyph 0 icon keeps
    // it whether enabled or not.
    QTest::newRow("plain") << 0 << false << true << QString();
    QTest::newRow("plain disabled") << 0 << false << false << QString();
    // A glyph 0 list icon takes the primary text colour, or the disabled text colour when
    // disabled.
    QTest::newRow("list") << 0 << true << true << u"TextFillColorPrimary"_s;
    QTest::newRow("list disabled") << 0 << true << false << u"TextFillColorDisabled"_s;
    // Glyph types 1 to 12 use their own palette key, and GlyphDisabledColor when disabled, whether
    // or not they are list icons.
    for (int type = 1; type <= 12; ++type) {
        const QString colour = u"GlyphType%1Color"_s.arg(type);
        QTest::addRow("glyph %d", type) << type << false << true << colour;
        QTest::addRow("glyph %d disabled", type)
            << type << false << false << u"GlyphDisabledColor"_s;
        QTest::addRow("list glyph %d", type) << type << true << true << colour;
        QTest::addRow("list glyph %d disabled", type)
            << type << true << false << u"GlyphDisabledColor"_s;
    }
    // A type past 12 falls back to the inherited colour.
    QTest::newRow("unknown glyph type") << 13 << false << true << QString();
}

void TestStyledPathIcon::colourFollowsLookAndState() {
    QFETCH(int, glyphType);
    QFETCH(bool, listPathIcon);
    QFETCH(bool, enabled);
    QFETCH(QString, key);
    PathIcon* icon = MakeIcon(glyphType, listPathIcon, enabled);
    QVERIFY(icon);
    QCOMPARE(icon->Foreground(), key.isEmpty() ? QColor(0x12, 0x34, 0x56) : PaletteColour(key));
}

// Disabling the Button must reach the icon it holds as contentItem. Re-enabling it must bring the
// glyph colour back.
void TestStyledPathIcon::disabledButtonDisablesItsGlyph() {
    m_window = LoadWindow(m_engine, R"(
import QtQuick
import QtQuick.Controls
import Kestu.Controls.Core
Window {
    Button {
        objectName: "button"
        width: 23; height: 23
        contentItem: StyledPathIcon { objectName: "icon"; glyphType: 3 }
    }
})");
    QVERIFY(m_window);
    auto* button = Find(*m_window, "button");
    auto* icon = Find<PathIcon>(*m_window, "icon");
    QCOMPARE(icon->Foreground(), PaletteColour(u"GlyphType3Color"_s));
    button->setEnabled(false);
    QCOMPARE(icon->Foreground(), PaletteColour(u"GlyphDisabledColor"_s));
    button->setEnabled(true);
    QCOMPARE(icon->Foreground(), PaletteColour(u"GlyphType3Color"_s));
}

// A list icon is 14 × 14, while a plain icon keeps 16 × 16.
void TestStyledPathIcon::listIconIsFourteenSquare() {
    PathIcon* list = MakeIcon(0, true, true);
    QVERIFY(list);
    QCOMPARE(list->size(), QSizeF(14, 14));
    PathIcon* plain = MakeIcon(0, false, true);
    QVERIFY(plain);
    QCOMPARE(plain->size(), QSizeF(16, 16));
}

// The variant change takes effect at once, so QCOMPARE is used rather than QTRY_COMPARE.
void TestStyledPathIcon::followsTheVariant() {
    PathIcon* icon = MakeIcon(7, false, true);
    QVERIFY(icon);
    QCOMPARE(icon->Foreground(), QColor(0xDC, 0x26, 0x26));
    ThemeState::Current()->SetRequestedThemeVariant(ThemeVariant::Dark);
    QCOMPARE(icon->Foreground(), QColor(0xCA, 0x59, 0x5D));
}

// The moon outline covers the icon's centre, so the pixel at (8,8) of the icon shows the glyph
// type 2 colour.
void TestStyledPathIcon::drawsInItsColour() {
    PathIcon* icon = MakeIcon(2, false, true);
    QVERIFY(icon);
    QCOMPARE(PixelOf(*m_window, icon->mapToScene({8, 8}).toPoint()), QColor(0x65, 0xA3, 0x0D));
}

// Links the statically built plugin so that "import Kestu.Controls.Core" resolves.
Q_IMPORT_QML_PLUGIN(Kestu_Controls_CorePlugin)

QTEST_MAIN(TestStyledPathIcon)
#include "tst_styledpathicon.moc"
