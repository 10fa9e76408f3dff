#pragma once

#include "Kestu.Tarnwick/Services/IProductCatalog.h"

namespace Kestu::Tarnwick::Services {

// The compiled-in catalogue of three products; built once and never changed.
class ProductCatalog final : public IProductCatalog {
public:
    ProductCatalog();
    const QList<Models::ApplicationItem>& Items() const override { return m_items; }

private:
    QList<Models::ApplicationItem> m_items;
};

} // namespace Kestu::Tarnwick::Services
