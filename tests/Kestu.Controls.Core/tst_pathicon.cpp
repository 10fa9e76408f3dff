/*
 * Renders PathIcon into a software-backed QQuickWindow and checks single pixels to show how it
 * draws a parsed StreamGeometry. The geometry's bounds are scaled uniformly to fit the item and
 * centred on the longer side, using even-odd fill unless the markup asks otherwise. init builds a
 * fresh 64 x 64 window with a red icon before each test, and Grab copies the frame that PixelAt
 * reads. Further tests check repaints after foreground, geometry and size changes, change signals,
 * the icon letting go of a deleted geometry, and QML use.
 */
#include "Kestu.Controls.Core/Assets/PathIcon.h"
#include "Kestu.Controls.Core/Geometry/StreamGeometry.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlEngineExtensionPlugin>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Kestu::Controls::Core;
using namespace Qt::StringLiterals;

namespace {

// Frame colours: the window clears to Background, and the icon paints Red unless a test switches
// it to Blue.
const QColor Background(Qt::white);
const QColor Red(0xff, 0x00, 0x00);
const QColor Blue(0x00, 0x00, 0xff);

} // namespace

class TestPathIcon : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void fillsGeometryUniformlyCentred_data();
    void fillsGeometryUniformlyCentred();
    void drawsNothingWithoutArea_data();
    void drawsNothingWithoutArea();
    void repaintsOnForegroundChange();
    void repaintsOnGeometryChange();
    void repaintsOnResize();
    void notifiesPropertyChanges();
    void forgetsDestroyedGeometry();
    void usableFromQml();

private:
    QRgb PixelAt(int x, int y) const;

    std::unique_ptr<QQuickWindow> m_window;
    PathIcon* m_icon = nullptr;
    // Passed to StreamGeometry::Parse as the parent of the geometries a test parses; it is a
    // member, so it lasts as long as the test object.
    QObject m_geometries;
    // Last grabbed frame; PixelAt reads only this copy, so a test must call Grab again after each
    // change.
    QImage m_frame;
    void Grab();
};

void TestPathIcon::initTestCase() {
    // The software scene graph lets grabWindow read back pixels without a GPU, and it must be
    // chosen before any window exists.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

void TestPathIcon::init() {
    m_window = std::make_unique<QQuickWindow>();
    m_window->setColor(Background);
    m_window->resize(64, 64);
    // The icon is a child of the content item, so the window owns it and its size starts at the
    // implicit 16 x 16.
    m_icon = new PathIcon(m_window->contentItem());
    m_icon->SetForeground(Red);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestPathIcon::cleanup() {
    // Destroying the window also destroys the icon through the content item, so the pointer is
    // cleared to keep it from dangling.
    m_window.reset();
    m_icon = nullptr;
}

void TestPathIcon::Grab() {
    m_frame = m_window->grabWindow();
}

QRgb TestPathIcon::PixelAt(int x, int y) const {
    return m_frame.pixelColor(x, y).rgb();
}

void TestPathIcon::fillsGeometryUniformlyCentred_data() {
    QTest::addColumn<QString>("markup");
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<QList<QPoint>>("inside");
    QTest::addColumn<QList<QPoint>>("outside");

    // 2:1 rectangle in a 64 x 64 item: 64 x 32, centred vertically (rows 16 to 47).
    const QList<QPoint> wideInside{{2, 18}, {32, 32}, {61, 45}};
    // Each outside point lies 3 px or more beyond the drawn 64 x 32 band, so edge antialiasing
    // cannot turn it red.
    const QList<QPoint> wideOutside{{32, 8}, {2, 13}, {61, 51}, {32, 58}};
    QTest::newRow("wide at origin")
        << u"M0 0 H 100 V 50 H 0 Z"_s << QSizeF(64, 64) << wideInside << wideOutside;
    // Same 100 x 50 size with an offset origin: the bounds' offset is dropped, so the same pixels
    // apply.
    QTest::newRow("wide away from origin")
        << u"M100 -300 h 100 v 50 h -100 z"_s << QSizeF(64, 64) << wideInside << wideOutside;
    // 1:2 rectangle: 32 x 64, centred horizontally (columns 16 to 47).
    QTest::newRow("tall") << u"M0 0 h 5 v 10 h -5 z"_s << QSizeF(64, 64)
                          << QList<QPoint>{{18, 2}, {32, 32}, {45, 61}}
                          << QList<QPoint>{{8, 32}, {13, 2}, {51, 61}, {58, 32}};
    // The moon disc (about 92 units across) fills the item; its corners stay empty.
    QTest::newRow("moon disc")
        << u"m 74.133309,127.35143 c -9.34238,-1.64461 -17.49521,-5.80993 -24.320252,-12.42532 "
           "-8.925436,-8.65127 -13.97062,-20.565725 -13.97062,-32.992307 0,-25.380206 "
           "20.699793,-46.079999 46.080002,-46.079999 19.789591,0 37.403591,12.697202 "
           "43.694601,31.497636 8.05569,24.074059 -4.99972,50.20842 -29.112242,58.27697 "
           "-7.021539,2.34956 -15.223789,2.98128 -22.371489,1.72302 z"_s
        << QSizeF(64, 64) << QList<QPoint>{{32, 32}, {3, 32}, {32, 3}, {60, 32}, {32, 60}}
        << QList<QPoint>{{2, 2}, {61, 2}, {2, 61}, {61, 61}};
    // Even-odd by default: the inner square of two nested ones is a hole; non-zero fills it.
    QTest::newRow("even-odd hole")
        << u"M0 0 h 40 v 40 h -40 z M10 10 h 20 v 20 h -20 z"_s << QSizeF(64, 64)
        << QList<QPoint>{{4, 4}, {59, 59}} << QList<QPoint>{{32, 32}};
    // 'F1' selects non-zero fill, so both nested squares wind the same way and the centre is
    // filled.
    QTest::newRow("non-zero filled")
        << u"F1 M0 0 h 40 v 40 h -40 z M10 10 h 20 v 20 h -20 z"_s << QSizeF(64, 64)
        << QList<QPoint>{{4, 4}, {32, 32}} << QList<QPoint>{};
}

// Each row checks that every inside point is Red and every outside point is Background, and names
// the wrong colour it found.
void TestPathIcon::fillsGeometryUniformlyCentred() {
    QFETCH(QString, markup);
    QFETCH(QSizeF, size);
    QFETCH(QList<QPoint>, inside);
    QFETCH(QList<QPoint>, outside);

    m_icon->setSize(size);
    m_icon->SetGeometry(StreamGeometry::Parse(markup, &m_geometries));
    QVERIFY(m_icon->Geometry());
    Grab();
    for (const QPoint& p : inside)
        QVERIFY2(PixelAt(p.x(), p.y()) == Red.rgb(),
                 qPrintable(u"(%1,%2) is %3"_s.arg(p.x()).arg(p.y()).arg(
                     QColor(PixelAt(p.x(), p.y())).name())));
    for (const QPoint& p : outside)
        QVERIFY2(PixelAt(p.x(), p.y()) == Background.rgb(),
                 qPrintable(u"(%1,%2) is %3"_s.arg(p.x()).arg(p.y()).arg(
                     QColor(PixelAt(p.x(), p.y())).name())));
}

void TestPathIcon::drawsNothingWithoutArea_data() {
    QTest::addColumn<QString>("markup");

    QTest::newRow("no geometry") << QString();
    QTest::newRow("horizontal line") << u"M0 0 L 10 0"_s;
    QTest::newRow("vertical line") << u"M0 0 V 10"_s;
    // A closed single point has zero width and height, so nothing can be scaled into the item.
    QTest::newRow("single point") << u"M5 5 Z"_s;
}

void TestPathIcon::drawsNothingWithoutArea() {
    QFETCH(QString, markup);

    m_icon->setSize(QSizeF(64, 64));
    // An empty markup row tests an icon that never got a geometry.
    if (!markup.isEmpty()) {
        m_icon->SetGeometry(StreamGeometry::Parse(markup, &m_geometries));
        QVERIFY(m_icon->Geometry());
    }
    Grab();
    for (int y = 0; y < m_frame.height(); ++y) {
        for (int x = 0; x < m_frame.width(); ++x)
            QCOMPARE(QColor(PixelAt(x, y)), Background);
    }
}

void TestPathIcon::repaintsOnForegroundChange() {
    m_icon->setSize(QSizeF(64, 64));
    // The unit square scales to the full 64 x 64 item, so any pixel should show the foreground.
    m_icon->SetGeometry(StreamGeometry::Parse(u"M0 0 h 1 v 1 h -1 z"_s, &m_geometries));
    Grab();
    QCOMPARE(QColor(PixelAt(32, 32)), Red);

    m_icon->SetForeground(Blue);
    Grab();
    QCOMPARE(QColor(PixelAt(32, 32)), Blue);
    QCOMPARE(QColor(PixelAt(1, 1)), Blue);
}

void TestPathIcon::repaintsOnGeometryChange() {
    m_icon->setSize(QSizeF(64, 64));
    // The 4 x 1 bar scales by 16 to 64 x 16 and is centred on rows 24 to 39, so row 4 stays empty
    // until the unit square replaces it.
    m_icon->SetGeometry(StreamGeometry::Parse(u"M0 0 h 4 v 1 h -4 z"_s, &m_geometries));
    Grab();
    QCOMPARE(QColor(PixelAt(32, 4)), Background);

    m_icon->SetGeometry(StreamGeometry::Parse(u"M0 0 h 1 v 1 h -1 z"_s, &m_geometries));
    Grab();
    QCOMPARE(QColor(PixelAt(32, 4)), Red);

    // Clearing the geometry has to repaint too, leaving only the background.
    m_icon->SetGeometry(nullptr);
    Grab();
    QCOMPARE(QColor(PixelAt(32, 32)), Background);
}

void TestPathIcon::repaintsOnResize() {
    // The icon's size follows its implicit 16 x 16 until a test sets one, so the unit square
    // covers only the top-left 16 px.
    QCOMPARE(m_icon->implicitWidth(), 16.0);
    QCOMPARE(m_icon->implicitHeight(), 16.0);
    QCOMPARE(m_icon->size(), QSizeF(16, 16));

    m_icon->SetGeometry(StreamGeometry::Parse(u"M0 0 h 1 v 1 h -1 z"_s, &m_geometries));
    Grab();
    QCOMPARE(QColor(PixelAt(8, 8)), Red);
    QCOMPARE(QColor(PixelAt(40, 40)), Background);

    m_icon->setSize(QSizeF(64, 64));
    Grab();
    QCOMPARE(QColor(PixelAt(40, 40)), Red);

    // 16 x 64: the square shrinks to 16 x 16 and sits in the middle (rows 24 to 39).
    m_icon->setWidth(16);
    Grab();
    QCOMPARE(QColor(PixelAt(8, 32)), Red);
    QCOMPARE(QColor(PixelAt(8, 8)), Background);
    QCOMPARE(QColor(PixelAt(8, 56)), Background);
    QCOMPARE(QColor(PixelAt(40, 40)), Background);
}

// Writing the same value twice must emit once, so the setters signal only on a real change;
// setProperty returning true shows both properties exist and are writable.
void TestPathIcon::notifiesPropertyChanges() {
    QSignalSpy geometrySpy(m_icon, &PathIcon::geometryChanged);
    QSignalSpy foregroundSpy(m_icon, &PathIcon::foregroundChanged);
    StreamGeometry* geometry = StreamGeometry::Parse(u"M0 0 h 1 v 1 z"_s, &m_geometries);

    QVERIFY(m_icon->setProperty("geometry", QVariant::fromValue(geometry)));
    QVERIFY(m_icon->setProperty("geometry", QVariant::fromValue(geometry)));
    QCOMPARE(geometrySpy.count(), 1);
    QCOMPARE(m_icon->property("geometry").value<StreamGeometry*>(), geometry);

    QVERIFY(m_icon->setProperty("foreground", Blue));
    QVERIFY(m_icon->setProperty("foreground", Blue));
    QCOMPARE(foregroundSpy.count(), 1);
    QCOMPARE(m_icon->property("foreground").value<QColor>(), Blue);
}

void TestPathIcon::forgetsDestroyedGeometry() {
    m_icon->setSize(QSizeF(64, 64));
    // Parsed with no parent, so the test alone owns this geometry and deletes it below.
    auto* geometry = StreamGeometry::Parse(u"M0 0 h 1 v 1 h -1 z"_s);
    m_icon->SetGeometry(geometry);
    Grab();
    QCOMPARE(QColor(PixelAt(32, 32)), Red);

    QSignalSpy geometrySpy(m_icon, &PathIcon::geometryChanged);
    // Deleting the geometry must clear the icon's reference at once and emit geometryChanged, so
    // the icon never draws from freed memory.
    delete geometry;
    QCOMPARE(geometrySpy.count(), 1);
    QCOMPARE(m_icon->Geometry(), nullptr);
    Grab();
    QCOMPARE(QColor(PixelAt(32, 32)), Background);
}

void TestPathIcon::usableFromQml() {
    QQmlEngine engine;
    // ':/qt/qml' is the resource prefix where Qt's QML module build places module files, so the
    // import below resolves from embedded resources.
    engine.addImportPath(u":/qt/qml"_s);
    StreamGeometry* geometry = StreamGeometry::Parse(u"M1 2 h 30 v 10 h -30 z"_s, &m_geometries);

    QQmlComponent icon(&engine);
    icon.setData("import QtQuick\n"
                 "import Kestu.Controls.Core\n"
                 "PathIcon {\n"
                 "    property real geometryWidth: geometry ? geometry.bounds.width : -1\n"
                 "    foreground: \"#0000ff\"\n"
                 "}\n",
                 QUrl());
    std::unique_ptr<QObject> object(
        icon.createWithInitialProperties({{u"geometry"_s, QVariant::fromValue(geometry)}}));
    QVERIFY2(object, qPrintable(icon.errorString()));
    auto* item = qobject_cast<PathIcon*>(object.get());
    QVERIFY(item);
    QCOMPARE(item->Geometry(), geometry);
    QCOMPARE(item->Foreground(), Blue);
    QCOMPARE(item->width(), 16.0);
    QCOMPARE(item->property("geometryWidth").toDouble(), 30.0);

    QQmlComponent created(&engine);
    created.setData("import Kestu.Controls.Core\nStreamGeometry {}\n", QUrl());
    // StreamGeometry can't be created as a QML object, and the error text points to path markup as
    // its only source.
    QVERIFY(created.isError());
    QVERIFY2(created.errorString().contains(u"made from path markup"_s),
             qPrintable(created.errorString()));
}

// Links the module's QML plugin into the test, so 'import Kestu.Controls.Core' finds its types
// without loading a plugin at run time.
Q_IMPORT_QML_PLUGIN(Kestu_Controls_CorePlugin)

QTEST_MAIN(TestPathIcon)
#include "tst_pathicon.moc"
