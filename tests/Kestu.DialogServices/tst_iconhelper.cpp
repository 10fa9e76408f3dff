/*
 * Checks how window icons are made from image assets and from stream-geometry resources.
 * initTestCase merges a fixture dictionary into the shared application resources for the whole
 * run: four path geometries, one plain colour, and a secondary text colour that exists only in the
 * light variant. init resets the variant to Light before every test, so only
 * drawsInBlackWithoutTheColourKey sees the dark one. Tests compare alpha and colour at chosen
 * pixels against coverage worked out from the fitted rectangle.
 */
#include "Kestu.Controls.Core/Theme/ThemeState.h"
#include "Kestu.DialogServices/IconHelper.h"

#include <QTest>

using namespace Kestu::Controls::Core;
using namespace Kestu::DialogServices;
using namespace Qt::StringLiterals;

// Window icons from assets and from geometry resources. The geometries and the icon colour come
// from a small dictionary merged into the application resources: TextFillColorSecondary is green
// in the light variant and undefined in the dark one.
class TestIconHelper : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void assetGivesNothingForBlankLocators_data();
    void assetGivesNothingForBlankLocators();
    void assetGivesNothingWhenItDoesNotLoad_data();
    void assetGivesNothingWhenItDoesNotLoad();
    void assetIconKeepsEverySize();
    void assetImageBecomesAnIcon();

    void fitsAndCentresTheGeometry_data();
    void fitsAndCentresTheGeometry();
    void drawsWithinTheFittedRectangle_data();
    void drawsWithinTheFittedRectangle();
    void geometryGivesNothingForOtherResources_data();
    void geometryGivesNothingForOtherResources();
    void drawsInBlackWithoutTheColourKey();
    void rendersAtAnySideInTheGivenColour();

private:
    // Renders at IconSide and converts to ARGB32 so that pixelColor alpha values can be compared
    // directly.
    static QImage Pixels(const QIcon& icon) {
        return icon.pixmap(IconHelper::IconSide, IconHelper::IconSide)
            .toImage()
            .convertToFormat(QImage::Format_ARGB32);
    }
};

namespace {

// The light-variant fill colour, so a geometry drawn in Light has this colour inside.
const QColor Green(0x00, 0xAA, 0x00);

} // namespace

void TestIconHelper::initTestCase() {
    auto* fixture = new ResourceDictionary;
    fixture->AddDeferredGeometry(u"Wide"_s, u"M 10,20 H 110 V 70 H 10 Z"_s);    // 100 x 50
    fixture->AddDeferredGeometry(u"Tall"_s, u"M -30,-40 h 50 v 100 h -50 z"_s); // 50 x 100
    // The next two have zero width or zero height, and the geometry tests expect them to give no
    // icon.
    fixture->AddDeferredGeometry(u"Flat"_s, u"M 5,0 L 5,10"_s);                 // no width
    fixture->AddDeferredGeometry(u"Point"_s, u"M 5,5 L 9,5"_s);                 // no height
    fixture->Add(u"SomeColour"_s, QColor(Qt::red));
    auto* light = new ResourceDictionary;
    light->Add(u"TextFillColorSecondary"_s, Green);
    fixture->SetThemeDictionary(ThemeVariant::Light, light);
    // An empty dictionary, so TextFillColorSecondary is undefined in Dark.
    fixture->SetThemeDictionary(ThemeVariant::Dark, new ResourceDictionary);
    // Merged into the process-wide resources and never removed, so every test sees these keys.
    ThemeState::Current()->Resources().AddMerged(fixture);
}

void TestIconHelper::init() {
    ThemeState::Current()->SetRequestedThemeVariant(ThemeVariant::Light);
}

void TestIconHelper::assetGivesNothingForBlankLocators_data() {
    QTest::addColumn<QString>("locator");
    QTest::newRow("null") << QString();
    QTest::newRow("empty") << u""_s;
    QTest::newRow("blanks") << u"   \t"_s;
}

void TestIconHelper::assetGivesNothingForBlankLocators() {
    QFETCH(QString, locator);
    QVERIFY(IconHelper::CreateWindowIconFromAsset(locator).isNull());
}

void TestIconHelper::assetGivesNothingWhenItDoesNotLoad_data() {
    QTest::addColumn<QString>("locator");
    QTest::newRow("missing") << u"Kestu.Test/Assets/missing.ico"_s;
    QTest::newRow("not an image") << u"Kestu.Test/Assets/broken.png"_s;
    // This row expects a null icon even though the path resolves to green.ico, which loads in
    // assetIconKeepsEverySize.
    QTest::newRow("malformed") << u"Kestu.Test/Assets/../Assets/green.ico"_s;
    QTest::newRow("no module") << u"green.ico"_s;
}

void TestIconHelper::assetGivesNothingWhenItDoesNotLoad() {
    QFETCH(QString, locator);
    QVERIFY(IconHelper::CreateWindowIconFromAsset(locator).isNull());
}

void TestIconHelper::assetIconKeepsEverySize() {
    const QIcon icon = IconHelper::CreateWindowIconFromAsset(u"Kestu.Test/Assets/green.ico"_s);
    QVERIFY(!icon.isNull());
    const QList<QSize> sizes = icon.availableSizes();
    // Both frames of the .ico must survive as separate sizes, not just one scaled image.
    QVERIFY2(sizes.contains(QSize(16, 16)) && sizes.contains(QSize(32, 32)),
             qPrintable(QDebug::toString(sizes)));
    QCOMPARE(icon.pixmap(16, 16).toImage().pixelColor(8, 8), QColor(0x00, 0xA0, 0x00));
}

void TestIconHelper::assetImageBecomesAnIcon() {
    const QIcon icon = IconHelper::CreateWindowIconFromAsset(u"Kestu.Test/Assets/red.png"_s);
    QVERIFY(!icon.isNull());
    // A PNG keeps its own 4 x 4 size instead of being scaled to IconSide.
    QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(4, 4)});
}

void TestIconHelper::fitsAndCentresTheGeometry_data() {
    QTest::addColumn<QRectF>("bounds");
    QTest::addColumn<double>("padding");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QRectF>("placed");
    // Expected values use side × (1 − padding) over the longer side. For example, 32 × 0.9 = 28.8
    // gives scale 0.288 and a 28.8 x 14.4 rectangle with margins (32 − 28.8) / 2 = 1.6 and (32 −
    // 14.4) / 2 = 8.8.
    QTest::newRow("100 x 50, padding 0.1")
        << QRectF(10, 20, 100, 50) << 0.1 << 0.288 << QRectF(1.6, 8.8, 28.8, 14.4);
    QTest::newRow("100 x 50, padding 0")
        << QRectF(10, 20, 100, 50) << 0.0 << 0.32 << QRectF(0, 8, 32, 16);
    // 32 × 0.75 = 24 over height 100 gives scale 0.24, width 12, left (32 − 12) / 2 = 10 and top
    // 4.
    QTest::newRow("50 x 100, padding 0.25")
        << QRectF(-30, -40, 50, 100) << 0.25 << 0.24 << QRectF(10, 4, 12, 24);
}

void TestIconHelper::fitsAndCentresTheGeometry() {
    QFETCH(QRectF, bounds);
    QFETCH(double, padding);
    QFETCH(double, scale);
    QFETCH(QRectF, placed);
    const QTransform transform = IconHelper::FitTransform(bounds, padding, IconHelper::IconSide);
    // The scale is the same on both axes, so the shape's proportions are kept.
    QCOMPARE(transform.m11(), scale);
    QCOMPARE(transform.m22(), scale);
    const QRectF actual = transform.mapRect(bounds);
    QCOMPARE(actual.left(), placed.left());
    QCOMPARE(actual.top(), placed.top());
    QCOMPARE(actual.width(), placed.width());
    QCOMPARE(actual.height(), placed.height());
}

void TestIconHelper::drawsWithinTheFittedRectangle_data() {
    // Expected coverage of each column and row of the 32 x 32 icon, as alpha out of 255.
    QTest::addColumn<QString>("key");
    QTest::addColumn<double>("padding");
    QTest::addColumn<QList<int>>("columns");
    QTest::addColumn<QList<int>>("rows");
    QList<int> wideColumns(32, 255);
    wideColumns[0] = wideColumns[31] = 0;
    wideColumns[1] = wideColumns[30] = 102; // 1.6 px margins: 0.4 of the edge pixels
    QList<int> wideRows(32, 0);
    for (int y = 9; y <= 22; ++y)
        wideRows[y] = 255;
    wideRows[8] = wideRows[23] = 51; // 8.8 px margins: 0.2 of the edge pixels
    QTest::newRow("wide, padding 0.1") << u"Wide"_s << 0.1 << wideColumns << wideRows;

    // With no padding the 100 x 50 shape fills every column and rows 8 to 23, because 50 × 0.32 =
    // 16 and the top margin is 8.
    QList<int> touchingColumns(32, 255);
    QList<int> touchingRows(32, 0);
    for (int y = 8; y <= 23; ++y)
        touchingRows[y] = 255;
    QTest::newRow("wide, padding 0") << u"Wide"_s << 0.0 << touchingColumns << touchingRows;
    // A 50 x 100 shape is the wide one turned sideways, so the same lists are swapped.
    QTest::newRow("tall, padding 0") << u"Tall"_s << 0.0 << touchingRows << touchingColumns;
}

void TestIconHelper::drawsWithinTheFittedRectangle() {
    QFETCH(QString, key);
    QFETCH(double, padding);
    QFETCH(QList<int>, columns);
    QFETCH(QList<int>, rows);
    const QIcon icon = IconHelper::CreateWindowIconFromStreamGeometry(key, padding);
    QVERIFY(!icon.isNull());
    const QImage image = Pixels(icon);
    QCOMPARE(image.size(), QSize(32, 32));
    // Along the middle row and column of the drawing.
    const int midX = 16;
    const int midY = 16;
    // The tolerance of 8 absorbs small differences in antialiasing between painters.
    for (int x = 0; x < 32; ++x)
        QVERIFY2(
            qAbs(image.pixelColor(x, midY).alpha() - columns[x]) <= 8,
            qPrintable(u"column %1: alpha %2"_s.arg(x).arg(image.pixelColor(x, midY).alpha())));
    for (int y = 0; y < 32; ++y)
        QVERIFY2(qAbs(image.pixelColor(midX, y).alpha() - rows[y]) <= 8,
                 qPrintable(u"row %1: alpha %2"_s.arg(y).arg(image.pixelColor(midX, y).alpha())));
    const QColor inside = image.pixelColor(midX, midY);
    // The fill colour is looked up from TextFillColorSecondary in the current (Light) variant.
    QCOMPARE(inside, Green);
}

void TestIconHelper::geometryGivesNothingForOtherResources_data() {
    QTest::addColumn<QString>("key");
    QTest::newRow("undefined key") << u"Nothing"_s;
    QTest::newRow("a colour") << u"SomeColour"_s;
    QTest::newRow("no width") << u"Flat"_s;
    QTest::newRow("no height") << u"Point"_s;
}

void TestIconHelper::geometryGivesNothingForOtherResources() {
    QFETCH(QString, key);
    QVERIFY(IconHelper::CreateWindowIconFromStreamGeometry(key, 0.1).isNull());
}

void TestIconHelper::drawsInBlackWithoutTheColourKey() {
    // Dark lacks the colour key, so drawing falls back to black.
    ThemeState::Current()->SetRequestedThemeVariant(ThemeVariant::Dark);
    const QImage image = Pixels(IconHelper::CreateWindowIconFromStreamGeometry(u"Wide"_s, 0.1));
    QCOMPARE(image.pixelColor(16, 16), QColor(Qt::black));
}

void TestIconHelper::rendersAtAnySideInTheGivenColour() {
    // Draws at a given side and colour with no theme lookup. For Tall at 16 with padding 0 the
    // scale is 0.16, so the shape is 8 wide, spans x 4 to 12 and the full height. Pixels 2 and 13
    // stay transparent.
    const QImage image = IconHelper::RenderStreamGeometry(u"Tall"_s, 16, 0.0, Qt::white)
                             .convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(image.size(), QSize(16, 16));
    // 50 x 100 fills the height and half the width, centred.
    QCOMPARE(image.pixelColor(8, 0), QColor(Qt::white));
    QCOMPARE(image.pixelColor(8, 15), QColor(Qt::white));
    QCOMPARE(image.pixelColor(2, 8).alpha(), 0);
    QCOMPARE(image.pixelColor(13, 8).alpha(), 0);

    // An unknown key gives a null image rather than a blank one.
    QVERIFY(IconHelper::RenderStreamGeometry(u"Nothing"_s, 16, 0.0, Qt::white).isNull());
}

QTEST_MAIN(TestIconHelper)
#include "tst_iconhelper.moc"
