/*
 * These tests check the QML button styles named in AllButtons, each placed in a StyleHarness
 * Window built from a snippet. They cover the size and corner radius, the colours, weight and
 * opacity of each interaction state, the press scale, the transitions, and child icons and glyph
 * colours. They also cover focus, a change of theme variant, and tooltip colours. Colours are
 * given as palette keys and resolved through Expected or PaletteColour. Most checks read the
 * internal part PART_ContentPresenter, found with Part, rather than the button itself. The palette
 * is installed once, and every test starts on variant false.
 */
#include "tests/Support/StyleHarness.h"

#include <QSignalSpy>
#include <QTest>

using namespace StyleTest;
using namespace StyleTest::Key;

namespace {

// The order matters: transitions_data takes the first seven as the standard set, so MenuItemButton
// must stay last.
const QStringList AllButtons = {"RegularButton", "ToolbarButton", "InlineButton", "EditButton",
                                "TextBoxButton", "LayoutButton",  "PresetButton", "MenuItemButton"};

} // namespace

class TestButtonStyles : public QObject {
    Q_OBJECT

private slots:
    // Installed once for the whole run; every test reads colours from it.
    void initTestCase() { InstallPalette(); }
    // Runs before each test. It undoes the switch to variant true made by
    // recoloursWhenTheVariantChanges and toolTipColours.
    void init() { SelectVariant(false); }

    void size_data();
    void size();
    void stateLooks_data();
    void stateLooks();
    void pressShrinks_data();
    void pressShrinks();
    void transitions_data();
    void transitions();
    void childIcons_data();
    void childIcons();
    void layoutButtonRoundsOnlyItsBottomCorners();
    void glyphTypesColourChildIcons_data();
    void glyphTypesColourChildIcons();
    void toolbarButtonNeverTakesFocus();
    void recoloursWhenTheVariantChanges();
    void toolTipColours_data();
    void toolTipColours();
};

void TestButtonStyles::size_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    // The radius is read from the content presenter, not from the button.
    QTest::addColumn<double>("radius");

    // The snippet in size() sets no width or height, so these are the sizes each style gives on
    // its own.
    QTest::newRow("regular 80 x 26, rounded 5") << "RegularButton" << 80.0 << 26.0 << 5.0;
    QTest::newRow("toolbar 28 x 28") << "ToolbarButton" << 28.0 << 28.0 << 5.0;
    QTest::newRow("inline: data-entry height") << "InlineButton" << 24.0 << 24.0 << 5.0;
    QTest::newRow("edit: data-entry height") << "EditButton" << 24.0 << 24.0 << 5.0;
    QTest::newRow("text-box button rounded 6") << "TextBoxButton" << 24.0 << 24.0 << 6.0;
    QTest::newRow("layout 17 x 12, bottom corners 2") << "LayoutButton" << 17.0 << 12.0 << 2.0;
    // A height of -1 means the height is not checked for this type.
    QTest::newRow("preset 16 wide") << "PresetButton" << 16.0 << -1.0 << 5.0;
}

void TestButtonStyles::size() {
    QFETCH(QString, type);
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(double, radius);

    // With type "ToolbarButton" the snippet reads ToolbarButton { objectName: "subject"; x: 40; y:
    // 40; text: "B" }.
    Window window(
        QStringLiteral("%1 { objectName: \"subject\"; x: 40; y: 40; text: \"B\" }").arg(type));
    QVERIFY2(window.IsValid(), qPrintable(window.Errors()));
    QQuickItem* button = window.Item("subject");
    QCOMPARE(button->width(), width);
    if (height >= 0)
        QCOMPARE(button->height(), height);
    QObject* presenter = window.Part(button, "PART_ContentPresenter");
    QVERIFY(presenter);
    QCOMPARE(presenter->property("radius").toDouble(), radius);
}

void TestButtonStyles::stateLooks_data() {
    QTest::addColumn<QString>("type");
    // The states are harness flags combined with '|', for example Hover | Disabled.
    QTest::addColumn<int>("states");
    QTest::addColumn<QString>("background");
    QTest::addColumn<QString>("border");
    QTest::addColumn<double>("borderWidth");
    QTest::addColumn<QString>("foreground");
    QTest::addColumn<int>("fontWeight");
    QTest::addColumn<double>("presenterOpacity");
    QTest::addColumn<double>("opacity");

    // A press with the pointer also hovers and, on a focusable button, focuses it.
    const int press = Hover | Pressed;
    // Adds one row. The two opacities default to 1 and are given only where a disabled look dims
    // the presenter or the button.
    auto row = [](const char* name, const QString& type, int states, const QString& background,
                  const QString& border, double width, const QString& foreground, int weight,
                  double presenterOpacity = 1, double opacity = 1) {
        QTest::newRow(name) << type << states << background << border << width << foreground
                            << weight << presenterOpacity << opacity;
    };

    row("regular rest", "RegularButton", Rest, CFDefault, CSDefault, 1, TFPrimary, 400);
    row("regular hover", "RegularButton", Hover, CFSecondary, CSSecondary, 1, TFPrimary, 500);
    row("regular focus", "RegularButton", Focus, CFSecondary, CSSecondary, 1.5, TFPrimary, 500);
    // A pointer press also focuses a RegularButton. The fill turns tertiary, while the stroke and
    // the 1.5 width stay those of focus.
    row("regular pressed over focus", "RegularButton", press, CFTertiary, CSSecondary, 1.5,
        TFPrimary, 500);
    // Disabled dims the whole button to 0.9 and drops the weight back to 400. The next two rows
    // show it wins over hover and over a press.
    row("regular disabled", "RegularButton", Disabled, CFDisabled, CSDisabled, 1, TFDisabled, 400,
        1, 0.9);
    row("regular disabled over hover", "RegularButton", Hover | Disabled, CFDisabled, CSDisabled, 1,
        TFDisabled, 400, 1, 0.9);
    row("regular disabled over pressed", "RegularButton", press | Disabled, CFDisabled, CSDisabled,
        1, TFDisabled, 400, 1, 0.9);

    row("toolbar rest", "ToolbarButton", Rest, CFDefault, CSDefault, 1, TFPrimary, 400);
    // The toolbar button keeps weight 400 and a border of 1 when hovered. It has no focus row
    // because it never takes focus, as a later test checks.
    row("toolbar hover keeps border 1", "ToolbarButton", Hover, CFSecondary, CSSecondary, 1,
        TFPrimary, 400);
    // Since the press cannot focus it, the border stays 1.
    row("toolbar pressed", "ToolbarButton", press, CFTertiary, CSSecondary, 1, TFPrimary, 400);
    row("toolbar disabled", "ToolbarButton", Disabled, CFDisabled, CSDisabled, 1, TFDisabled, 400,
        1, 0.9);
    row("toolbar disabled over hover", "ToolbarButton", Hover | Disabled, CFDisabled, CSDisabled, 1,
        TFDisabled, 400, 1, 0.9);

    row("inline rest", "InlineButton", Rest, CFDefault, CSDefault, 1, TFPrimary, 400);
    row("inline hover", "InlineButton", Hover, CFSecondary, CSSecondary, 1, TFPrimary, 500);
    row("inline focus", "InlineButton", Focus, CFSecondary, CSSecondary, 1.5, TFPrimary, 500);
    row("inline pressed over focus", "InlineButton", press, CFTertiary, CSSecondary, 1.5, TFPrimary,
        500);
    row("inline disabled", "InlineButton", Disabled, CFDisabled, CSDisabled, 1, TFDisabled, 400, 1,
        0.9);

    row("edit rest", "EditButton", Rest, CFDefault, CSDefault, 1, TFPrimary, 400);
    row("edit hover", "EditButton", Hover, CFSecondary, CSSecondary, 1, TFPrimary, 500);
    // Unlike RegularButton and InlineButton, the edit button does not thicken its border on focus.
    row("edit focus keeps border 1", "EditButton", Focus, CFSecondary, CSSecondary, 1, TFPrimary,
        500);
    // A press leaves the hover look as it is.
    row("edit pressed has no colours of its own", "EditButton", press, CFSecondary, CSSecondary, 1,
        TFPrimary, 500);
    // Its colours change when disabled, but the button's opacity stays 1.
    row("edit disabled keeps opacity", "EditButton", Disabled, CFDisabled, CSDisabled, 1,
        TFDisabled, 400);
    row("edit disabled over hover", "EditButton", Hover | Disabled, CFDisabled, CSDisabled, 1,
        TFDisabled, 400);

    row("text-box button rest", "TextBoxButton", Rest, CFDefault, CSDefault, 1, TFPrimary, 400);
    // The text-box button never changes weight.
    row("text-box button hover keeps weight", "TextBoxButton", Hover, CFSecondary, CSSecondary, 1,
        TFPrimary, 400);
    row("text-box button focus", "TextBoxButton", Focus, CFSecondary, CSSecondary, 1, TFPrimary,
        400);
    row("text-box button disabled", "TextBoxButton", Disabled, CFDisabled, CSDisabled, 1,
        TFDisabled, 400);

    row("layout rest", "LayoutButton", Rest, CFDefault, CSDefault, 1, TFPrimary, 400);
    row("layout hover", "LayoutButton", Hover, CFSecondary, CSSecondary, 1, TFPrimary, 400);
    row("layout focus", "LayoutButton", Focus, CFSecondary, CSSecondary, 1, TFPrimary, 400);
    // Layout and preset buttons dim only the content presenter when disabled: 0.44 here, 0.5 for
    // the preset. The button itself stays at opacity 1.
    row("layout disabled presenter at 44 %", "LayoutButton", Disabled, CFDisabled, CSDisabled, 1,
        TFDisabled, 400, 0.44);
    row("layout disabled over hover", "LayoutButton", Hover | Disabled, CFDisabled, CSDisabled, 1,
        TFDisabled, 400, 0.44);

    row("preset rest", "PresetButton", Rest, CFDefault, CSDefault, 1, TFPrimary, 400);
    row("preset hover", "PresetButton", Hover, CFSecondary, CSSecondary, 1, TFPrimary, 400);
    row("preset focus", "PresetButton", Focus, CFSecondary, CSSecondary, 1, TFPrimary, 400);
    row("preset disabled presenter at 50 %", "PresetButton", Disabled, CFDisabled, CSDisabled, 1,
        TFDisabled, 400, 0.5);

    // At rest the menu-item button has a transparent fill and no border, and its border stays at
    // width 0 in every state.
    row("menu-item button rest shows nothing", "MenuItemButton", Rest, Transparent, Transparent, 0,
        TFPrimary, 400);
    row("menu-item button hover", "MenuItemButton", Hover, CFSecondary, Transparent, 0, TFPrimary,
        400);
    row("menu-item button focus", "MenuItemButton", Focus, CFSecondary, Transparent, 0, TFPrimary,
        400);
    // A press returns the fill to transparent, even though the pointer is still over the button.
    row("menu-item button pressed clears the fill", "MenuItemButton", press, Transparent,
        Transparent, 0, TFPrimary, 400);
    row("menu-item button disabled", "MenuItemButton", Disabled, Transparent, Transparent, 0,
        TFDisabled, 400);
    row("menu-item button disabled over hover", "MenuItemButton", Hover | Disabled, Transparent,
        Transparent, 0, TFDisabled, 400);
}

void TestButtonStyles::stateLooks() {
    QFETCH(QString, type);
    QFETCH(int, states);
    QFETCH(QString, background);
    QFETCH(QString, border);
    QFETCH(double, borderWidth);
    QFETCH(QString, foreground);
    QFETCH(int, fontWeight);
    QFETCH(double, presenterOpacity);
    QFETCH(double, opacity);

    // Every type gets the same 80 by 26 box, so no state depends on a type's own size.
    Window window(
        QStringLiteral("%1 { objectName: \"subject\"; x: 40; y: 40; width: 80; height: 26; "
                       "text: \"Text\" }")
            .arg(type));
    QVERIFY2(window.IsValid(), qPrintable(window.Errors()));
    QQuickItem* button = window.Item("subject");
    QObject* presenter = window.Part(button, "PART_ContentPresenter");
    QVERIFY(presenter);

    // Apply drives the button into the combined states. The row stops here if it reports failure.
    QVERIFY(window.Apply(button, states));

    // The brushes and border width are animated, so each check retries until the value settles.
    QTRY_COMPARE(Read(presenter, "color").value<QColor>(), Expected(background));
    QTRY_COMPARE(Read(presenter, "border.color").value<QColor>(), Expected(border));
    QTRY_COMPARE(Read(presenter, "border.width").toDouble(), borderWidth);
    QTRY_COMPARE(Read(presenter, "foreground").value<QColor>(), Expected(foreground));
    // These are read once, after the retried checks above have waited for the state to settle.
    QCOMPARE(Read(presenter, "fontWeight").toInt(), fontWeight);
    QCOMPARE(Read(presenter, "opacity").toDouble(), presenterOpacity);
    QCOMPARE(button->opacity(), opacity);

    // Ends the press that Apply began.
    if (states & Pressed)
        window.Release(button);
}

void TestButtonStyles::pressShrinks_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<double>("pressedScale");

    QTest::newRow("regular to 95 %") << "RegularButton" << 0.95;
    QTest::newRow("toolbar to 95 %") << "ToolbarButton" << 0.95;
    QTest::newRow("inline to 93 %") << "InlineButton" << 0.93;
    QTest::newRow("edit to 95 %") << "EditButton" << 0.95;
    QTest::newRow("text-box button to 95 %") << "TextBoxButton" << 0.95;
    QTest::newRow("layout to 95 %") << "LayoutButton" << 0.95;
    QTest::newRow("preset to 95 %") << "PresetButton" << 0.95;
    // A scale of 1.0 means this button does not shrink when pressed.
    QTest::newRow("menu-item button never shrinks") << "MenuItemButton" << 1.0;
}

void TestButtonStyles::pressShrinks() {
    QFETCH(QString, type);
    QFETCH(double, pressedScale);

    Window window(
        QStringLiteral("%1 { objectName: \"subject\"; x: 40; y: 40; width: 60; height: 30 }")
            .arg(type));
    QVERIFY2(window.IsValid(), qPrintable(window.Errors()));
    QQuickItem* button = window.Item("subject");
    QCOMPARE(button->scale(), 1.0);
    // The origin at the centre makes the button shrink towards its middle.
    QCOMPARE(button->transformOrigin(), QQuickItem::Center);

    window.Press(button);
    // The scale animates, so the check waits for it to reach its pressed value and then, after
    // release, its rest value.
    QTRY_COMPARE(button->scale(), pressedScale);
    window.Release(button);
    QTRY_COMPARE(button->scale(), 1.0);
}

void TestButtonStyles::transitions_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("part");
    QTest::addColumn<QString>("property");
    QTest::addColumn<bool>("animated");
    QTest::addColumn<int>("duration");
    QTest::addColumn<int>("easing");

    // The standard set: scale with sine ease-out, the brushes and the border thickness; all 75 ms.
    const QStringList standard = AllButtons.mid(0, 7);
    // Each of the first seven types gets five rows: two for properties of the button, three for
    // properties of its content presenter.
    for (const QString& type : standard) {
        const QByteArray name = type.toLatin1();
        // An empty part name means the property belongs to the button itself (see transitions()).
        QTest::newRow(name + " scale") << type << ""
                                       << "scale" << true << 75 << int(QEasingCurve::OutSine);
        QTest::newRow(name + " foreground")
            << type << ""
            << "foreground" << true << 75 << int(QEasingCurve::Linear);
        QTest::newRow(name + " background") << type << "PART_ContentPresenter"
                                            << "color" << true << 75 << int(QEasingCurve::Linear);
        QTest::newRow(name + " border brush")
            << type << "PART_ContentPresenter"
            << "border.color" << true << 75 << int(QEasingCurve::Linear);
        QTest::newRow(name + " border thickness")
            << type << "PART_ContentPresenter"
            << "border.width" << true << 75 << int(QEasingCurve::Linear);
    }
    // Of the five properties, the menu-item button animates only the presenter's fill. The other
    // rows expect no transition, so their duration and easing are never read.
    QTest::newRow("menu-item button: presenter background only")
        << "MenuItemButton"
        << "PART_ContentPresenter"
        << "color" << true << 75 << int(QEasingCurve::Linear);
    QTest::newRow("menu-item button: no border brush transition")
        << "MenuItemButton"
        << "PART_ContentPresenter"
        << "border.color" << false << 0 << 0;
    QTest::newRow("menu-item button: no border thickness transition")
        << "MenuItemButton"
        << "PART_ContentPresenter"
        << "border.width" << false << 0 << 0;
    QTest::newRow("menu-item button: no foreground transition") << "MenuItemButton"
                                                                << ""
                                                                << "foreground" << false << 0 << 0;
    QTest::newRow("menu-item button: no scale transition") << "MenuItemButton"
                                                           << ""
                                                           << "scale" << false << 0 << 0;
}

void TestButtonStyles::transitions() {
    QFETCH(QString, type);
    QFETCH(QString, part);
    QFETCH(QString, property);
    QFETCH(bool, animated);
    QFETCH(int, duration);
    QFETCH(int, easing);

    Window window(QStringLiteral("%1 { objectName: \"subject\" }").arg(type));
    QVERIFY2(window.IsValid(), qPrintable(window.Errors()));
    QQuickItem* button = window.Item("subject");
    QObject* target = part.isEmpty() ? button : window.Part(button, part);
    QVERIFY(target);

    const Transition transition = TransitionOf(target, property);
    // A transition that exists but is disabled counts as not animated.
    QCOMPARE(transition.found && transition.enabled, animated);
    if (!animated)
        return;
    QCOMPARE(transition.duration, duration);
    QCOMPARE(int(transition.easing), easing);
}

void TestButtonStyles::childIcons_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("child");
    QTest::addColumn<bool>("disabled");
    QTest::addColumn<double>("size");
    QTest::addColumn<double>("leftMargin");
    QTest::addColumn<QString>("colour");

    // Only these three types are given child icons here.
    for (const QString& type : {QStringLiteral("RegularButton"), QStringLiteral("ToolbarButton"),
                                QStringLiteral("InlineButton")}) {
        const QByteArray name = type.toLatin1();
        // Icons are 12 wide in the inline button and 16 in the other two.
        const double size = type == "InlineButton" ? 12 : 16;
        // A vector path is centred past a left margin of 1, except in the toolbar button. Path
        // icons always use a margin of 0.
        const double margin = type == "ToolbarButton" ? 0 : 1;
        QTest::newRow(name + " path icon")
            << type << "ChildPathIcon" << false << size << 0.0 << TFSecondary;
        QTest::newRow(name + " path icon disabled")
            << type << "ChildPathIcon" << true << size << 0.0 << TFDisabled;
        QTest::newRow(name + " vector path")
            << type << "ChildVectorPath" << false << size << margin << TFSecondary;
        QTest::newRow(name + " vector path disabled")
            << type << "ChildVectorPath" << true << size << margin << TFDisabled;
    }
}

void TestButtonStyles::childIcons() {
    QFETCH(QString, type);
    QFETCH(QString, child);
    QFETCH(bool, disabled);
    QFETCH(double, size);
    QFETCH(double, leftMargin);
    QFETCH(QString, colour);

    // Setting one geometry property fills only the matching child: iconGeometry for ChildPathIcon,
    // pathGeometry for ChildVectorPath.
    const QString property = child == "ChildPathIcon" ? "iconGeometry" : "pathGeometry";
    Window window(QStringLiteral("%1 { objectName: \"subject\"; x: 40; y: 40; width: 40; "
                                 "height: 40; %2: Theme.resource(\"TestGeometry\") }")
                      .arg(type, property));
    QVERIFY2(window.IsValid(), qPrintable(window.Errors()));
    QQuickItem* button = window.Item("subject");
    auto* icon = qobject_cast<QQuickItem*>(window.Part(button, child));
    QVERIFY(icon);
    QVERIFY(icon->isVisible());
    // The button is disabled only after the icon's visibility is checked, so the icon's colour
    // shows the change.
    if (disabled)
        button->setEnabled(false);

    QCOMPARE(icon->width(), size);
    QCOMPARE(icon->height(), size);
    // The icon colour is animated like the other brushes, so the check retries.
    QTRY_COMPARE(icon->property("foreground").value<QColor>(), PaletteColour(colour));
    // Centred in the content box less the left margin.
    auto* content = icon->parentItem();
    const double centre = icon->x() + icon->width() / 2;
    // For example, with a content box 38 wide and a margin of 1, the centre must be 1 + 37 / 2 =
    // 19.5.
    QCOMPARE(centre, leftMargin + (content->width() - leftMargin) / 2);
}

void TestButtonStyles::glyphTypesColourChildIcons_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("glyphType");
    QTest::addColumn<bool>("disabled");
    QTest::addColumn<QString>("colour");

    // The toolbar button's 24 rules: glyph colour N, or GlyphDisabledColor in a disabled button.
    for (int type = 1; type <= 12; ++type) {
        // Twelve glyph types with two rows each give 24 rows. Type 3 expects GlyphType3Color, or
        // GlyphDisabledColor when the button is disabled.
        const QString colour = QStringLiteral("GlyphType%1Color").arg(type);
        // addRow formats the row name printf-style, so %d takes the glyph type.
        QTest::addRow("toolbar glyph %d", type) << "ToolbarButton" << type << false << colour;
        QTest::addRow("toolbar glyph %d, button disabled", type)
            << "ToolbarButton" << type << true << "GlyphDisabledColor";
    }
    // Glyph type 0 sets no glyph colour, and the icon keeps the ordinary secondary text colour.
    QTest::newRow("toolbar without glyph") << "ToolbarButton" << 0 << false << TFSecondary;
    QTest::newRow("inline glyph") << "InlineButton" << 4 << false << "GlyphType4Color";
    QTest::newRow("inline glyph, button disabled")
        << "InlineButton" << 4 << true << "GlyphDisabledColor";
    // RegularButton ignores glyphType and keeps its own icon colours.
    QTest::newRow("regular: its icon colour wins over a glyph")
        << "RegularButton" << 4 << false << TFSecondary;
    QTest::newRow("regular disabled: its icon colour wins over a glyph")
        << "RegularButton" << 4 << true << TFDisabled;
}

void TestButtonStyles::glyphTypesColourChildIcons() {
    QFETCH(QString, type);
    QFETCH(int, glyphType);
    QFETCH(bool, disabled);
    QFETCH(QString, colour);

    Window window(QStringLiteral("%1 { objectName: \"subject\"; glyphType: %2; "
                                 "iconGeometry: Theme.resource(\"TestGeometry\") }")
                      .arg(type)
                      .arg(glyphType));
    QVERIFY2(window.IsValid(), qPrintable(window.Errors()));
    QQuickItem* button = window.Item("subject");
    // The enabled state is set before the icon is read, and the colour check retries while the
    // brush animates.
    button->setEnabled(!disabled);
    QObject* icon = window.Part(button, "ChildPathIcon");
    QVERIFY(icon);
    QTRY_COMPARE(icon->property("foreground").value<QColor>(), PaletteColour(colour));
}

void TestButtonStyles::layoutButtonRoundsOnlyItsBottomCorners() {
    Window window(QStringLiteral("LayoutButton { objectName: \"subject\"; x: 40; y: 40 }"));
    QVERIFY2(window.IsValid(), qPrintable(window.Errors()));
    const QColor border = PaletteColour(CSDefault);
    // The window is grabbed as it is drawn. The button's natural size of 17 by 12 at (40, 40)
    // covers x 40 to 56 and y 40 to 51.
    const QImage frame = window.Get()->grabWindow();
    // The top corners are square, so the corner pixels carry the border colour.
    QCOMPARE(frame.pixelColor(40, 40), border);
    QCOMPARE(frame.pixelColor(56, 40), border);
    // The bottom corners are rounded with radius 2, so the corner pixels lie outside the border.
    // The pixel midway along the bottom edge still has it.
    QVERIFY(frame.pixelColor(40, 51) != border);
    QVERIFY(frame.pixelColor(56, 51) != border);
    QCOMPARE(frame.pixelColor(48, 51), border);
}

void TestButtonStyles::toolbarButtonNeverTakesFocus() {
    // Three buttons in a row: Tab from "before" must skip the toolbar button.
    Window window(QStringLiteral("RegularButton { objectName: \"before\"; x: 10; y: 10 }\n"
                                 "ToolbarButton { objectName: \"subject\"; x: 100; y: 10 }\n"
                                 "RegularButton { objectName: \"after\"; x: 140; y: 10 }"));
    QVERIFY2(window.IsValid(), qPrintable(window.Errors()));
    QQuickItem* toolbarButton = window.Item("subject");
    QSignalSpy clicked(toolbarButton, SIGNAL(clicked()));

    window.Click(toolbarButton);
    // A click still emits clicked exactly once without giving the toolbar button focus.
    QCOMPARE(clicked.count(), 1);
    QVERIFY(!toolbarButton->hasActiveFocus());

    window.Item("before")->forceActiveFocus(Qt::TabFocusReason);
    window.Key(Qt::Key_Tab);
    QVERIFY(window.Item("after")->hasActiveFocus());
    QVERIFY(!toolbarButton->hasActiveFocus());
}

void TestButtonStyles::recoloursWhenTheVariantChanges() {
    Window window(QStringLiteral("RegularButton { objectName: \"subject\"; x: 40; y: 40 }"));
    QVERIFY2(window.IsValid(), qPrintable(window.Errors()));
    QObject* presenter = window.Part(window.Item("subject"), "PART_ContentPresenter");
    // The fill under variant false, kept for comparison after the switch.
    const QColor light = PaletteColour(CFDefault);
    QCOMPARE(Read(presenter, "color").value<QColor>(), light);

    SelectVariant(true);
    // This guards that the two variants differ; otherwise the checks below would prove nothing.
    QVERIFY(PaletteColour(CFDefault) != light);
    // The colours follow the variant change through their transitions, so the checks retry.
    QTRY_COMPARE(Read(presenter, "color").value<QColor>(), PaletteColour(CFDefault));
    QTRY_COMPARE(Read(presenter, "foreground").value<QColor>(), PaletteColour(TFPrimary));
}

void TestButtonStyles::toolTipColours_data() {
    QTest::addColumn<bool>("switchWhileOpen");
    QTest::newRow("opened dark") << false;
    QTest::newRow("switched to dark while open") << true;
}

// A tooltip draws its text in TextFillColorPrimary on MenuFlyoutPresenterBackground inside a
// MenuFlyoutPresenterBorderBrush border, whatever QPalette it inherits, and follows a variant
// change while it is open.
void TestButtonStyles::toolTipColours() {
    QFETCH(bool, switchWhileOpen);
    // "opened dark" selects variant true before the tooltip exists. The other row opens it on
    // variant false and switches once it is shown.
    SelectVariant(!switchWhileOpen);
    // A QPalette of one colour around it: the tooltip reads the palette through Theme alone.
    Window window(QStringLiteral("RegularButton { x: 40; y: 80; width: 200; "
                                 "palette { dark: \"red\"; toolTipBase: \"red\"; "
                                 "toolTipText: \"red\"; window: \"red\" } "
                                 "PlainTextToolTip { objectName: \"tip\"; text: \"Tip\"; "
                                 "visible: true } }"));
    QVERIFY2(window.IsValid(), qPrintable(window.Errors()));
    // Looked up by objectName among all of the window's descendants.
    auto* tip = window.Get()->findChild<QObject*>(QStringLiteral("tip"));
    QVERIFY(tip);
    // Waiting until the tooltip is open ensures the switch below happens while it is shown.
    QTRY_VERIFY(tip->property("opened").toBool());
    if (switchWhileOpen)
        SelectVariant(true);

    auto* frame = tip->property("background").value<QQuickItem*>();
    QVERIFY(frame);
    // The background's box is mapped to scene coordinates so it can be compared with window
    // pixels.
    const QRect box = frame->mapRectToScene(QRectF(0, 0, frame->width(), frame->height())).toRect();
    // The middle of the top edge must show the border brush. This is retried because the colours
    // may still be moving to the new variant.
    QTRY_COMPARE(window.Pixel(box.topLeft() + QPoint(box.width() / 2, 0)),
                 PaletteColour("MenuFlyoutPresenterBorderBrush"));
    // A point two pixels in from the left edge, at half height, is taken to show the fill.
    QCOMPARE(window.Pixel(box.topLeft() + QPoint(2, box.height() / 2)),
             PaletteColour("MenuFlyoutPresenterBackground"));
    // The text colour is read from the tooltip's content item rather than from pixels.
    QCOMPARE(Read(tip, "contentItem.color").value<QColor>(), PaletteColour(TFPrimary));
}

QTEST_MAIN(TestButtonStyles)
#include "tst_buttonstyles.moc"
