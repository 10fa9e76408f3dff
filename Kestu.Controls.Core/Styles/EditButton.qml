import QtQuick
import Kestu.Controls.Core

// "editButton": a square button as high as a data-entry row, without padding. Hover and focus
// change its colours; a press only shrinks it.
ButtonBase {
    implicitWidth: ControlMetrics.dataEntryControlHeight
    implicitHeight: ControlMetrics.dataEntryControlHeight
    padding: 0
    font.weight: enabled && (focused || pointerOver) ? Font.Medium : Font.Normal
    presenterColor: !enabled ? Theme.controlFillColorDisabled : focused || pointerOver ? Theme.controlFillColorSecondary : Theme.controlFillColorDefault
    presenterBorderColor: !enabled ? Theme.controlStrokeColorDisabled : focused || pointerOver ? Theme.controlStrokeColorSecondary : Theme.controlStrokeColorDefault
}
