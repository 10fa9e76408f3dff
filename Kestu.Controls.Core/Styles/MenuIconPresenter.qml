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
    property url imageSource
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

    // Shown by the presenter's own inputs: bindings on the path icon's visible (its effective
    // visibility) or on the image's own source were not evaluated again once the menu had filled
    // in its items, and the image stayed hidden.
    IconImage {
        id: image

        anchors.centerIn: parent
        visible: presenter.iconGeometry === null && String(presenter.imageSource) !== ""
        source: presenter.imageSource
        sourceSize.width: icon.width
        sourceSize.height: icon.width
    }
}
