import QtQuick
import QtQuick.Templates as T
import Kestu.Controls.Core

// Every check box of the application: at least CheckBoxMinHeight high. Its box
// ("NormalRectangle") keeps the unchecked colours when checked; hover lightens it, focus gives it
// a 1.5 accent border, disabled greys it (150 ms cross-fades). The glyph ("CheckGlyph") shows the
// state: a check mark 10 wide, or a dash, in TextFillColorTertiary (secondary on hover,
// ControlStrokeColorSecondary when disabled); it fades in over 100 ms.
T.CheckBox {
    id: control

    // The hover and focus looks follow the control's state; a preview may set them.
    property bool pointerOver: hovered
    property bool focused: activeFocus
    implicitWidth: Math.max(10, implicitIndicatorWidth + (text.length > 0 ? spacing + implicitContentWidth : 0) + leftPadding + rightPadding)
    implicitHeight: Math.max(ControlMetrics.checkBoxMinHeight, implicitIndicatorHeight + topPadding + bottomPadding, implicitContentHeight + topPadding + bottomPadding)
    padding: 0
    spacing: 8
    hoverEnabled: true

    indicator: Rectangle {
        objectName: "NormalRectangle"
        implicitWidth: 20
        implicitHeight: 20
        x: control.leftPadding
        y: control.topPadding + (control.availableHeight - height) / 2
        radius: ControlMetrics.controlCornerRadius
        color: !control.enabled ? Theme.controlFillColorDisabled : control.focused ? Theme.controlFillColorDefault : control.pointerOver ? Theme.controlFillColorSecondary : Theme.controlFillColorDefault
        border.color: !control.enabled ? Theme.controlStrokeColorDisabled : control.focused ? Theme.systemAccentColor : control.pointerOver ? Theme.controlStrokeColorSecondary : Theme.controlStrokeColorDefault
        border.width: control.enabled && control.focused ? 1.5 : 1

        Behavior on color  {
            ColorAnimation {
                duration: 150
            }
        }

        Behavior on border.color  {
            ColorAnimation {
                duration: 150
            }
        }

        CheckGlyph {
            objectName: "CheckGlyph"
            anchors.centerIn: parent
            width: control.checkState === Qt.Checked ? 10 : 7
            indeterminate: control.checkState === Qt.PartiallyChecked
            opacity: control.checkState === Qt.Unchecked ? 0 : 1
            fill: !control.enabled ? Theme.controlStrokeColorSecondary : control.pointerOver ? Theme.textFillColorSecondary : Theme.textFillColorTertiary

            Behavior on fill  {
                ColorAnimation {
                    duration: 150
                }
            }

            Behavior on opacity  {
                NumberAnimation {
                    duration: 100
                }
            }
        }
    }

    contentItem: Text {
        leftPadding: control.indicator.width + control.spacing
        text: control.text
        font: control.font
        color: Theme.textFillColorPrimary
        verticalAlignment: Text.AlignVCenter
    }
}
