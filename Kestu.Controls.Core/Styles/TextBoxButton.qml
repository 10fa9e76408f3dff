import QtQuick
import Kestu.Controls.Core

// "textBoxButton": a square button as high as a data-entry row, rounded 6. Hover and focus
// change its colours; a press only shrinks it.
ButtonBase {
    implicitWidth: ControlMetrics.dataEntryControlHeight
    implicitHeight: ControlMetrics.dataEntryControlHeight
    padding: 2
    presenterRadius: 6
    presenterColor: !enabled ? Theme.controlFillColorDisabled : focused || pointerOver ? Theme.controlFillColorSecondary : Theme.controlFillColorDefault
    presenterBorderColor: !enabled ? Theme.controlStrokeColorDisabled : focused || pointerOver ? Theme.controlStrokeColorSecondary : Theme.controlStrokeColorDefault
}
