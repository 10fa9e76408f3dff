import QtQuick
import QtQuick.Controls.impl
import Kestu.Controls.Core

// A menu item's icon presenter: a box of presenterSize holding the item's icon, centred: a path
// icon when it has a geometry (in iconColor unless its glyph type colours it, StyledPathIcon),
// otherwise an image (an action's icon) tinted in imageColor.
Item {
    id: presenter

    property real presenterSize: 16
    property alias iconGeometry: icon.geometry
    property alias iconColor: icon.inheritedForeground
    property alias glyphType: icon.glyphType
    property alias iconSize: icon.width
    property alias imageSource: image.source
    property alias imageColor: image.color

    objectName: "PART_IconPresenter"
    implicitWidth: presenterSize
    implicitHeight: presenterSize

    StyledPathIcon {
        id: icon

        anchors.centerIn: parent
        visible: geometry !== null
        width: 16
        height: width
    }

    IconImage {
        id: image

        anchors.centerIn: parent
        visible: !icon.visible && source != ""
        sourceSize.width: icon.width
        sourceSize.height: icon.width
    }
}
