import QtQuick
import Kestu.Controls.Core

// A menu item's icon presenter: a box of presenterSize holding the item's path icon, centred; the
// icon takes iconColor unless its glyph type colours it (StyledPathIcon).
Item {
    id: presenter

    property real presenterSize: 16
    property alias iconGeometry: icon.geometry
    property alias iconColor: icon.inheritedForeground
    property alias glyphType: icon.glyphType
    property alias iconSize: icon.width

    objectName: "PART_IconPresenter"
    implicitWidth: presenterSize
    implicitHeight: presenterSize

    StyledPathIcon {
        id: icon

        anchors.centerIn: parent
        width: 16
        height: width
    }
}
