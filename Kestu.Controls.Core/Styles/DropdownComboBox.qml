import QtQuick
import Kestu.Controls.Core

// "dropdownComboBox": the frame, arrow and list half of a drop-down pair; its own selection text
// is hidden in every state (a DropdownTextBox shows the text). Opening fades the list in over
// 150 ms (cubic ease-out) and turns the arrow over in 150 ms. nonSearchable gives it the accent
// border while the list is open; with accentHold as well it keeps that border in every state
// but disabled.
ComboBoxBase {
    id: control

    property bool nonSearchable: false
    property bool accentHold: false
    readonly property bool accented: enabled && nonSearchable && (accentHold || dropDownOpen)

    foreground: "#00ffffff"
    contentOpacity: 0
    backgroundColor: !enabled ? Theme.controlFillColorDisabled : accented || focused ? Theme.controlFillColorDefault : pointerOver ? Theme.controlFillColorSecondary : Theme.controlFillColorDefault
    backgroundBorderColor: !enabled ? Theme.controlStrokeColorDisabled : accented || focused ? Theme.systemAccentColor : pointerOver ? Theme.controlStrokeColorSecondary : Theme.controlStrokeColorDefault
    backgroundBorderWidth: enabled && (accented || focused) ? 1.5 : 1
    glyphColor: enabled ? Theme.textFillColorPrimary : Theme.textFillColorDisabled
    glyphRotation: dropDownOpen ? 180 : 0
    glyphTransitionDuration: 150
    listFadeDuration: 150

    delegate: ComboBoxItem {
    }
}
