import QtQuick
import Kestu.Controls.Core

// "panelDescription": the one-line description of an ApplicationPanel card; text that does not
// fit the width its card gives it ends in an ellipsis instead of wrapping.
Text {
    topPadding: 1
    color: Theme.textFillColorSecondary
    font.pixelSize: 12
    elide: Text.ElideRight
}
