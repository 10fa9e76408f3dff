/*
 * Drives field controls through the StyleHarness Window: labels, regular and drop-down text boxes,
 * and regular and drop-down combo boxes. The Window loads a QML snippet, finds items by objectName
 * and template parts by name, applies state flags, and simulates pointer and key input.
 * Data-driven tests give the expected palette keys for each state. The test resolves those keys
 * through Expected or PaletteColour and compares them with colours read from template parts, using
 * QTRY_* wherever a transition animates the value. initTestCase installs the palette once, before
 * any window is built. Other checks cover heights, padding, transitions, popup animations, and how
 * pointer input and focus pass through the drop-down text box.
 */
#include "tests/Support/StyleHarness.h"

#include "Kestu.Controls.Core/Theme/ThemeState.h"

#include <QQmlListReference>
#include <QSignalSpy>
#include <QTest>

using namespace StyleTest;
using namespace StyleTest::Key;

class TestFieldStyles : public QObject {
    Q_OBJECT

private slots:
    // Must run before any Window loads, since every colour expectation reads this palette.
    void initTestCase() { InstallPalette(); }

    void labels_data();
    void labels();
    void textBoxAndComboBoxStates_data();
    void textBoxAndComboBoxStates();
    void dropdownComboBoxStates_data();
    void dropdownComboBoxStates();
    void transitions_data();
    void transitions();
    void keyboardFocusShowsTheHighlightBorder();
    void openingFadesTheListInAndTurnsTheArrow();
    void dropdownItemLooks();
    void regularComboBoxListsItsOwnItems();
    void regularItemLooks_data();
    void regularItemLooks();
    void dropdownTextBoxLooks_data();
    void dropdownTextBoxLooks();
    void dropdownTextBoxNeverTakesPointerInputOrFocus_data();
    void dropdownTextBoxNeverTakesPointerInputOrFocus();
};

void TestFieldStyles::labels_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("disabled");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<double>("opacity");
    QTest::addColumn<int>("pixelSize");

    // A regular label keeps its primary colour and 0.95 opacity even when disabled, while a title
    // label switches to the disabled text key and keeps full opacity.
    QTest::newRow("regular label at 95 %, 11")
        << "RegularLabel" << false << TFPrimary << 0.95 << 11;
    QTest::newRow("regular label has no disabled look")
        << "RegularLabel" << true << TFPrimary << 0.95 << 11;
    QTest::newRow("title label at full opacity, 13")
        << "TitleLabel" << false << TFPrimary << 1.0 << 13;
    QTest::newRow("title label disabled") << "TitleLabel" << true << TFDisabled << 1.0 << 13;
}

void TestFieldStyles::labels() {
    QFETCH(QString, type);
    QFETCH(bool, disabled);
    QFETCH(QString, colour);
    QFETCH(double, opacity);
    QFETCH(int, pixelSize);

    // %2 becomes the literal false or true, so QML's enabled receives a boolean.
    Window window(QStringLiteral("%1 { objectName: \"subject\"; text: \"Label\"; enabled: %2 }")
                      .arg(type, disabled ? "false" : "true"));
    QVERIFY2(window.IsValid(), qPrintable(window.Errors()));
    QQuickItem* label = window.Item("subject");
    QCOMPARE(label->property("color").value<QColor>(), PaletteColour(colour));
    QCOMPARE(label->opacity(), opacity);
    QCOMPARE(label->property("font").value<QFont>().pixelSize(), pixelSize);
    // Both label types and both enabled states share padding of 2 on three sides and 3 at the
    // bottom, with text aligned to the bottom.
    QCOMPARE(label->property("leftPadding").toDouble(), 2.0);
    QCOMPARE(label->property("topPadding").toDouble(), 2.0);
    QCOMPARE(label->property("rightPadding").toDouble(), 2.0);
    QCOMPARE(label->property("bottomPadding").toDouble(), 3.0);
    QCOMPARE(label->property("verticalAlignment").toInt(), int(Qt::AlignBottom));
}

void TestFieldStyles::textBoxAndComboBoxStates_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("part");
    QTest::addColumn<int>("states");
    QTest::addColumn<QString>("background");
    QTest::addColumn<QString>("border");
    QTest::addColumn<double>("borderWidth");
    QTest::addColumn<QString>("text");

    // Each type is paired with the part that draws its frame: PART_BorderElement for the text box,
    // Background for the combo box.
    const QList<std::pair<QString, QString>> types = {{"RegularTextBox", "PART_BorderElement"},
                                                      {"RegularComboBox", "Background"}};
    for (const auto& [type, part] : types) {
        const QByteArray name = type.toLatin1();
        // QByteArray concatenation gives row names such as "RegularTextBox rest".
        QTest::newRow(name + " rest")
            << type << part << int(Rest) << CFDefault << CSDefault << 1.0 << TFPrimary;
        QTest::newRow(name + " hover")
            << type << part << int(Hover) << CFSecondary << CSSecondary << 1.0 << TFPrimary;
        // Focus wins over hover for the border (Accent, 1.5 wide), while the fill stays at the
        // hover key CFSecondary.
        QTest::newRow(name + " focus: accent border 1.5")
            << type << part << int(Focus) << CFSecondary << Accent << 1.5 << TFPrimary;
        QTest::newRow(name + " focus over hover")
            << type << part << int(Focus | Hover) << CFSecondary << Accent << 1.5 << TFPrimary;
        // Disabled wins over hover for the fill, border and text keys.
        QTest::newRow(name + " disabled")
            << type << part << int(Disabled) << CFDisabled << CSDisabled << 1.0 << TFDisabled;
        QTest::newRow(name + " disabled over hover")
            << type << part << int(Hover | Disabled) << CFDisabled << CSDisabled << 1.0
            << TFDisabled;
    }
}

void TestFieldStyles::textBoxAndComboBoxStates() {
    QFETCH(QString, type);
    QFETCH(QString, part);
    QFETCH(int, states);
    QFETCH(QString, background);
    QFETCH(QString, border);
    QFETCH(double, borderWidth);
    QFETCH(QString, text);

    // The combo box needs a model so that its content presenter shows "Text" as the current entry.
    const QString content = type == "RegularTextBox" ? QStringLiteral("text: \"Text\"")
                                                     : QStringLiteral("model: [\"Text\", \"Two\"]");
    Window window(QStringLiteral("%1 { objectName: \"subject\"; x: 40; y: 40; width: 150; %2 }")
                      .arg(type, content));
    QVERIFY2(window.IsValid(), qPrintable(window.Errors()));
    QQuickItem* control = window.Item("subject");
    // Both controls come out 24 high without any height being set.
    QCOMPARE(control->height(), 24.0);
    QObject* frame = window.Part(control, part);
    QVERIFY(frame);
    // Apply must succeed before any colour is read, so an unreachable state fails here and not at
    // a colour comparison.
    QVERIFY(window.Apply(control, states));

    // QTRY_ waits out the 100 ms colour and border transitions checked in transitions(), since the
    // final value arrives only after they run.
    QTRY_COMPARE(Read(frame, "color").value<QColor>(), Expected(background));
    QTRY_COMPARE(Read(frame, "border.color").value<QColor>(), Expected(border));
    QTRY_COMPARE(Read(frame, "border.width").toDouble(), borderWidth);
    // The text box colours its own text, while the combo box's text lives in its ContentPresenter
    // part.
    QObject* textPart =
        type == "RegularTextBox" ? control : window.Part(control, "ContentPresenter");
    QCOMPARE(textPart->property("color").value<QColor>(), Expected(text));
    // Text box and combo box share the stock corner radius: the very corner shows the window.
    QCOMPARE(Read(frame, "radius").toDouble(), 4.0);
    // With a corner radius of 4, the control's top-left scene pixel lies outside the rounded
    // frame, so it shows the window's SolidBackgroundFillColorBase.
    QCOMPARE(window.Pixel(control->mapToScene(QPointF(0, 0)).toPoint()),
             PaletteColour("SolidBackgroundFillColorBase"));
}

// The drop-down's item look belongs to "dropdownComboBox": a regular combo box lists its entries
// with its own regular item.
void TestFieldStyles::regularComboBoxListsItsOwnItems() {
    Window window(QStringLiteral("RegularComboBox { objectName: \"subject\"; x: 40; y: 20; "
                                 "width: 150; model: [\"One\", \"Two\", \"Three\"]; "
                                 "currentIndex: 1 }"));
    QVERIFY2(window.IsValid(), qPrintable(window.Errors()));
    QQuickItem* combo = window.Item("subject");
    auto* popup = combo->property("popup").value<QObject*>();
    QMetaObject::invokeMethod(popup, "open");
    QTRY_VERIFY(popup->property("opened").toBool());

    // No ComboBoxItem exists anywhere in the window, so the drop-down's item type is not used
    // here.
    QVERIFY(window.ItemsOfType("ComboBoxItem").isEmpty());
    QList<QQuickItem*> items = window.ItemsOfType("RegularComboBoxItem");
    QCOMPARE(items.size(), 3);
    // Sorting by y makes the indices follow model order, so index 1 is "Two", the current entry.
    std::sort(items.begin(), items.end(),
              [](QQuickItem* a, QQuickItem* b) { return a->y() < b->y(); });
    QCOMPARE(items[1]->property("text").toString(), QStringLiteral("Two"));
    // 26 is the drop-down item's height (see dropdownItemLooks), so a different height shows that
    // a different item is in use.
    QVERIFY(items[0]->height() != 26.0);
}

void TestFieldStyles::regularItemLooks_data() {
    QTest::addColumn<int>("entry");
    QTest::addColumn<bool>("press");
    QTest::addColumn<QString>("background");
    // entry indexes the y-sorted items, and entry 1 is the currentIndex.
    QTest::newRow("current entry: highlighted")
        << 1 << false << QStringLiteral("SystemChromeHighColor");
    QTest::newRow("other entry: the list shows through")
        << 0 << false << QStringLiteral("ComboBoxDropDownBackground");
    QTest::newRow("pressed entry") << 0 << true << QStringLiteral("SystemChromeMediumColor");
}

// A regular combo box's entries: 40 high with their text 12 in, TextFillColorPrimary, bold for the
// current one; the highlighted entry on SystemChromeHighColor, SystemChromeMediumColor while
// pressed, the others without a background of their own; whatever QPalette the combo box has.
void TestFieldStyles::regularItemLooks() {
    // The pressed row uses entry 0, which is not current, so only the press can account for its
    // background.
    QFETCH(int, entry);
    QFETCH(bool, press);
    QFETCH(QString, background);
    // A QPalette of one colour around it: the entries read the palette through Theme alone.
    Window window(QStringLiteral("RegularComboBox { objectName: \"subject\"; x: 40; y: 20; "
                                 "width: 150; model: [\"One\", \"Two\", \"Three\"]; "
                                 "currentIndex: 1; palette { light: \"red\"; midlight: \"red\"; "
                                 "text: \"red\"; highlightedText: \"red\" } }"));
    QVERIFY2(window.IsValid(), qPrintable(window.Errors()));
    auto* popup = window.Item("subject")->property("popup").value<QObject*>();
    QMetaObject::invokeMethod(popup, "open");
    QTRY_VERIFY(popup->property("opened").toBool());
    QList<QQuickItem*> items = window.ItemsOfType("RegularComboBoxItem");
    QCOMPARE(items.size(), 3);
    std::sort(items.begin(), items.end(),
              [](QQuickItem* a, QQuickItem* b) { return a->y() < b->y(); });
    QQuickItem* item = items[entry];
    // The test waits for down to be true before reading any pixel; Release at the end keeps the
    // pointer from staying pressed.
    if (press) {
        window.Press(item);
        QTRY_VERIFY(item->property("down").toBool());
    }

    QCOMPARE(item->height(), 40.0);
    QCOMPARE(item->property("leftPadding").toDouble(), 12.0);
    // Only the current entry, index 1, is DemiBold.
    QCOMPARE(item->property("font").value<QFont>().weight(),
             entry == 1 ? QFont::DemiBold : QFont::Normal);
    // The sample point is 3 in from the left edge at mid-height, which is inside the item but left
    // of the text at 12, so it reads the background and not the glyphs.
    const QPoint inside = item->mapToScene(QPointF(3, item->height() / 2)).toPoint();
    QTRY_COMPARE(window.Pixel(inside), PaletteColour(background));
    QQuickItem* text = nullptr;
    // If several QQuickText children exist, the last one found is the one kept.
    for (QQuickItem* child : item->findChildren<QQuickItem*>())
        if (child->inherits("QQuickText"))
            text = child;
    QVERIFY(text);
    QCOMPARE(text->property("color").value<QColor>(), PaletteColour(TFPrimary));
    // The text starts 12 from the item's left edge, matching leftPadding.
    QCOMPARE(text->mapToItem(item, QPointF(0, 0)).x(), 12.0);
    if (press)
        window.Release(item);
}

void TestFieldStyles::dropdownComboBoxStates_data() {
    QTest::addColumn<QString>("modifiers");
    QTest::addColumn<int>("states");
    QTest::addColumn<QString>("background");
    QTest::addColumn<QString>("border");
    QTest::addColumn<double>("borderWidth");
    QTest::addColumn<QString>("glyph");

    // modifiers is appended to the QML object body; an empty string keeps the defaults.
    QTest::newRow("rest") << "" << int(Rest) << CFDefault << CSDefault << 1.0 << TFPrimary;
    QTest::newRow("hover") << "" << int(Hover) << CFSecondary << CSSecondary << 1.0 << TFPrimary;
    // Unlike the regular combo box, focus keeps the CFDefault fill, even over hover.
    QTest::newRow("focus keeps the default fill")
        << "" << int(Focus) << CFDefault << Accent << 1.5 << TFPrimary;
    QTest::newRow("focus over hover")
        << "" << int(Focus | Hover) << CFDefault << Accent << 1.5 << TFPrimary;
    // The pressed row also sets Hover, since a press happens under the pointer.
    QTest::newRow("pressed") << "" << int(Hover | Pressed) << CFDefault << Accent << 1.5
                             << TFPrimary;
    // Opening alone brings the accent border only when nonSearchable is true.
    QTest::newRow("open, searchable: no accent")
        << "" << int(Open) << CFDefault << CSDefault << 1.0 << TFPrimary;
    QTest::newRow("open, non-searchable: accent")
        << "nonSearchable: true" << int(Open) << CFDefault << Accent << 1.5 << TFPrimary;
    QTest::newRow("open, non-searchable, over hover")
        << "nonSearchable: true" << int(Hover | Open) << CFDefault << Accent << 1.5 << TFPrimary;
    // accentHold keeps the accent border while the combo box is closed and unfocused, but only
    // together with nonSearchable; without it the row falls back to CSDefault.
    QTest::newRow("accent hold, closed and not focused")
        << "nonSearchable: true; accentHold: true" << int(Rest) << CFDefault << Accent << 1.5
        << TFPrimary;
    QTest::newRow("accent hold over hover") << "nonSearchable: true; accentHold: true" << int(Hover)
                                            << CFDefault << Accent << 1.5 << TFPrimary;
    QTest::newRow("accent hold needs non-searchable")
        << "accentHold: true" << int(Rest) << CFDefault << CSDefault << 1.0 << TFPrimary;
    QTest::newRow("disabled") << "" << int(Disabled) << CFDisabled << CSDisabled << 1.0
                              << TFDisabled;
    // Disabled overrides accentHold, giving the disabled fill, border and glyph keys.
    QTest::newRow("disabled over accent hold")
        << "nonSearchable: true; accentHold: true" << int(Disabled) << CFDisabled << CSDisabled
        << 1.0 << TFDisabled;
    QTest::newRow("disabled over hover")
        << "" << int(Hover | Disabled) << CFDisabled << CSDisabled << 1.0 << TFDisabled;
}

void TestFieldStyles::dropdownComboBoxStates() {
    QFETCH(QString, modifiers);
    QFETCH(int, states);
    QFETCH(QString, background);
    QFETCH(QString, border);
    QFETCH(double, borderWidth);
    QFETCH(QString, glyph);

    Window window(QStringLiteral("DropdownComboBox { objectName: \"subject\"; x: 40; y: 40; "
                                 "width: 150; model: [\"One\", \"Two\"]; %1 }")
                      .arg(modifiers));
    QVERIFY2(window.IsValid(), qPrintable(window.Errors()));
    QQuickItem* combo = window.Item("subject");
    QCOMPARE(combo->height(), 24.0);
    QObject* frame = window.Part(combo, "Background");
    QObject* selection = window.Part(combo, "ContentPresenter");
    QObject* arrow = window.Part(combo, "DropDownGlyph");
    QVERIFY(frame && selection && arrow);
    QVERIFY(window.Apply(combo, states));

    QTRY_COMPARE(Read(frame, "color").value<QColor>(), Expected(background));
    QTRY_COMPARE(Read(frame, "border.color").value<QColor>(), Expected(border));
    QTRY_COMPARE(Read(frame, "border.width").toDouble(), borderWidth);
    // The arrow's foreground follows the text key for the state.
    QTRY_COMPARE(arrow->property("foreground").value<QColor>(), Expected(glyph));
    // The selection text never shows, in any state.
    QCOMPARE(selection->property("opacity").toDouble(), 0.0);
    QCOMPARE(selection->property("color").value<QColor>().alpha(), 0);
    QCOMPARE(selection->property("text").toString(), QStringLiteral("One"));

    // Releases the press applied for the Pressed row so the pointer is not left down.
    if (states & Pressed)
        window.Release(combo);
}

void TestFieldStyles::transitions_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("part");
    QTest::addColumn<QString>("property");
    QTest::addColumn<bool>("animated");
    QTest::addColumn<int>("duration");

    // Three types × three frame properties make nine rows, each expected to animate for 100 ms.
    for (const auto& [type, part] :
         QList<std::pair<QString, QString>>{{"RegularTextBox", "PART_BorderElement"},
                                            {"RegularComboBox", "Background"},
                                            {"DropdownComboBox", "Background"}}) {
        for (const QString property : {"color", "border.color", "border.width"})
            QTest::addRow("%s %s", qPrintable(type), qPrintable(property))
                << type << part << property << true << 100;
    }
    QTest::newRow("drop-down arrow turns in 150 ms") << "DropdownComboBox"
                                                     << "DropDownGlyph"
                                                     << "rotation" << true << 150;
    // For the drop-down text box the border colour must have no enabled transition, so the row
    // returns before the duration check.
    QTest::newRow("drop-down text box has no transitions") << "DropdownTextBox"
                                                           << "PART_BorderElement"
                                                           << "border.color" << false << 0;
}

void TestFieldStyles::transitions() {
    QFETCH(QString, type);
    QFETCH(QString, part);
    QFETCH(QString, property);
    QFETCH(bool, animated);
    QFETCH(int, duration);

    Window window(QStringLiteral("%1 { objectName: \"subject\" }").arg(type));
    QVERIFY2(window.IsValid(), qPrintable(window.Errors()));
    QObject* target = window.Part(window.Item("subject"), part);
    QVERIFY(target);
    // A transition counts as animated only when it is both found and enabled.
    const Transition transition = TransitionOf(target, property);
    QCOMPARE(transition.found && transition.enabled, animated);
    if (!animated)
        return;
    QCOMPARE(transition.duration, duration);
    QCOMPARE(transition.easing, QEasingCurve::Linear);
}

void TestFieldStyles::keyboardFocusShowsTheHighlightBorder() {
    Window window(QStringLiteral(
        "RegularButton { objectName: \"before\"; x: 10; y: 10 }\n"
        "DropdownComboBox { objectName: \"subject\"; x: 40; y: 40; model: [\"One\"] }"));
    QVERIFY2(window.IsValid(), qPrintable(window.Errors()));
    QQuickItem* combo = window.Item("subject");
    auto* highlight = qobject_cast<QQuickItem*>(window.Part(combo, "HighlightBackground"));
    QVERIFY(highlight);
    QVERIFY(!highlight->isVisible());

    // Focus by mouse leaves the highlight hidden; it shows only for keyboard focus.
    combo->forceActiveFocus(Qt::MouseFocusReason);
    QVERIFY(combo->hasActiveFocus());
    QVERIFY(!highlight->isVisible());

    // Tabbing from the button declared first moves focus to the combo box by keyboard, which shows
    // a zero-alpha fill with an accent border 1.5 wide.
    window.Item("before")->forceActiveFocus(Qt::MouseFocusReason);
    window.Key(Qt::Key_Tab);
    QVERIFY(combo->hasActiveFocus());
    QVERIFY(highlight->isVisible());
    QCOMPARE(Read(highlight, "color").value<QColor>().alpha(), 0);
    QCOMPARE(Read(highlight, "border.color").value<QColor>(), PaletteColour(Accent));
    QCOMPARE(Read(highlight, "border.width").toDouble(), 1.5);
}

void TestFieldStyles::openingFadesTheListInAndTurnsTheArrow() {
    Window window(QStringLiteral("DropdownComboBox { objectName: \"subject\"; x: 40; y: 40; "
                                 "width: 150; model: [\"One\", \"Two\"] }"));
    QVERIFY2(window.IsValid(), qPrintable(window.Errors()));
    QQuickItem* combo = window.Item("subject");
    auto* arrow = qobject_cast<QQuickItem*>(window.Part(combo, "DropDownGlyph"));
    auto* popup = combo->property("popup").value<QObject*>();
    QVERIFY(arrow && popup);

    auto* enter = popup->property("enter").value<QObject*>();
    QVERIFY(enter);
    // The enter transition's animations are deferred, so they must be created before the
    // animations list can be read.
    qmlExecuteDeferred(enter);
    QQmlListReference animations(enter, "animations");
    QCOMPARE(animations.count(), 1);
    QObject* fade = animations.at(0);
    QCOMPARE(fade->property("property").toString(), QStringLiteral("opacity"));
    QCOMPARE(fade->property("from").toDouble(), 0.0);
    QCOMPARE(fade->property("to").toDouble(), 1.0);
    QCOMPARE(fade->property("duration").toInt(), 150);
    QCOMPARE(fade->property("easing").toEasingCurve().type(), QEasingCurve::OutCubic);

    // The arrow is the control resources' down chevron.
    QVERIFY(arrow->property("geometry").value<QObject*>());
    // The arrow's geometry must be the very object stored under the theme's ChevronPathDataDown
    // resource.
    QCOMPARE(arrow->property("geometry").value<QObject*>(),
             Kestu::Controls::Core::ThemeState::Current()
                 ->FindResource("ChevronPathDataDown")
                 .value<QObject*>());
    QCOMPARE(arrow->rotation(), 0.0);
    // A click opens the popup; the border then fades to full opacity and the arrow turns to 180
    // degrees.
    window.Click(combo);
    QTRY_VERIFY(popup->property("opened").toBool());
    auto* popupBorder = qobject_cast<QQuickItem*>(window.Item("PopupBorder"));
    QVERIFY(popupBorder);
    QTRY_COMPARE(popupBorder->opacity(), 1.0);
    QTRY_COMPARE(arrow->rotation(), 180.0);

    // Closing turns the arrow back to 0.
    QMetaObject::invokeMethod(popup, "close");
    QTRY_COMPARE(arrow->rotation(), 0.0);

    // Each opening fades in again from transparent.
    QMetaObject::invokeMethod(popup, "open");
    // Checked right after open, before the 150 ms fade can finish, so an opacity below 1 shows the
    // fade began again.
    QVERIFY(popupBorder->opacity() < 1.0);
    QTRY_COMPARE(popupBorder->opacity(), 1.0);
}

void TestFieldStyles::dropdownItemLooks() {
    Window window(QStringLiteral("DropdownComboBox { objectName: \"subject\"; x: 40; y: 20; "
                                 "width: 150; model: [\"One\", \"Two\", \"Three\"]; "
                                 "currentIndex: 1 }"));
    QVERIFY2(window.IsValid(), qPrintable(window.Errors()));
    QQuickItem* combo = window.Item("subject");
    auto* popup = combo->property("popup").value<QObject*>();
    QMetaObject::invokeMethod(popup, "open");
    QTRY_VERIFY(popup->property("opened").toBool());

    QList<QQuickItem*> items = window.ItemsOfType("ComboBoxItem");
    std::sort(items.begin(), items.end(),
              [](QQuickItem* a, QQuickItem* b) { return a->y() < b->y(); });
    QCOMPARE(items.size(), 3);
    // Each item's PART_ContentPresenter carries the background colour that these checks read.
    QObject* plain = window.Part(items[0], "PART_ContentPresenter");
    QObject* selected = window.Part(items[1], "PART_ContentPresenter");
    QVERIFY(plain && selected);

    QCOMPARE(items[0]->height(), 26.0);
    QCOMPARE(items[0]->property("leftPadding").toDouble(), 10.0);
    QCOMPARE(items[0]->property("rightPadding").toDouble(), 10.0);
    const Transition fade = TransitionOf(plain, "color");
    QVERIFY(fade.found && fade.enabled);
    QCOMPARE(fade.duration, 80);

    // At rest the plain entry uses SubtleFillColorSecondary with 0 as the second argument, and the
    // selected entry uses SystemAccentColorLight2 with 0.6.
    QCOMPARE(Read(plain, "color").value<QColor>(), PaletteColour("SubtleFillColorSecondary", 0));
    QCOMPARE(Read(selected, "color").value<QColor>(),
             PaletteColour("SystemAccentColorLight2", 0.6));

    window.Hover(items[0]);
    // Hovering the plain entry brings it to plain SubtleFillColorSecondary over the 80 ms fade.
    QTRY_COMPARE(Read(plain, "color").value<QColor>(), PaletteColour("SubtleFillColorSecondary"));
    window.Hover(items[1]);
    // The test waits until the selected entry reports hovered, so the pointer has really left
    // entry 0 before that entry is checked again.
    QTRY_VERIFY(items[1]->property("hovered").toBool());
    QTRY_COMPARE(Read(plain, "color").value<QColor>(),
                 PaletteColour("SubtleFillColorSecondary", 0));
    // The selected entry keeps its 0.6 accent colour while hovered.
    QCOMPARE(Read(selected, "color").value<QColor>(),
             PaletteColour("SystemAccentColorLight2", 0.6));
    // All entries use TFPrimary text, whether selected or hovered.
    for (QQuickItem* item : items)
        QCOMPARE(item->property("contentItem").value<QObject*>()->property("color").value<QColor>(),
                 PaletteColour(TFPrimary));
}

void TestFieldStyles::dropdownTextBoxLooks_data() {
    QTest::addColumn<QString>("modifiers");
    QTest::addColumn<int>("states");
    QTest::addColumn<QString>("background");
    QTest::addColumn<QString>("border");
    QTest::addColumn<double>("borderWidth");
    QTest::addColumn<QString>("text");

    // At rest and when disabled the drop-down text box is transparent and borderless. Forced focus
    // shows CFSecondary with an accent border 1.5 wide, but only while searchable.
    QTest::newRow("rest: transparent, borderless")
        << "" << int(Rest) << Transparent << Transparent << 0.0 << TFPrimary;
    QTest::newRow("forced focus") << "" << int(Focus) << CFSecondary << Accent << 1.5 << TFPrimary;
    QTest::newRow("forced focus, non-searchable")
        << "nonSearchable: true" << int(Focus) << Transparent << Transparent << 0.0 << TFPrimary;
    QTest::newRow("disabled") << "" << int(Disabled) << Transparent << Transparent << 0.0
                              << TFDisabled;
}

void TestFieldStyles::dropdownTextBoxLooks() {
    QFETCH(QString, modifiers);
    QFETCH(int, states);
    QFETCH(QString, background);
    QFETCH(QString, border);
    QFETCH(double, borderWidth);
    QFETCH(QString, text);

    Window window(QStringLiteral("DropdownTextBox { objectName: \"subject\"; x: 40; y: 40; "
                                 "text: \"Text\"; %1 }")
                      .arg(modifiers));
    QVERIFY2(window.IsValid(), qPrintable(window.Errors()));
    QQuickItem* textBox = window.Item("subject");
    QCOMPARE(textBox->height(), 24.0);
    QObject* frame = window.Part(textBox, "PART_BorderElement");
    QVERIFY(frame);
    QVERIFY(window.Apply(textBox, states));
    // Plain QCOMPARE with no waiting, since transitions() shows this type's border colour has no
    // enabled transition.
    QCOMPARE(Read(frame, "color").value<QColor>(), Expected(background));
    QCOMPARE(Read(frame, "border.color").value<QColor>(), Expected(border));
    QCOMPARE(Read(frame, "border.width").toDouble(), borderWidth);
    QCOMPARE(textBox->property("color").value<QColor>(), Expected(text));
}

void TestFieldStyles::dropdownTextBoxNeverTakesPointerInputOrFocus_data() {
    QTest::addColumn<bool>("enabled");
    QTest::newRow("enabled") << true;
    QTest::newRow("disabled") << false;
}

void TestFieldStyles::dropdownTextBoxNeverTakesPointerInputOrFocus() {
    QFETCH(bool, enabled);

    // The MouseArea covers the text box's rectangle and is declared first, so the text box sits
    // above it. The buttons on either side give Tab a start point and an end point.
    Window window(
        QStringLiteral("RegularButton { objectName: \"before\"; x: 10; y: 10 }\n"
                       "MouseArea { objectName: \"beneath\"; x: 40; y: 60; width: 200; height: 24; "
                       "hoverEnabled: true }\n"
                       "DropdownTextBox { objectName: \"subject\"; x: 40; y: 60; width: 200; "
                       "text: \"Text\"; enabled: %1 }\n"
                       "RegularButton { objectName: \"after\"; x: 10; y: 120 }")
            .arg(enabled ? "true" : "false"));
    QVERIFY2(window.IsValid(), qPrintable(window.Errors()));
    QQuickItem* textBox = window.Item("subject");
    QQuickItem* beneath = window.Item("beneath");
    // Counts the clicks that reach the area beneath the text box.
    QSignalSpy clicked(beneath, SIGNAL(clicked(QQuickMouseEvent*)));

    // Both hover and click must fall through to the area beneath: containsMouse turns true,
    // exactly one click arrives, and the text box gains no focus.
    window.Hover(textBox);
    QTRY_VERIFY(beneath->property("containsMouse").toBool());
    window.Click(textBox);
    QCOMPARE(clicked.count(), 1);
    QVERIFY(!textBox->hasActiveFocus());

    // Tab from the first button skips the text box and lands on the last one, in both the enabled
    // and the disabled row.
    window.Item("before")->forceActiveFocus(Qt::TabFocusReason);
    window.Key(Qt::Key_Tab);
    QVERIFY(window.Item("after")->hasActiveFocus());
}

QTEST_MAIN(TestFieldStyles)
#include "tst_fieldstyles.moc"
