/*
 * Checks the product catalog and the per-product view model. The catalog always yields the same
 * three rows, and each row's fields follow fixed patterns tied to its name, with its icon present
 * as a resource. A view model mirrors its item and starts unselected. Its selection notifications
 * fire only when the flag actually changes. A last check reads the header of the window icon file
 * from resources.
 */
#include "Kestu.Tarnwick/Services/ProductCatalog.h"
#include "Kestu.Tarnwick/ViewModels/ProductViewModel.h"

#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

using namespace Kestu::Tarnwick;

class ProductCatalogTest : public QObject {
    Q_OBJECT
private slots:
    // Two separate catalogs are built so that matching names show the order comes from the catalog
    // itself, not from one instance's state.
    void holdsThreeRowsAlwaysInTheSameOrder() {
        Services::ProductCatalog first;
        Services::ProductCatalog second;
        QCOMPARE(first.Items().size(), 3);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(first.Items().at(i).Name, second.Items().at(i).Name);
    }

    void everyRowIsWellFormed() {
        Services::ProductCatalog catalog;
        for (const Models::ApplicationItem& item : catalog.Items()) {
            QVERIFY(!item.Name.isEmpty());
            QCOMPARE(item.AutomationPrefix, item.Name);
            // The description must open with the name followed by a space, e.g. name "A" needs "A
            // ..."; the message prints the failing description.
            QVERIFY2(item.Description.startsWith(item.Name + u' '), qPrintable(item.Description));
            QVERIFY(item.Description.endsWith(u'.'));
            // The path is derived from the lower-cased name, so a name "Abc" gives
            // "Kestu.Tarnwick/Assets/Images/abc-icon.png"; the same path prefixed with ":/" must
            // load as a resource image.
            QCOMPARE(item.IconAssetPath,
                     "Kestu.Tarnwick/Assets/Images/" + item.Name.toLower() + "-icon.png");
            const QImage icon(":/" + item.IconAssetPath);
            QVERIFY2(!icon.isNull(), qPrintable(item.IconAssetPath));
        }
    }

    void entryShowsItsItem() {
        Services::ProductCatalog catalog;
        const Models::ApplicationItem& item = catalog.Items().first();
        ViewModels::ProductViewModel entry(item);
        QCOMPARE(entry.Name(), item.Name);
        QCOMPARE(entry.Description(), item.Description);
        QCOMPARE(entry.IconAssetPath(), item.IconAssetPath);
        // The automation id is the name with "TarnwickView" appended.
        QCOMPARE(entry.AutomationId(), item.Name + "TarnwickView");
        QVERIFY(!entry.IsSelected());
    }

    void selectionFlagAnnouncesOnlyRealChanges() {
        ViewModels::ProductViewModel entry(Models::ApplicationItem("A", "A is.", "x"));
        QSignalSpy changing(&entry, &ViewModels::ProductViewModel::propertyChanging);
        QSignalSpy changed(&entry, &ViewModels::ProductViewModel::propertyChanged);
        QSignalSpy notify(&entry, &ViewModels::ProductViewModel::isSelectedChanged);

        // Setting the flag to the value it already has (false from construction) must emit
        // nothing.
        entry.SetIsSelected(false);
        QCOMPARE(changed.count(), 0);

        // A real change emits propertyChanging and propertyChanged once each, both naming
        // "IsSelected", plus the flag's own notify signal.
        entry.SetIsSelected(true);
        QCOMPARE(changing.count(), 1);
        QCOMPARE(changing.first().first().toString(), QStringLiteral("IsSelected"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().first().toString(), QStringLiteral("IsSelected"));
        QCOMPARE(notify.count(), 1);
    }

    void windowIconHoldsThreeSizes() {
        QFile ico(QStringLiteral(":/Kestu.Tarnwick/Assets/Icons/kestu.tarnwick.ico"));
        QVERIFY(ico.open(QIODevice::ReadOnly));
        // An ICO file begins with a six-byte header of three little-endian 16-bit fields:
        // reserved, type and image count; only the low byte of the last two is compared.
        const QByteArray header = ico.read(6);
        QCOMPARE(header.size(), 6);
        QCOMPARE(quint8(header[2]), quint8(1)); // icon type
        QCOMPARE(quint8(header[4]), quint8(3)); // image count
    }
};

QTEST_MAIN(ProductCatalogTest)
#include "tst_productcatalog.moc"
