import QtQuick
import QtQuick.Templates as T
import Kestu.Controls.Core

// An entry of a DropdownComboBox's list: 26 high, its presenter fading in SubtleFillColorSecondary on
// hover (80 ms); selected (its combo box's current entry), it shows SystemAccentColorLight2 at
// 60 %, also while hovered.
T.ItemDelegate {
    id: control

    // The hover and focus looks follow the control's state; a preview may set them.
    property bool pointerOver: hovered
    required property int index
    required property var model
    readonly property T.ComboBox comboBox: (ListView.view as ComboBoxList)?.comboBox ?? null
    readonly property bool selected: comboBox !== null && comboBox.currentIndex === index

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: 26
    leftPadding: 10
    rightPadding: 10
    topPadding: 0
    bottomPadding: 0
    hoverEnabled: true
    width: ListView.view ? ListView.view.width : implicitWidth
    text: comboBox && comboBox.textRole ? model[comboBox.textRole] : model.modelData

    background: Rectangle {
        objectName: "PART_ContentPresenter"
        color: control.selected ? Qt.rgba(Theme.systemAccentColorLight2.r, Theme.systemAccentColorLight2.g, Theme.systemAccentColorLight2.b, 0.6 * Theme.systemAccentColorLight2.a) : Qt.rgba(Theme.subtleFillColorSecondary.r, Theme.subtleFillColorSecondary.g, Theme.subtleFillColorSecondary.b, control.pointerOver ? Theme.subtleFillColorSecondary.a : 0)

        Behavior on color  {
            ColorAnimation {
                duration: 80
            }
        }
    }

    contentItem: Text {
        text: control.text
        font: control.font
        color: Theme.textFillColorPrimary
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
}
