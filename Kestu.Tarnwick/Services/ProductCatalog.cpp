/*
 * Builds the fixed product list once, in display order, with each icon path derived from the
 * product name. Descriptions are translated when the catalogue is constructed, so translations
 * must be installed before.
 */
#include "Kestu.Tarnwick/Services/ProductCatalog.h"

#include <QCoreApplication>

namespace Kestu::Tarnwick::Services {

namespace {
// Lower-cases the name, e.g. "Brindlepad" gives
// "Kestu.Tarnwick/Assets/Images/brindlepad-icon.png".
QString IconOf(const QString& name) {
    return QStringLiteral("Kestu.Tarnwick/Assets/Images/%1-icon.png").arg(name.toLower());
}

// The item's AutomationPrefix becomes the same name.
Models::ApplicationItem Product(const QString& name, const QString& description) {
    return Models::ApplicationItem(name, description, IconOf(name));
}
} // namespace

// Names are the products' own and stay untranslated; the descriptions follow the user's language.
ProductCatalog::ProductCatalog()
    : m_items{
          Product(QStringLiteral("Brindlepad"),
                  QCoreApplication::translate(
                      "ProductCatalog", "Brindlepad is a desktop notebook application for notes, "
                                        "sketches and checklists.")),
          Product(QStringLiteral("Corvantis"),
                  QCoreApplication::translate(
                      "ProductCatalog", "Corvantis is a desktop photo-cataloguing application that "
                                        "sorts and tags pictures.")),
          Product(QStringLiteral("Wexholm"),
                  QCoreApplication::translate(
                      "ProductCatalog", "Wexholm is a desktop personal-finance application that "
                                        "tracks accounts and budgets.")),
      } {}

} // namespace Kestu::Tarnwick::Services
