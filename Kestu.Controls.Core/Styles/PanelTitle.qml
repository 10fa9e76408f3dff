import QtQuick
import Kestu.Controls.Core

// "panelTitle": the title of an ApplicationPanel card.
Text {
    color: Theme.textFillColorPrimary
    font.pixelSize: 16
    font.weight: Font.Medium
}
