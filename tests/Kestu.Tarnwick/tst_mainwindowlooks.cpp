#include "AppFixture.h"

#include "tests/Support/Resources.h"

#include "Kestu.Controls.Core/ApplicationTheme.h"
#include "Kestu.Controls.Core/PathIcon.h"

#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickStyle>

using namespace Kestu::Tarnwick;
using namespace Kestu::Tests;
using Kestu::Controls::Core::ApplicationTheme;
using Kestu::Controls::Core::PathIcon;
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

} // namespace

// What the main window shows of the icons, the theme switch and the control theme.
class MainWindowLooksTest : public QObject {
    Q_OBJECT
private slots:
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
        QCOMPARE(ApplicationTheme::Current()->ActualThemeVariant(), ThemeVariant::Dark);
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
        QObject* menuObject = started.Find(menu);
        QVERIFY(QMetaObject::invokeMethod(menuObject, "open"));
        QTRY_VERIFY(menuObject->property("opened").toBool());

        QQuickItem* item = MenuItemFor(started, menuObject, qPrintable(action));
        QVERIFY(item);
        const QVariant source = QQmlProperty::read(item, QStringLiteral("icon.source"));
        QCOMPARE(source.toUrl(), QUrl(QStringLiteral("image://geometry/") + geometry));
        QCOMPARE(QQmlProperty::read(item, QStringLiteral("icon.color")).value<QColor>(),
                 PaletteColour(qPrintable(colour)));
        QCOMPARE(QQmlProperty::read(item, QStringLiteral("icon.width")).toInt(), 14);
        QCOMPARE(item->property("spacing").toDouble(), 10.0);

        // The glyph is drawn, tinted, into the item.
        QQuickItem* image = nullptr;
        for (QQuickItem* child : VisualItems(item))
            if (child->inherits("QQuickImage"))
                image = child;
        QVERIFY(image);
        QTRY_COMPARE(image->property("status").toInt(), 1); // Image.Ready
        QCOMPARE(image->property("sourceSize").toSize(), QSize(14, 14));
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
        QCOMPARE(QQuickStyle::name(), QStringLiteral("Kestu.Controls.Core.Style"));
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

    void stockControlsUseThePalette() {
        StartedApp started;
        auto* close = started.Find<QQuickItem>("CloseButton");
        QVERIFY(close);
        for (bool dark : {false, true}) {
            started.ViewModel()->SetIsDarkTheme(dark);
            QCOMPARE(
                close->property("palette").value<QObject*>()->property("highlight").value<QColor>(),
                PaletteColour("SystemAccentColor"));
        }
        QCOMPARE(close->property("font").value<QFont>().pixelSize(), 12);
    }
};

QTEST_MAIN(MainWindowLooksTest)
#include "tst_mainwindowlooks.moc"
