import QtQuick
import QtQuick.Layouts
import Kestu.Controls.Core

// The title above a page.
TitleLabel {
    font.pixelSize: 16
    Layout.topMargin: 18
}
