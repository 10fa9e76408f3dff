/*
 * Implements one list entry. The item is moved in at construction, and the automation id is built
 * from the item's prefix. The selection flag is written through the base class's property helper,
 * together with the signal it announces.
 */
#include "Kestu.Tarnwick/ViewModels/ProductViewModel.h"

namespace Kestu::Tarnwick::ViewModels {

ProductViewModel::ProductViewModel(Models::ApplicationItem item, QObject* parent)
    : ViewModelBase(parent)
    , m_item(std::move(item)) {}

QString ProductViewModel::AutomationId() const {
    // The id is the item's prefix with "TarnwickView" appended, so the prefix "Foo" gives
    // "FooTarnwickView".
    return m_item.AutomationPrefix + QStringLiteral("TarnwickView");
}

void ProductViewModel::SetIsSelected(bool value) {
    SetProperty(m_isSelected, value, &ProductViewModel::isSelectedChanged);
}

} // namespace Kestu::Tarnwick::ViewModels
