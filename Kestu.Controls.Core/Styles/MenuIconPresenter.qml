import QtQuick
import Kestu.Controls.Core

// A menu item's icon presenter: a box of presenterSize holding the item's path icon of iconSize
// in iconColor, centred.
Item {
    property real presenterSize: 16
    property alias iconGeometry: icon.geometry
    property alias iconColor: icon.foreground
    property alias iconSize: icon.width

    objectName: "PART_IconPresenter"
    implicitWidth: presenterSize
    implicitHeight: presenterSize

    PathIcon {
        id: icon

        anchors.centerIn: parent
        visible: geometry !== null
        width: 16
        height: width
    }
}
