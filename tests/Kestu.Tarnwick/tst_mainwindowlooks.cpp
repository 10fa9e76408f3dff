#include "AppFixture.h"
#include "CardPixels.h"

#include "tests/Support/Resources.h"
#include "tests/Support/WindowDriver.h"

#include "Kestu.Controls.Core/Assets/PathIcon.h"
#include "Kestu.Controls.Core/Theme/ThemeState.h"

#include <QFontMetricsF>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickStyle>
#include <QStyleHints>

using namespace Kestu::Tarnwick;
using namespace Kestu::Tests;
using Kestu::Controls::Core::PathIcon;
using Kestu::Controls::Core::ThemeState;
using Kestu::Controls::Core::ThemeVariant;

namespace {

// The menu item that the menu made for the action with the given automation id.
QQuickItem* MenuItemFor(const StartedApp& started, QObject* menu, const char* actionName) {
    QObject* action = started.Find(QString::fromLatin1(actionName));
    const int count = menu->property("count").toInt();
    for (int i = 0; i < count; ++i) {
        QQuickItem* item = nullptr;
        QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, i));
        if (item && item->property("action").value<QObject*>() == action)
            return item;
    }
    return nullptr;
}

// Every item of the visual tree below root, delegates included.
QList<QQuickItem*> VisualItems(QQuickItem* root) {
    QList<QQuickItem*> items;
    for (QQuickItem* child : root->childItems())
        items << child << VisualItems(child);
    return items;
}

// The items below root of a QML type or a C++ item class, in tree order.
QList<QQuickItem*> ItemsOfType(QQuickItem* root, const char* type) {
    QList<QQuickItem*> found;
    const QByteArray prefix = QByteArray(type) + "_QML";
    for (QQuickItem* item : VisualItems(root))
        if (QByteArray(item->metaObject()->className()).startsWith(prefix) || item->inherits(type))
            found << item;
    return found;
}

// Shows the main window exposed, in the light or dark appearance, with the pointer resting in its
// bottom-right corner, over nothing; false when it is not exposed.
bool ShowAtRest(const StartedApp& started, bool dark) {
    QQuickWindow* window = started.Window();
    if (!QTest::qWaitForWindowExposed(window))
        return false;
    started.ViewModel()->SetIsDarkTheme(dark);
    QTest::mouseMove(window, QPoint(window->width() - 2, window->height() - 2));
    return true;
}

// Opens the menu with that automation id and waits until it is open; null when it does not open.
QObject* OpenMenu(const StartedApp& started, const QString& menu) {
    QObject* menuObject = started.Find(menu);
    if (!menuObject || !QMetaObject::invokeMethod(menuObject, "open") ||
        !QTest::qWaitFor([menuObject] { return menuObject->property("opened").toBool(); }))
        return nullptr;
    return menuObject;
}

// The menu bar's entry that opens the menu with that automation id.
QQuickItem* MenuBarEntry(QQuickWindow* window, const QString& menu) {
    for (QQuickItem* item : ItemsOfType(window->contentItem(), "MainMenuItem"))
        if (auto* itemMenu = item->property("menu").value<QObject*>();
            itemMenu && itemMenu->objectName() == menu)
            return item;
    return nullptr;
}

// The items of an open menu, top to bottom.
QList<QQuickItem*> MenuItems(QObject* menu) {
    QList<QQuickItem*> items;
    const int count = menu->property("count").toInt();
    for (int i = 0; i < count; ++i) {
        QQuickItem* item = nullptr;
        QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, i));
        items << item;
    }
    return items;
}

// The middle, in window rows, of the first letter's ink in a strip of the text: the rows from the
// first one inked to the last one above the access key's underline, the strip's last run of inked
// rows. Ink is text covering at least half a pixel; a diagonal stroke may fall short of that on a
// row or two without ending the letter. Inter's capitals are centred on the text line.
double CapitalMiddle(const QImage& image, const QRect& strip, const QColor& text,
                     const QColor& background) {
    int first = -1;
    int capitalEnd = -1; // the row after the capital's last one
    int runEnd = -1;     // the row after the last inked one so far
    for (int y = strip.top(); y <= strip.bottom(); ++y) {
        if (CountCoveredPixels(image, QRect(strip.left(), y, strip.width(), 1), text, background) ==
            0)
            continue;
        if (first < 0)
            first = y;
        else if (y > runEnd)
            capitalEnd = runEnd; // a new run starts: the one before belongs to the capital
        runEnd = y + 1;
    }
    return capitalEnd < 0 ? -1 : (first + capitalEnd) / 2.0;
}

// The item's box in the window, in whole pixels.
QRect Box(const QQuickItem* item) {
    return SceneRect(item).toAlignedRect();
}

// Pixels of exactly the palette key's colour inside the item's box, in a fresh grab.
int PixelsOf(QQuickWindow* window, const QQuickItem* item, const char* key) {
    return CountPixels(window->grabWindow(), Box(item), PaletteColour(QString::fromLatin1(key)));
}

// A glyph of 13 to 16 pixels drawn in one colour covers well over this many of its pixels
// fully; a stray edge does not.
constexpr int GlyphPixels = 20;
// The thin strokes of the 14-pixel menu glyphs cover fewer pixels, at least half each.
constexpr int MenuGlyphPixels = 30;

} // namespace

// What the main window shows of the icons, the theme switch and the control palette.
class MainWindowLooksTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // The offscreen platform reports a device without hover.
        QGuiApplication::styleHints()->setUseHoverEffects(true);
    }

    // Templates controls take the platform's font unless bound to the application's.
    void runsWithTheProgramFont() {
        StartedApp started;
        QCOMPARE(QFontInfo(QGuiApplication::font()).family(), QStringLiteral("Inter"));
        auto* close = started.Find<QQuickItem>("CloseButton");
        auto* menuBar = started.Find<QQuickItem>("MainMenuBar");
        QVERIFY(close && menuBar);
        QQuickItem* fileEntry = nullptr;
        QVERIFY(QMetaObject::invokeMethod(menuBar, "itemAt", Q_RETURN_ARG(QQuickItem*, fileEntry),
                                          Q_ARG(int, 0)));
        QVERIFY(fileEntry);
        for (const QQuickItem* control : {close, fileEntry}) {
            const QFont font = control->property("font").value<QFont>();
            QCOMPARE(QFontInfo(font).family(), QStringLiteral("Inter"));
            QCOMPARE(font.pixelSize(), QGuiApplication::font().pixelSize());
        }
    }

    void menuItemsDrawTheirGlyphs_data() {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<QString>("hoverColour");
        for (const bool dark : {false, true}) {
            const QByteArray appearance = dark ? " dark" : " light";
            QTest::newRow("exit" + appearance) << dark << "FileMenuItem"
                                               << "ExitMenuItem"
                                               << "TextFillColorSecondary"
                                               << "TextFillColorPrimary";
            // The glyph class keeps its colour on hover.
            QTest::newRow("toggle theme" + appearance) << dark << "ViewMenuItem"
                                                       << "ToggleThemeMenuItem"
                                                       << "GlyphType8Color"
                                                       << "GlyphType8Color";
            QTest::newRow("about" + appearance) << dark << "HelpMenuItem"
                                                << "AboutDialogMenuItem"
                                                << "TextFillColorSecondary"
                                                << "TextFillColorPrimary";
            QTest::newRow("documentation" + appearance) << dark << "HelpMenuItem"
                                                        << "DocumentationMenuItem"
                                                        << "TextFillColorSecondary"
                                                        << "TextFillColorPrimary";
        }
    }

    // The glyph is drawn, in the 14 x 14 box of its 16 x 16 presenter, in its colour; hovering the
    // item turns it into the hover colour.
    void menuItemsDrawTheirGlyphs() {
        QFETCH(bool, dark);
        QFETCH(QString, menu);
        QFETCH(QString, action);
        QFETCH(QString, colour);
        QFETCH(QString, hoverColour);
        StartedApp started;
        QQuickWindow* window = started.Window();
        QVERIFY(ShowAtRest(started, dark));
        QObject* menuObject = OpenMenu(started, menu);
        QVERIFY(menuObject);
        QQuickItem* item = MenuItemFor(started, menuObject, qPrintable(action));
        QVERIFY(item);
        auto* presenter = item->findChild<QQuickItem*>(QStringLiteral("PART_IconPresenter"));
        QVERIFY(presenter);
        QCOMPARE(presenter->size(), QSizeF(16, 16));
        const QRect glyphBox = Box(presenter).adjusted(1, 1, -1, -1);
        // The presenter's corner shows the menu behind the glyph.
        const QColor behind = window->grabWindow().pixelColor(Box(presenter).topLeft());
        auto covered = [&](const QString& key) {
            return CountCoveredPixels(window->grabWindow(), glyphBox, PaletteColour(key), behind);
        };
        QTRY_VERIFY2(covered(colour) >= MenuGlyphPixels, qPrintable(colour));
        if (colour != hoverColour)
            QCOMPARE(CountPixels(window->grabWindow(), glyphBox, PaletteColour(hoverColour)), 0);
        // Nothing of it spills out of the 14 x 14 box.
        const QImage resting = window->grabWindow();
        QCOMPARE(CountCoveredPixels(resting, Box(presenter), PaletteColour(colour), behind),
                 CountCoveredPixels(resting, glyphBox, PaletteColour(colour), behind));

        QTest::mouseMove(window, SceneRect(item).center().toPoint());
        QTRY_VERIFY(item->property("hovered").toBool());
        QTRY_VERIFY2(covered(hoverColour) >= MenuGlyphPixels, qPrintable(hoverColour));
        if (colour != hoverColour)
            QCOMPARE(CountPixels(window->grabWindow(), glyphBox, PaletteColour(colour)), 0);
    }

    void updateButtonDrawsTheDownloadGlyph_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    void updateButtonDrawsTheDownloadGlyph() {
        QFETCH(bool, dark);
        StartedApp started;
        QQuickWindow* window = started.Window();
        started.ViewModel()->SetIsDarkTheme(dark);
        auto* button = started.Find<QQuickItem>("UpdateAvailableButton");
        auto* icon = started.Find<QQuickItem>("UpdateAvailableIcon");
        QVERIFY(button && icon);
        button->setVisible(true);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_COMPARE(icon->size(), QSizeF(13, 13));
        // Without an update the command cannot run: the glyph turns GlyphDisabledColor (and the
        // whole button fades to 90 %).
        QTRY_COMPARE(icon->property("foreground").value<QColor>(),
                     PaletteColour("GlyphDisabledColor"));
        QCOMPARE(PixelsOf(window, icon, "GlyphType2Color"), 0);
        button->setEnabled(true);
        QTRY_VERIFY2(PixelsOf(window, icon, "GlyphType2Color") >= GlyphPixels,
                     qPrintable(QString::number(PixelsOf(window, icon, "GlyphType2Color"))));
    }

    void themeSwitchDrawsItsIcon_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light: the moon") << false;
        QTest::newRow("dark: the sun") << true;
    }

    void themeSwitchDrawsItsIcon() {
        QFETCH(bool, dark);
        StartedApp started;
        QQuickWindow* window = started.Window();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTest::mouseMove(window, QPoint(2, window->height() - 2));
        started.ViewModel()->SetIsDarkTheme(dark);
        auto* themeSwitch = started.Find<QQuickItem>("ThemeSwitchControl");
        auto* icon = themeSwitch->findChild<QQuickItem*>(QStringLiteral("PART_Icon"));
        QVERIFY(icon);
        QCOMPARE(icon->size(), QSizeF(16, 16));
        QTRY_VERIFY2(PixelsOf(window, icon, "SystemChromeGrayColor") >= GlyphPixels,
                     qPrintable(QString::number(PixelsOf(window, icon, "SystemChromeGrayColor"))));

        QTest::mouseMove(window, SceneRect(themeSwitch).center().toPoint());
        QTRY_VERIFY(themeSwitch->property("hovered").toBool());
        QTRY_VERIFY2(PixelsOf(window, icon, "TextFillColorPrimary") >= GlyphPixels,
                     qPrintable(QString::number(PixelsOf(window, icon, "TextFillColorPrimary"))));
        QCOMPARE(PixelsOf(window, icon, "SystemChromeGrayColor"), 0);
    }

    // With Inter, each card is as tall as its content and 10 below the one before it, the last
    // one with its 10 below it too; inside the card's 2-wide border and 10, 7 padding, the image
    // follows the texts' 12-pixel margin directly. Each description fits at the default width.
    void cardsAreAsTallAsTheirContentAnd10Apart() {
        StartedApp started;
        QQuickWindow* window = started.Window();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(window->width(), 640);
        const QList<QQuickItem*> cards = Cards(started);
        QCOMPARE(cards.size(), 3);
        for (qsizetype i = 0; i < cards.size(); ++i) {
            QQuickItem* card = cards[i];
            QVERIFY(card);
            const QRectF box = SceneRect(card);
            const QList<QQuickItem*> titles = ItemsOfType(card, "PanelTitle");
            const QList<QQuickItem*> descriptions = ItemsOfType(card, "PanelDescription");
            const QList<QQuickItem*> images = ItemsOfType(card, "QQuickImage");
            QVERIFY(titles.size() == 1 && descriptions.size() == 1 && images.size() == 1);
            const QRectF title = SceneRect(titles.first());
            const QRectF image = SceneRect(images.first());
            QCOMPARE(title.topLeft() - box.topLeft(), QPointF(12, 9));
            QCOMPARE(image.left() - box.left(), 12.0);
            QCOMPARE(image.top() - SceneRect(descriptions.first()).bottom(), 12.0);
            QCOMPARE(image.size(), QSizeF(34, 34));
            QCOMPARE(box.bottom() - image.bottom(), 9.0);
            if (i > 0)
                QCOMPARE(box.top() - SceneRect(cards[i - 1]).bottom(), 10.0);
        }
        auto* list = started.Find<QQuickItem>("ApplicationListBox");
        QCOMPARE(list->property("contentHeight").toDouble() +
                     list->property("bottomMargin").toDouble(),
                 cards.last()->y() + cards.last()->height() + 10 - cards.first()->y());

        const QList<QQuickItem*> descriptions =
            ItemsOfType(window->contentItem(), "PanelDescription");
        QCOMPARE(descriptions.size(), cards.size());
        for (QQuickItem* description : descriptions) {
            QCOMPARE(QFontInfo(description->property("font").value<QFont>()).family(),
                     QStringLiteral("Inter"));
            QVERIFY2(!description->property("truncated").toBool(),
                     qPrintable(description->property("text").toString()));
        }
    }

    void cardsAreWholeAndNothingScrolls_data() { AddCardSizeRows(); }

    // At the smallest and the default size, every card shows its whole border with its rounded
    // corners, and the list has nothing to scroll.
    void cardsAreWholeAndNothingScrolls() {
        QFETCH(QSize, size);
        QFETCH(bool, dark);
        StartedApp started;
        QQuickWindow* window = started.Window();
        QVERIFY(ShowAtRest(started, dark));
        window->resize(size);
        QTRY_COMPARE(window->size(), size);
        QTRY_COMPARE(WholeCardsProblem(started), QString());
    }

    void menuBarEntriesHaveTheirPadding_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("right");
        QTest::newRow("File 3, 12") << "FileMenuItem" << 3.0 << 12.0;
        QTest::newRow("View 10, 10") << "ViewMenuItem" << 10.0 << 10.0;
        QTest::newRow("Help 10, 10") << "HelpMenuItem" << 10.0 << 10.0;
    }

    void menuBarEntriesHaveTheirPadding() {
        QFETCH(QString, menu);
        QFETCH(double, left);
        QFETCH(double, right);
        StartedApp started;
        QQuickWindow* window = started.Window();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QQuickItem* entry = MenuBarEntry(window, menu);
        QVERIFY(entry);
        QCOMPARE(entry->property("leftPadding").toDouble(), left);
        QCOMPARE(entry->property("rightPadding").toDouble(), right);
        QCOMPARE(entry->height(), 28.0);
        // The header sits that far inside the entry.
        // (In its visual tree: its menu, a child object of the entry, holds headers of its own.)
        QQuickItem* header = FindInVisualTree(entry, QStringLiteral("PART_HeaderPresenter"));
        QVERIFY(header);
        QCOMPARE(SceneRect(header).left() - SceneRect(entry).left(), left);
        QCOMPARE(SceneRect(entry).right() - SceneRect(header).right(), right);
    }

    void menuBarEntriesAreCentredOnTheBar_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("capital"); // the header's first letter
        QTest::newRow("File") << "FileMenuItem"
                              << "F";
        QTest::newRow("View") << "ViewMenuItem"
                              << "V";
        QTest::newRow("Help") << "HelpMenuItem"
                              << "H";
    }

    // The 28-high entries stand out of the 24-high bar, which starts 2 below the window's top, by 2
    // above and below: the header's text is centred at y 14 of the window.
    void menuBarEntriesAreCentredOnTheBar() {
        QFETCH(QString, menu);
        QFETCH(QString, capital);
        StartedApp started;
        QQuickWindow* window = started.Window();
        QVERIFY(ShowAtRest(started, false));
        auto* bar = started.Find<QQuickItem>("MainMenuBar");
        QVERIFY(bar);
        QCOMPARE(SceneRect(bar), QRectF(15, 2, window->width() - 30, 24));
        QQuickItem* entry = MenuBarEntry(window, menu);
        QVERIFY(entry);
        QCOMPARE(SceneRect(entry).top(), 0.0);
        QCOMPARE(entry->height(), 28.0);
        QQuickItem* header = FindInVisualTree(entry, QStringLiteral("PART_HeaderPresenter"));
        QVERIFY(header);
        // On whole pixels the capital's 9 rows lie half a pixel off the line's middle. Read across
        // the capital's whole advance: the arms of a V reach its lowest row only in its middle.
        const int advance =
            int(QFontMetricsF(header->property("font").value<QFont>()).horizontalAdvance(capital));
        const QRect firstLetter(Box(header).left(), 0, advance, 28);
        const double middle =
            CapitalMiddle(window->grabWindow(), firstLetter, PaletteColour("TextFillColorPrimary"),
                          PaletteColour("SolidBackgroundFillColorBase"));
        QVERIFY2(qAbs(middle - 14) <= 0.5, qPrintable(QString::number(middle)));
    }

    void dropDownsFitTheirItems_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<bool>("dark");
        for (const bool dark : {false, true}) {
            const QByteArray appearance = dark ? " dark" : " light";
            QTest::newRow("File: one item" + appearance) << "FileMenuItem" << dark;
            QTest::newRow("Help: two items" + appearance) << "HelpMenuItem" << dark;
        }
    }

    // An open drop-down is as tall as its items and its padding, the same above and below them:
    // MenuFlyoutPresenterBackground inside a 1-wide MenuFlyoutPresenterBorderBrush border.
    void dropDownsFitTheirItems() {
        QFETCH(QString, menu);
        QFETCH(bool, dark);
        StartedApp started;
        QQuickWindow* window = started.Window();
        QVERIFY(ShowAtRest(started, dark));
        QObject* menuObject = OpenMenu(started, menu);
        QVERIFY(menuObject);
        auto* background = menuObject->property("background").value<QQuickItem*>();
        QVERIFY(background);
        const QList<QQuickItem*> items = MenuItems(menuObject);
        QVERIFY(!items.isEmpty() && !items.contains(nullptr));
        const QRect box = Box(background);
        const QRect first = Box(items.first());
        const QRect last = Box(items.last());
        const int above = first.top() - box.top();
        const int below = box.bottom() - last.bottom();
        QCOMPARE(below, above);
        QVERIFY2(above >= 1, "the items cover the border");
        QCOMPARE(box.height(), last.bottom() - first.top() + 1 + above + below);

        const QColor border = PaletteColour("MenuFlyoutPresenterBorderBrush");
        const QColor fill = PaletteColour("MenuFlyoutPresenterBackground");
        const QImage image = window->grabWindow();
        QCOMPARE(CountPixels(image, QRect(box.left(), box.top(), 1, box.height()), border),
                 box.height());
        QCOMPARE(CountPixels(image, QRect(box.left(), box.bottom(), box.width(), 1), border),
                 box.width());
        // The padding shows the fill only, as do the items' first 10 columns, their left padding;
        // each item's glyph begins in the next ones (centred, 14 wide, in its 16-wide presenter).
        QList<QRect> bands = {QRect(box.left() + 1, box.top() + 1, box.width() - 2, above - 1),
                              QRect(box.left() + 1, last.bottom() + 1, box.width() - 2, below - 1)};
        for (QQuickItem* item : items) {
            QCOMPARE(Box(item).left(), box.left());
            bands << QRect(box.left() + 1, Box(item).top(), 9, item->height());
            const QRect glyphStart(box.left() + 10, Box(item).top(), 3, int(item->height()));
            QVERIFY(CountPixels(image, glyphStart, fill) <
                    glyphStart.width() * glyphStart.height());
        }
        for (const QRect& band : bands)
            QCOMPARE(CountPixels(image, band, fill), band.width() * band.height());
    }

    void windowIconComesFromTheIcoAsset() {
        StartedApp started;
        // Set with the first frame.
        QTRY_VERIFY(!started.Window()->icon().isNull());
        const QIcon icon = started.Window()->icon();
        const QList<QSize> sizes = icon.availableSizes();
        QVERIFY2(sizes.contains(QSize(16, 16)) && sizes.contains(QSize(32, 32)),
                 qPrintable(QDebug::toString(sizes)));
    }

    void themeSwitchIsTheRealSwitchBoundToTheViewModel() {
        StartedApp started;
        QVERIFY(QTest::qWaitForWindowExposed(started.Window()));
        auto* themeSwitch = started.Find<QQuickItem>("ThemeSwitchControl");
        QVERIFY(themeSwitch);
        auto* icon = themeSwitch->findChild<PathIcon*>(QStringLiteral("PART_Icon"));
        QVERIFY(icon);
        QCOMPARE(themeSwitch->size(), QSizeF(36, 23));

        started.ViewModel()->SetIsDarkTheme(false);
        QTRY_COMPARE(icon->Geometry(), ResourceObject("MoonGeometry"));
        const QPoint centre = themeSwitch->mapToScene({18, 11.5}).toPoint();
        QTest::mouseClick(started.Window(), Qt::LeftButton, {}, centre);
        QTRY_VERIFY(started.ViewModel()->IsDarkTheme());
        QCOMPARE(icon->Geometry(), ResourceObject("SunGeometry"));
        QCOMPARE(ThemeState::Current()->ActualThemeVariant(), ThemeVariant::Dark);
    }

    void menuItemsShowTheirGlyphs_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("geometry");
        QTest::addColumn<QString>("colour");
        // Sub-menu items show their icons in TextFillColorSecondary, or in the glyph colour.
        QTest::newRow("exit") << "FileMenuItem"
                              << "ExitMenuItem"
                              << "ExitApplicationGeometry"
                              << "TextFillColorSecondary";
        QTest::newRow("toggle theme") << "ViewMenuItem"
                                      << "ToggleThemeMenuItem"
                                      << "ToggleGeometry"
                                      << "GlyphType8Color";
        QTest::newRow("about") << "HelpMenuItem"
                               << "AboutDialogMenuItem"
                               << "InformationDialogGeometry"
                               << "TextFillColorSecondary";
        QTest::newRow("documentation") << "HelpMenuItem"
                                       << "DocumentationMenuItem"
                                       << "QuestionGeometry"
                                       << "TextFillColorSecondary";
    }

    void menuItemsShowTheirGlyphs() {
        QFETCH(QString, menu);
        QFETCH(QString, action);
        QFETCH(QString, geometry);
        QFETCH(QString, colour);
        StartedApp started;
        QVERIFY(QTest::qWaitForWindowExposed(started.Window()));
        started.ViewModel()->SetIsDarkTheme(false);
        QObject* menuObject = OpenMenu(started, menu);
        QVERIFY(menuObject);

        QQuickItem* item = MenuItemFor(started, menuObject, qPrintable(action));
        QVERIFY(item);
        QCOMPARE(item->property("iconGeometry").value<QObject*>(), ResourceObject(geometry));
        QCOMPARE(QQmlProperty::read(item, QStringLiteral("icon.color")).value<QColor>(),
                 PaletteColour(qPrintable(colour)));
        QCOMPARE(QQmlProperty::read(item, QStringLiteral("icon.width")).toInt(), 14);
        QCOMPARE(item->property("spacing").toDouble(), 10.0);

        // The glyph is drawn, in the item's icon colour, by its path icon.
        auto* presenter = item->findChild<QQuickItem*>(QStringLiteral("PART_IconPresenter"));
        QVERIFY(presenter);
        auto* icon = presenter->findChild<PathIcon*>();
        QVERIFY(icon);
        QVERIFY(icon->isVisible());
        QCOMPARE(icon->Geometry(), ResourceObject(geometry));
        QCOMPARE(icon->Foreground(), PaletteColour(qPrintable(colour)));
        QCOMPARE(icon->size(), QSizeF(14, 14));
    }

    void updateButtonShowsTheDownloadGlyph() {
        StartedApp started;
        auto* button = started.Find<QQuickItem>("UpdateAvailableButton");
        auto* icon = started.Find<PathIcon>("UpdateAvailableIcon");
        QVERIFY(button && icon);
        button->setVisible(true);
        QVERIFY(QTest::qWaitForWindowExposed(started.Window()));
        QTRY_COMPARE(button->size(), QSizeF(23, 23));
        QCOMPARE(icon->Geometry(), ResourceObject("DownloadGeometry"));
        QCOMPARE(icon->size(), QSizeF(13, 13));
        // Without an update the command cannot run, and the glyph shows it.
        QVERIFY(!button->isEnabled());
        QCOMPARE(icon->Foreground(), PaletteColour("GlyphDisabledColor"));
        button->setEnabled(true);
        QCOMPARE(icon->Foreground(), PaletteColour("GlyphType2Color"));
    }

    void productImagesComeThroughTheConverter() {
        StartedApp started;
        QVERIFY(QTest::qWaitForWindowExposed(started.Window()));
        int images = 0;
        for (QQuickItem* item : VisualItems(started.Window()->contentItem())) {
            if (!item->inherits("QQuickImage"))
                continue;
            const QUrl source = item->property("source").toUrl();
            if (source.scheme() != QStringLiteral("image") ||
                source.host() != QStringLiteral("assets"))
                continue;
            ++images;
            QTRY_COMPARE(item->property("status").toInt(), 1); // Image.Ready
        }
        QCOMPARE(images, int(started.ViewModel()->Applications().size()));
    }

    void controlsTakeTheStyleTypesOfTheControlModule_data() {
        QTest::addColumn<QString>("automationId");
        QTest::addColumn<QString>("type");
        QTest::newRow("close button") << "CloseButton"
                                      << "RegularButton";
        QTest::newRow("update button") << "UpdateAvailableButton"
                                       << "ToolbarButton";
        QTest::newRow("product list") << "ApplicationListBox"
                                      << "PanelListBox";
    }

    void controlsTakeTheStyleTypesOfTheControlModule() {
        QFETCH(QString, automationId);
        QFETCH(QString, type);
        StartedApp started;
        QCOMPARE(QQuickStyle::name(), QStringLiteral("Kestu.Controls.Core.QuickControlsStyle"));
        QObject* control = started.Find(automationId);
        QVERIFY(control);
        QVERIFY2(
            QByteArray(control->metaObject()->className()).startsWith(type.toLatin1() + "_QML"),
            control->metaObject()->className());
    }

    void menusAndCardsTakeTheStyleTypesOfTheControlModule() {
        StartedApp started;
        QVERIFY(QTest::qWaitForWindowExposed(started.Window()));
        QStringList types;
        for (QQuickItem* item : VisualItems(started.Window()->contentItem()))
            types << QString::fromLatin1(item->metaObject()->className()).section(u'_', 0, 0);
        QCOMPARE(types.count(QStringLiteral("MainMenuItem")), 3);
        const auto entries = started.ViewModel()->Applications().size();
        QCOMPARE(types.count(QStringLiteral("PanelListBoxItem")), qsizetype(entries));
        QCOMPARE(types.count(QStringLiteral("ApplicationPanel")), qsizetype(entries));

        QObject* fileMenu = started.Find("FileMenuItem");
        QVERIFY(QMetaObject::invokeMethod(fileMenu, "open"));
        QTRY_VERIFY(fileMenu->property("opened").toBool());
        QQuickItem* exit = MenuItemFor(started, fileMenu, "ExitMenuItem");
        QVERIFY(exit);
        QVERIFY(QByteArray(exit->metaObject()->className()).startsWith("SubMenuItem_QML"));
    }

    // The controls take the control font size in both appearances. (The program shows no stock
    // control; tst_gallery checks that stock controls take the palette where they remain.)
    void controlsTakeTheControlFontSize() {
        StartedApp started;
        auto* close = started.Find<QQuickItem>("CloseButton");
        QVERIFY(close);
        for (bool dark : {false, true}) {
            started.ViewModel()->SetIsDarkTheme(dark);
            QCOMPARE(close->property("font").value<QFont>().pixelSize(), 12);
        }
    }
};

QTEST_MAIN(MainWindowLooksTest)
#include "tst_mainwindowlooks.moc"
