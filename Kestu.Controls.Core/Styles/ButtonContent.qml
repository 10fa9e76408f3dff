import QtQuick
import Kestu.Controls.Core

// A button's content: its text, a child path icon and a child vector path, each shown when set,
// all centred (the text may be left-aligned). The path icon takes iconColor unless its glyph type
// colours it (StyledPathIcon).
Item {
    id: content

    property alias text: label.text
    property alias font: label.font
    property color color
    property int horizontalAlignment: Text.AlignHCenter
    property alias iconGeometry: pathIcon.geometry
    property alias iconColor: pathIcon.inheritedForeground
    property alias iconGlyphType: pathIcon.glyphType
    property alias iconWidth: pathIcon.width
    property alias iconHeight: pathIcon.height
    property alias pathGeometry: vectorPath.geometry
    property alias pathColor: vectorPath.foreground
    property alias pathSize: vectorPath.width
    property alias pathLeftMargin: vectorPath.leftMargin

    implicitWidth: Math.max(label.implicitWidth, iconGeometry ? pathIcon.width : 0, pathGeometry ? vectorPath.width + vectorPath.leftMargin : 0)
    implicitHeight: Math.max(label.implicitHeight, iconGeometry ? pathIcon.height : 0, pathGeometry ? vectorPath.height : 0)

    Text {
        id: label

        anchors.fill: parent
        visible: text.length > 0
        color: content.color
        horizontalAlignment: content.horizontalAlignment
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    StyledPathIcon {
        id: pathIcon

        objectName: "ChildPathIcon"
        anchors.centerIn: parent
        visible: geometry !== null
        width: 16
        height: 16
    }

    PathIcon {
        id: vectorPath

        property real leftMargin: 1

        objectName: "ChildVectorPath"
        anchors.centerIn: parent
        anchors.horizontalCenterOffset: leftMargin / 2
        visible: geometry !== null
        width: 16
        height: width
    }
}
