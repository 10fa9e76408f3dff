import QtQuick
import QtQuick.Controls

// "panelListBox": a vertical list of cards, 6 apart and 6 after the last, that draws no hover or
// selection highlight of its own; each delegate is a PanelListBoxItem holding an
// ApplicationPanel. It scrolls vertically only; arrow keys move the current (selected) item.
ListView {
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

    ScrollBar.vertical: ScrollBar {
    }
}
