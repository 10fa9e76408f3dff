import QtQuick
import QtQuick.Templates as T

// The list inside a combo box's drop-down; its items reach their combo box through it.
ListView {
    property T.ComboBox comboBox: null

    clip: true
    implicitHeight: contentHeight
    highlightMoveDuration: 0
}
