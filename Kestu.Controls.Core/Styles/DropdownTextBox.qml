import QtQuick
import QtQuick.Templates as T
import Kestu.Controls.Core

// "dropdownTextBox": the text half of a drop-down pair. Transparent and borderless, it never
// takes pointer input (clicks and hover pass through to what lies beneath) nor focus.
// nonSearchable also drops the focus look it would show if focus were forced onto it.
T.TextField {
    id: control

    // The focus look follows the control's state; a preview may set it.
    property bool focused: activeFocus
    property bool nonSearchable: false

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, contentWidth + leftPadding + rightPadding)
    implicitHeight: ControlMetrics.dataEntryControlHeight
    leftPadding: 7
    rightPadding: 7
    topPadding: 3
    bottomPadding: 4
    activeFocusOnTab: false
    activeFocusOnPress: false
    horizontalAlignment: TextInput.AlignLeft
    verticalAlignment: TextInput.AlignBottom
    color: enabled ? Theme.textFillColorPrimary : Theme.textFillColorDisabled
    selectionColor: Theme.systemAccentColorLight3
    selectedTextColor: Theme.textFillColorPrimary

    containmentMask: QtObject {
        function contains(point: point): bool {
            return false;
        }
    }

    background: TextBoxBorder {
        objectName: "PART_BorderElement"
        radius: ControlMetrics.controlCornerRadius
        transitionDuration: 0
        color: control.enabled && control.focused && !control.nonSearchable ? Theme.controlFillColorSecondary : "#00ffffff"
        border.color: control.enabled && control.focused && !control.nonSearchable ? Theme.systemAccentColor : "#00ffffff"
        border.width: control.enabled && control.focused && !control.nonSearchable ? 1.5 : 0
    }
}
