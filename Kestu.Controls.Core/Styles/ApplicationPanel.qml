import QtQuick
import QtQuick.Templates as T
import Kestu.Controls.Core

// "applicationPanel": a card with a 2 wide border, rounded 7. Hover turns the border
// ControlStrokeColorSecondary; selected turns it SystemAccentColor, also while hovered. The
// border colour cross-fades over 120 ms. Keyboard focus rings it inside the border. Put its content
// in contentItem: it starts inside the border and the 10, 7, 10, 7 padding, 12 from the left edge
// and 9 from the top.
T.Control {
    id: control

    // The hover and focus looks follow the control's state; a preview may set them.
    property bool pointerOver: hovered
    property bool selected: false
    // The card is its list's current item and the list shows keyboard focus (not the focus a
    // click gives): an accent ring inside the border, apart from the selected border.
    property bool focused: false

    readonly property real borderThickness: 2

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    leftPadding: borderThickness + 10
    rightPadding: borderThickness + 10
    topPadding: borderThickness + 7
    bottomPadding: borderThickness + 7
    hoverEnabled: true

    background: Rectangle {
        objectName: "PanelBorder"
        color: Theme.contentBackgroundColor
        border.color: control.selected ? Theme.systemAccentColor : control.pointerOver ? Theme.controlStrokeColorSecondary : Theme.controlStrokeColorDefault
        border.width: control.borderThickness
        radius: 7

        Behavior on border.color  {
            ColorAnimation {
                duration: 120
            }
        }

        FocusRing {
            visible: control.focused
            outset: -4
            targetRadius: parent.radius
        }
    }
}
