/*
 * Checks that ParsePathMarkup turns path markup text into a QPainterPath, or into an empty
 * optional when the text is malformed, and that StreamGeometry::Parse wraps the same parser. Each
 * _data slot fills a table, and QTest runs the slot of the same name once per row, reading the
 * columns with QFETCH. Expected rows are built with the Expected helper from hand-worked absolute
 * coordinates. SamePath compares them element by element, and Describe prints both paths when they
 * differ. Arc rows check end points and bounding boxes, because an arc's control points depend on
 * how the arc is approximated.
 */
#include "Kestu.Controls.Core/Geometry/PathMarkupParser.h"
#include "Kestu.Controls.Core/Geometry/StreamGeometry.h"

#include <QPainterPath>
#include <QTest>

#include <cmath>
#include <numbers>

using namespace Kestu::Controls::Core;
using namespace Qt::StringLiterals;

// Registering QPainterPath as a metatype lets it be a QTest column type, so
// addColumn<QPainterPath> and QFETCH can store and read it.
Q_DECLARE_METATYPE(QPainterPath)

namespace {

// Builds the path a markup string should produce, in absolute coordinates worked out by hand.
class Expected {
public:
    // Every path in the tests starts with a move, so the constructor opens with moveTo. The path
    // keeps QPainterPath's default odd-even fill rule unless NonZero is called.
    Expected(double x, double y) { m_path.moveTo(x, y); }
    // The comma operator runs the path call and then yields *this, so calls chain as in
    // Expected(1, 2).Line(3, 4).
    Expected& Move(double x, double y) { return m_path.moveTo(x, y), *this; }
    Expected& Line(double x, double y) { return m_path.lineTo(x, y), *this; }
    Expected& Cubic(double x1, double y1, double x2, double y2, double x, double y) {
        return m_path.cubicTo(x1, y1, x2, y2, x, y), *this;
    }
    Expected& Quad(double cx, double cy, double x, double y) {
        // Qt stores a quadratic segment as an equivalent cubic. A parsed quadratic is therefore
        // compared through the cubic control points Qt derives, not through the quadratic control
        // point.
        return m_path.quadTo(cx, cy, x, y), *this;
    }
    Expected& Close() { return m_path.closeSubpath(), *this; }
    // Winding fill is what markup starting with F1 must produce.
    Expected& NonZero() { return m_path.setFillRule(Qt::WindingFill), *this; }
    // The implicit conversion is what the QPainterPath(...) wrapping in the data rows calls.
    operator QPainterPath() const { return m_path; }

private:
    QPainterPath m_path;
};

// Renders each element as " type(x,y)", with the type as the integer of QPainterPath::ElementType.
// A cubic shows as a curve element followed by two curve-data elements, which makes a mismatch
// readable in failure messages.
QString Describe(const QPainterPath& path) {
    QString text;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        text += u" %1(%2,%3)"_s.arg(int(e.type)).arg(e.x).arg(e.y);
    }
    return text;
}

// The fill rule and the element count must match before any coordinate is looked at. After that,
// every element must have the same type and x and y within an absolute 1e-9, which is tight enough
// that only floating-point rounding passes.
bool SamePath(const QPainterPath& actual, const QPainterPath& expected) {
    if (actual.fillRule() != expected.fillRule() ||
        actual.elementCount() != expected.elementCount())
        return false;
    for (int i = 0; i < actual.elementCount(); ++i) {
        const QPainterPath::Element a = actual.elementAt(i);
        const QPainterPath::Element e = expected.elementAt(i);
        if (a.type != e.type || std::abs(a.x - e.x) > 1e-9 || std::abs(a.y - e.y) > 1e-9)
            return false;
    }
    return true;
}

// Compares each of the four edges separately rather than the width and height, so a box shifted by
// more than the tolerance fails even when its size is right.
bool Near(const QRectF& actual, const QRectF& expected, double tolerance) {
    return std::abs(actual.left() - expected.left()) <= tolerance &&
           std::abs(actual.top() - expected.top()) <= tolerance &&
           std::abs(actual.right() - expected.right()) <= tolerance &&
           std::abs(actual.bottom() - expected.bottom()) <= tolerance;
}

// The last element holds the final point for both lines and curves, because the last curve-data
// element of a cubic is its end point.
QPointF EndPoint(const QPainterPath& path) {
    const QPainterPath::Element last = path.elementAt(path.elementCount() - 1);
    return {last.x, last.y};
}

QString Repeat(const QString& piece, int times) {
    QString text;
    // Reserving up front avoids repeated reallocation when building strings of a million
    // characters.
    text.reserve(piece.size() * times);
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

} // namespace

// Data-driven tests pair each _data slot with the test slot of the same name. The remaining slots
// run once with no table.
class TestPathMarkup : public QObject {
    Q_OBJECT

private slots:
    void parsesCommands_data();
    void parsesCommands();
    void parsesArcs_data();
    void parsesArcs();
    void arcsStayOnTheirCircle();
    void resourceGeometryBounds_data();
    void resourceGeometryBounds();
    void rejectsMalformed_data();
    void rejectsMalformed();
    void finishesOnHugeInput_data();
    void finishesOnHugeInput();
    void streamGeometryKeepsParsedPath();
};

void TestPathMarkup::parsesCommands_data() {
    QTest::addColumn<QString>("markup");
    QTest::addColumn<QPainterPath>("expected");

    QTest::newRow("M L absolute") << u"M 1 2 L 3 4"_s << QPainterPath(Expected(1, 2).Line(3, 4));
    // Relative coordinates add to the current point: l 3 4 from (1,2) lands at (4,6).
    QTest::newRow("m l relative") << u"m 1 2 l 3 4"_s << QPainterPath(Expected(1, 2).Line(4, 6));
    QTest::newRow("H absolute") << u"M1 2 H 5"_s << QPainterPath(Expected(1, 2).Line(5, 2));
    QTest::newRow("h relative") << u"M1 2 h 5"_s << QPainterPath(Expected(1, 2).Line(6, 2));
    QTest::newRow("V absolute") << u"M1 2 V 7"_s << QPainterPath(Expected(1, 2).Line(1, 7));
    QTest::newRow("v relative") << u"M1 2 v 7"_s << QPainterPath(Expected(1, 2).Line(1, 9));
    QTest::newRow("C absolute") << u"M0 0 C 1 2 3 4 5 6"_s
                                << QPainterPath(Expected(0, 0).Cubic(1, 2, 3, 4, 5, 6));
    // Every point of a relative cubic is offset from the segment's start (1,1): (1,2) becomes
    // (2,3), (3,4) becomes (4,5) and (5,6) becomes (6,7).
    QTest::newRow("c relative") << u"M1 1 c 1 2 3 4 5 6"_s
                                << QPainterPath(Expected(1, 1).Cubic(2, 3, 4, 5, 6, 7));
    QTest::newRow("Q absolute") << u"M0 0 Q 1 2 3 0"_s
                                << QPainterPath(Expected(0, 0).Quad(1, 2, 3, 0));
    // The control point (1,2) becomes (2,3) and the end point (3,0) becomes (4,1), both offset
    // from (1,1).
    QTest::newRow("q relative") << u"M1 1 q 1 2 3 0"_s
                                << QPainterPath(Expected(1, 1).Quad(2, 3, 4, 1));

    // Smooth curves mirror the previous control point about the current point.
    QTest::newRow("S after C reflects")
        << u"M0 0 C 1 1 2 1 3 0 S 5 -1 6 0"_s
        << QPainterPath(Expected(0, 0).Cubic(1, 1, 2, 1, 3, 0).Cubic(4, -1, 5, -1, 6, 0));
    // The previous second control point (2,1) mirrored about (3,0) gives (4,-1). The relative s
    // arguments 2 -1 3 0 are added to (3,0), giving (5,-1) and (6,0).
    QTest::newRow("s after c reflects")
        << u"M0 0 c 1 1 2 1 3 0 s 2 -1 3 0"_s
        << QPainterPath(Expected(0, 0).Cubic(1, 1, 2, 1, 3, 0).Cubic(4, -1, 5, -1, 6, 0));
    // The first S has no earlier cubic, so its first control point is the current point (0,0). The
    // second S mirrors (1,1) about (2,0), which gives (3,-1).
    QTest::newRow("S after S reflects")
        << u"M0 0 S 1 1 2 0 S 4 -1 5 0"_s
        << QPainterPath(Expected(0, 0).Cubic(0, 0, 1, 1, 2, 0).Cubic(3, -1, 4, -1, 5, 0));
    // A line leaves no control point to mirror, so the first control point falls back to the
    // current point (2,2).
    QTest::newRow("S after L uses current point")
        << u"M1 1 L 2 2 S 3 3 4 2"_s
        << QPainterPath(Expected(1, 1).Line(2, 2).Cubic(2, 2, 3, 3, 4, 2));
    // A quadratic's control point is not carried over into a smooth cubic.
    QTest::newRow("S after Q uses current point")
        << u"M0 0 Q 1 1 2 0 S 3 -1 4 0"_s
        << QPainterPath(Expected(0, 0).Quad(1, 1, 2, 0).Cubic(2, 0, 3, -1, 4, 0));
    // The quadratic control point (1,2) mirrored about (2,0) gives (3,-2).
    QTest::newRow("T after Q reflects")
        << u"M0 0 Q 1 2 2 0 T 4 0"_s
        << QPainterPath(Expected(0, 0).Quad(1, 2, 2, 0).Quad(3, -2, 4, 0));
    // Each t mirrors the control point before it. (3,-2) mirrored about (4,0) gives (5,2), and the
    // relative ends 2 0 step from (2,0) to (4,0) and then to (6,0).
    QTest::newRow("t chain reflects each time")
        << u"M0 0 Q 1 2 2 0 t 2 0 t 2 0"_s
        << QPainterPath(Expected(0, 0).Quad(1, 2, 2, 0).Quad(3, -2, 4, 0).Quad(5, 2, 6, 0));
    // A cubic's control point is not carried over into a smooth quadratic, so the control point is
    // the current point (3,0).
    QTest::newRow("T after C uses current point")
        << u"M0 0 C 1 1 2 1 3 0 T 5 0"_s
        << QPainterPath(Expected(0, 0).Cubic(1, 1, 2, 1, 3, 0).Quad(3, 0, 5, 0));
    // With no earlier curve, T's control point equals the current point, which makes the segment
    // straight in shape.
    QTest::newRow("T first uses current point")
        << u"M1 1 T 5 1"_s << QPainterPath(Expected(1, 1).Quad(1, 1, 5, 1));

    // Close returns the current point to the figure's start.
    QTest::newRow("Z then relative line")
        << u"M1 1 L 5 1 L 5 5 Z l 1 0"_s
        << QPainterPath(Expected(1, 1).Line(5, 1).Line(5, 5).Close().Line(2, 1));
    // The relative move is taken from the closed figure's start (10,10), not from (20,10), so it
    // lands at (15,15).
    QTest::newRow("z then relative move")
        << u"M 10 10 L 20 10 z m 5 5 l 1 0"_s
        << QPainterPath(Expected(10, 10).Line(20, 10).Close().Move(15, 15).Line(16, 15));
    // The second Z returns to (10,10), the start of the latest figure rather than of the first
    // one, so h 1 ends at (11,10).
    QTest::newRow("Z returns to latest figure")
        << u"M0 0 L1 0 Z M 10 10 L 11 10 Z h 1"_s
        << QPainterPath(
               Expected(0, 0).Line(1, 0).Close().Move(10, 10).Line(11, 10).Close().Line(11, 10));

    // A command repeats while numbers follow; after a move the pairs are lines.
    QTest::newRow("M repeats as L")
        << u"M 1,0 10,10 20,0"_s << QPainterPath(Expected(1, 0).Line(10, 10).Line(20, 0));
    // Extra pairs after a relative move are relative lines: (1,1)+(2,2)=(3,3), then +(3,3)=(6,6).
    QTest::newRow("m repeats as l")
        << u"m 1 1 2 2 3 3"_s << QPainterPath(Expected(1, 1).Line(3, 3).Line(6, 6));
    QTest::newRow("L repeats") << u"M0 0 L 1 1 2 0"_s
                               << QPainterPath(Expected(0, 0).Line(1, 1).Line(2, 0));
    // Each repeated h adds to the latest x, giving 1, then 3, then 6.
    QTest::newRow("h repeats") << u"M0 0 h 1 2 3"_s
                               << QPainterPath(Expected(0, 0).Line(1, 0).Line(3, 0).Line(6, 0));
    // The repeated group is relative to where the first cubic ended, (3,0), so its points shift by
    // 3 in x.
    QTest::newRow("c repeats")
        << u"M0 0 c 1 1 2 1 3 0 1 1 2 1 3 0"_s
        << QPainterPath(Expected(0, 0).Cubic(1, 1, 2, 1, 3, 0).Cubic(4, 1, 5, 1, 6, 0));
    QTest::newRow("q repeats") << u"M0 0 q 1 1 2 0 1 1 2 0"_s
                               << QPainterPath(Expected(0, 0).Quad(1, 1, 2, 0).Quad(3, 1, 4, 0));
    // Commas may separate the coordinate pairs as well as the two numbers within a pair.
    QTest::newRow("comma between groups")
        << u"M1,2,3,4"_s << QPainterPath(Expected(1, 2).Line(3, 4));

    // Numbers.
    QTest::newRow("no separators") << u"M1,0L10,10"_s << QPainterPath(Expected(1, 0).Line(10, 10));
    // A second dot cannot continue a number, so "0.5.5" reads as 0.5 and .5. A minus sign likewise
    // starts a new number in "1-2".
    QTest::newRow("second dot starts number")
        << u"M0.5.5L1-2"_s << QPainterPath(Expected(0.5, 0.5).Line(1, -2));
    QTest::newRow("signs") << u"M-1-2L+3+4"_s << QPainterPath(Expected(-1, -2).Line(3, 4));
    // 1e1 is 10, 2E-1 is 0.2, and -.5e+1 is -5. Exponents take either case of e and an optional
    // sign.
    QTest::newRow("exponents") << u"M1e1 2E-1 L+3 -.5e+1"_s
                               << QPainterPath(Expected(10, 0.2).Line(3, -5));
    // A number may end in a dot: "1." is 1 and "2.e1" is 20.
    QTest::newRow("trailing dot") << u"M1. 2.e1"_s << QPainterPath(Expected(1, 20));
    QTest::newRow("leading zeros") << u"M007 0.0625"_s << QPainterPath(Expected(7, 0.0625));
    // Values too small for a double become 0 and are accepted, whereas values too large are
    // rejected in rejectsMalformed.
    QTest::newRow("underflow is zero")
        << u"M1e-400 2 L 0.5 1e-99999999999"_s << QPainterPath(Expected(0, 2).Line(0.5, 0));
    // Tab, newline, carriage return, form feed and space all count as separators. A non-breaking
    // space does not (see rejectsMalformed).
    QTest::newRow("white space everywhere")
        << u"\t M \n1 ,\r\n 2 L\f3 4 \n"_s << QPainterPath(Expected(1, 2).Line(3, 4));

    // Fill rule.
    QTest::newRow("default even-odd") << u"M0 0 L1 1"_s << QPainterPath(Expected(0, 0).Line(1, 1));
    QTest::newRow("F0 even-odd") << u"F0M0 0L1 1"_s << QPainterPath(Expected(0, 0).Line(1, 1));
    // White space may come before F. F1 selects winding fill.
    QTest::newRow("F1 non-zero") << u"  F1 M0 0 L1 1"_s
                                 << QPainterPath(Expected(0, 0).Line(1, 1).NonZero());
    // White space may separate F from its digit.
    QTest::newRow("F 1 spaced") << u"F 1 M0 0"_s << QPainterPath(Expected(0, 0).NonZero());

    // A zero radius degrades the arc to a straight line to its end point.
    QTest::newRow("zero radius arc is a line")
        << u"M0 0 A 0 5 0 0 1 10 0"_s << QPainterPath(Expected(0, 0).Line(10, 0));
    // An arc ending where it starts adds no element, so only the following line appears after the
    // move.
    QTest::newRow("arc to current point is nothing")
        << u"M3 4 A 5 5 0 0 1 3 4 L 0 0"_s << QPainterPath(Expected(3, 4).Line(0, 0));
}

void TestPathMarkup::parsesCommands() {
    QFETCH(QString, markup);
    QFETCH(QPainterPath, expected);

    // Every row here must parse, and the failure message lists both element sequences and both
    // fill rules.
    const std::optional<QPainterPath> path = ParsePathMarkup(markup);
    QVERIFY(path);
    QVERIFY2(SamePath(*path, expected), qPrintable(u"got%1\nexpected%2 (fill rule %3/%4)"_s
                                                       .arg(Describe(*path), Describe(expected))
                                                       .arg(int(path->fillRule()))
                                                       .arg(int(expected.fillRule()))));
}

// Each row gives the arc's exact end point and the bounding box of the true curve.
void TestPathMarkup::parsesArcs_data() {
    QTest::addColumn<QString>("markup");
    QTest::addColumn<QPointF>("end");
    QTest::addColumn<QRectF>("bounds");

    // Semicircles on the chord from (0,0) to (10,0); sweep 1 turns towards negative y.
    QTest::newRow("A sweep") << u"M0 0 A 5 5 0 0 1 10 0"_s << QPointF(10, 0)
                             << QRectF(0, -5, 10, 5);
    // With sweep 0 the same semicircle bulges towards positive y instead.
    QTest::newRow("A no sweep") << u"M0 0 A 5 5 0 0 0 10 0"_s << QPointF(10, 0)
                                << QRectF(0, 0, 10, 5);
    // A radius of 1 cannot span the 10-unit chord, so the radii grow to 5, giving the same
    // semicircle as "A sweep".
    QTest::newRow("radii scaled up")
        << u"M0 0 A 1 1 0 0 1 10 0"_s << QPointF(10, 0) << QRectF(0, -5, 10, 5);
    // Negative radii are taken by their size, so this matches "A sweep".
    QTest::newRow("negative radii")
        << u"M0 0 A -5 -5 0 0 1 10 0"_s << QPointF(10, 0) << QRectF(0, -5, 10, 5);
    // Radius 10 through (0,0) and (10,0): centre (5, -sqrt(75)), the long way over the top.
    QTest::newRow("large arc") << u"M0 0 A 10 10 0 1 1 10 0"_s << QPointF(10, 0)
                               << QRectF(-5, -10 - std::sqrt(75.0), 20, 10 + std::sqrt(75.0));
    // For the short arc the centre lies at (5, sqrt(75)), so the cap only rises to y = sqrt(75) -
    // 10 ≈ -1.34.
    QTest::newRow("small arc") << u"M0 0 A 10 10 0 0 1 10 0"_s << QPointF(10, 0)
                               << QRectF(0, std::sqrt(75.0) - 10, 10, 10 - std::sqrt(75.0));
    // Half of an ellipse whose long axis (10) is turned upright, with the short one (5) across.
    QTest::newRow("rotated") << u"M0 0 A 10 5 90 0 1 0 20"_s << QPointF(0, 20)
                             << QRectF(0, 0, 5, 20);
    // Without the rotation the same radii must grow to reach, giving a half ellipse 20 wide.
    QTest::newRow("unrotated") << u"M0 0 A 10 5 0 0 1 0 20"_s << QPointF(0, 20)
                               << QRectF(0, 0, 20, 20);
    // "01" reads as the two flags 0 and 1. The relative end 10,0 from (10,10) is (20,10), and
    // sweep 1 lifts the arc to y 5.
    QTest::newRow("relative, packed flags")
        << u"M10 10 a5,5 0 01 10,0"_s << QPointF(20, 10) << QRectF(10, 5, 10, 5);
    // Half circle around (5,5), radius sqrt(50), on the side of (−2.07, 5).
    QTest::newRow("flags without separators")
        << u"M0 0 a1,1 0 00 10,10"_s << QPointF(10, 10)
        << QRectF(5 - std::sqrt(50.0), 0, 5 + std::sqrt(50.0), 5 + std::sqrt(50.0));
    // The repeated arc is relative to the first arc's end (10,0), so it ends at (20,0).
    QTest::newRow("arc repeats") << u"M0 0 a 5 5 0 0 1 10 0 5 5 0 0 1 10 0"_s << QPointF(20, 0)
                                 << QRectF(0, -5, 20, 5);
}

// The end point must match within 1e-9. The bounds only need to agree within 0.01, because the
// arcs come out as cubic curves that only approximate the ellipse.
void TestPathMarkup::parsesArcs() {
    QFETCH(QString, markup);
    QFETCH(QPointF, end);
    QFETCH(QRectF, bounds);

    const std::optional<QPainterPath> path = ParsePathMarkup(markup);
    QVERIFY(path);
    const QPointF actualEnd = EndPoint(*path);
    QVERIFY2(std::abs(actualEnd.x() - end.x()) < 1e-9 && std::abs(actualEnd.y() - end.y()) < 1e-9,
             qPrintable(u"end (%1,%2)"_s.arg(actualEnd.x()).arg(actualEnd.y())));
    const QRectF actual = path->boundingRect();
    QVERIFY2(Near(actual, bounds, 0.01), qPrintable(u"bounds (%1,%2 %3x%4)"_s.arg(actual.x())
                                                        .arg(actual.y())
                                                        .arg(actual.width())
                                                        .arg(actual.height())));
}

// Samples 101 points along each path with pointAtPercent and checks that every one lies within
// 0.005 of the intended curve.
void TestPathMarkup::arcsStayOnTheirCircle() {
    // A full circle of radius 5 around (5,0), from two half arcs, and a turned ellipse.
    const std::optional<QPainterPath> circle =
        ParsePathMarkup(u"M0 0 A 5 5 0 1 1 10 0 A 5 5 0 1 1 0 0"_s);
    QVERIFY(circle);
    for (int i = 0; i <= 100; ++i) {
        const QPointF p = circle->pointAtPercent(i / 100.0);
        QVERIFY2(std::abs(std::hypot(p.x() - 5, p.y()) - 5) < 0.005,
                 qPrintable(u"(%1,%2)"_s.arg(p.x()).arg(p.y())));
    }

    // Ellipse with semi-axes 10 and 5 turned by 30 degrees around (0,0).
    const double angle = 30 * std::numbers::pi / 180;
    // a is the end of the major axis turned by 30 degrees. Going from -a to a spans the major
    // axis, so the arc is half the ellipse, centred on (0,0).
    const QPointF a(10 * std::cos(angle), 10 * std::sin(angle));
    // Printing with 'g' and 17 significant digits keeps the endpoints exact to the double, so they
    // sit on the ellipse.
    const std::optional<QPainterPath> ellipse =
        ParsePathMarkup(u"M%1 %2 A 10 5 30 0 1 %3 %4"_s.arg(-a.x(), 0, 'g', 17)
                            .arg(-a.y(), 0, 'g', 17)
                            .arg(a.x(), 0, 'g', 17)
                            .arg(a.y(), 0, 'g', 17));
    QVERIFY(ellipse);
    for (int i = 0; i <= 100; ++i) {
        const QPointF p = ellipse->pointAtPercent(i / 100.0);
        // u and v rotate the sample back by -30 degrees into the ellipse's own axes, where
        // (u/10)^2 + (v/5)^2 equals 1 on the curve.
        const double u = p.x() * std::cos(angle) + p.y() * std::sin(angle);
        const double v = -p.x() * std::sin(angle) + p.y() * std::cos(angle);
        QVERIFY2(std::abs((u / 10) * (u / 10) + (v / 5) * (v / 5) - 1) < 0.005,
                 qPrintable(u"(%1,%2)"_s.arg(p.x()).arg(p.y())));
    }
}

void TestPathMarkup::resourceGeometryBounds_data() {
    QTest::addColumn<QString>("markup");
    QTest::addColumn<QRectF>("bounds");
    // The figures column is the number of subpaths, that is, the number of move elements the
    // markup should produce.
    QTest::addColumn<int>("figures");

    // Chevrons are polygons: bounds read off their corner points.
    QTest::newRow("ChevronPathDataRight")
        << u"M 1,0 10,10 l -9,10 -1,-1 L 8,10 -0,1 Z"_s << QRectF(0, 0, 10, 20) << 1;
    QTest::newRow("ChevronPathDataLeft")
        << u"M -1 0 L -10 -10 l 9 -10 l 1 1 L -8 -10 L -0 -1 Z"_s << QRectF(-10, -20, 10, 20) << 1;
    QTest::newRow("ChevronPathDataUp")
        << u"M -0 -1 L 10 -10 l 10 9 l -1 1 L 10 -8 L 1 -0 Z"_s << QRectF(0, -10, 20, 10) << 1;
    QTest::newRow("ChevronPathDataDown")
        << u"M 0 1 L -10 10 l -10 -9 l 1 -1 L -10 8 L -1 0 Z"_s << QRectF(-20, 0, 20, 10) << 1;
    // Curved outlines: bounds from sampling each Bézier densely, outside Qt.
    QTest::newRow("TimeSeparatorGeometry")
        << u"m 245,338.92146 c -23.00467,-10.40126 -20.49304,-43.48952 3.83807,-50.56276 "
           "20.16148,-5.8611 38.77044,13.27676 32.81838,33.75114 -4.39444,15.11635 "
           "-22.27188,23.31541 -36.65645,16.81162 z m 2.20496,-107.75921 c -29.00539,-10.32799 "
           "-21.33523,-52.66927 9.47442,-52.30126 18.42133,0.22004 30.88646,18.86067 "
           "24.33018,36.3839 -5.02768,13.43769 -20.41742,20.68415 -33.8046,15.91736 z"_s
        << QRectF(QPointF(229.0557, 178.8586), QPointF(282.7831, 341.1718)) << 2;
    QTest::newRow("MoonGeometry")
        << u"m 74.133309,127.35143 c -9.34238,-1.64461 -17.49521,-5.80993 -24.320252,-12.42532 "
           "-8.925436,-8.65127 -13.97062,-20.565725 -13.97062,-32.992307 0,-25.380206 "
           "20.699793,-46.079999 46.080002,-46.079999 19.789591,0 37.403591,12.697202 "
           "43.694601,31.497636 8.05569,24.074059 -4.99972,50.20842 -29.112242,58.27697 "
           "-7.021539,2.34956 -15.223789,2.98128 -22.371489,1.72302 z"_s
        << QRectF(QPointF(35.8424, 35.8538), QPointF(127.9976, 127.9862)) << 1;
}

void TestPathMarkup::resourceGeometryBounds() {
    QFETCH(QString, markup);
    QFETCH(QRectF, bounds);
    QFETCH(int, figures);

    // Tolerance 0.001 is tighter than for arcs because these paths contain only lines and cubics,
    // with no approximation.
    const std::optional<QPainterPath> path = ParsePathMarkup(markup);
    QVERIFY(path);
    const QRectF actual = path->boundingRect();
    QVERIFY2(Near(actual, bounds, 0.001), qPrintable(u"bounds (%1,%2 %3x%4)"_s.arg(actual.x())
                                                         .arg(actual.y())
                                                         .arg(actual.width())
                                                         .arg(actual.height())));
    // Counts the move elements so that a stray or missing figure start is caught.
    int moves = 0;
    for (int i = 0; i < path->elementCount(); ++i)
        moves += path->elementAt(i).isMoveTo() ? 1 : 0;
    QCOMPARE(moves, figures);
    // Every figure is closed, so each one is a single region (the moon is ~92 units across).
    QCOMPARE(path->toSubpathPolygons().size(), figures);
    for (const QPolygonF& polygon : path->toSubpathPolygons())
        QVERIFY(polygon.isClosed());
}

// Every row must make the parser return no path at all, not a partial one.
void TestPathMarkup::rejectsMalformed_data() {
    QTest::addColumn<QString>("markup");

    QTest::newRow("empty") << QString();
    QTest::newRow("blank") << u" \t\r\n "_s;
    QTest::newRow("M alone") << u"M"_s;
    QTest::newRow("M one number") << u"M 1"_s;
    QTest::newRow("odd implicit pair") << u"M1 2 3"_s;
    QTest::newRow("L without M") << u"L 1 1"_s;
    QTest::newRow("Z without M") << u"Z"_s;
    QTest::newRow("number first") << u"1 2"_s;
    QTest::newRow("F alone") << u"F"_s;
    QTest::newRow("F1 alone") << u"F1"_s;
    // Only F0 and F1 select a fill rule.
    QTest::newRow("F2") << u"F2 M0 0"_s;
    QTest::newRow("f lower case") << u"f1 M0 0"_s;
    // The fill rule is accepted only before the first command.
    QTest::newRow("F later") << u"M0 0 F1"_s;
    QTest::newRow("unknown letter") << u"M0 0 X 1 1"_s;
    // Z takes no numbers, so it does not repeat with the numbers that follow it.
    QTest::newRow("number after Z") << u"M 1 2 Z 3"_s;
    // Each of these four rows puts a comma somewhere other than between two numbers.
    QTest::newRow("trailing comma") << u"M1,2,"_s;
    QTest::newRow("comma after letter") << u"M,1 2"_s;
    QTest::newRow("double comma") << u"M1,,2"_s;
    QTest::newRow("comma before letter") << u"M1 2,L3 4"_s;
    QTest::newRow("L without numbers") << u"M1 2 L"_s;
    QTest::newRow("C short") << u"M 1 2 C 1 2 3 4 5"_s;
    QTest::newRow("S short") << u"M 1 2 S 1 2 3"_s;
    QTest::newRow("Q short") << u"M 1 2 Q 1 2 3"_s;
    QTest::newRow("T short") << u"M 1 2 T 1"_s;
    QTest::newRow("H without number") << u"M 1 2 H"_s;
    // Arc flags must be the single digits 0 or 1.
    QTest::newRow("arc flag 2") << u"M0 0 A 1 1 0 2 0 5 5"_s;
    QTest::newRow("arc flag word") << u"M0 0 A 1 1 0 true 0 5 5"_s;
    QTest::newRow("arc short") << u"M0 0 A 1 1 0 0"_s;
    QTest::newRow("arc missing y") << u"M0 0 A 1 1 0 0 1 5"_s;
    QTest::newRow("sign alone") << u"M 1 - 2"_s;
    QTest::newRow("dot alone") << u"M 1 . 2"_s;
    QTest::newRow("exponent without digits") << u"M 1 2e"_s;
    QTest::newRow("exponent without number") << u"M 1 2 e5"_s;
    // Hex is not read: the number ends at "0" and the x that follows is not a command.
    QTest::newRow("hex") << u"M 0x10 0"_s;
    QTest::newRow("NaN") << u"M NaN 0"_s;
    QTest::newRow("inf") << u"M inf 0"_s;
    // Overflow is rejected, unlike the underflow rows in parsesCommands.
    QTest::newRow("overflow") << u"M 1e400 0"_s;
    QTest::newRow("negative overflow") << u"M -1e999999999999 0"_s;
    QTest::newRow("beyond painter path range") << u"M 1e200 0"_s;
    // Each number is accepted alone, but the absolute x that the relative line reaches, 1e127 +
    // 9e127 = 1e128, is rejected. The range check therefore applies to computed points.
    QTest::newRow("relative sum beyond range") << u"M 1e127 0 l 9e127 0"_s;
    // S mirrors the control point (-9e127,0) about the current point (9e127,0), which gives an x
    // of 2.7e128. That is beyond range even though no written number is.
    QTest::newRow("reflection beyond range") << u"M 0 0 C 0 0 -9e127 0 9e127 0 S 0 0 0 0"_s;
    QTest::newRow("trailing garbage") << u"M 1 2 L 3 4 garbage"_s;
    // U+00A0 is not one of the accepted white-space characters.
    QTest::newRow("non-ASCII space") << u"M1 2\u00a0L3 4"_s;
    QTest::newRow("non-ASCII digit") << u"M1 \u0662"_s;
    // The explicit length of 9 keeps the embedded NUL in the string, so the NUL must be rejected
    // rather than ending the input.
    QTest::newRow("NUL inside") << QStringView(u"M1 2\0L3 4", 9).toString();
}

void TestPathMarkup::rejectsMalformed() {
    QFETCH(QString, markup);

    const std::optional<QPainterPath> path = ParsePathMarkup(markup);
    // If a path comes back, its elements are printed to show what was wrongly accepted.
    QVERIFY2(!path, qPrintable(Describe(path.value_or(QPainterPath()))));
}

void TestPathMarkup::finishesOnHugeInput_data() {
    QTest::addColumn<QString>("markup");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("elements");

    // At 200 000 repetitions the inputs hold over a million characters, enough to show that
    // parsing neither stalls nor runs out of stack.
    constexpr int Times = 200'000;
    // The count is one move plus two lines per repetition: 1 + 2 × 200 000.
    QTest::newRow("many lines") << u"M0 0"_s + Repeat(u" L1 2 L3 4"_s, Times) << true
                                << 1 + 2 * Times;
    // " 1 2 3 4" after the move is two implicit lines, so the count matches "many lines".
    QTest::newRow("many implicit lines")
        << u"M0 0"_s + Repeat(u" 1 2 3 4"_s, Times) << true << 1 + 2 * Times;
    // Each arc spans less than a quarter turn: one cubic, three elements.
    QTest::newRow("many arcs") << u"M0 0"_s + Repeat(u" a2 2 0 0 1 1 1"_s, Times) << true
                               << 1 + 3 * Times;
    // The count stays at 3: the move, the line, and the first Z's line back to (0,0). Repeated Z
    // adds no element.
    QTest::newRow("many closes") << u"M0 0 L 1 1"_s + Repeat(u"Z"_s, Times) << true << 3;
    // A million fraction digits still parse to a finite number.
    QTest::newRow("long fraction") << u"M0."_s + Repeat(u"1"_s, 1'000'000) + u" 0"_s << true << 1;
    // The exponent underflows, so the value becomes 0 and is accepted.
    QTest::newRow("long exponent underflows")
        << u"M1e-"_s + Repeat(u"9"_s, 1'000'000) + u" 0"_s << true << 1;
    QTest::newRow("long integer overflows")
        << u"M"_s + Repeat(u"9"_s, 1'000'000) + u" 0"_s << false << 0;
    QTest::newRow("long exponent overflows")
        << u"M1e"_s + Repeat(u"9"_s, 1'000'000) + u" 0"_s << false << 0;
    // Signs with no digit are not a number, however many there are.
    QTest::newRow("many signs") << u"M"_s + Repeat(u"-"_s, 1'000'000) << false << 0;
    QTest::newRow("many dots") << u"M0 0 L"_s + Repeat(u"."_s, 1'000'000) << false << 0;
    QTest::newRow("many separators")
        << u"M0"_s + Repeat(u" \n\t"_s, 1'000'000) + u",0"_s << true << 1;
    // One bad character after 200 000 valid commands still rejects the whole input.
    QTest::newRow("garbage at end") << u"M0 0"_s + Repeat(u" L1 2"_s, Times) + u"?"_s << false << 0;
}

void TestPathMarkup::finishesOnHugeInput() {
    QFETCH(QString, markup);
    QFETCH(bool, valid);
    QFETCH(int, elements);

    const std::optional<QPainterPath> path = ParsePathMarkup(markup);
    // The element count is checked only when a path is expected.
    QCOMPARE(path.has_value(), valid);
    if (path)
        QCOMPARE(path->elementCount(), elements);
}

// Parse sets owner as the geometry's parent, and owner's destruction at the end of the test
// deletes it.
void TestPathMarkup::streamGeometryKeepsParsedPath() {
    QObject owner;
    StreamGeometry* geometry = StreamGeometry::Parse(u"F1 M 1 2 h 10 v 5 h -10 z"_s, &owner);
    QVERIFY(geometry);
    QCOMPARE(geometry->parent(), &owner);
    // F1 in the markup reaches the stored path as winding fill.
    QCOMPARE(geometry->Path().fillRule(), Qt::WindingFill);
    // The rectangle from (1,2) runs 10 across (h 10) and 5 down (v 5).
    QCOMPARE(geometry->Bounds(), QRectF(1, 2, 10, 5));
    QCOMPARE(geometry->property("bounds").toRectF(), QRectF(1, 2, 10, 5));

    // A failed parse returns nullptr and leaves no child behind, so owner still has exactly one
    // child.
    QCOMPARE(StreamGeometry::Parse(u"M 1"_s, &owner), nullptr);
    QCOMPARE(owner.children().size(), 1);
}

// QTEST_GUILESS_MAIN runs under a QCoreApplication, since parsing and QPainterPath need no GUI.
QTEST_GUILESS_MAIN(TestPathMarkup)
#include "tst_pathmarkup.moc"
