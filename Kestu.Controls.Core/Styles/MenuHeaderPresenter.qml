import QtQuick
import QtQuick.Controls.impl

// A menu item's header presenter: its text, with the access key ("&File") underlined while the
// mnemonics show; never a highlight behind it.
IconLabel {
    objectName: "PART_HeaderPresenter"
    alignment: Qt.AlignLeft | Qt.AlignVCenter
    display: IconLabel.TextOnly
}
