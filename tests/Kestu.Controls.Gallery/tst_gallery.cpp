/*
 * Starts the gallery window and checks it against the Core module's public QML types. The types
 * are read from the module's qmldir, and the class names are collected from the window's item
 * tree. In both theme variants, every public type must have an instance and no warning may appear,
 * and clicking the variant switch must flip the shared ThemeState. Other tests check that text
 * resolves to the Inter family and that stock scroll bars follow the palette. The helpers in the
 * anonymous namespace walk the item tree for the tests.
 */
#include "Kestu.Controls.Core/Theme/ThemeState.h"
#include "Kestu.Controls.Gallery/Gallery.h"
#include "tests/Support/Resources.h"

#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QQmlEngine>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTest>

using namespace Kestu::Controls;

namespace {

// The module's public QML types, read from its qmldir: internal types and singletons left out.
QStringList PublicTypes(const QString& qmldir) {
    QFile file(qmldir);
    // An unreadable qmldir yields an empty list, which the RegularButton and ThemeSwitch checks
    // then catch.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList types;
    QStringList internal;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        // Only three-word lines count. For example, "RegularButton 1.0 RegularButton.qml" adds
        // RegularButton and "internal Foo Foo.qml" marks Foo as internal. A "singleton Name 1.0
        // Name.qml" line has four words and is skipped.
        const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
        if (words.size() == 3 && words[0] == "internal")
            internal << words[1];
        else if (words.size() == 3 && words[2].endsWith(".qml"))
            types << words[0];
    }
    // Internal names are removed after the whole file is read, so the order of qmldir lines does
    // not matter.
    for (const QString& type : internal)
        types.removeAll(type);
    return types;
}

// The types of the items below item and of the objects they hold (a menu-bar entry's menu).
void CollectClassNames(QQuickItem* item, QSet<QByteArray>& names) {
    // Non-item children are recorded but not descended into; only visual children are walked
    // recursively.
    for (QObject* child : item->children())
        if (!qobject_cast<QQuickItem*>(child))
            names << QByteArray(child->metaObject()->className());
    for (QQuickItem* child : item->childItems()) {
        names << QByteArray(child->metaObject()->className());
        CollectClassNames(child, names);
    }
}

// The first item below item that match accepts, depth first.
template <typename Match> QQuickItem* FindItem(QQuickItem* item, const Match& match) {
    for (QQuickItem* child : item->childItems()) {
        if (match(child))
            return child;
        if (QQuickItem* found = FindItem(child, match))
            return found;
    }
    return nullptr;
}

// QML-defined types get runtime class names that start with the type name followed by "_QML", so a
// prefix match finds them.
bool Instantiated(const QSet<QByteArray>& classNames, const QByteArray& prefix) {
    return std::any_of(classNames.begin(), classNames.end(),
                       [&](const QByteArray& name) { return name.startsWith(prefix); });
}

} // namespace

class TestGallery : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Gallery::PrepareApplication(); }
    void showsEveryTypeWithoutWarnings_data();
    void showsEveryTypeWithoutWarnings();
    void drawsTextInTheProgramsTypeface();
    void stockControlsUseThePalette();
};

void TestGallery::showsEveryTypeWithoutWarnings_data() {
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

void TestGallery::showsEveryTypeWithoutWarnings() {
    QFETCH(bool, dark);
    // Any Qt message at warning level fails the test, on top of the engine warnings collected
    // below.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    auto* theme = Core::ThemeState::Current();
    // ThemeState is process-wide, so each row sets its variant before loading and the window opens
    // in it.
    theme->SetRequestedThemeVariant(dark ? Core::ThemeVariant::Dark : Core::ThemeVariant::Light);

    QQmlEngine engine;
    QList<QQmlError> warnings;
    connect(&engine, &QQmlEngine::warnings, this,
            [&](const QList<QQmlError>& errors) { warnings << errors; });
    std::unique_ptr<QQuickWindow> window = Gallery::LoadGallery(engine);
    QVERIFY(window);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    const QStringList types = PublicTypes(QStringLiteral(":/qt/qml/Kestu/Controls/Core/qmldir"));
    QVERIFY(types.contains("RegularButton"));
    QVERIFY(types.contains("ThemeSwitch"));
    QSet<QByteArray> classNames;
    CollectClassNames(window->contentItem(), classNames);
    // Each public type must be instantiated at least once somewhere in the gallery.
    for (const QString& type : types)
        QVERIFY2(Instantiated(classNames, type.toLatin1() + "_QML"), qPrintable(type));
    // PathIcon is a C++ type, so it appears under its full qualified class name rather than with a
    // "_QML" prefix.
    QVERIFY(classNames.contains("Kestu::Controls::Core::PathIcon"));
    // Check boxes of the module's own style, as every CheckBox of the application.
    QVERIFY(Instantiated(classNames, "CheckBox_QML"));

    // The switch flips the variant of the open window.
    auto* variantSwitch = FindItem(window->contentItem(), [](QQuickItem* item) {
        return item->objectName() == QLatin1String("VariantSwitch");
    });
    QVERIFY(variantSwitch);
    QCOMPARE(variantSwitch->property("checked").toBool(), dark);
    // Clicks the middle of the switch, mapped from its own coordinates into scene coordinates.
    QTest::mouseClick(
        window.get(), Qt::LeftButton, {},
        variantSwitch->mapToScene(QPointF(variantSwitch->width() / 2, variantSwitch->height() / 2))
            .toPoint());
    QCOMPARE(theme->ActualThemeVariant(),
             dark ? Core::ThemeVariant::Light : Core::ThemeVariant::Dark);
    QCOMPARE(variantSwitch->property("checked").toBool(), !dark);
    // Lets queued events run, so warnings caused by the switch arrive before the list is checked.
    QTest::qWait(0);
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.value(0).toString()));
}

void TestGallery::drawsTextInTheProgramsTypeface() {
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window = Gallery::LoadGallery(engine);
    QQuickItem* title = FindItem(window->contentItem(), [](QQuickItem* item) {
        return item->property("text").toString() == QLatin1String("Kestu.Controls.Gallery");
    });
    QVERIFY(title);
    // QFontInfo reports the family actually resolved, so this fails if Inter falls back to another
    // typeface.
    QCOMPARE(QFontInfo(title->property("font").value<QFont>()).family(), QStringLiteral("Inter"));
}

// The gallery keeps stock controls (its scroll view's scroll bars): they take the palette's
// colours and the control font size in both appearances.
void TestGallery::stockControlsUseThePalette() {
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window = Gallery::LoadGallery(engine);
    QVERIFY(window);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // Stock ScrollBar controls are found through their C++ class QQuickScrollBar.
    QQuickItem* scrollBar = FindItem(
        window->contentItem(), [](QQuickItem* item) { return item->inherits("QQuickScrollBar"); });
    QVERIFY(scrollBar);
    // The accent colour must come out the same in both variants.
    for (bool dark : {false, true}) {
        Core::ThemeState::Current()->SetRequestedThemeVariant(dark ? Core::ThemeVariant::Dark
                                                                   : Core::ThemeVariant::Light);
        QCOMPARE(
            scrollBar->property("palette").value<QObject*>()->property("highlight").value<QColor>(),
            Kestu::Tests::PaletteColour(QStringLiteral("SystemAccentColor")));
    }
    // The control font size is 12 pixels.
    QCOMPARE(scrollBar->property("font").value<QFont>().pixelSize(), 12);
}

QTEST_MAIN(TestGallery)
#include "tst_gallery.moc"
