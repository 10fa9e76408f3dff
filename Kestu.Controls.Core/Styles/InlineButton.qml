import QtQuick
import Kestu.Controls.Core

// "inlineButton": a square button as high as a data-entry row, with a small icon; a press
// shrinks it to 93 %.
ButtonBase {
    implicitWidth: ControlMetrics.dataEntryControlHeight
    implicitHeight: ControlMetrics.dataEntryControlHeight
    padding: 2
    font.weight: emphasized ? Font.Medium : Font.Normal
    opacity: enabled ? 1 : 0.9
    presenterBorderWidth: focused ? 1.5 : 1
    pressedScale: 0.93
    iconWidth: 12
    iconHeight: 12
    pathSize: 12
    iconColor: enabled ? Theme.textFillColorSecondary : Theme.textFillColorDisabled
    pathColor: enabled ? Theme.textFillColorSecondary : Theme.textFillColorDisabled
}
