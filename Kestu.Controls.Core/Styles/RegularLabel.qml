import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Kestu.Controls.Core

// "regularLabel": small text (11) at 95 % opacity, sitting on the bottom of its box.
T.Label {
    color: Theme.textFillColorPrimary
    opacity: 0.95
    font.pixelSize: 11
    leftPadding: 2
    topPadding: 2
    rightPadding: 2
    bottomPadding: 3
    verticalAlignment: Text.AlignBottom
    Layout.alignment: Qt.AlignVCenter
}
