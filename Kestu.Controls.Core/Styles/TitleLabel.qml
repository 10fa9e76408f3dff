import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Kestu.Controls.Core

// "titleLabel": a heading (13) at full opacity, sitting on the bottom of its box.
T.Label {
    color: enabled ? Theme.textFillColorPrimary : Theme.textFillColorDisabled
    font.pixelSize: 13
    leftPadding: 2
    topPadding: 2
    rightPadding: 2
    bottomPadding: 3
    verticalAlignment: Text.AlignBottom
    Layout.alignment: Qt.AlignVCenter
}
