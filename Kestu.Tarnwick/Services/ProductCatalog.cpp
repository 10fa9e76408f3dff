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
                  QStringLiteral("Brindlepad is a desktop notebook application for notes, "
                                 "sketches and checklists.")),
          Product(QStringLiteral("Corvantis"),
                  QStringLiteral("Corvantis is a desktop photo-cataloguing application that "
                                 "sorts and tags pictures.")),
          Product(QStringLiteral("Wexholm"),
                  QStringLiteral("Wexholm is a desktop personal-finance application that tracks "
                                 "accounts and budgets.")),
      } {}

} // namespace Kestu::Tarnwick::Services
