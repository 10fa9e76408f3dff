import QtQuick
import QtQuick.Layouts
import Kestu.Controls.Core

// "presetButton": a 16 wide button, centred. Hover and focus change its colours, a press only
// shrinks it; disabled, its presenter fades to 50 %.
ButtonBase {
    implicitWidth: 16
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    padding: 0
    presenterColor: !enabled ? Theme.controlFillColorDisabled : focused || pointerOver ? Theme.controlFillColorSecondary : Theme.controlFillColorDefault
    presenterBorderColor: !enabled ? Theme.controlStrokeColorDisabled : focused || pointerOver ? Theme.controlStrokeColorSecondary : Theme.controlStrokeColorDefault
    presenterOpacity: enabled ? 1 : 0.5
    Layout.alignment: Qt.AlignCenter
}
