import QtQuick
import QtQuick.Templates as T
import Kestu.Controls.Core

// An entry of a RegularComboBox's list: at least 40 high with 12 around its text (bold while it is
// the combo box's current entry). Highlighted or pressed, it shows SystemChromeHighColor
// (SystemChromeMediumColor while pressed), tinted 15 % towards SystemAccentColor while it has the
// keyboard focus.
T.ItemDelegate {
    id: control

    required property var model
    required property int index
    readonly property T.ComboBox comboBox: (ListView.view as ComboBoxList)?.comboBox ?? null

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, implicitContentHeight + topPadding + bottomPadding)
    padding: 12
    width: ListView.view ? ListView.view.width : implicitWidth
    text: comboBox && comboBox.textRole ? model[comboBox.textRole] : model.modelData
    font.weight: comboBox && comboBox.currentIndex === index ? Font.DemiBold : Font.Normal
    highlighted: comboBox !== null && comboBox.highlightedIndex === index
    hoverEnabled: comboBox?.hoverEnabled ?? true

    contentItem: Text {
        text: control.text
        font: control.font
        color: control.enabled || control.highlighted ? Theme.textFillColorPrimary : Theme.textFillColorDisabled
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Rectangle {
        readonly property color base: control.down ? Theme.systemChromeMediumColor : Theme.systemChromeHighColor
        readonly property real accentShare: control.visualFocus ? 0.15 : 0

        implicitWidth: 100
        implicitHeight: 40
        visible: control.down || control.highlighted || control.visualFocus
        color: Qt.rgba(base.r + (Theme.systemAccentColor.r - base.r) * accentShare, base.g + (Theme.systemAccentColor.g - base.g) * accentShare, base.b + (Theme.systemAccentColor.b - base.b) * accentShare, base.a + (Theme.systemAccentColor.a - base.a) * accentShare)
    }
}
