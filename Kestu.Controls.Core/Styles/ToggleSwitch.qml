import QtQuick
import QtQuick.Templates as T
import Kestu.Controls.Core

// The "toggleSwitch" look of an ordinary switch: a pill track (OuterBorder while off,
// SwitchKnobBounds while on) and a sliding knob (SwitchKnobOff / SwitchKnobOn), in palette
// colours that follow hover, focus and disabled over 150 ms. The caption is the switch's text.
T.Switch {
    id: control

    // Track fill, outline and outline width by state; later states win: hover, focus, disabled.
    readonly property color trackColor: !enabled ? Theme.controlFillColorDisabled : activeFocus ? Theme.controlFillColorDefault : hovered ? Theme.controlFillColorSecondary : Theme.controlFillColorDefault
    readonly property color trackBorderColor: !enabled ? Theme.controlStrokeColorDisabled : activeFocus ? Theme.systemAccentColor : hovered ? Theme.controlStrokeColorSecondary : Theme.controlStrokeColorDefault
    readonly property real trackBorderWidth: enabled && activeFocus ? 1.5 : 1

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, implicitContentHeight + topPadding + bottomPadding, implicitIndicatorHeight + topPadding + bottomPadding)
    padding: 6
    spacing: 8

    indicator: Rectangle {
        objectName: "SwitchAreaGrid"
        implicitWidth: 40
        implicitHeight: 20
        x: control.text ? (control.mirrored ? control.width - width - control.rightPadding : control.leftPadding) : control.leftPadding + (control.availableWidth - width) / 2
        y: control.topPadding + (control.availableHeight - height) / 2
        color: "#00FFFFFF"

        Track {
            objectName: "OuterBorder"
            visible: !control.checked
            color: control.trackColor
            border.color: control.trackBorderColor
            border.width: control.trackBorderWidth
        }

        Track {
            objectName: "SwitchKnobBounds"
            visible: control.checked
            color: control.trackColor
            border.color: control.trackBorderColor
            border.width: control.trackBorderWidth
        }

        Item {
            objectName: "PART_SwitchKnob"
            width: 12
            height: 12
            x: 4 + control.visualPosition * (parent.width - width - 8)
            anchors.verticalCenter: parent.verticalCenter

            Behavior on x  {
                enabled: !control.down
                NumberAnimation {
                    duration: 150
                    easing.type: Easing.OutCubic
                }
            }

            Knob {
                objectName: "SwitchKnobOff"
                visible: !control.checked
                color: !control.enabled ? Theme.glyphDisabledColor : control.hovered ? Theme.textFillColorTertiary : Theme.controlStrokeColorDefault
            }

            Knob {
                objectName: "SwitchKnobOn"
                visible: control.checked
                color: !control.enabled ? Theme.glyphDisabledColor : control.hovered ? Theme.textFillColorSecondary : Theme.controlStrokeColorSecondary
            }
        }
    }

    component Track: Rectangle {
        anchors.fill: parent
        radius: height / 2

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
    }

    component Knob: Rectangle {
        anchors.fill: parent
        radius: width / 2

        Behavior on color  {
            ColorAnimation {
                duration: 150
            }
        }
    }

    contentItem: Text {
        leftPadding: control.indicator && !control.mirrored ? control.indicator.width + control.spacing : 0
        rightPadding: control.indicator && control.mirrored ? control.indicator.width + control.spacing : 0
        verticalAlignment: Text.AlignVCenter
        text: control.text
        font: control.font
        color: Theme.textFillColorPrimary
    }
}
