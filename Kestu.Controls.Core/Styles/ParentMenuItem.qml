import QtQuick
import Kestu.Controls.Core

// "parentMenuItem": an entry that opens a submenu, 28 high, with a 6 by 12 chevron in the primary
// text colour. No state paints a highlight.
MenuItemBase {
    implicitHeight: 28
    topPadding: 0
    bottomPadding: 0
    showsChevron: true
    chevronColor: Theme.textFillColorPrimary
}
