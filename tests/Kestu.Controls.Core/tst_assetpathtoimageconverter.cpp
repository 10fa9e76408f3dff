/*
 * These tests check how asset locators map to resource paths, and how
 * AssetPathToImageConverter::Convert turns a locator into a QImage. A locator is a dotted module
 * name, a '/' and a path, and it maps to ":/" plus the locator. Convert keeps every result in a
 * process-wide cache, failures included. Because of that cache, some tests depend on being the
 * first to ask for a locator: triesEachLocatorOnce, and the threaded test's sixteen fresh
 * locators. The last test loads the converter from QML through the statically imported plugin.
 */
#include "Kestu.Controls.Core/Assets/AssetLocator.h"
#include "Kestu.Controls.Core/Assets/AssetPathToImageConverter.h"
#include "Kestu.Support/Errors.h"
#include "tests/Support/WindowDriver.h"

#include <QQmlEngineExtensionPlugin>
#include <QResource>
#include <QTest>
#include <QUrl>

#include <barrier>
#include <thread>
#include <vector>

using namespace Kestu::Controls::Core;
using namespace Kestu::Controls::Core::ValueConverters;
using namespace Kestu::Tests;
using namespace Qt::StringLiterals;

// Asset locators, and the converter's process-wide image cache. The assets of "Kestu.Test" are
// compiled in; those of "Kestu.Late" are registered by a test while it runs.
class TestAssetPathToImageConverter : public QObject {
    Q_OBJECT

private slots:
    void mapsLocatorsToResourcePaths_data();
    void mapsLocatorsToResourcePaths();
    void returnsTheSameImageTwice();
    void givesNothingForValuesThatAreNotLocators_data();
    void givesNothingForValuesThatAreNotLocators();
    void readsAssetsWhateverTheirSuffix_data();
    void readsAssetsWhateverTheirSuffix();
    void givesNothingForAssetsThatDoNotLoad_data();
    void givesNothingForAssetsThatDoNotLoad();
    void triesEachLocatorOnce();
    void loadsEachLocatorOnceAcrossThreads();
    void convertsOneWayOnly();
    void showsConvertedImagesInQml();
};

// As the rows show, a locator is accepted only as a module of identifier parts joined by dots,
// then '/', then a path of non-empty segments. The accepted form gains a ":/" prefix. Anything
// else is refused rather than normalised.
void TestAssetPathToImageConverter::mapsLocatorsToResourcePaths_data() {
    QTest::addColumn<QString>("locator");
    QTest::addColumn<QString>("resource");
    QTest::newRow("application image")
        << u"Kestu.Tarnwick/Assets/Images/x.png"_s << u":/Kestu.Tarnwick/Assets/Images/x.png"_s;
    // A module of one part, with no dot, is accepted.
    QTest::newRow("single-part module") << u"Assets/icon.ico"_s << u":/Assets/icon.ico"_s;
    QTest::newRow("no path") << u"Kestu.Tarnwick"_s << QString();
    QTest::newRow("empty path") << u"Kestu.Tarnwick/"_s << QString();
    QTest::newRow("no module") << u"/Assets/x.png"_s << QString();
    QTest::newRow("empty module part") << u"Kestu..Tarnwick/x.png"_s << QString();
    QTest::newRow("module not identifiers") << u"Kestu-Tarnwick/x.png"_s << QString();
    // A ".." segment is refused outright, even though it would resolve inside the resources.
    QTest::newRow("parent segment") << u"Kestu.Tarnwick/../secret.png"_s << QString();
    QTest::newRow("empty segment") << u"Kestu.Tarnwick/Assets//x.png"_s << QString();
    QTest::newRow("back-slash") << u"Kestu.Tarnwick/Assets\\x.png"_s << QString();
    QTest::newRow("scheme") << u"qrc:/Kestu/x.png"_s << QString();
    QTest::newRow("surrounding blanks") << u"Kestu.Tarnwick/x.png "_s << QString();
}

void TestAssetPathToImageConverter::mapsLocatorsToResourcePaths() {
    QFETCH(QString, locator);
    QFETCH(QString, resource);
    // A refused locator gives nullopt, and value_or turns it into the empty QString that the
    // refusing rows expect.
    QCOMPARE(AssetResourcePath(locator).value_or(QString()), resource);
}

void TestAssetPathToImageConverter::returnsTheSameImageTwice() {
    const QImage first = AssetPathToImageConverter::Convert(u"Kestu.Test/Assets/red.png"_s);
    const QImage second = AssetPathToImageConverter::Convert(u"Kestu.Test/Assets/red.png"_s);
    QVERIFY(!first.isNull());
    QCOMPARE(first.size(), QSize(4, 4));
    QCOMPARE(first.pixelColor(1, 1), QColor(Qt::red));
    // An equal cacheKey and equal pixel pointers mean the second call returned the cached image,
    // sharing the first one's data rather than decoding again.
    QCOMPARE(second.cacheKey(), first.cacheKey());
    QCOMPARE(second.constBits(), first.constBits());
}

void TestAssetPathToImageConverter::givesNothingForValuesThatAreNotLocators_data() {
    QTest::addColumn<QVariant>("value");
    QTest::newRow("no value") << QVariant();
    QTest::newRow("number") << QVariant(42);
    // Only a QString counts as a locator. A QUrl or QByteArray holding the same text gives a null
    // image.
    QTest::newRow("url") << QVariant(QUrl(u"Kestu.Test/Assets/red.png"_s));
    QTest::newRow("bytes") << QVariant(QByteArray("Kestu.Test/Assets/red.png"));
    QTest::newRow("empty") << QVariant(QString());
    // A string of blanks only is not a locator either.
    QTest::newRow("blanks") << QVariant(u" \t\n"_s);
}

void TestAssetPathToImageConverter::givesNothingForValuesThatAreNotLocators() {
    QFETCH(QVariant, value);
    QVERIFY(AssetPathToImageConverter::Convert(value).isNull());
}

// The format is taken from the suffix first; content that does not match it is still read.
void TestAssetPathToImageConverter::readsAssetsWhateverTheirSuffix_data() {
    QTest::addColumn<QString>("locator");
    QTest::addColumn<QString>("sameAs");
    QTest::newRow("upper-case suffix")
        << u"Kestu.Test/Assets/red-upper.PNG"_s << u"Kestu.Test/Assets/red.png"_s;
    QTest::newRow("png named .ico")
        << u"Kestu.Test/Assets/red-named.ico"_s << u"Kestu.Test/Assets/red.png"_s;
    QTest::newRow("ico named .png")
        << u"Kestu.Test/Assets/green-named.png"_s << u"Kestu.Test/Assets/green.ico"_s;
    // Without any suffix, the content alone decides the format.
    QTest::newRow("no suffix") << u"Kestu.Test/Assets/red-no-suffix"_s
                               << u"Kestu.Test/Assets/red.png"_s;
}

void TestAssetPathToImageConverter::readsAssetsWhateverTheirSuffix() {
    QFETCH(QString, locator);
    QFETCH(QString, sameAs);
    // Converting the reference first also caches it. The comparison below is of pixels through
    // QImage equality, since the two locators are separate cache entries.
    const QImage expected = AssetPathToImageConverter::Convert(sameAs);
    QVERIFY(!expected.isNull());
    QCOMPARE(AssetPathToImageConverter::Convert(locator), expected);
}

void TestAssetPathToImageConverter::givesNothingForAssetsThatDoNotLoad_data() {
    QTest::addColumn<QString>("locator");
    QTest::newRow("missing") << u"Kestu.Test/Assets/missing.png"_s;
    QTest::newRow("not an image") << u"Kestu.Test/Assets/broken.png"_s;
    // The case of the name differs from red.png, so the resource is not found and nothing loads.
    QTest::newRow("other case") << u"Kestu.Test/Assets/RED.png"_s;
    // The ".." segment is refused before any load, although the path would lead to red.png.
    QTest::newRow("malformed") << u"Kestu.Test/Assets/../Assets/red.png"_s;
}

void TestAssetPathToImageConverter::givesNothingForAssetsThatDoNotLoad() {
    QFETCH(QString, locator);
    QVERIFY(AssetPathToImageConverter::Convert(locator).isNull());
    // Asked a second time so the cached failure is also checked.
    QVERIFY(AssetPathToImageConverter::Convert(locator).isNull());
}

void TestAssetPathToImageConverter::triesEachLocatorOnce() {
    // Both locators belong to Kestu.Late, whose resources are not registered yet, so they must not
    // have been converted before this test.
    const QString late = u"Kestu.Late/Assets/late.png"_s;
    const QString lateCopy = u"Kestu.Late/Assets/late-copy.png"_s;
    QVERIFY(AssetPathToImageConverter::Convert(late).isNull());

    // The asset appears; the failure stays cached, while a locator not tried before loads.
    QVERIFY(QResource::registerResource(QStringLiteral(LATE_ASSETS)));
    // The file now exists, but the failure recorded by the first call is still what comes back.
    QVERIFY(AssetPathToImageConverter::Convert(late).isNull());
    // late-copy.png was never tried, so this call loads it from the newly registered resource.
    const QImage loaded = AssetPathToImageConverter::Convert(lateCopy);
    QCOMPARE(loaded.size(), QSize(6, 3));

    // The asset goes away; the loaded image stays cached.
    QVERIFY(QResource::unregisterResource(QStringLiteral(LATE_ASSETS)));
    // Equal cache keys show the image came from the cache; the resource it was read from is gone.
    QCOMPARE(AssetPathToImageConverter::Convert(lateCopy).cacheKey(), loaded.cacheKey());
}

void TestAssetPathToImageConverter::loadsEachLocatorOnceAcrossThreads() {
#ifdef Q_OS_WIN
    QSKIP("std::barrier of MinGW's libstdc++ 12 can miss a wake-up (no native atomic wait) and "
          "hang; the converter's locking is the same on every platform");
#endif
    // Sixteen locators never converted before; all threads ask for each one at the same moment.
    QStringList locators;
    // The padded argument gives two digits, so i = 3 yields "thread03".
    for (int i = 0; i < 16; ++i)
        locators << u"Kestu.Test/Assets/thread%1.png"_s.arg(i, 2, 10, QChar(u'0'));
    constexpr int threadCount = 8;
    // Each thread writes only its own vector, one cacheKey per locator in order, with 0 for a null
    // image. No locking is needed.
    std::vector<std::vector<qint64>> seen(threadCount);
    // All eight threads meet at the barrier before each locator. That way they call Convert for
    // the same new locator together, and the first load is raced every time.
    std::barrier sync(threadCount);
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t) {
        threads.emplace_back([&, t] {
            for (const QString& locator : locators) {
                sync.arrive_and_wait();
                const QImage image = AssetPathToImageConverter::Convert(locator);
                seen[t].push_back(image.isNull() ? 0 : image.cacheKey());
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();

    // Every thread got the one image loaded for each locator.
    for (qsizetype i = 0; i < locators.size(); ++i) {
        // By now the locator is cached, so this is the single image every thread should have
        // received.
        const qint64 expected = AssetPathToImageConverter::Convert(locators[i]).cacheKey();
        // A nonzero key also rules out that all threads agreed on a failed load, which was
        // recorded as 0.
        QVERIFY(expected != 0);
        for (int t = 0; t < threadCount; ++t)
            QCOMPARE(seen[t][i], expected);
    }
}

void TestAssetPathToImageConverter::convertsOneWayOnly() {
    // Converting an image back into a locator is not supported and throws.
    QVERIFY_THROWS_EXCEPTION(
        Kestu::Support::NotSupportedError,
        AssetPathToImageConverter::ConvertBack(QImage(2, 2, QImage::Format_ARGB32)));
}

void TestAssetPathToImageConverter::showsConvertedImagesInQml() {
    QQmlEngine engine;
    // The QML of Kestu.Controls.Core is compiled in under ":/qt/qml", so the engine looks there to
    // resolve the import.
    engine.addImportPath(u":/qt/qml"_s);
    auto window = LoadWindow(engine, R"(
import QtQuick
import Kestu.Controls.Core
Window {
    width: 20; height: 20
    color: "white"
    AssetPathToImageConverter { id: converter }
    Image { objectName: "image"; width: 8; height: 8; source: converter.convert("Kestu.Test/Assets/red.png") }
    property url missing: converter.convert("Kestu.Test/Assets/missing.png")
    property url notText: converter.convert(42)
})");
    QVERIFY(window);
    auto* image = Find(*window, "image");
    QTRY_COMPARE(image->property("status").toInt(), 1); // Image.Ready
    // The 8 by 8 image sits at the window's origin, so pixel (4, 4) falls inside it.
    QCOMPARE(PixelOf(*window, {4, 4}), QColor(Qt::red));
    // A missing asset and a non-text value both reach QML as an empty url.
    QVERIFY(window->property("missing").toUrl().isEmpty());
    QVERIFY(window->property("notText").toUrl().isEmpty());
}

Q_IMPORT_QML_PLUGIN(Kestu_Controls_CorePlugin)

QTEST_MAIN(TestAssetPathToImageConverter)
#include "tst_assetpathtoimageconverter.moc"
