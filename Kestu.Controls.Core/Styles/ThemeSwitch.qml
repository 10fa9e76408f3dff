import QtQuick
import QtQuick.Templates as T
import Kestu.Controls.Core

// The light/dark switch: a rounded outlined track with one icon in its middle, the disc
// (MoonGeometry) while off and the sun (SunGeometry) while on. The knob never moves and there is
// no caption; the state shows through the icon alone. Hover and disabled recolour the track and
// the icon over 200 ms; keyboard focus rings the track. Click, Space, a screen reader's Toggle or
// the checked binding toggle it like any switch.
T.Switch {
    id: control

    implicitWidth: implicitIndicatorWidth + leftPadding + rightPadding
    implicitHeight: implicitIndicatorHeight + topPadding + bottomPadding
    padding: 0
    spacing: 0
    // A screen reader's Toggle or Press flips the switch as a click does, toggled() included.
    Accessible.onToggleAction: ControlInput.click(control)
    Accessible.onPressAction: ControlInput.click(control)

    // Track outline and icon share one colour per state.
    readonly property color stateColor: !enabled ? Theme.controlFillColorDisabled : hovered ? Theme.textFillColorPrimary : Theme.systemChromeGrayColor

    indicator: Rectangle {
        objectName: "PART_Track"

        implicitWidth: 36
        implicitHeight: 23
        x: control.leftPadding + (control.availableWidth - width) / 2
        y: control.topPadding + (control.availableHeight - height) / 2
        radius: 5
        color: "#00FFFFFF"
        border.width: 1.5
        border.color: control.stateColor

        Behavior on border.color  {
            ColorAnimation {
                duration: 200
            }
        }

        FocusRing {
            control: control
            targetRadius: parent.radius
        }

        Item {
            objectName: "PART_MovingKnobs"
            anchors.fill: parent
            anchors.margins: parent.border.width

            Item {
                objectName: "PART_SwitchKnob"
                width: 24
                height: 24
                anchors.centerIn: parent

                PathIcon {
                    objectName: "PART_Icon"
                    width: 16
                    height: 16
                    anchors.centerIn: parent
                    geometry: control.checked ? ControlMetrics.sunGeometry : ControlMetrics.moonGeometry
                    foreground: control.stateColor

                    Behavior on foreground  {
                        ColorAnimation {
                            duration: 200
                        }
                    }
                }
            }
        }
    }

    contentItem: Item {
    }
}
