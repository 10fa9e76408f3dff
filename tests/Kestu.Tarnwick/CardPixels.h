#pragma once

// The main window's product cards as the user sees them: found by automation id, checked by the
// pixels of a fresh grab.

#include "AppFixture.h"

#include "tests/Support/Resources.h"
#include "tests/Support/WindowDriver.h"

#include <QImage>
#include <QQuickItem>
#include <QTest>

namespace Kestu::Tests {

// The list items of the product cards, in list order.
inline QList<QQuickItem*> Cards(const StartedApp& started) {
    QList<QQuickItem*> cards;
    for (const auto* entry : started.ViewModel()->Applications())
        cards << started.Find<QQuickItem>(entry->AutomationId());
    return cards;
}

// The rows of a test at the window's smallest and default size, in each appearance: the columns
// "size" (QSize) and "dark" (bool).
inline void AddCardSizeRows() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("dark");
    for (const bool dark : {false, true}) {
        const QByteArray appearance = dark ? " dark" : " light";
        QTest::newRow("600 x 445" + appearance) << QSize(600, 445) << dark;
        QTest::newRow("640 x 450" + appearance) << QSize(640, 450) << dark;
    }
}

// What is wrong with the cards in a fresh grab of the main window, or an empty string: the list
// has nothing to scroll; each card lies on whole pixels inside the list's view; its 2-wide border
// runs whole along all four edges in its colour (the accent on the selected card); its four
// corners, rounded 7, are drawn alike. The pointer must rest outside the cards.
inline QString WholeCardsProblem(const StartedApp& started) {
    auto* list = started.Find<QQuickItem>(QStringLiteral("ApplicationListBox"));
    if (!list)
        return QStringLiteral("no list");
    const double contentHeight =
        list->property("contentHeight").toDouble() + list->property("bottomMargin").toDouble();
    if (contentHeight > list->height())
        return QStringLiteral("the list scrolls: %1 in %2").arg(contentHeight).arg(list->height());
    const QImage image = started.Window()->grabWindow();
    const QRect view = SceneRect(list).toAlignedRect();
    const QList<QQuickItem*> cards = Cards(started);
    constexpr int Radius = 7;
    for (qsizetype i = 0; i < cards.size(); ++i) {
        if (!cards[i])
            return QStringLiteral("card %1 missing").arg(i);
        const QRect box = SceneRect(cards[i]).toRect();
        const QString card = QStringLiteral("card %1 at %2, %3, %4 x %5")
                                 .arg(i)
                                 .arg(box.x())
                                 .arg(box.y())
                                 .arg(box.width())
                                 .arg(box.height());
        if (QRectF(box) != SceneRect(cards[i]))
            return card + QStringLiteral(": not on whole pixels");
        if (!view.contains(box))
            return card + QStringLiteral(": outside the list's view");
        const QColor colour = PaletteColour(started.ViewModel()->Applications()[i]->IsSelected()
                                                ? "SystemAccentColor"
                                                : "ControlStrokeColorDefault");
        const int straightWidth = box.width() - 2 * Radius;
        const int straightHeight = box.height() - 2 * Radius;
        for (int inset = 0; inset < 2; ++inset) {
            const struct {
                const char* edge;
                QRect pixels;
                int length;
            } edges[] = {
                {"top", {box.left() + Radius, box.top() + inset, straightWidth, 1}, straightWidth},
                {"bottom",
                 {box.left() + Radius, box.bottom() - inset, straightWidth, 1},
                 straightWidth},
                {"left",
                 {box.left() + inset, box.top() + Radius, 1, straightHeight},
                 straightHeight},
                {"right",
                 {box.right() - inset, box.top() + Radius, 1, straightHeight},
                 straightHeight},
            };
            for (const auto& edge : edges)
                if (const int shown = CountPixels(image, edge.pixels, colour); shown != edge.length)
                    return card + QStringLiteral(": %1 border %2 of %3 pixels")
                                      .arg(QString::fromLatin1(edge.edge))
                                      .arg(shown)
                                      .arg(edge.length);
        }
        // Each corner square shows as many pixels of the border colour as the top-left one.
        const int expected =
            CountPixels(image, QRect(box.topLeft(), QSize(Radius, Radius)), colour);
        if (expected == 0)
            return card + QStringLiteral(": no border in the top-left corner");
        const struct {
            const char* corner;
            QPoint origin;
        } corners[] = {
            {"top-right", {box.right() - Radius + 1, box.top()}},
            {"bottom-left", {box.left(), box.bottom() - Radius + 1}},
            {"bottom-right", {box.right() - Radius + 1, box.bottom() - Radius + 1}},
        };
        for (const auto& corner : corners)
            if (const int shown =
                    CountPixels(image, QRect(corner.origin, QSize(Radius, Radius)), colour);
                shown != expected)
                return card + QStringLiteral(": %1 corner shows %2 border pixels, not %3")
                                  .arg(QString::fromLatin1(corner.corner))
                                  .arg(shown)
                                  .arg(expected);
    }
    return {};
}

} // namespace Kestu::Tests
