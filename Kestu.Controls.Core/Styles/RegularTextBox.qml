import QtQuick
import QtQuick.Templates as T
import Kestu.Controls.Core

// "regularTextBox": a text box as high as a data-entry row. Hover lightens it, focus gives it a
// 1.5 accent border, disabled greys it; the border part cross-fades over 100 ms.
T.TextField {
    id: control

    // The hover and focus looks follow the control's state; a preview may set them.
    property bool pointerOver: hovered
    property bool focused: activeFocus
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, contentWidth + leftPadding + rightPadding)
    implicitHeight: ControlMetrics.dataEntryControlHeight
    leftPadding: 7
    rightPadding: 7
    topPadding: 3
    bottomPadding: 3
    hoverEnabled: true
    verticalAlignment: TextInput.AlignBottom
    color: enabled ? Theme.textFillColorPrimary : Theme.textFillColorDisabled
    selectionColor: Theme.systemAccentColorLight3
    selectedTextColor: Theme.textFillColorPrimary
    placeholderTextColor: Theme.textFillColorTertiary

    background: TextBoxBorder {
        objectName: "PART_BorderElement"
        radius: ControlMetrics.controlCornerRadius
        color: !control.enabled ? Theme.controlFillColorDisabled : control.focused || control.pointerOver ? Theme.controlFillColorSecondary : Theme.controlFillColorDefault
        border.color: !control.enabled ? Theme.controlStrokeColorDisabled : control.focused ? Theme.systemAccentColor : control.pointerOver ? Theme.controlStrokeColorSecondary : Theme.controlStrokeColorDefault
        border.width: control.enabled && control.focused ? 1.5 : 1
    }
}
