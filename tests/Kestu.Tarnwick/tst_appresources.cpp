/*
 * Checks the application resource dictionary: its geometries are created lazily, cached and sized
 * to their box, and its dialog glyphs have the same paths as the message-dialog icons but are
 * separate objects. It also checks that its margin resources hold exact QMarginsF values and that
 * the named properties of IconGeometries give back the same objects a key lookup finds.
 * initTestCase merges one AppResources into the current theme for the name-based lookups. The
 * other cases build their own dictionaries, so lazily created children are counted from zero.
 */
#include "Kestu.Controls.Core/Geometry/StreamGeometry.h"
#include "Kestu.Controls.Core/Theme/ThemeState.h"
#include "Kestu.MessageDialogs/ResourceDictionaries/IconResources.h"
#include "Kestu.Tarnwick/Views/ResourceDictionaries/AppResources.h"
#include "Kestu.Tarnwick/Views/ResourceDictionaries/IconGeometries.h"

#include "tests/Support/Resources.h"

#include <QMarginsF>
#include <QTest>

using namespace Kestu::Controls::Core;
using namespace Kestu::Tarnwick::Views::ResourceDictionaries;
using namespace Kestu::Tests;
using namespace Qt::StringLiterals;

// The application-wide resources besides the palette.
class TestAppResources : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void geometriesAreBuiltOnceOnFirstLookup_data();
    void geometriesAreBuiltOnceOnFirstLookup();
    void dialogGlyphsMatchTheMessageDialogs();
    void thicknesses_data();
    void thicknesses();
    void viewsReachGeometriesByName_data();
    void viewsReachGeometriesByName();
};

void TestAppResources::initTestCase() {
    // Must run before viewsReachGeometriesByName, whose IconGeometries properties and
    // ResourceObject lookups need these keys reachable through the current theme's resources.
    ThemeState::Current()->Resources().AddMerged(new AppResources);
}

void TestAppResources::geometriesAreBuiltOnceOnFirstLookup_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QRectF>("within");
    // Toolbar and menu glyphs are drawn in a 24 by 24 box; the dialog glyphs sit in a 130 by 130
    // square offset by 17 on both axes.
    const QRectF glyph(0, 0, 24, 24);
    const QRectF dialog(17, 17, 130, 130);
    QTest::newRow("app") << u"AppIconGeometry"_s << glyph;
    QTest::newRow("error") << u"ErrorDialogGeometry"_s << dialog;
    QTest::newRow("information") << u"InformationDialogGeometry"_s << dialog;
    QTest::newRow("question dialog") << u"QuestionDialogGeometry"_s << dialog;
    QTest::newRow("documentation") << u"QuestionGeometry"_s << glyph;
    QTest::newRow("download") << u"DownloadGeometry"_s << glyph;
    QTest::newRow("exit") << u"ExitApplicationGeometry"_s << glyph;
    QTest::newRow("toggle") << u"ToggleGeometry"_s << glyph;
}

void TestAppResources::geometriesAreBuiltOnceOnFirstLookup() {
    QFETCH(QString, key);
    QFETCH(QRectF, within);
    const AppResources resources;
    QVERIFY(resources.Keys().contains(key));
    // No StreamGeometry child exists before the first lookup, which proves the geometry is not
    // built at construction.
    QVERIFY(resources.findChildren<StreamGeometry*>().isEmpty());
    StreamGeometry* geometry = GeometryOf(resources, key);
    QVERIFY(geometry);
    // The second lookup returns the same pointer, and exactly one child exists afterwards, so the
    // first lookup builds the geometry and later lookups reuse it.
    QCOMPARE(GeometryOf(resources, key), geometry);
    QCOMPARE(resources.findChildren<StreamGeometry*>().size(), 1);
    const QRectF bounds = geometry->Bounds();
    // Rejects empty or tiny paths: for a 24-unit glyph the bounds must be wider than 12 and taller
    // than 8.
    QVERIFY(bounds.width() > within.width() / 2 && bounds.height() > within.height() / 3);
    // On failure, the message prints the actual bounds.
    QVERIFY2(within.contains(bounds), qPrintable(QDebug::toString(bounds)));
}

void TestAppResources::dialogGlyphsMatchTheMessageDialogs() {
    const AppResources application;
    const Kestu::MessageDialogs::ResourceDictionaries::IconResources dialog;
    // Walks the keys of the message-dialog dictionary, so every one of them must also resolve in
    // AppResources.
    for (const QString& key : dialog.Keys()) {
        const StreamGeometry* ours = GeometryOf(application, key);
        const StreamGeometry* theirs = GeometryOf(dialog, key);
        QVERIFY(ours && theirs);
        // Each dictionary builds its own geometry object; only the path data is shared.
        QVERIFY(ours != theirs);
        QCOMPARE(ours->Path(), theirs->Path());
    }
}

void TestAppResources::thicknesses_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QMarginsF>("value");
    QTest::newRow("menu icon margin") << u"MenuIconPresenterMargin"_s << QMarginsF(0, 0, 10, 0);
    QTest::newRow("focus margin") << u"SystemControlFocusVisualMargin"_s << QMarginsF();
    QTest::newRow("focus primary") << u"SystemControlFocusVisualPrimaryThickness"_s << QMarginsF();
    QTest::newRow("focus secondary")
        << u"SystemControlFocusVisualSecondaryThickness"_s << QMarginsF();
}

void TestAppResources::thicknesses() {
    QFETCH(QString, key);
    QFETCH(QMarginsF, value);
    const AppResources resources;
    // A missing key becomes an invalid QVariant, so it fails the type comparison below instead of
    // throwing.
    const QVariant actual = resources.TryGetResource(key).value_or(QVariant());
    // The type is checked first so that a value of another type cannot pass through a conversion
    // to QMarginsF.
    QCOMPARE(actual.metaType(), QMetaType::fromType<QMarginsF>());
    QCOMPARE(actual.value<QMarginsF>(), value);
}

void TestAppResources::viewsReachGeometriesByName_data() {
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QString>("key");
    QTest::newRow("app icon") << "appIconGeometry"_ba << u"AppIconGeometry"_s;
    QTest::newRow("download") << "downloadGeometry"_ba << u"DownloadGeometry"_s;
    QTest::newRow("exit") << "exitApplicationGeometry"_ba << u"ExitApplicationGeometry"_s;
    QTest::newRow("documentation") << "questionGeometry"_ba << u"QuestionGeometry"_s;
    QTest::newRow("toggle") << "toggleGeometry"_ba << u"ToggleGeometry"_s;
    QTest::newRow("about") << "informationDialogGeometry"_ba << u"InformationDialogGeometry"_s;
}

// Each typed name of IconGeometries reaches the application resource it stands for.
void TestAppResources::viewsReachGeometriesByName() {
    QFETCH(QByteArray, property);
    QFETCH(QString, key);
    const IconGeometries names;
    // Reads the property through Qt's meta-object by name; an unknown name gives an invalid
    // variant, and the failure message names the property.
    const QVariant value = names.property(property.constData());
    QVERIFY2(value.isValid(), property.constData());
    QObject* geometry = ResourceObject(key);
    QVERIFY(geometry);
    // Compares pointers, so the property must return the very object the resource lookup finds,
    // not an equal copy.
    QCOMPARE(value.value<StreamGeometry*>(), geometry);
}

QTEST_MAIN(TestAppResources)
#include "tst_appresources.moc"
