/*
 * Checks the application's colour palette end to end: every key in the ThemeColors table, its
 * order, the Theme singleton seen from QML, the QPalette roles of stock Qt Quick Controls and the
 * control font size. kTable is the single expected source: the data functions turn it into rows,
 * and the order and variant tests read it directly. initTestCase sets up the shared ThemeState
 * once, init puts it back to Light before each test, and each test switches to Dark to see bound
 * values change. All QML is loaded through the one shared engine.
 */
#include "Kestu.Controls.Core/Theme/ControlPalette.h"
#include "Kestu.Controls.Core/Theme/ControlResources.h"
#include "Kestu.Controls.Core/Theme/ThemeState.h"
#include "Kestu.Tarnwick/Views/ResourceDictionaries/ThemeColors.h"
#include "tests/Support/Resources.h"
#include "tests/Support/WindowDriver.h"

#include <QFont>
#include <QPalette>
#include <QPointer>
#include <QQmlEngineExtensionPlugin>
#include <QQuickStyle>
#include <QTest>

using namespace Kestu::Controls::Core;
using namespace Kestu::Tarnwick::Views::ResourceDictionaries;
using namespace Kestu::Tests;
using namespace Qt::StringLiterals;

// The palette as the application installs it: ThemeColors merged into the application resources,
// the control palette installed, QML reading colours through the Theme singleton.
class TestPalette : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void definesEveryKeyInBothVariants_data();
    void definesEveryKeyInBothVariants();
    void keepsTheTableOrder();
    void viewRecoloursWithoutRebuilding();
    void themeSingletonFollowsVariant_data();
    void themeSingletonFollowsVariant();
    void stockControlsTakePaletteColours_data();
    void stockControlsTakePaletteColours();
    void popupsOpenInTheCurrentColours();
    void laterWindowsGetTheCurrentPalette();
    void controlFontSizeIsTwelve();

private:
    // One engine shared by every test, so the import path set in initTestCase holds for all
    // windows loaded later.
    QQmlEngine m_engine;
};

namespace {

// One expected palette entry, with each variant's colour as an ARGB value whose top byte is alpha.
struct Row {
    const char* key;
    QRgb light;
    QRgb dark;
};

// The palette as designed, in definition order.
constexpr Row kTable[] = {
    {"SystemAccentColor", 0xFF2563EB, 0xFFBF4800},
    {"SystemAccentBackgroundColor", 0xFFE8EEF4, 0xFF1F3760},
    {"SystemAccentBackgroundColorLight1", 0xFFD8E4F0, 0xFF2F4978},
    {"SystemAccentColorLight1", 0xFF3B82F6, 0xFFD45C17},
    {"SystemAccentColorLight2", 0xFF60A5FA, 0xFFE86F2D},
    {"SystemAccentColorLight3", 0xFF93C5FD, 0xFFFC8243},
    {"SystemAccentColorDark1", 0xFF1D4ED8, 0xFF8B3500},
    {"SystemAccentColorDark2", 0xFF1E40AF, 0xFF6B2800},
    {"SystemAccentColorDark3", 0xFF1E3A8A, 0xFF4D1C00},
    {"SystemChromeLowColor", 0xFFC4CAD2, 0xFF181C22},
    {"SystemChromeMediumColor", 0xFFBBC2CC, 0xFF212932},
    {"SystemChromeHighColor", 0xFFB8C2CE, 0xFF2A3542},
    {"SystemChromeGrayColor", 0xFF6B7280, 0xFF6B7A9B},
    {"SystemChromeAltLowColor", 0xFFCBD0D7, 0xFF1F242F},
    {"ControlFillColorDefault", 0xFFC1C8D1, 0xFF2A3542},
    {"ControlFillColorSecondary", 0xFFC7CED7, 0xFF2F3B4A},
    {"ControlFillColorTertiary", 0xFFCDD3DC, 0xFF252F3A},
    {"ControlFillColorDisabled", 0xFFB6BDC6, 0xFF28323E},
    {"ContentBackgroundColor", 0xFFC7CED7, 0xFF26303C},
    {"ControlStrokeColorDefault", 0xFF848B98, 0xFF4C5A7A},
    {"ControlStrokeColorSecondary", 0xFF6B7280, 0xFF7A8AB0},
    {"ControlStrokeColorDisabled", 0xFFD1D5DB, 0xFF3B465F},
    {"TextFillColorPrimary", 0xFF1F2937, 0xFFD5DDE4},
    {"TextFillColorSecondary", 0xFF374151, 0xFFC2CBD5},
    {"TextFillColorTertiary", 0xFF4B5563, 0xFFB1BECE},
    {"TextFillColorDisabled", 0xFF555555, 0xFFA5B0BA},
    {"ErrorText", 0xFF1A1A1A, 0xFFD5DDE4},
    {"GlyphType1Color", 0xFF0D9488, 0xFF12A8A8},
    {"GlyphType2Color", 0xFF65A30D, 0xFF6BA02B},
    {"GlyphType3Color", 0xFF2563EB, 0xFF3387C7},
    {"GlyphType4Color", 0xFF0891B2, 0xFF4DBCC5},
    {"GlyphType5Color", 0xFF9333EA, 0xFFBB68C6},
    {"GlyphType6Color", 0xFFD97706, 0xFFDD9B03},
    {"GlyphType7Color", 0xFFDC2626, 0xFFCA595D},
    {"GlyphType8Color", 0xFF6B7280, 0xFF9EA6AE},
    {"GlyphType9Color", 0xFFEA580C, 0xFFE07B39},
    {"GlyphType10Color", 0xFFDB2777, 0xFFD4637A},
    {"GlyphType11Color", 0xFFA16207, 0xFFC4A35A},
    {"GlyphType12Color", 0xFF3F6FD0, 0xFF87A9FF},
    {"GlyphDisabledColor", 0xFF9CA3AF, 0xFF4C5A7A},
    {"SolidBackgroundFillColorBase", 0xFFB8BFC8, 0xFF181C22},
    {"SolidBackgroundFillColorSecondary", 0xFFB2B9C2, 0xFF2A3542},
    {"SolidBackgroundFillColorTertiary", 0xFFACB3BC, 0xFF2A3542},
    {"SubtleFillColorTransparent", 0x00000000, 0x00FFFFFF},
    {"SubtleFillColor", 0xFFC2CAD4, 0xFF404D66},
    {"SubtleFillColorSecondary", 0xFFC3CAD3, 0xFF333F52},
    {"SubtleFillColorTertiary", 0xFFCACFD8, 0xFF2A3542},
    {"SmokeFillColorDefault", 0x40000000, 0x660A1626},
    {"MenuBackgroundColor", 0xFFC7CED7, 0xFF1E252F},
    {"MenuFlyoutPresenterBackground", 0xFFC7CED7, 0xFF1E252F},
    {"MenuFlyoutPresenterBorderBrush", 0xFF848B98, 0xFF4C5A7A},
    {"ComboBoxDropDownBackground", 0xFFC7CED7, 0xFF1E252F},
    {"ComboBoxDropDownBorderBrush", 0xFF848B98, 0xFF4C5A7A},
};

// Turns a resource key into the property name used on the QML Theme singleton by lowering only the
// first character, e.g. "TextFillColorPrimary" becomes "textFillColorPrimary".
QString LowerCamel(const char* key) {
    QString name = QString::fromLatin1(key);
    name[0] = name[0].toLower();
    return name;
}

} // namespace

// Order matters here: ThemeColors is merged before the control resources and palette are
// installed, and the Basic style is chosen before any control is created.
void TestPalette::initTestCase() {
    ThemeState* theme = ThemeState::Current();
    QVERIFY(theme);
    theme->Resources().AddMerged(new ThemeColors);
    QQuickStyle::setStyle(u"Basic"_s);
    QVERIFY(MergeControlResources());
    ApplyControlFontSize();
    QVERIFY(InstallControlPalette());
    // Lets the engine resolve "import Kestu.Controls.Core" in the QML each test loads.
    m_engine.addImportPath(u":/qt/qml"_s);
}

// Every test starts in Light, because several tests end in Dark and the theme state is shared by
// the whole run.
void TestPalette::init() {
    ThemeState::Current()->SetRequestedThemeVariant(ThemeVariant::Light);
}

// One row per table entry, named by its key, so a failing key is reported by name.
void TestPalette::definesEveryKeyInBothVariants_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QColor>("light");
    QTest::addColumn<QColor>("dark");
    for (const Row& row : kTable)
        QTest::newRow(row.key) << QString::fromLatin1(row.key) << QColor::fromRgba(row.light)
                               << QColor::fromRgba(row.dark);
}

// Looks each key up with an explicit variant rather than the current one, so this test does not
// depend on the requested variant.
void TestPalette::definesEveryKeyInBothVariants() {
    QFETCH(QString, key);
    QFETCH(QColor, light);
    QFETCH(QColor, dark);
    const ThemeState* theme = ThemeState::Current();
    const QVariant lightValue = theme->FindResource(key, ThemeVariant::Light);
    const QVariant darkValue = theme->FindResource(key, ThemeVariant::Dark);
    // Colours, not brushes or strings, compared with their alpha.
    QCOMPARE(lightValue.metaType(), QMetaType::fromType<QColor>());
    QCOMPARE(darkValue.metaType(), QMetaType::fromType<QColor>());
    // Comparing rgba() rather than the QColor keeps alpha in the check, so
    // SubtleFillColorTransparent, which differs between variants only in its zero-alpha RGB, and
    // SmokeFillColorDefault, with alpha 0x40 in Light, must match exactly.
    QCOMPARE(lightValue.value<QColor>().rgba(), light.rgba());
    QCOMPARE(darkValue.value<QColor>().rgba(), dark.rgba());
}

// The top-level dictionary must hold no keys, so every colour is found only through the
// per-variant nested dictionaries. Both must list the keys exactly in table order, so a new key
// has to go into kTable at the same position.
void TestPalette::keepsTheTableOrder() {
    ThemeColors palette;
    QVERIFY(palette.Keys().isEmpty());
    for (ThemeVariant variant : {ThemeVariant::Light, ThemeVariant::Dark}) {
        const ResourceDictionary* nested = palette.ThemeDictionary(variant);
        QVERIFY(nested);
        QStringList expected;
        for (const Row& row : kTable)
            expected << QString::fromLatin1(row.key);
        QCOMPARE(QStringList(nested->Keys()), expected);
    }
}

void TestPalette::viewRecoloursWithoutRebuilding() {
    auto window = LoadWindow(m_engine, R"(
import QtQuick
import Kestu.Controls.Core
Window {
    width: 40; height: 40
    color: Theme.solidBackgroundFillColorBase
    Rectangle { objectName: "swatch"; x: 10; y: 10; width: 20; height: 20
                color: Theme.textFillColorPrimary }
})");
    QVERIFY(window);
    // Held in a QPointer so that the identity check after the switch is meaningful.
    const QPointer<QQuickItem> swatch = Find(*window, "swatch");
    QVERIFY(swatch);
    // Light TextFillColorPrimary is 0xFF1F2937 in the table, giving RGB 1F,29,37 in both the bound
    // property and the rendered pixel.
    QCOMPARE(swatch->property("color").value<QColor>(), QColor(0x1F, 0x29, 0x37));
    // The point 20,20 lies inside the swatch (10 to 30 on each axis), while 2,2 lies outside it
    // and shows the window background, SolidBackgroundFillColorBase.
    QCOMPARE(PixelOf(*window, {20, 20}), QColor(0x1F, 0x29, 0x37));
    QCOMPARE(PixelOf(*window, {2, 2}), QColor(0xB8, 0xBF, 0xC8));

    ThemeState::Current()->SetRequestedThemeVariant(ThemeVariant::Dark);

    // The same item must still be found after the switch, so the bindings recolour it in place
    // rather than rebuilding the scene.
    QCOMPARE(Find(*window, "swatch"), swatch.data());
    QCOMPARE(swatch->property("color").value<QColor>(), QColor(0xD5, 0xDD, 0xE4));
    // The property changes as soon as the variant is set, but the rendered pixel is waited for
    // with QTRY because the frame is redrawn later.
    QTRY_COMPARE(PixelOf(*window, {20, 20}), QColor(0xD5, 0xDD, 0xE4));
    QCOMPARE(PixelOf(*window, {2, 2}), QColor(0x18, 0x1C, 0x22));
}

// Reuses the full key table so that every key is also reachable through the Theme singleton.
void TestPalette::themeSingletonFollowsVariant_data() {
    definesEveryKeyInBothVariants_data();
}

void TestPalette::themeSingletonFollowsVariant() {
    QFETCH(QString, key);
    QFETCH(QColor, light);
    QFETCH(QColor, dark);
    // Builds a one-property window per key, e.g. "property color probe: Theme.systemAccentColor".
    auto window = LoadWindow(m_engine,
                             QByteArray(R"(
import QtQuick
import Kestu.Controls.Core
Window { property color probe: Theme.)") +
                                 LowerCamel(qPrintable(key)).toLatin1() + " }",
                             false);
    QVERIFY(window);
    QCOMPARE(window->property("probe").value<QColor>().rgba(), light.rgba());
    ThemeState::Current()->SetRequestedThemeVariant(ThemeVariant::Dark);
    // No wait before this check: switching the variant has to update the bound property straight
    // away.
    QCOMPARE(window->property("probe").value<QColor>().rgba(), dark.rgba());
}

// Each row pairs a palette role name with the table key expected to supply it. The disabled rows
// read the same roles from the disabled button.
void TestPalette::stockControlsTakePaletteColours_data() {
    QTest::addColumn<QString>("role");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("disabled");
    QTest::newRow("accent") << u"highlight"_s << u"SystemAccentColor"_s << false;
    QTest::newRow("text") << u"buttonText"_s << u"TextFillColorPrimary"_s << false;
    QTest::newRow("button") << u"button"_s << u"ControlFillColorDefault"_s << false;
    QTest::newRow("menu and drop-down")
        << u"window"_s << u"MenuFlyoutPresenterBackground"_s << false;
    QTest::newRow("menu border") << u"dark"_s << u"MenuFlyoutPresenterBorderBrush"_s << false;
    QTest::newRow("scroll bar") << u"mid"_s << u"ControlStrokeColorSecondary"_s << false;
    QTest::newRow("disabled text") << u"buttonText"_s << u"TextFillColorDisabled"_s << true;
    QTest::newRow("disabled button") << u"button"_s << u"ControlFillColorDisabled"_s << true;
}

void TestPalette::stockControlsTakePaletteColours() {
    QFETCH(QString, role);
    QFETCH(QString, key);
    QFETCH(bool, disabled);
    auto window = LoadWindow(m_engine, R"(
import QtQuick
import QtQuick.Controls
Window {
    width: 200; height: 200
    Button { objectName: "enabledButton"; text: "Ok" }
    Button { objectName: "disabledButton"; y: 50; text: "Off"; enabled: false }
    ScrollBar { objectName: "scrollBar"; x: 180; height: 100; size: 0.3; active: true }
})");
    QVERIFY(window);
    auto* button = Find(*window, disabled ? "disabledButton" : "enabledButton");
    QVERIFY(button);
    // Checks both variants on the same button, so the palette has to follow a variant change after
    // the window exists.
    for (ThemeVariant variant : {ThemeVariant::Light, ThemeVariant::Dark}) {
        ThemeState::Current()->SetRequestedThemeVariant(variant);
        const auto* palette = button->property("palette").value<QObject*>();
        QVERIFY(palette);
        QCOMPARE(palette->property(qPrintable(role)).value<QColor>(),
                 PaletteColour(qPrintable(key), variant));
    }
    // The scroll bar's handle is drawn in the palette's mid colour.
    auto* scrollBar = Find(*window, "scrollBar");
    QVERIFY(scrollBar);
    auto* handle = scrollBar->property("contentItem").value<QQuickItem*>();
    QVERIFY(handle);
    QCOMPARE(handle->property("color").value<QColor>(),
             PaletteColour("ControlStrokeColorSecondary", ThemeVariant::Dark));
}

void TestPalette::popupsOpenInTheCurrentColours() {
    auto window = LoadWindow(m_engine, R"(
import QtQuick
import QtQuick.Controls
Window {
    width: 300; height: 300
    MenuBar {
        Menu { objectName: "menu"; title: "File"; MenuItem { objectName: "item"; text: "Exit" } }
    }
    ComboBox { objectName: "combo"; y: 60; model: ["one", "two"] }
})");
    QVERIFY(window);
    // The Menu is found with findChild rather than Find because a popup is not a QQuickItem.
    auto* menu = window->findChild<QObject*>(u"menu"_s);
    auto* item = Find(*window, "item");
    auto* combo = Find(*window, "combo");
    QVERIFY(menu && item && combo);
    // The combo box's drop-down is reached through its popup property.
    auto* dropDown = combo->property("popup").value<QObject*>();
    QVERIFY(dropDown);
    const auto colourOf = [](QObject* control, const char* role) {
        return control->property("palette").value<QObject*>()->property(role).value<QColor>();
    };

    // Dark, then Light, then Dark again, so popups must take whatever colours are current each
    // time they open, not the colours from their first opening.
    for (ThemeVariant variant : {ThemeVariant::Dark, ThemeVariant::Light, ThemeVariant::Dark}) {
        ThemeState::Current()->SetRequestedThemeVariant(variant);
        QMetaObject::invokeMethod(menu, "open");
        QMetaObject::invokeMethod(dropDown, "open");
        // Colours are compared only once the menu reports it is open.
        QTRY_VERIFY(menu->property("opened").toBool());
        QCOMPARE(colourOf(menu, "window"), PaletteColour("MenuFlyoutPresenterBackground", variant));
        QCOMPARE(colourOf(item, "windowText"), PaletteColour("TextFillColorPrimary", variant));
        QCOMPARE(colourOf(dropDown, "window"),
                 PaletteColour("ComboBoxDropDownBackground", variant));
        QMetaObject::invokeMethod(menu, "close");
        QMetaObject::invokeMethod(dropDown, "close");
        // Waits until the menu is hidden so that the next pass opens the popups again.
        QTRY_VERIFY(!menu->property("visible").toBool());
    }
}

void TestPalette::laterWindowsGetTheCurrentPalette() {
    // The variant is set before the window exists, so the button has to get the current palette
    // when it is created.
    ThemeState::Current()->SetRequestedThemeVariant(ThemeVariant::Dark);
    auto window = LoadWindow(m_engine, R"(
import QtQuick
import QtQuick.Controls
Window { width: 100; height: 100; Button { objectName: "button"; text: "Ok" } }
)");
    QVERIFY(window);
    auto* palette = Find(*window, "button")->property("palette").value<QObject*>();
    // Dark SystemAccentColor is 0xFFBF4800 in the table, reaching the button through its highlight
    // role.
    QCOMPARE(palette->property("highlight").value<QColor>(), QColor(0xBF, 0x48, 0x00));
}

// The resource must be 12, and so must the pixel size of a Button, a Label and a plain Text item,
// so the setting reaches more than controls.
void TestPalette::controlFontSizeIsTwelve() {
    QCOMPARE(ThemeState::Current()->FindResource(u"ControlContentThemeFontSize"_s).toDouble(),
             12.0);
    auto window = LoadWindow(m_engine, R"(
import QtQuick
import QtQuick.Controls
Window {
    Button { objectName: "button"; text: "Ok" }
    Label { objectName: "label"; text: "Name" }
    Text { objectName: "text"; text: "Plain" }
})",
                             false);
    QVERIFY(window);
    for (const char* name : {"button", "label", "text"})
        QCOMPARE(Find(*window, name)->property("font").value<QFont>().pixelSize(), 12);
}

// Links the statically built Kestu.Controls.Core QML plugin in, so that its import resolves
// without loading a plugin at run time.
Q_IMPORT_QML_PLUGIN(Kestu_Controls_CorePlugin)

QTEST_MAIN(TestPalette)
#include "tst_palette.moc"
