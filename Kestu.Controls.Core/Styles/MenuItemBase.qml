import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Kestu.Controls.Core

// The template the menu-item style types share. Parts: "PART_LayoutRoot" (the item's background),
// "PART_ToggleIconPresenter" (the check mark of a checkable item), "PART_IconPresenter",
// "PART_HeaderPresenter", "PART_InputGestureText" (the shortcut) and "PART_ChevronPath" (the arrow
// of an item with a submenu). No state paints a highlight behind the text; the look of the state
// in force is held in the properties below. The icon is a path icon of iconGeometry (by default
// that of its PathIconAction) in the action's icon colour when it sets one, else in the icon
// colour of the style (a glyph type's colour winning).
T.MenuItem {
    id: control

    // The hover look follows the pointer and the keyboard's current item alike; a preview may set
    // it.
    property bool pointerOver: hovered || highlighted
    property color itemBackground: "#00ffffff"
    property color foreground: enabled ? Theme.textFillColorPrimary : Theme.textFillColorDisabled
    property real presenterOpacity: 1
    property StreamGeometry iconGeometry: (action as PathIconAction) ? (action as PathIconAction).iconGeometry : null
    // The glyph class of the icon (1 to 12, 0 for none): its glyph colour wins over iconColor.
    property int glyphType: 0
    property real iconPresenterSize: 16
    property real iconSize: 16
    property color iconColor: foreground
    property real togglePresenterSize: 16
    // The action's shortcut, in the platform's notation.
    property string inputGestureText: action ? ControlInput.shortcutText(action.shortcut) : ""
    property real inputGestureLeftMargin: 12
    property real inputGestureRightMargin: 0
    property bool showsChevron: subMenu !== null
    property color chevronColor: foreground

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    leftPadding: 10
    rightPadding: 10
    topPadding: 5
    bottomPadding: 5
    hoverEnabled: true
    font.family: ControlMetrics.controlFont.family
    font.pixelSize: ControlMetrics.controlFont.pixelSize
    spacing: ControlMetrics.menuIconPresenterMargin
    icon.width: iconSize
    icon.height: iconSize
    icon.color: action && action.icon.color.a > 0 ? action.icon.color : PathIconStyles.foreground(glyphType, false, enabled, iconColor)
    AccessKey.text: text
    Accessible.name: AccessKey.accessibleName
    // A screen reader reads the shortcut after the name, as the item shows it.
    Accessible.description: inputGestureText
    Accessible.onPressAction: ControlInput.click(control)

    background: Rectangle {
        objectName: "PART_LayoutRoot"
        color: control.itemBackground
    }

    // A square box of togglePresenterSize with the check mark across its width, centred.
    indicator: Item {
        objectName: "PART_ToggleIconPresenter"
        x: control.leftPadding + (control.iconPresenterSize - width) / 2
        y: (control.height - height) / 2
        width: control.togglePresenterSize
        height: control.togglePresenterSize
        visible: control.checkable && control.checked

        CheckGlyph {
            anchors.centerIn: parent
            width: parent.width
            fill: control.foreground
        }
    }

    arrow: PathIcon {
        objectName: "PART_ChevronPath"
        x: control.width - width - control.rightPadding
        y: (control.height - height) / 2
        width: 6
        height: 12
        visible: control.showsChevron
        geometry: ControlMetrics.chevronRightGeometry
        foreground: control.chevronColor
    }

    contentItem: RowLayout {
        spacing: 0

        MenuIconPresenter {
            presenterSize: control.iconPresenterSize
            iconSize: control.iconSize
            iconGeometry: control.iconGeometry
            iconColor: control.icon.color
            opacity: control.presenterOpacity
            Layout.rightMargin: control.spacing
        }

        // Too narrow an item cuts the header short but keeps room for its first letter and the
        // ellipsis; the icon and the shortcut keep their widths.
        MenuHeaderPresenter {
            text: control.AccessKey.styledText
            font: control.font
            color: control.foreground
            opacity: control.presenterOpacity
            Layout.fillWidth: true
            Layout.minimumWidth: Math.min(implicitWidth, 2 * control.font.pixelSize)
            Layout.alignment: Qt.AlignVCenter
        }

        Text {
            objectName: "PART_InputGestureText"
            visible: text.length > 0
            text: control.inputGestureText
            font: control.font
            color: control.enabled ? Theme.textFillColorSecondary : Theme.textFillColorDisabled
            Layout.leftMargin: control.inputGestureLeftMargin
            Layout.rightMargin: control.inputGestureRightMargin
            Layout.alignment: Qt.AlignVCenter
        }

        Item {
            visible: control.showsChevron
            implicitWidth: 6 + control.spacing
        }
    }
}
