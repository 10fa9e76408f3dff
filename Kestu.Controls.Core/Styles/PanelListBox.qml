import QtQuick
import QtQuick.Controls
import Kestu.Controls.Core

// "panelListBox": a vertical list of cards, 6 apart and 6 after the last, that draws no hover or
// selection highlight of its own; each delegate is a PanelListBoxItem holding an ApplicationPanel.
// It scrolls vertically only; the arrow keys, Home, End, Page Up and Page Down move the current
// (selected) item.
ListView {
    id: list

    spacing: 6
    footer: Item {
        implicitHeight: 6
    }
    clip: true
    activeFocusOnTab: true
    keyNavigationEnabled: true
    highlightFollowsCurrentItem: false
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds
    Keys.onPressed: event => event.accepted = ControlInput.navigateList(list, event.key)

    ScrollBar.vertical: ScrollBar {
    }
}
