import QtQuick
import QtQuick.Templates as T
import Kestu.Controls.Core

// The template the combo-box style types share. Parts: the border "Background" with the keyboard
// focus frame "HighlightBackground" over it, the selection "ContentPresenter", the arrow
// "DropDownGlyph" and the list's frame "PopupBorder". The look of the state in force is held in
// the properties below; the border part cross-fades over 100 ms.
T.ComboBox {
    id: control

    // The hover and focus looks follow the control's state; a preview may set them.
    property bool pointerOver: hovered
    property bool focused: activeFocus
    property bool keyboardFocused: visualFocus
    property bool dropDownOpen: popup.visible
    property color foreground: enabled ? Theme.textFillColorPrimary : Theme.textFillColorDisabled
    property color backgroundColor: !enabled ? Theme.controlFillColorDisabled : focused || pointerOver ? Theme.controlFillColorSecondary : Theme.controlFillColorDefault
    property color backgroundBorderColor: !enabled ? Theme.controlStrokeColorDisabled : focused ? Theme.systemAccentColor : pointerOver ? Theme.controlStrokeColorSecondary : Theme.controlStrokeColorDefault
    property real backgroundBorderWidth: enabled && focused ? 1.5 : 1
    property real contentOpacity: 1
    property color glyphColor: enabled ? Theme.textFillColorSecondary : Theme.textFillColorDisabled
    property real glyphRotation: 0
    property int glyphTransitionDuration: 0
    property int listFadeDuration: 0

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: ControlMetrics.dataEntryControlHeight
    leftPadding: 7
    rightPadding: 7 + (indicator ? indicator.width + spacing : 0)
    topPadding: 2
    bottomPadding: 4
    spacing: 8
    hoverEnabled: true

    background: TextBoxBorder {
        objectName: "Background"
        radius: ControlMetrics.controlCornerRadius
        color: control.backgroundColor
        border.color: control.backgroundBorderColor
        border.width: control.backgroundBorderWidth

        Rectangle {
            objectName: "HighlightBackground"
            anchors.fill: parent
            radius: parent.radius
            visible: control.keyboardFocused
            color: "#00ffffff"
            border.color: Theme.systemAccentColor
            border.width: 1.5
        }
    }

    contentItem: Text {
        objectName: "ContentPresenter"
        text: control.displayText
        font: control.font
        color: control.foreground
        opacity: control.contentOpacity
        verticalAlignment: Text.AlignBottom
        elide: Text.ElideRight
    }

    indicator: PathIcon {
        objectName: "DropDownGlyph"
        x: control.width - width - 7
        y: (control.height - height) / 2
        width: 12
        height: 6
        geometry: ControlMetrics.chevronDownGeometry
        foreground: control.glyphColor
        rotation: control.glyphRotation

        Behavior on rotation  {
            enabled: control.glyphTransitionDuration > 0

            NumberAnimation {
                duration: control.glyphTransitionDuration
            }
        }
    }

    // The regular item look; the drop-down pair's item look is DropdownComboBox's own.
    delegate: RegularComboBoxItem {
    }

    popup: T.Popup {
        y: control.height
        width: control.width
        implicitHeight: contentItem.implicitHeight + topPadding + bottomPadding
        padding: 1

        enter: Transition {
            enabled: control.listFadeDuration > 0

            NumberAnimation {
                targets: [control.popup.background, control.popup.contentItem]
                property: "opacity"
                from: 0
                to: 1
                duration: control.listFadeDuration
                easing.type: Easing.OutCubic
            }
        }

        background: Rectangle {
            objectName: "PopupBorder"
            color: Theme.comboBoxDropDownBackground
            border.color: Theme.comboBoxDropDownBorderBrush
            border.width: 1
            radius: ControlMetrics.controlCornerRadius
        }

        contentItem: ComboBoxList {
            comboBox: control
            model: control.delegateModel
            currentIndex: control.highlightedIndex
        }
    }
}
