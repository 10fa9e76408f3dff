/*
 * Checks the card list, menu item, tab and check box styles by loading small QML snippets into a
 * test window and comparing colours, fonts, sizes, pixels and transition settings with the
 * installed palette and with fixed numbers. Each test builds a Window from QML text and checks
 * IsValid before anything else. It then reaches items by objectName and template parts by name
 * through Part. Interaction states are set as int flag sets through Apply, or by Click, Hover, Key
 * and Press, and values are read back with Read or property. Data-driven tests take one row per
 * run from their _data slot; initTestCase installs the palette once, and scrollBarHandleColours
 * switches the dark variant on and back off.
 */
#include "tests/Support/StyleHarness.h"
#include "tests/Support/WindowDriver.h"

#include "Kestu.Controls.Core/Theme/ThemeState.h"

#include <QTest>

using namespace StyleTest;
using namespace StyleTest::Key;

namespace {

// Two-card list shared by the card tests. Each delegate's objectName carries its index (item0,
// card0, title0, description0 and so on), so tests can fetch the parts by name. The second model
// string is the one longDescriptionEndsInEllipsis expects to be truncated at this 300 width. Each
// card's selected flag is bound to ListView.isCurrentItem, so changing currentIndex is what
// selects a card.
const char* const CardList = R"(
PanelListBox {
    objectName: "list"
    x: 20; y: 10; width: 300; height: 280
    model: ["Short description", "A description far too long to fit on one line of a card that is only three hundred wide"]
    delegate: PanelListBoxItem {
        id: entry
        required property string modelData
        objectName: "item" + index
        contentItem: ApplicationPanel {
            objectName: "card" + entry.index
            selected: entry.ListView.isCurrentItem
            contentItem: ColumnLayout {
                spacing: 0
                PanelTitle { objectName: "title" + entry.index; text: "Title" }
                PanelDescription { objectName: "description" + entry.index; Layout.fillWidth: true; text: entry.modelData }
            }
        }
    }
}
)";

} // namespace

// QtTest runs the private slots as test functions in declaration order. Where a slot named
// foo_data exists, it is called first, and foo then runs once per row it adds.
class TestListStyles : public QObject {
    Q_OBJECT

private slots:
    // Runs once before any test function, so the palette is in place for every colour check below.
    void initTestCase() { InstallPalette(); }

    // Each _data slot fills a table of rows; the slot declared right after it fetches one row per
    // run.
    void cardLooks_data();
    void cardLooks();
    void cardContentSitsInsideBorderAndPadding();
    void cardTexts();
    void cardListDrawsNoHighlight();
    void scrollBarHandleColours_data();
    void scrollBarHandleColours();
    void cardsAreAtLeast110HighAnd6Apart();
    void longDescriptionEndsInEllipsis();
    void clickAndArrowKeysSelectCards();
    void menuItemLooks_data();
    void menuItemLooks();
    void menuItemParts_data();
    void menuItemParts();
    void narrowShortcutItemElidesItsHeader();
    void menuIconGlyphTypes_data();
    void menuIconGlyphTypes();
    void menuItemDrawsItsActionsGeometry_data();
    void menuItemDrawsItsActionsGeometry();
    void openMenuPaintsNoHighlight();
    void tabItemLooks_data();
    void tabItemLooks();
    void tabControlShowsThePageOfTheCurrentTab();
    void checkBoxLooks_data();
    void checkBoxLooks();
    void everyCheckBoxIsStyled();
    void transitions_data();
    void transitions();
};

// Rows give interaction states as an int flag set (Selected | Hover combines two) and the palette
// key the card's border must reach. The last row shows that selection wins over hover.
void TestListStyles::cardLooks_data() {
    QTest::addColumn<int>("states");
    QTest::addColumn<QString>("border");

    QTest::newRow("rest") << int(Rest) << CSDefault;
    QTest::newRow("hover") << int(Hover) << CSSecondary;
    QTest::newRow("selected") << int(Selected) << Accent;
    QTest::newRow("selected over hover") << int(Selected | Hover) << Accent;
}

// The Selected bit becomes the QML selected property when the card is built, while the whole flag
// set is also handed to Apply. For "selected over hover", states is Selected | Hover, so the
// snippet gets selected: true and the border must settle on Accent, not CSSecondary.
void TestListStyles::cardLooks() {
    QFETCH(int, states);
    QFETCH(QString, border);

    // arg puts true or false in place of %1, depending on the Selected bit.
    Window window(QStringLiteral("ApplicationPanel { objectName: \"subject\"; x: 20; y: 20; "
                                 "width: 200; height: 80; selected: %1 }")
                      .arg(states & Selected ? "true" : "false"));
    QVERIFY2(window.IsValid(), qPrintable(window.Errors()));
    // The card's border is looked up as its PanelBorder template part; the QVERIFY stops the row
    // if the part is absent.
    QQuickItem* card = window.Item("subject");
    QObject* frame = window.Part(card, "PanelBorder");
    QVERIFY(frame);
    // Apply returns false when it cannot put the card into the requested states, and that ends the
    // row.
    QVERIFY(window.Apply(card, states));

    // QTRY_COMPARE polls until the colour matches or its timeout ends, because the border colour
    // is animated.
    QTRY_COMPARE(Read(frame, "border.color").value<QColor>(), Expected(border));
    // Again once the 120-ms transition has surely ended: a colour still on its way from the
    // previous look (selected, then hovered) must not pass for the look in force.
    QTest::qWait(300);
    QCOMPARE(Read(frame, "border.color").value<QColor>(), Expected(border));
    // Fill, stroke width and corner radius do not depend on the state: every row expects the same
    // three values.
    QCOMPARE(Read(frame, "color").value<QColor>(), PaletteColour("ContentBackgroundColor"));
    QCOMPARE(Read(frame, "border.width").toDouble(), 2.0);
    QCOMPARE(Read(frame, "radius").toDouble(), 7.0);
}

// The content starts inside the 2-wide border and the 10, 7, 10, 7 padding: 12 from the card's
// left and right edges, 9 from its top and bottom.
void TestListStyles::cardContentSitsInsideBorderAndPadding() {
    // A magenta content item makes the content area countable in a grab of the window.
    Window window(QStringLiteral(
        "ApplicationPanel { objectName: \"subject\"; x: 20; y: 20; width: 200; height: 80; "
        "contentItem: Rectangle { color: \"#ff00ff\" } }"));
    QVERIFY2(window.IsValid(), qPrintable(window.Errors()));
    const QColor content(0xff, 0x00, 0xff);
    const QImage image = window.Get()->grabWindow();
    // Worked numbers: 200 - 24 = 176 wide and 80 - 18 = 62 high give 10912 magenta pixels inside
    // the whole card's rectangle, so none may fall in the border or padding band.
    QCOMPARE(Kestu::Tests::CountPixels(image, QRect(20, 20, 200, 80), content),
             (200 - 24) * (80 - 18));
    // The same count inside the rectangle that starts at 32, 29 (20 + 12, 20 + 9) and is 176 x 62
    // proves that the content fills exactly that inset box, neither smaller nor shifted.
    QCOMPARE(Kestu::Tests::CountPixels(image, QRect(32, 29, 200 - 24, 80 - 18), content),
             (200 - 24) * (80 - 18));
}

// Title and description styling is read straight from the delegates' items. No state is applied,
// so plain QCOMPARE is enough, with no waiting.
void TestListStyles::cardTexts() {
    Window window(QString::fromLatin1(CardList));
    QVERIFY2(window.IsValid(), qPrintable(window.Errors()));
    QQuickItem* title = window.Item("title0");
    QQuickItem* description = window.Item("description0");
    QVERIFY(title && description);
    QCOMPARE(title->property("color").value<QColor>(), PaletteColour(TFPrimary));
    QCOMPARE(title->property("font").value<QFont>().pixelSize(), 16);
    QCOMPARE(title->property("font").value<QFont>().weight(), QFont::Medium);
    QCOMPARE(description->property("color").value<QColor>(), PaletteColour(TFSecondary));
    QCOMPARE(description->property("font").value<QFont>().pixelSize(), 12);
    // With the column's spacing at 0, this 1-pixel top padding is the only space between title and
    // description.
    QCOMPARE(description->property("topPadding").toDouble(), 1.0);
}

// The list must have no highlight delegate, and each item's own presenter must stay invisible even
// when the item is current, focused and hovered at once.
void TestListStyles::cardListDrawsNoHighlight() {
    Window window(QString::fromLatin1(CardList));
    QVERIFY2(window.IsValid(), qPrintable(window.Errors()));
    QQuickItem* list = window.Item("list");
    // highlight is the ListView property that holds a highlight component; it must be unset.
    QCOMPARE(list->property("highlight").value<QObject*>(), nullptr);
    const QColor windowBackground = PaletteColour("SolidBackgroundFillColorBase");

    // The current item is selected, focused and hovered at once.
    list->setProperty("currentIndex", 0);
    // Focus is given with TabFocusReason, as keyboard navigation would give it.
    list->forceActiveFocus(Qt::TabFocusReason);
    QQuickItem* item = window.Item("item0");
    window.Hover(item);
    QTRY_VERIFY(item->property("hovered").toBool());
    // highlighted must already be true once currentIndex is 0, so it is checked without polling.
    QVERIFY(item->property("highlighted").toBool());

    // Both the hovered current item and the untouched one are checked. Alpha 0 and a zero border
    // width mean the presenter paints nothing in either.
    for (const QString name : {"item0", "item1"}) {
        QObject* presenter = window.Part(window.Item(name), "PART_ContentPresenter");
        QVERIFY(presenter);
        QCOMPARE(Read(presenter, "color").value<QColor>().alpha(), 0);
        QCOMPARE(Read(presenter, "border.width").toDouble(), 0.0);
    }
    // Outside the card's rounded corner the window shows through: nothing behind the card.
    const QPointF corner = item->mapToScene(QPointF(0, 0));
    QCOMPARE(window.Pixel(corner.toPoint()), windowBackground);
    // Three pixels below the item's bottom, halfway across its width, falls inside the 6-pixel gap
    // between cards.
    const QPointF gap = item->mapToScene(QPointF(item->width() / 2, item->height() + 3));
    QCOMPARE(window.Pixel(gap.toPoint()), windowBackground);
}

// Light and dark rows both expect the stroke colour. The pressed row runs in the dark variant and
// expects the menu border brush instead.
void TestListStyles::scrollBarHandleColours_data() {
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("pressed");
    QTest::addColumn<QString>("colour");
    QTest::newRow("light") << false << false << CSSecondary;
    QTest::newRow("dark") << true << false << CSSecondary;
    QTest::newRow("pressed") << true << true << QStringLiteral("MenuFlyoutPresenterBorderBrush");
}

// The list's scroll bar handle, shown while it scrolls: ControlStrokeColorSecondary, the menu
// border's colour while the pointer holds it, whatever QPalette the list has.
void TestListStyles::scrollBarHandleColours() {
    QFETCH(bool, dark);
    QFETCH(bool, pressed);
    QFETCH(QString, colour);
    // The list's own palette sets mid and dark to red; a handle coloured from QPalette would
    // therefore fail the comparison with the style colour.
    Window window(QStringLiteral(R"(
PanelListBox {
    objectName: "list"
    x: 20; y: 10; width: 300; height: 280
    palette { mid: "red"; dark: "red" }
    model: 20
    delegate: PanelListBoxItem { contentItem: PanelTitle { text: "Entry" } }
})"));
    QVERIFY2(window.IsValid(), qPrintable(window.Errors()));
    QQuickItem* list = window.Item("list");
    QQuickItem* scrollBar = nullptr;
    // The scroll bar is found among the list's child items by class name; if several match, the
    // last one found is kept.
    for (QQuickItem* child : list->childItems())
        if (child->inherits("QQuickScrollBar"))
            scrollBar = child;
    QVERIFY(scrollBar);
    auto* handle = scrollBar->property("contentItem").value<QQuickItem*>();
    QVERIFY(handle);
    // The variant is switched before any press, so the PaletteColour lookup below resolves in the
    // same variant the handle uses.
    SelectVariant(dark);
    if (pressed) {
        window.Press(scrollBar);
        // Waits until the press has registered on the scroll bar itself before the colour is
        // checked.
        QTRY_VERIFY(scrollBar->property("pressed").toBool());
    }
    QTRY_COMPARE(handle->property("color").value<QColor>(), PaletteColour(colour));
    if (pressed)
        window.Release(scrollBar);
    // Restores the light variant so the tests after this one start from it.
    SelectVariant(false);
}

// Row height, full list width, a 6-pixel gap and no delegate padding. With a 110-high first card,
// the second must start 116 below the first.
void TestListStyles::cardsAreAtLeast110HighAnd6Apart() {
    Window window(QString::fromLatin1(CardList));
    QVERIFY2(window.IsValid(), qPrintable(window.Errors()));
    QQuickItem* first = window.Item("item0");
    QQuickItem* second = window.Item("item1");
    QVERIFY(first && second);
    QCOMPARE(first->height(), 110.0);
    QCOMPARE(first->width(), 300.0);
    QCOMPARE(second->y() - first->y(), first->height() + 6);
    QCOMPARE(first->property("padding").toDouble(), 0.0);
}

// lineCount 1 rules out wrapping and truncated rules out an untouched overflow. Together with
// ElideRight, they show that the long text ends in an ellipsis on its single line, while the short
// one fits whole.
void TestListStyles::longDescriptionEndsInEllipsis() {
    Window window(QString::fromLatin1(CardList));
    QVERIFY2(window.IsValid(), qPrintable(window.Errors()));
    QQuickItem* shortText = window.Item("description0");
    QQuickItem* longText = window.Item("description1");
    QQuickItem* card = window.Item("card1");
    QVERIFY(shortText && longText && card);

    QVERIFY(!shortText->property("truncated").toBool());
    QVERIFY(longText->property("truncated").toBool());
    QCOMPARE(longText->property("lineCount").toInt(), 1);
    QCOMPARE(longText->property("elide").toInt(), int(Qt::ElideRight));
    // On the 300-wide card the description may be at most 280 wide.
    QVERIFY(longText->width() <= card->width() - 20);
}

// Clicking the second card makes it current at once, so currentIndex is compared directly, while
// the border colours animate and are polled.
void TestListStyles::clickAndArrowKeysSelectCards() {
    Window window(QString::fromLatin1(CardList));
    QVERIFY2(window.IsValid(), qPrintable(window.Errors()));
    QQuickItem* list = window.Item("list");
    // Both border parts are fetched once and read again after each selection change.
    QObject* firstBorder = window.Part(window.Item("card0"), "PanelBorder");
    QObject* secondBorder = window.Part(window.Item("card1"), "PanelBorder");

    window.Click(window.Item("item1"));
    QCOMPARE(list->property("currentIndex").toInt(), 1);
    QTRY_COMPARE(Read(secondBorder, "border.color").value<QColor>(), PaletteColour(Accent));
    // The first card must lose its accent at the same time, which shows that only the current card
    // looks selected.
    QTRY_COMPARE(Read(firstBorder, "border.color").value<QColor>(), PaletteColour(CSDefault));

    // Up arrow moves the current index from 1 to 0; this relies on the list having key focus after
    // the click.
    window.Key(Qt::Key_Up);
    QCOMPARE(list->property("currentIndex").toInt(), 0);
    QTRY_COMPARE(Read(firstBorder, "border.color").value<QColor>(), PaletteColour(Accent));
}

// Each row holds the type, the states, the layout root colour, the header colour, one opacity
// shared by the header and icon presenters, and the icon colour.
void TestListStyles::menuItemLooks_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("states");
    QTest::addColumn<QString>("background");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("presenterOpacity");
    QTest::addColumn<QString>("icon");

    const QString base = QStringLiteral("SolidBackgroundFillColorBase");
    // Main, dialog and parent items get one row for each of the four states, and every row of a
    // type expects the same colours: hover, focus and press change none of them.
    for (const int state : {int(Rest), int(Hover), int(Focus), int(Hover | Pressed)}) {
        // suffix turns the state into the tail of the row name; QByteArray plus a C string builds
        // names such as "main hover: no highlight".
        const QByteArray suffix = state == Rest    ? " rest"
                                  : state == Hover ? " hover: no highlight"
                                  : state == Focus ? " focus: no highlight"
                                                   : " pressed: no highlight";
        QTest::newRow("main" + suffix)
            << "MainMenuItem" << state << base << TFPrimary << 1.0 << TFPrimary;
        QTest::newRow("dialog" + suffix)
            << "DialogMenuItem" << state << "SolidBackgroundFillColorSecondary" << TFPrimary << 1.0
            << TFPrimary;
        QTest::newRow("parent" + suffix)
            << "ParentMenuItem" << state << Transparent << TFPrimary << 1.0 << TFPrimary;
    }
    QTest::newRow("main disabled")
        << "MainMenuItem" << int(Disabled) << base << TFDisabled << 1.0 << TFDisabled;
    QTest::newRow("parent disabled")
        << "ParentMenuItem" << int(Disabled) << Transparent << TFDisabled << 1.0 << TFDisabled;

    // Sub and context items keep a transparent background. Their icon is secondary at rest and on
    // focus, and turns primary on hover or press.
    for (const QString type : {"SubMenuItem", "ContextMenuItem"}) {
        const QByteArray name = type.toLatin1();
        QTest::newRow(name + " rest")
            << type << int(Rest) << Transparent << TFPrimary << 1.0 << TFSecondary;
        QTest::newRow(name + " hover: icon turns primary")
            << type << int(Hover) << Transparent << TFPrimary << 1.0 << TFPrimary;
        QTest::newRow(name + " focus: no highlight")
            << type << int(Focus) << Transparent << TFPrimary << 1.0 << TFSecondary;
        QTest::newRow(name + " pressed: icon primary")
            << type << int(Hover | Pressed) << Transparent << TFPrimary << 1.0 << TFPrimary;
    }
    // Only the disabled SubMenuItem dims its header and icon presenters to 0.7, also when hovered;
    // the other disabled types keep opacity 1.
    QTest::newRow("sub disabled at 70 %")
        << "SubMenuItem" << int(Disabled) << Transparent << TFDisabled << 0.7 << TFDisabled;
    QTest::newRow("sub disabled over hover")
        << "SubMenuItem" << int(Hover | Disabled) << Transparent << TFDisabled << 0.7 << TFDisabled;
    QTest::newRow("context disabled")
        << "ContextMenuItem" << int(Disabled) << Transparent << TFDisabled << 1.0 << TFDisabled;
    // Shortcut items keep a primary icon even at rest, unlike sub and context items.
    QTest::newRow("shortcut rest")
        << "ShortcutMenuItem" << int(Rest) << Transparent << TFPrimary << 1.0 << TFPrimary;
    QTest::newRow("shortcut hover: no highlight")
        << "ShortcutMenuItem" << int(Hover) << Transparent << TFPrimary << 1.0 << TFPrimary;
    QTest::newRow("shortcut disabled")
        << "ShortcutMenuItem" << int(Disabled) << Transparent << TFDisabled << 1.0 << TFDisabled;
}

// Every type is built from the same 200-wide snippet with a test geometry. All named parts are
// found before the state is applied, so a missing part fails the row before any interaction.
void TestListStyles::menuItemLooks() {
    QFETCH(QString, type);
    QFETCH(int, states);
    QFETCH(QString, background);
    QFETCH(QString, text);
    QFETCH(double, presenterOpacity);
    QFETCH(QString, icon);

    Window window(
        QStringLiteral("%1 { objectName: \"subject\"; x: 20; y: 20; width: 200; "
                       "text: \"&Entry\"; iconGeometry: Theme.resource(\"TestGeometry\") }")
            .arg(type));
    QVERIFY2(window.IsValid(), qPrintable(window.Errors()));
    QQuickItem* item = window.Item("subject");
    QObject* layoutRoot = window.Part(item, "PART_LayoutRoot");
    QObject* header = window.Part(item, "PART_HeaderPresenter");
    QObject* iconPresenter = window.Part(item, "PART_IconPresenter");
    QVERIFY(layoutRoot && header && iconPresenter);
    // The path icon is the first QQuickItem found below the icon presenter.
    auto* pathIcon = iconPresenter->findChild<QQuickItem*>();
    QVERIFY(pathIcon);
    QVERIFY(window.Apply(item, states));

    // The colours are polled; the opacities are read once, after the header colour has matched.
    QTRY_COMPARE(Read(layoutRoot, "color").value<QColor>(), Expected(background));
    QTRY_COMPARE(Read(header, "color").value<QColor>(), Expected(text));
    QCOMPARE(Read(header, "opacity").toDouble(), presenterOpacity);
    QCOMPARE(Read(iconPresenter, "opacity").toDouble(), presenterOpacity);
    QTRY_COMPARE(Read(pathIcon, "foreground").value<QColor>(), Expected(icon));
    // "Entry", E underlined.
    QCOMPARE(Read(header, "text").toString(), QStringLiteral("<u>E</u>ntry"));
    // Releases the press that the Pressed flag left, so the button is not held for the rest of the
    // row.
    if (states & Pressed)
        window.Release(item);
}

// Each row names an item type, a template part (empty for the item itself), a property and the
// QVariant it must equal.
void TestListStyles::menuItemParts_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("part");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("value");

    QTest::newRow("main 28 high") << "MainMenuItem"
                                  << ""
                                  << "height" << QVariant(28.0);
    QTest::newRow("main padding") << "MainMenuItem"
                                  << ""
                                  << "leftPadding" << QVariant(10.0);
    QTest::newRow("main icon presenter 30") << "MainMenuItem"
                                            << "PART_IconPresenter"
                                            << "width" << QVariant(30.0);
    QTest::newRow("dialog icon presenter 30") << "DialogMenuItem"
                                              << "PART_IconPresenter"
                                              << "height" << QVariant(30.0);
    QTest::newRow("parent 28 high") << "ParentMenuItem"
                                    << ""
                                    << "height" << QVariant(28.0);
    QTest::newRow("parent chevron 6 wide") << "ParentMenuItem"
                                           << "PART_ChevronPath"
                                           << "width" << QVariant(6.0);
    QTest::newRow("parent chevron 12 high") << "ParentMenuItem"
                                            << "PART_ChevronPath"
                                            << "height" << QVariant(12.0);
    // The chevron's geometry must be the very resource that the current theme returns for
    // ChevronPathDataRight; it is fetched while the rows are being built.
    QTest::newRow("parent chevron is the right chevron")
        << "ParentMenuItem"
        << "PART_ChevronPath"
        << "geometry"
        << Kestu::Controls::Core::ThemeState::Current()->FindResource("ChevronPathDataRight");
    QTest::newRow("parent chevron shown") << "ParentMenuItem"
                                          << "PART_ChevronPath"
                                          << "visible" << QVariant(true);
    QTest::newRow("parent chevron primary") << "ParentMenuItem"
                                            << "PART_ChevronPath"
                                            << "foreground" << QVariant(PaletteColour(TFPrimary));
    QTest::newRow("sub 28 high") << "SubMenuItem"
                                 << ""
                                 << "height" << QVariant(28.0);
    QTest::newRow("sub padding left 10") << "SubMenuItem"
                                         << ""
                                         << "leftPadding" << QVariant(10.0);
    QTest::newRow("sub padding right 10") << "SubMenuItem"
                                          << ""
                                          << "rightPadding" << QVariant(10.0);
    QTest::newRow("parent padding left 10") << "ParentMenuItem"
                                            << ""
                                            << "leftPadding" << QVariant(10.0);
    QTest::newRow("dialog padding left 10") << "DialogMenuItem"
                                            << ""
                                            << "leftPadding" << QVariant(10.0);
    QTest::newRow("sub toggle presenter 14") << "SubMenuItem"
                                             << "PART_ToggleIconPresenter"
                                             << "width" << QVariant(14.0);
    QTest::newRow("sub toggle presenter 14 high") << "SubMenuItem"
                                                  << "PART_ToggleIconPresenter"
                                                  << "height" << QVariant(14.0);
    // Context items use 15 left and 5 top padding and none on the right, unlike the 10 left
    // padding of the other types.
    QTest::newRow("context padding left 15") << "ContextMenuItem"
                                             << ""
                                             << "leftPadding" << QVariant(15.0);
    QTest::newRow("context padding top 5") << "ContextMenuItem"
                                           << ""
                                           << "topPadding" << QVariant(5.0);
    QTest::newRow("context padding right 0") << "ContextMenuItem"
                                             << ""
                                             << "rightPadding" << QVariant(0.0);
    // The shortcut rows rely on the Ctrl+Q inputGestureText that menuItemParts adds to every type
    // that is not a bar entry.
    QTest::newRow("shortcut text shown") << "ShortcutMenuItem"
                                         << "PART_InputGestureText"
                                         << "text" << QVariant("Ctrl+Q");
    QTest::newRow("shortcut 24 after the header") << "ShortcutMenuItem"
                                                  << "PART_InputGestureText"
                                                  << "Layout.leftMargin" << QVariant(24.0);
    QTest::newRow("shortcut 12 before the end") << "ShortcutMenuItem"
                                                << "PART_InputGestureText"
                                                << "Layout.rightMargin" << QVariant(12.0);
}

void TestListStyles::menuItemParts() {
    QFETCH(QString, type);
    QFETCH(QString, part);
    QFETCH(QString, property);
    QFETCH(QVariant, value);

    // Menu-bar entries have no check mark or shortcut.
    const bool barEntry = type == "MainMenuItem" || type == "DialogMenuItem";
    const QString extra = barEntry ? QString()
                                   : QStringLiteral("checkable: true; checked: true; "
                                                    "inputGestureText: \"Ctrl+Q\"");
    // arg(type, extra) fills %1 and %2 in one pass; for bar types %2 stays empty.
    Window window(QStringLiteral("%1 { objectName: \"subject\"; x: 20; y: 20; text: \"Entry\"; "
                                 "iconGeometry: Theme.resource(\"TestGeometry\"); %2 }")
                      .arg(type, extra));
    QVERIFY2(window.IsValid(), qPrintable(window.Errors()));
    QQuickItem* item = window.Item("subject");
    // An empty part name means the property is read on the item itself.
    QObject* target = part.isEmpty() ? item : window.Part(item, part);
    QVERIFY(target);
    // Layout.* values live on the Layout attached object, not on the part. That object is found
    // among the part's children by a class name containing LayoutAttached, and mid(7) strips the
    // seven-character "Layout." prefix, so "Layout.leftMargin" reads leftMargin.
    if (property.startsWith("Layout.")) {
        QObject* layout = nullptr;
        for (QObject* child : target->children())
            if (QByteArray(child->metaObject()->className()).contains("LayoutAttached"))
                layout = child;
        QVERIFY(layout);
        QCOMPARE(layout->property(property.mid(7).toLatin1()), value);
        return;
    }
    // toLatin1 turns the name into the byte form that QObject::property takes.
    QCOMPARE(target->property(property.toLatin1()), value);
}

// Too narrow for all of its content, a shortcut entry keeps its icon and shortcut and cuts its
// header short with an ellipsis instead of dropping it.
void TestListStyles::narrowShortcutItemElidesItsHeader() {
    // The 120-pixel width and the long header force the row's layout to shrink something.
    Window window(
        QStringLiteral("ShortcutMenuItem { objectName: \"subject\"; x: 20; y: 20; width: 120; "
                       "text: \"&Documentation and help\"; inputGestureText: \"Ctrl+Q\"; "
                       "iconGeometry: Theme.resource(\"TestGeometry\") }"));
    QVERIFY2(window.IsValid(), qPrintable(window.Errors()));
    QQuickItem* item = window.Item("subject");
    auto* icon = qobject_cast<QQuickItem*>(window.Part(item, "PART_IconPresenter"));
    auto* header = qobject_cast<QQuickItem*>(window.Part(item, "PART_HeaderPresenter"));
    auto* shortcut = qobject_cast<QQuickItem*>(window.Part(item, "PART_InputGestureText"));
    QVERIFY(icon && header && shortcut);
    // The icon presenter keeps its 16-pixel width and the shortcut keeps at least its implicit
    // width, so only the header may give way.
    QCOMPARE(icon->width(), 16.0);
    QVERIFY(shortcut->width() >= shortcut->implicitWidth());
    // Room for the first letter and the ellipsis (two ems of the 12-pixel font).
    QVERIFY2(header->width() >= 24, qPrintable(QString::number(header->width())));
    QVERIFY(header->isVisible());
    // Maps a 1-high strip of each part to scene space, so their horizontal edges can be compared
    // although the parts sit in different parents.
    const QRectF headerBox = header->mapRectToScene(QRectF(0, 0, header->width(), 1));
    const QRectF shortcutBox = shortcut->mapRectToScene(QRectF(0, 0, shortcut->width(), 1));
    // The header must end at least 24 before the shortcut, the shortcut's Layout.leftMargin; the
    // extra 0.5 allows for fractional layout positions.
    QVERIFY(headerBox.right() <= shortcutBox.left() - 24 + 0.5);
    // The header's text is cut short, not wrapped or spilled.
    QVERIFY(header->property("truncated").toBool());
    QCOMPARE(header->property("lineCount").toInt(), 1);
}

// The rows cover three types and several states. Every enabled row expects GlyphType8Color and the
// disabled one expects GlyphDisabledColor.
void TestListStyles::menuIconGlyphTypes_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("states");
    QTest::addColumn<QString>("colour");

    // A glyph class wins over the items' own icon colours, in every state.
    QTest::newRow("sub") << "SubMenuItem" << int(Rest) << "GlyphType8Color";
    QTest::newRow("sub hovered") << "SubMenuItem" << int(Hover) << "GlyphType8Color";
    QTest::newRow("sub disabled") << "SubMenuItem" << int(Disabled) << "GlyphDisabledColor";
    QTest::newRow("context") << "ContextMenuItem" << int(Rest) << "GlyphType8Color";
    QTest::newRow("main") << "MainMenuItem" << int(Rest) << "GlyphType8Color";
}

// glyphType: 8 is set on the item, and the icon's foreground must then take the palette colour
// named in the row, whatever state Apply sets.
void TestListStyles::menuIconGlyphTypes() {
    QFETCH(QString, type);
    QFETCH(int, states);
    QFETCH(QString, colour);

    Window window(QStringLiteral("%1 { objectName: \"subject\"; x: 20; y: 20; text: \"Entry\"; "
                                 "glyphType: 8; iconGeometry: Theme.resource(\"TestGeometry\") }")
                      .arg(type));
    QVERIFY2(window.IsValid(), qPrintable(window.Errors()));
    QQuickItem* item = window.Item("subject");
    QVERIFY(window.Apply(item, states));
    auto* icon = window.Part(item, "PART_IconPresenter")->findChild<QQuickItem*>();
    QVERIFY(icon);
    QTRY_COMPARE(icon->property("foreground").value<QColor>(), PaletteColour(colour));
}

// action is QML text spliced into a PathIconAction, and drawn tells whether that text supplies a
// geometry. colour is the expected foreground: a palette key, or in the second row the literal
// "#ff8000" that the action sets.
void TestListStyles::menuItemDrawsItsActionsGeometry_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<bool>("drawn");

    QTest::newRow("in the item's icon colour")
        << "iconGeometry: Theme.resource(\"TestGeometry\")" << TFSecondary << true;
    QTest::newRow("in the action's icon colour")
        << "iconGeometry: Theme.resource(\"TestGeometry\"); icon.color: \"#ff8000\""
        << "#ff8000" << true;
    QTest::newRow("no geometry") << "" << TFSecondary << false;
}

// An item shows its PathIconAction's geometry with its own path icon, 14 x 14 in its 16 x 16
// presenter, in the action's icon colour where it sets one.
void TestListStyles::menuItemDrawsItsActionsGeometry() {
    QFETCH(QString, action);
    QFETCH(QString, colour);
    QFETCH(bool, drawn);

    // The icon geometry is given only on the action, so the item's own iconGeometry must mirror
    // what the action holds.
    Window window(QStringLiteral("SubMenuItem { objectName: \"subject\"; x: 20; y: 20; width: 200; "
                                 "action: PathIconAction { text: \"&Entry\"; %1 } }")
                      .arg(action));
    QVERIFY2(window.IsValid(), qPrintable(window.Errors()));
    QQuickItem* item = window.Item("subject");
    auto* presenter = qobject_cast<QQuickItem*>(window.Part(item, "PART_IconPresenter"));
    QVERIFY(presenter);
    auto* icon = presenter->findChild<QQuickItem*>();
    QVERIFY(icon);
    // When drawn, both the item and its icon must hold the very TestGeometry resource object;
    // otherwise both must be null.
    QObject* geometry =
        drawn ? Kestu::Tests::ResourceObject(QStringLiteral("TestGeometry")) : nullptr;
    QCOMPARE(Read(item, "iconGeometry").value<QObject*>(), geometry);
    QCOMPARE(Read(icon, "geometry").value<QObject*>(), geometry);
    QCOMPARE(icon->isVisible(), drawn);
    // The icon keeps its 14 x 14 size even when hidden.
    QCOMPARE(icon->size(), QSizeF(14, 14));
    QCOMPARE(Read(icon, "foreground").value<QColor>(), Expected(colour));

    // The triangle covers half of the 14 x 14 box in that colour, and nothing outside it.
    const QImage image = window.Get()->grabWindow();
    // The presenter's 16 x 16 box in scene pixels; toAlignedRect rounds outward to whole pixels.
    const QRect box = presenter->mapRectToScene(QRectF(0, 0, 16, 16)).toAlignedRect();
    int inside = 0;
    int outside = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (image.pixelColor(x, y) == Expected(colour))
                ++(box.adjusted(1, 1, -1, -1).contains(x, y) ? inside : outside);
    // Half of the 196 inner pixels is 98. Asking for at least 60 leaves room for edge pixels that
    // do not come out in the exact foreground colour. Without a geometry, no pixel may match.
    QVERIFY2(drawn ? inside >= 60 : inside == 0, qPrintable(QString::number(inside)));
    QCOMPARE(outside, 0);
}

// Opening a menu from the bar must not paint a highlight behind the bar entry, and hovering an
// entry of the open menu must not change how that entry's left edge is drawn.
void TestListStyles::openMenuPaintsNoHighlight() {
    Window window(QStringLiteral(R"(
MenuBar {
    x: 0; y: 0; width: 400
    MainMenuItem {
        objectName: "file"
        menu: Menu {
            objectName: "menu"
            SubMenuItem { objectName: "exit"; text: "E&xit" }
            SubMenuItem { objectName: "other"; text: "Other" }
        }
    }
}
)"));
    QVERIFY2(window.IsValid(), qPrintable(window.Errors()));
    QQuickItem* file = window.Item("file");
    QVERIFY(file);
    // A point 2 pixels into the bar entry at half its height, sampled before and after the menu
    // opens.
    const QPoint edge = file->mapToScene(QPointF(2, file->height() / 2)).toPoint();
    const QColor base = PaletteColour("SolidBackgroundFillColorBase");
    QCOMPARE(window.Pixel(edge), base);

    window.Click(file);
    QQuickItem* exit = nullptr;
    // The assignment inside the condition fetches exit again on every retry, until it is found,
    // visible and of non-zero height.
    QTRY_VERIFY((exit = window.Item("exit")) && exit->isVisible() && exit->height() > 0);
    QCOMPARE(window.Pixel(edge), base);

    const QPoint exitEdge = exit->mapToScene(QPointF(3, exit->height() / 2)).toPoint();
    // Whatever colour the exit entry shows 3 pixels in before hover must still be there after
    // hover.
    const QColor before = window.Pixel(exitEdge);
    window.Hover(exit);
    QTRY_VERIFY(exit->property("hovered").toBool());
    QCOMPARE(window.Pixel(exitEdge), before);
}

// modifiers is QML text added to the tab snippet, and weight is compared as a plain int. Only
// focus raises the weight to 500, only checked shows the accent pipe, and medium wins over large
// when both are set.
void TestListStyles::tabItemLooks_data() {
    QTest::addColumn<QString>("modifiers");
    QTest::addColumn<int>("states");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<int>("weight");
    QTest::addColumn<QString>("pipe");

    QTest::newRow("regular 13") << "" << int(Rest) << 13 << 400 << Transparent;
    QTest::newRow("large 16") << "large: true" << int(Rest) << 16 << 400 << Transparent;
    QTest::newRow("medium 14") << "medium: true" << int(Rest) << 14 << 400 << Transparent;
    QTest::newRow("medium wins over large")
        << "large: true; medium: true" << int(Rest) << 14 << 400 << Transparent;
    QTest::newRow("selected: accent bar") << "checked: true" << int(Rest) << 13 << 400 << Accent;
    QTest::newRow("hover") << "" << int(Hover) << 13 << 400 << Transparent;
    QTest::newRow("focus: medium weight") << "" << int(Focus) << 13 << 500 << Transparent;
    QTest::newRow("disabled keeps primary text") << "" << int(Disabled) << 13 << 400 << Transparent;
}

// Every tab is 30 high whatever its size modifier. In every row the layout root draws nothing and
// the label stays primary, disabled included.
void TestListStyles::tabItemLooks() {
    QFETCH(QString, modifiers);
    QFETCH(int, states);
    QFETCH(int, pixelSize);
    QFETCH(int, weight);
    QFETCH(QString, pipe);

    Window window(QStringLiteral("RegularTabItem { objectName: \"subject\"; x: 20; y: 20; "
                                 "text: \"Tab\"; %1 }")
                      .arg(modifiers));
    QVERIFY2(window.IsValid(), qPrintable(window.Errors()));
    QQuickItem* tab = window.Item("subject");
    QObject* layoutRoot = window.Part(tab, "PART_LayoutRoot");
    QObject* selectedPipe = window.Part(tab, "PART_SelectedPipe");
    QVERIFY(layoutRoot && selectedPipe);
    QVERIFY(window.Apply(tab, states));

    QCOMPARE(tab->height(), 30.0);
    const QFont font = tab->property("font").value<QFont>();
    QCOMPARE(font.pixelSize(), pixelSize);
    QCOMPARE(int(font.weight()), weight);
    // Only the pipe colour is polled; the transitions rows give it a 150-ms fade.
    QTRY_COMPARE(Read(selectedPipe, "color").value<QColor>(), Expected(pipe));
    QCOMPARE(Read(layoutRoot, "color").value<QColor>().alpha(), 0);
    QCOMPARE(Read(layoutRoot, "border.width").toDouble(), 0.0);
    QCOMPARE(tab->property("contentItem").value<QObject*>()->property("color").value<QColor>(),
             PaletteColour(TFPrimary));
}

// Two transparent page rectangles stand in for page contents, so their visibility alone shows
// which page the control displays.
void TestListStyles::tabControlShowsThePageOfTheCurrentTab() {
    Window window(QStringLiteral(R"(
RegularTabControl {
    objectName: "tabs"
    x: 10; y: 10; width: 300; height: 200
    tabs: [
        RegularTabItem { objectName: "firstTab"; text: "First" },
        RegularTabItem { objectName: "secondTab"; text: "Second" }
    ]
    Rectangle { objectName: "firstPage"; color: "#00ffffff" }
    Rectangle { objectName: "secondPage"; color: "#00ffffff" }
}
)"));
    QVERIFY2(window.IsValid(), qPrintable(window.Errors()));
    QQuickItem* tabs = window.Item("tabs");
    // A top padding of 7 places the tab row below the control's top, at y 10 + 7 = 17 in scene
    // coordinates, which is checked below.
    QCOMPARE(tabs->property("topPadding").toDouble(), 7.0);
    QCOMPARE(tabs->property("leftPadding").toDouble(), 0.0);
    // The control's Background part must draw nothing.
    QObject* background = window.Part(tabs, "Background");
    QVERIFY(background);
    QCOMPARE(Read(background, "color").value<QColor>().alpha(), 0);
    QCOMPARE(Read(background, "border.width").toDouble(), 0.0);
    QVERIFY(window.Item("firstPage")->isVisible());
    QVERIFY(!window.Item("secondPage")->isVisible());
    QCOMPARE(window.Item("firstTab")->mapToScene(QPointF(0, 0)).y(), 17.0);

    // Clicking the second tab switches currentIndex and page visibility at once; only the tab's
    // accent pipe is polled.
    window.Click(window.Item("secondTab"));
    QCOMPARE(tabs->property("currentIndex").toInt(), 1);
    QVERIFY(window.Item("secondPage")->isVisible());
    QVERIFY(!window.Item("firstPage")->isVisible());
    QTRY_COMPARE(
        Read(window.Part(window.Item("secondTab"), "PART_SelectedPipe"), "color").value<QColor>(),
        PaletteColour(Accent));
}

// tristate in the snippet lets Qt.PartiallyChecked be set. Each row gives the box fill key, the
// border key, the border width, the glyph fill key and the glyph opacity.
void TestListStyles::checkBoxLooks_data() {
    QTest::addColumn<QString>("checkState");
    QTest::addColumn<int>("states");
    QTest::addColumn<QString>("background");
    QTest::addColumn<QString>("border");
    QTest::addColumn<double>("borderWidth");
    QTest::addColumn<QString>("glyph");
    QTest::addColumn<double>("glyphOpacity");

    // Unchecked differs from checked only by a glyph opacity of 0; the box colours do not change
    // with the check state.
    QTest::newRow("unchecked") << "Qt.Unchecked" << int(Rest) << CFDefault << CSDefault << 1.0
                               << TFTertiary << 0.0;
    QTest::newRow("checked keeps the box colours")
        << "Qt.Checked" << int(Rest) << CFDefault << CSDefault << 1.0 << TFTertiary << 1.0;
    QTest::newRow("indeterminate")
        << "Qt.PartiallyChecked" << int(Rest) << CFDefault << CSDefault << 1.0 << TFTertiary << 1.0;
    QTest::newRow("hover") << "Qt.Checked" << int(Hover) << CFSecondary << CSSecondary << 1.0
                           << TFSecondary << 1.0;
    // Focus sets an Accent border 1.5 wide. Over hover it also keeps the default fill, while the
    // glyph still takes the hover colour.
    QTest::newRow("focus: accent border 1.5")
        << "Qt.Checked" << int(Focus) << CFDefault << Accent << 1.5 << TFTertiary << 1.0;
    QTest::newRow("focus over hover")
        << "Qt.Checked" << int(Focus | Hover) << CFDefault << Accent << 1.5 << TFSecondary << 1.0;
    // Disabled wins over hover in every column.
    QTest::newRow("disabled") << "Qt.Checked" << int(Disabled) << CFDisabled << CSDisabled << 1.0
                              << CSSecondary << 1.0;
    QTest::newRow("disabled over hover") << "Qt.Checked" << int(Hover | Disabled) << CFDisabled
                                         << CSDisabled << 1.0 << CSSecondary << 1.0;
}

// Colours and the glyph's opacity are polled because they animate; the border width is read once
// the border colour has settled.
void TestListStyles::checkBoxLooks() {
    QFETCH(QString, checkState);
    QFETCH(int, states);
    QFETCH(QString, background);
    QFETCH(QString, border);
    QFETCH(double, borderWidth);
    QFETCH(QString, glyph);
    QFETCH(double, glyphOpacity);

    Window window(QStringLiteral("CheckBox { objectName: \"subject\"; x: 20; y: 20; "
                                 "text: \"Option\"; tristate: true; checkState: %1 }")
                      .arg(checkState));
    QVERIFY2(window.IsValid(), qPrintable(window.Errors()));
    QQuickItem* checkBox = window.Item("subject");
    QObject* box = window.Part(checkBox, "NormalRectangle");
    QObject* mark = window.Part(checkBox, "CheckGlyph");
    QVERIFY(box && mark);
    QVERIFY(window.Apply(checkBox, states));

    QTRY_COMPARE(Read(box, "color").value<QColor>(), Expected(background));
    QTRY_COMPARE(Read(box, "border.color").value<QColor>(), Expected(border));
    QCOMPARE(Read(box, "border.width").toDouble(), borderWidth);
    QTRY_COMPARE(Read(mark, "fill").value<QColor>(), Expected(glyph));
    QTRY_COMPARE(Read(mark, "opacity").toDouble(), glyphOpacity);
    // A checked glyph is 10 wide; unchecked and partially checked glyphs must be narrower.
    if (checkState == "Qt.Checked")
        QCOMPARE(Read(mark, "width").toDouble(), 10.0);
    else
        QVERIFY(Read(mark, "width").toDouble() < 10.0);
    // The label colour is primary in every row, disabled included.
    QCOMPARE(checkBox->property("contentItem").value<QObject*>()->property("color").value<QColor>(),
             PaletteColour(TFPrimary));
}

// Checks a plain CheckBox with no text: its size, its focus border, and that a click checks it.
void TestListStyles::everyCheckBoxIsStyled() {
    // A check box of the stock type, without any class: the module's style reaches it.
    Window window(QStringLiteral("CheckBox { objectName: \"subject\"; x: 20; y: 20 }"));
    QVERIFY2(window.IsValid(), qPrintable(window.Errors()));
    QQuickItem* checkBox = window.Item("subject");
    QVERIFY(window.Part(checkBox, "NormalRectangle"));
    // 24 high and at least 10 wide even without text.
    QCOMPARE(checkBox->height(), 24.0);
    QVERIFY(checkBox->width() >= 10);

    // Keyboard focus alone must give the Accent border of width 1.5, as in the focus row of
    // checkBoxLooks.
    checkBox->forceActiveFocus(Qt::TabFocusReason);
    QObject* box = window.Part(checkBox, "NormalRectangle");
    QTRY_COMPARE(Read(box, "border.color").value<QColor>(), PaletteColour(Accent));
    QCOMPARE(Read(box, "border.width").toDouble(), 1.5);

    // A click toggles the box from unchecked to checked with no waiting, and the glyph then has
    // the checked width of 10.
    window.Click(checkBox);
    QVERIFY(checkBox->property("checked").toBool());
    QCOMPARE(Read(window.Part(checkBox, "CheckGlyph"), "width").toDouble(), 10.0);
}

// Each row names a snippet, the animated part and property, and the expected duration in
// milliseconds. The card border takes 120, the glyph opacity 100, and the others 150.
void TestListStyles::transitions_data() {
    QTest::addColumn<QString>("snippet");
    QTest::addColumn<QString>("part");
    QTest::addColumn<QString>("property");
    QTest::addColumn<int>("duration");

    const QString card = QStringLiteral("ApplicationPanel { objectName: \"subject\" }");
    const QString tab = QStringLiteral("RegularTabItem { objectName: \"subject\" }");
    const QString check = QStringLiteral("CheckBox { objectName: \"subject\" }");
    QTest::newRow("card border 120 ms") << card << "PanelBorder"
                                        << "border.color" << 120;
    QTest::newRow("accent bar fades in over 150 ms") << tab << "PART_SelectedPipe"
                                                     << "color" << 150;
    QTest::newRow("check box fill 150 ms") << check << "NormalRectangle"
                                           << "color" << 150;
    QTest::newRow("check box border 150 ms") << check << "NormalRectangle"
                                             << "border.color" << 150;
    QTest::newRow("check glyph fill 150 ms") << check << "CheckGlyph"
                                             << "fill" << 150;
    QTest::newRow("check glyph opacity 100 ms") << check << "CheckGlyph"
                                                << "opacity" << 100;
}

void TestListStyles::transitions() {
    QFETCH(QString, snippet);
    QFETCH(QString, part);
    QFETCH(QString, property);
    QFETCH(int, duration);

    // The snippets give no size or position; only the transition declarations are inspected.
    Window window(snippet);
    QVERIFY2(window.IsValid(), qPrintable(window.Errors()));
    QObject* target = window.Part(window.Item("subject"), part);
    QVERIFY(target);
    // TransitionOf reports whether the part has a transition for the property, whether it is
    // enabled, and its duration and easing; every row expects linear easing.
    const Transition transition = TransitionOf(target, property);
    QVERIFY(transition.found && transition.enabled);
    QCOMPARE(transition.duration, duration);
    QCOMPARE(transition.easing, QEasingCurve::Linear);
}

// QTEST_MAIN creates the application object and runs TestListStyles. The moc include supplies the
// meta-object code for the Q_OBJECT class defined in this source file.
QTEST_MAIN(TestListStyles)
#include "tst_liststyles.moc"
