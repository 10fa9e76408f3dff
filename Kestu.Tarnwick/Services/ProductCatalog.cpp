#include "Kestu.Tarnwick/Services/ProductCatalog.h"

namespace Kestu::Tarnwick::Services {

namespace {
QString IconOf(const QString& name) {
    return QStringLiteral("Kestu.Tarnwick/Assets/Images/%1-icon.png").arg(name.toLower());
}

Models::ApplicationItem Product(const QString& name, const QString& description) {
    return Models::ApplicationItem(name, description, IconOf(name));
}
} // namespace

ProductCatalog::ProductCatalog()
    : m_items{
          Product(QStringLiteral("Brindlepad"),
                  QStringLiteral("Brindlepad is a desktop notebook application that keeps notes, "
                                 "sketches and checklists together in one searchable place.")),
          Product(QStringLiteral("Corvantis"),
                  QStringLiteral("Corvantis is a desktop photo-cataloguing application that "
                                 "sorts, tags and finds large picture collections.")),
          Product(QStringLiteral("Wexholm"),
                  QStringLiteral("Wexholm is a desktop personal-finance application that tracks "
                                 "accounts, budgets and recurring bills.")),
      } {}

} // namespace Kestu::Tarnwick::Services
