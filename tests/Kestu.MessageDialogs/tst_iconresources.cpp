/*
 * Checks the icon dictionary that supplies the message dialog's three glyph geometries. Each test
 * builds a fresh IconResources, looks glyphs up by key through GeometryOf, and inspects the
 * StreamGeometry it gets back. The checks are that lookups create one child geometry per key and
 * reuse it, that the path's subpaths have the expected bounds in drawing order, and that the fill
 * leaves the ring solid and its inside and outside empty except for the mark. All coordinates are
 * in the glyphs' own drawing space, where the ring is centred at (81.9, 81.9).
 */
#include "Kestu.Controls.Core/Geometry/StreamGeometry.h"
#include "Kestu.MessageDialogs/ResourceDictionaries/IconResources.h"

#include "tests/Support/Resources.h"

#include <QTest>

using namespace Kestu::Controls::Core;
using namespace Kestu::MessageDialogs::ResourceDictionaries;
using namespace Kestu::Tests;
using namespace Qt::StringLiterals;

// The message dialog's glyphs: built lazily and once, and drawn as a ring with a mark inside,
// in the coordinate space the dialog's layout expects.
class TestIconResources : public QObject {
    Q_OBJECT

private slots:
    void holdsTheThreeGlyphsInOrder();
    void buildsEachGlyphOnceOnFirstLookup();
    void drawsRingAndMarkWhereDescribed_data();
    void drawsRingAndMarkWhereDescribed();
    void fillsTheMarkAndLeavesTheRestOfTheRingOpen_data();
    void fillsTheMarkAndLeavesTheRestOfTheRingOpen();
};

namespace {

// The keys in the order Keys() must return them. The data rows below index this list: Keys[0] is
// the error glyph, Keys[1] information and Keys[2] question.
const QStringList Keys = {u"ErrorDialogGeometry"_s, u"InformationDialogGeometry"_s,
                          u"QuestionDialogGeometry"_s};

} // namespace

void TestIconResources::holdsTheThreeGlyphsInOrder() {
    const IconResources resources;
    // Keys() is converted to a QStringList, so both order and duplicates count in the comparison.
    QCOMPARE(QStringList(resources.Keys()), Keys);
}

void TestIconResources::buildsEachGlyphOnceOnFirstLookup() {
    const IconResources resources;
    // No geometry exists before the first lookup, so constructing the dictionary alone builds
    // nothing.
    QVERIFY(resources.findChildren<StreamGeometry*>().isEmpty());
    for (qsizetype i = 0; i < Keys.size(); ++i) {
        StreamGeometry* geometry = GeometryOf(resources, Keys[i]);
        QVERIFY(geometry);
        // A second lookup of the same key must return the very same pointer. The child count
        // rising by exactly one per new key shows that each glyph is created as a child of the
        // dictionary only when it is first asked for.
        QCOMPARE(GeometryOf(resources, Keys[i]), geometry);
        QCOMPARE(resources.findChildren<StreamGeometry*>().size(), i + 1);
    }
}

void TestIconResources::drawsRingAndMarkWhereDescribed_data() {
    // The bounds of each figure of the outline, in drawing order: outer circle, inner circle,
    // then the parts of the mark.
    QTest::addColumn<QString>("key");
    QTest::addColumn<QList<QRectF>>("figures");
    // The outer bounds run from 17.25 to 146.55: width 129.3, centre 81.9, radius 64.65. The inner
    // circle runs from 26.55 to 137.25, with the same centre and radius 55.35.
    const QRectF outer = QRectF(QPointF(17.25, 17.25), QPointF(146.55, 146.55));
    const QRectF inner = QRectF(QPointF(26.55, 26.55), QPointF(137.25, 137.25));
    // The cross is one figure, while the i and the question mark are two each, body then dot. The
    // length of a row's list therefore also fixes the expected subpath count.
    QTest::newRow("error cross") << Keys[0]
                                 << QList<QRectF>{
                                        outer, inner,
                                        QRectF(QPointF(45.5, 45.5), QPointF(118.4, 118.4))};
    QTest::newRow("information i")
        << Keys[1]
        << QList<QRectF>{outer, inner, QRectF(QPointF(72.3, 67.6), QPointF(91.5, 119.4)),
                         QRectF(QPointF(72.3, 44.5), QPointF(91.5, 63.0))};
    QTest::newRow("question mark")
        << Keys[2]
        << QList<QRectF>{outer, inner, QRectF(QPointF(56.0, 42.7), QPointF(107.9, 101.0)),
                         QRectF(QPointF(74.25, 106.0), QPointF(89.55, 121.3))};
}

void TestIconResources::drawsRingAndMarkWhereDescribed() {
    QFETCH(QString, key);
    QFETCH(QList<QRectF>, figures);
    const IconResources resources;
    const StreamGeometry* geometry = GeometryOf(resources, key);
    QVERIFY(geometry);
    // toSubpathPolygons splits the path at each move, so each figure of the outline becomes one
    // polygon, in drawing order.
    const QList<QPolygonF> polygons = geometry->Path().toSubpathPolygons();
    QCOMPARE(polygons.size(), figures.size());
    for (qsizetype i = 0; i < figures.size(); ++i) {
        const QRectF actual = polygons[i].boundingRect();
        const QRectF& expected = figures[i];
        // Each edge may be off by less than 0.35, which absorbs curve flattening. For example, an
        // actual left edge of 17.5 against an expected 17.25 passes, while 17.6 fails.
        const bool close = qAbs(actual.left() - expected.left()) < 0.35 &&
                           qAbs(actual.top() - expected.top()) < 0.35 &&
                           qAbs(actual.right() - expected.right()) < 0.35 &&
                           qAbs(actual.bottom() - expected.bottom()) < 0.35;
        QVERIFY2(close, qPrintable(u"figure %1: %2 instead of %3"_s.arg(i).arg(
                            QDebug::toString(actual), QDebug::toString(expected))));
    }
}

void TestIconResources::fillsTheMarkAndLeavesTheRestOfTheRingOpen_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QList<QPointF>>("filled");
    QTest::addColumn<QList<QPointF>>("open");
    QTest::newRow("error cross") << Keys[0]
                                 << QList<QPointF>{{81.95, 81.95}, {52, 52}, {112, 112}, {52, 112}}
                                 << QList<QPointF>{{81.95, 60}, {60, 81.95}, {81.95, 104}};
    QTest::newRow("information i")
        << Keys[1] << QList<QPointF>{{81.9, 90}, {81.9, 53.75}, {74, 118}}
        << QList<QPointF>{{81.9, 65.3}, {60, 90}, {100, 53.75}};
    QTest::newRow("question mark")
        << Keys[2] << QList<QPointF>{{81.95, 45.5}, {81.95, 95}, {81.9, 113.65}, {60, 68}}
        << QList<QPointF>{{81.95, 68.65}, {81.9, 103.5}, {60, 100}};
}

void TestIconResources::fillsTheMarkAndLeavesTheRestOfTheRingOpen() {
    QFETCH(QString, key);
    QFETCH(QList<QPointF>, filled);
    QFETCH(QList<QPointF>, open);
    const IconResources resources;
    const QPainterPath& path = GeometryOf(resources, key)->Path();
    // The ring: filled between the circles all the way round, open inside it and outside.
    const auto at = [](double radius, int degrees) {
        return QLineF::fromPolar(radius, degrees).translated(81.9, 81.9).p2();
    };
    // Radius 60 lies between the inner radius 55.35 and the outer radius 64.65. Radius 53.5 is
    // just inside the inner circle and 66 just outside the outer one. These are checked every 30
    // degrees, so the inner circle must cut a hole in the fill rather than add to it.
    for (int degrees = 0; degrees < 360; degrees += 30) {
        QVERIFY(path.contains(at(60, degrees)));
        QVERIFY(!path.contains(at(53.5, degrees)));
        QVERIFY(!path.contains(at(66, degrees)));
    }
    // Filled points sit on the mark's strokes and open points in the gaps between them. Together
    // they pin down the mark's shape, not just its bounds; for the cross, the centre (81.95,
    // 81.95) is filled while (81.95, 60), between two arms, is open.
    for (const QPointF& point : filled)
        QVERIFY2(path.contains(point), qPrintable(QDebug::toString(point)));
    for (const QPointF& point : open)
        QVERIFY2(!path.contains(point), qPrintable(QDebug::toString(point)));
}

QTEST_MAIN(TestIconResources)
#include "tst_iconresources.moc"
