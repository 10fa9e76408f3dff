/*
 * Tests a check-box resource dictionary built on the current theme, after a palette whose light
 * and dark colours differ is merged in. The tests check four things. The dictionary lists a min
 * height and then one brush key per part, state and mode, in nested order. Each key maps to a
 * palette key that depends on part and mode only. Brushes are created lazily, once each, as
 * children of the dictionary. A brush's colour updates in place when the theme variant changes.
 * initTestCase installs the palette once for the whole run, and init puts the theme back to Light
 * before every test.
 */
#include "Kestu.Controls.Core/Theme/ResourceDictionaries/CheckBoxResourceDictionary.h"
#include "Kestu.Controls.Core/Theme/SolidColorBrush.h"
#include "Kestu.Controls.Core/Theme/ThemeState.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>

using namespace Kestu::Controls::Core;
using Kestu::Controls::Core::ResourceDictionaries::CheckBoxResourceDictionary;

namespace {

// The three axes of a brush key, which is "CheckBox" + part + state + mode; the empty mode names
// the normal look, as in "CheckBoxForegroundChecked". The order matters, because the expected key
// order nests Parts outermost, then States, then Modes.
const QStringList Parts = {"Foreground", "CheckBackgroundStroke", "CheckBackgroundFill",
                           "CheckGlyphForeground"};
const QStringList States = {"Unchecked", "Checked", "Indeterminate"};
const QStringList Modes = {"", "PointerOver", "Pressed", "Disabled"};

// Returns null when the key is absent, so an empty optional is never dereferenced; QVariant::value
// also gives null when the stored value is not a brush pointer.
SolidColorBrush* BrushAt(const ResourceDictionary& dictionary, const QString& key) {
    const auto value = dictionary.TryGetResource(key);
    return value ? value->value<SolidColorBrush*>() : nullptr;
}

} // namespace

class TestCheckBoxResources : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void definesMinHeightAndTheBrushKeysInOrder();
    void mapsEachKeyToItsPaletteKey_data();
    void mapsEachKeyToItsPaletteKey();
    void buildsEachBrushOnceOnFirstLookup();
    void brushFollowsTheVariant();
    void missingPaletteKeyReadsTransparent();

private:
    // The shared current theme, which this test does not own; every dictionary below reads colours
    // through it.
    ThemeState* m_theme = nullptr;
};

void TestCheckBoxResources::initTestCase() {
    m_theme = ThemeState::Current();
    QVERIFY(m_theme);
    // Light and dark values differ for every key the brushes read.
    auto* palette = new ResourceDictionary;
    // The offset i keeps every key's colour distinct within a variant, e.g. index 3
    // (ControlStrokeColorDefault) is (13, 20, 30) in light and (203, 210, 220) in dark.
    auto* light = new ResourceDictionary;
    auto* dark = new ResourceDictionary;
    const QStringList keys = {
        "TextFillColorPrimary",      "TextFillColorSecondary",      "TextFillColorTertiary",
        "ControlStrokeColorDefault", "ControlStrokeColorSecondary", "ControlStrokeColorDisabled",
        "ControlFillColorDefault",   "ControlFillColorSecondary",   "ControlFillColorDisabled"};
    for (int i = 0; i < keys.size(); ++i) {
        light->Add(keys[i], QColor(10 + i, 20, 30));
        dark->Add(keys[i], QColor(200 + i, 210, 220));
    }
    palette->SetThemeDictionary(ThemeVariant::Light, light);
    palette->SetThemeDictionary(ThemeVariant::Dark, dark);
    // Merged once, in initTestCase, so the palette stays in place for every test function.
    m_theme->Resources().AddMerged(palette);
}

void TestCheckBoxResources::init() {
    // brushFollowsTheVariant leaves the theme Dark, so each test must start again from Light for
    // its colour expectations to hold.
    m_theme->SetRequestedThemeVariant(ThemeVariant::Light);
}

void TestCheckBoxResources::definesMinHeightAndTheBrushKeysInOrder() {
    CheckBoxResourceDictionary dictionary(m_theme);
    QStringList expected = {"CheckBoxMinHeight"};
    for (const QString& part : Parts)
        for (const QString& state : States)
            for (const QString& mode : Modes)
                expected << "CheckBox" + part + state + mode;
    // One min-height key plus 4 parts × 3 states × 4 modes = 48 brush keys, giving 49.
    QCOMPARE(expected.size(), 49);
    QCOMPARE(dictionary.Keys(), expected);
    QCOMPARE(dictionary.TryGetResource("CheckBoxMinHeight")->toDouble(), 24.0);
}

void TestCheckBoxResources::mapsEachKeyToItsPaletteKey_data() {
    QTest::addColumn<QString>("part");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("paletteKey");

    // Rows follow Parts and columns follow Modes (normal, PointerOver, Pressed, Disabled). For
    // example, row 2, column 4 gives ControlFillColorDisabled for CheckBackgroundFill Disabled,
    // and Pressed repeats PointerOver's key in every row.
    const QStringList table[] = {
        {"TextFillColorPrimary", "TextFillColorPrimary", "TextFillColorPrimary",
         "TextFillColorPrimary"},
        {"ControlStrokeColorDefault", "ControlStrokeColorSecondary", "ControlStrokeColorSecondary",
         "ControlStrokeColorDisabled"},
        {"ControlFillColorDefault", "ControlFillColorSecondary", "ControlFillColorSecondary",
         "ControlFillColorDisabled"},
        {"TextFillColorTertiary", "TextFillColorSecondary", "TextFillColorSecondary",
         "ControlStrokeColorSecondary"},
    };
    for (int p = 0; p < Parts.size(); ++p)
        for (int m = 0; m < Modes.size(); ++m)
            QTest::addRow("%s %s", qPrintable(Parts[p]),
                          Modes[m].isEmpty() ? "normal" : qPrintable(Modes[m]))
                << Parts[p] << Modes[m] << table[p][m];
}

void TestCheckBoxResources::mapsEachKeyToItsPaletteKey() {
    QFETCH(QString, part);
    QFETCH(QString, mode);
    QFETCH(QString, paletteKey);

    CheckBoxResourceDictionary dictionary(m_theme);
    // The palette key depends on part and mode only, the same in all three states.
    for (const QString& state : States) {
        SolidColorBrush* brush = BrushAt(dictionary, "CheckBox" + part + state + mode);
        QVERIFY(brush);
        QCOMPARE(brush->PaletteKey(), paletteKey);
        // Checks that the brush resolves its colour through the theme's merged palette, here with
        // the Light values set by init.
        QCOMPARE(brush->Color(), m_theme->FindColor(paletteKey));
    }
}

void TestCheckBoxResources::buildsEachBrushOnceOnFirstLookup() {
    CheckBoxResourceDictionary dictionary(m_theme);
    // Constructing the dictionary builds no brush; findChildren counts the brushes that have been
    // built so far.
    QCOMPARE(dictionary.findChildren<SolidColorBrush*>().size(), 0);

    SolidColorBrush* first = BrushAt(dictionary, "CheckBoxCheckBackgroundFillCheckedPointerOver");
    QVERIFY(first);
    QCOMPARE(first->parent(), &dictionary);
    QCOMPARE(dictionary.findChildren<SolidColorBrush*>().size(), 1);
    // A second lookup of the same key returns the same pointer and adds no child.
    QCOMPARE(BrushAt(dictionary, "CheckBoxCheckBackgroundFillCheckedPointerOver"), first);
    QCOMPARE(dictionary.findChildren<SolidColorBrush*>().size(), 1);
}

void TestCheckBoxResources::brushFollowsTheVariant() {
    CheckBoxResourceDictionary dictionary(m_theme);
    SolidColorBrush* brush =
        BrushAt(dictionary, "CheckBoxCheckGlyphForegroundIndeterminateDisabled");
    QVERIFY(brush);
    const QColor light = m_theme->FindColor("ControlStrokeColorSecondary");
    QCOMPARE(brush->Color(), light);
    // The spy is attached after the first colour read, so only the variant switch is counted.
    QSignalSpy changed(brush, &SolidColorBrush::colorChanged);

    m_theme->SetRequestedThemeVariant(ThemeVariant::Dark);
    // Exactly one colorChanged per switch, and the dictionary still hands out the same brush
    // object.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(BrushAt(dictionary, "CheckBoxCheckGlyphForegroundIndeterminateDisabled"), brush);
    QVERIFY(brush->Color() != light);
    QCOMPARE(brush->Color(), m_theme->FindColor("ControlStrokeColorSecondary"));
}

void TestCheckBoxResources::missingPaletteKeyReadsTransparent() {
    // A brush whose palette key exists in no dictionary reads as transparent rather than failing.
    SolidColorBrush brush("NoSuchPaletteKey", m_theme);
    QCOMPARE(brush.Color(), QColor(Qt::transparent));
}

QTEST_MAIN(TestCheckBoxResources)
#include "tst_checkboxresources.moc"
