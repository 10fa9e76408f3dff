import QtQuick
import QtQuick.Templates as T
import Kestu.Controls.Core

// A tooltip of plain text (markup shows as the characters it is made of) on one line, centred 3
// above its parent, TextFillColorPrimary on MenuFlyoutPresenterBackground inside a
// MenuFlyoutPresenterBorderBrush border; a text wider than the window ends in an ellipsis.
T.ToolTip {
    id: control

    x: parent ? (parent.width - implicitWidth) / 2 : 0
    y: -implicitHeight - 3
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, contentHeight + topPadding + bottomPadding)
    width: parent ? Math.min(implicitWidth, parent.Window.width - 2 * margins) : implicitWidth
    margins: 6
    padding: 6
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutsideParent | T.Popup.CloseOnReleaseOutsideParent
    font.family: ControlMetrics.controlFont.family
    font.pixelSize: ControlMetrics.controlFont.pixelSize

    background: Rectangle {
        border.color: Theme.menuFlyoutPresenterBorderBrush
        color: Theme.menuFlyoutPresenterBackground
    }

    contentItem: Text {
        text: control.text
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font: control.font
        color: Theme.textFillColorPrimary
    }
}
