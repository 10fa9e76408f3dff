#pragma once

#include "Kestu.Tarnwick/Models/ApplicationItem.h"

#include <QList>

namespace Kestu::Tarnwick::Services {

// The maker's products shown in the main window, in display order.
class IProductCatalog {
public:
    virtual ~IProductCatalog() = default;
    virtual const QList<Models::ApplicationItem>& Items() const = 0;
};

} // namespace Kestu::Tarnwick::Services
