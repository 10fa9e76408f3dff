/*
 * Tests the control module's resource dictionaries. ControlResourceDictionary should hold its
 * seven entries in order, keep numbers as plain double values, and parse geometry markup only on
 * first lookup, once per dictionary instance, with the result parented to that instance.
 * ThemeSwitchStyles should supply a moon disc and a sun that shares its centre and adds eight
 * rays. Geometry markup that does not parse should leave the key present but with an invalid
 * value. BuiltGeometries counts the StreamGeometry children, which shows how many geometries have
 * been built so far.
 */
#include "Kestu.Controls.Core/Geometry/StreamGeometry.h"
#include "Kestu.Controls.Core/Styles/ThemeSwitchStyles.h"
#include "Kestu.Controls.Core/Theme/ResourceDictionaries/ControlResourceDictionary.h"

#include "tests/Support/Resources.h"

#include <QTest>

using namespace Kestu::Controls::Core;
using namespace Kestu::Controls::Core::ResourceDictionaries;
using namespace Kestu::Controls::Core::Styles;
using namespace Kestu::Tests;
using namespace Qt::StringLiterals;

// The control module's own dictionaries: what they hold, and that geometries are built lazily,
// once per dictionary instance.
class TestControlResources : public QObject {
    Q_OBJECT

private slots:
    void holdsTheSevenEntriesInOrder();
    void storesNumbersAsPlainValues();
    void geometriesAreBuiltOnceOnFirstLookup_data();
    void geometriesAreBuiltOnceOnFirstLookup();
    void eachInstanceBuildsItsOwn();
    void sunIsTheMoonsDiscWithRays();
    void markupThatDoesNotParseYieldsNoValue();
};

namespace {

// Built geometries are parented to their dictionary, as eachInstanceBuildsItsOwn checks, so
// counting children counts what has been parsed.
int BuiltGeometries(const ResourceDictionary& dictionary) {
    return int(dictionary.findChildren<StreamGeometry*>().size());
}

} // namespace

void TestControlResources::holdsTheSevenEntriesInOrder() {
    const ControlResourceDictionary dictionary;
    QCOMPARE(
        QStringList(dictionary.Keys()),
        QStringList({u"ChevronPathDataRight"_s, u"ChevronPathDataLeft"_s, u"ChevronPathDataUp"_s,
                     u"ChevronPathDataDown"_s, u"TimeSeparatorGeometry"_s,
                     u"ControlContentThemeFontSize"_s, u"DataEntryControlHeight"_s}));
}

void TestControlResources::storesNumbersAsPlainValues() {
    const ControlResourceDictionary dictionary;
    // value() on the optional throws std::bad_optional_access if the key is missing, which would
    // abort the test.
    const QVariant fontSize = dictionary.TryGetResource(u"ControlContentThemeFontSize"_s).value();
    const QVariant height = dictionary.TryGetResource(u"DataEntryControlHeight"_s).value();
    // Requires the stored type to be exactly double, not merely convertible to it.
    QCOMPARE(fontSize.metaType(), QMetaType::fromType<double>());
    QCOMPARE(fontSize.toDouble(), 12.0);
    QCOMPARE(height.toDouble(), 24.0);
    // Reading the numbers must not trigger any geometry build.
    QCOMPARE(BuiltGeometries(dictionary), 0);
}

void TestControlResources::geometriesAreBuiltOnceOnFirstLookup_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QRectF>("bounds");
    // Left is the point reflection of right through the origin, and down the reflection of up,
    // going by their expected bounds.
    QTest::newRow("chevron right") << u"ChevronPathDataRight"_s << QRectF(0, 0, 10, 20);
    QTest::newRow("chevron left") << u"ChevronPathDataLeft"_s << QRectF(-10, -20, 10, 20);
    QTest::newRow("chevron up") << u"ChevronPathDataUp"_s << QRectF(0, -10, 20, 10);
    QTest::newRow("chevron down") << u"ChevronPathDataDown"_s << QRectF(-20, 0, 20, 10);
    QTest::newRow("time separator")
        << u"TimeSeparatorGeometry"_s << QRectF(229.06, 178.86, 53.72, 162.3);
}

void TestControlResources::geometriesAreBuiltOnceOnFirstLookup() {
    QFETCH(QString, key);
    QFETCH(QRectF, bounds);
    const ControlResourceDictionary dictionary;
    QCOMPARE(BuiltGeometries(dictionary), 0);

    StreamGeometry* first = GeometryOf(dictionary, key);
    QVERIFY(first);
    QCOMPARE(BuiltGeometries(dictionary), 1);
    QCOMPARE(GeometryOf(dictionary, key), first);
    QCOMPARE(BuiltGeometries(dictionary), 1);

    // Bounds come from the fill polygon and are compared edge by edge within 0.05, so small
    // rounding does not fail the test; e.g. the time separator's right edge is 229.06 + 53.72 =
    // 282.78.
    const QRectF actual = first->Path().toFillPolygon().boundingRect();
    for (auto [got, want] : {std::pair{actual.left(), bounds.left()},
                             {actual.top(), bounds.top()},
                             {actual.right(), bounds.right()},
                             {actual.bottom(), bounds.bottom()}})
        QVERIFY2(qAbs(got - want) < 0.05, qPrintable(u"%1 != %2"_s.arg(got).arg(want)));
}

void TestControlResources::eachInstanceBuildsItsOwn() {
    const ControlResourceDictionary first;
    const ControlResourceDictionary second;
    StreamGeometry* a = GeometryOf(first, u"ChevronPathDataUp"_s);
    StreamGeometry* b = GeometryOf(second, u"ChevronPathDataUp"_s);
    QVERIFY(a && b);
    // Each dictionary builds its own geometry, owned by the dictionary that built it.
    QVERIFY(a != b);
    QCOMPARE(a->parent(), &first);
}

void TestControlResources::sunIsTheMoonsDiscWithRays() {
    const ThemeSwitchStyles styles;
    QCOMPARE(QStringList(styles.Keys()), QStringList({u"MoonGeometry"_s, u"SunGeometry"_s}));
    QCOMPARE(BuiltGeometries(styles), 0);
    const StreamGeometry* moon = GeometryOf(styles, u"MoonGeometry"_s);
    const StreamGeometry* sun = GeometryOf(styles, u"SunGeometry"_s);
    QVERIFY(moon && sun);
    QCOMPARE(GeometryOf(styles, u"SunGeometry"_s), sun);
    QCOMPARE(BuiltGeometries(styles), 2);

    // One disc of radius about 46, and the sun centred on the same point.
    const QRectF disc = moon->Bounds();
    // A disc about 92.2 across, so a radius near 46.1.
    QVERIFY(qAbs(disc.width() - 92.2) < 0.5 && qAbs(disc.height() - 92.2) < 0.5);
    const QPointF centre = disc.center();
    QVERIFY(QLineF(centre, sun->Bounds().center()).length() < 0.5);
    // At least 40 wider than the disc, so the rays reach roughly 20 beyond it on each side.
    QVERIFY(sun->Bounds().width() > disc.width() + 40);

    // Inside the disc both are filled; between the disc and the rays only at the rays.
    const QPainterPath& moonPath = moon->Path();
    const QPainterPath& sunPath = sun->Path();
    // Radii 0, 20 and 40 every 15 degrees all fall inside a disc of radius about 46, so both
    // shapes must be filled there.
    for (double radius : {0.0, 20.0, 40.0})
        for (int degrees = 0; degrees < 360; degrees += 15) {
            const QPointF point = centre + QLineF::fromPolar(radius, degrees).p2();
            QVERIFY(moonPath.contains(point));
            QVERIFY(sunPath.contains(point));
        }
    for (int ray = 0; ray < 8; ++ray) {
        // At radius 66, beyond the disc, the sun is filled at each multiple of 45 degrees (eight
        // rays) and empty halfway between them, while the moon is empty.
        QVERIFY(sunPath.contains(centre + QLineF::fromPolar(66, ray * 45).p2()));
        QVERIFY(!sunPath.contains(centre + QLineF::fromPolar(66, ray * 45 + 22.5).p2()));
        QVERIFY(!moonPath.contains(centre + QLineF::fromPolar(66, ray * 45).p2()));
    }
}

void TestControlResources::markupThatDoesNotParseYieldsNoValue() {
    ResourceDictionary dictionary;
    // "X" is not a path command, so the markup fails to parse.
    dictionary.AddDeferredGeometry(u"Broken"_s, u"M 0,0 X 1"_s);
    const std::optional<QVariant> value = dictionary.TryGetResource(u"Broken"_s);
    // The key exists, so the optional has a value, but the QVariant is invalid and no geometry
    // child is left behind.
    QVERIFY(value.has_value());
    QVERIFY(!value->isValid());
    QCOMPARE(BuiltGeometries(dictionary), 0);
}

QTEST_MAIN(TestControlResources)
#include "tst_controlresources.moc"
