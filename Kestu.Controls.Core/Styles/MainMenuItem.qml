import QtQuick
import QtQuick.Templates as T
import Kestu.Controls.Core

// "mainMenuItem": a top-level entry of a menu bar, 28 high on SolidBackgroundFillColorBase. No
// state paints a highlight: hover, focus, pressed and open keep the primary text; disabled greys
// it. Its icon presenter is 30 by 30. While the menu bar has the keyboard focus, the current entry
// is ringed. Its access key names its menu bar, so screen readers see it through
// MenuBarEntryAccessible (role menu item, the name without the access-key marker, Press opening
// the menu as a click does).
T.MenuBarItem {
    id: control

    property color itemBackground: Theme.solidBackgroundFillColorBase
    property color foreground: enabled ? Theme.textFillColorPrimary : Theme.textFillColorDisabled
    property StreamGeometry iconGeometry: null
    // The glyph class of the icon (1 to 12, 0 for none): its glyph colour wins over iconColor.
    property int glyphType: 0

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: 28
    leftPadding: 10
    rightPadding: 10
    topPadding: 0
    bottomPadding: 0
    hoverEnabled: true
    font.family: ControlMetrics.controlFont.family
    font.pixelSize: ControlMetrics.controlFont.pixelSize
    AccessKey.text: text
    AccessKey.menuBar: menuBar

    background: Rectangle {
        objectName: "PART_LayoutRoot"
        color: control.itemBackground
    }

    // While the menu bar has the keyboard focus, its current entry holds it, so that a screen
    // reader announces each entry the arrow keys move to.
    onHighlightedChanged: if (control.highlighted && (control.menuBar?.activeFocus ?? false))
        control.forceActiveFocus()

    // The keyboard's current entry while the menu bar has the focus.
    FocusRing {
        visible: control.highlighted && (control.menuBar?.activeFocus ?? false)
        outset: -2
    }

    // The icon presenter, then the header 10 after it; both centred, on whole pixels.
    contentItem: Row {
        spacing: 10

        // A path icon only (no image icon), so the entry needs no more than the path icon.
        Item {
            objectName: "PART_IconPresenter"
            y: Math.round((parent.height - height) / 2)
            visible: control.iconGeometry !== null
            width: 30
            height: 30

            StyledPathIcon {
                anchors.centerIn: parent
                width: 30
                height: 30
                geometry: control.iconGeometry
                glyphType: control.glyphType
                inheritedForeground: control.foreground
            }
        }

        MenuHeaderPresenter {
            y: Math.round((parent.height - height) / 2)
            width: Math.ceil(implicitWidth)
            height: Math.ceil(implicitHeight)
            text: control.AccessKey.styledText
            font: control.font
            color: control.foreground
        }
    }
}
