import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T

// "regularTabControl": a transparent, borderless tab control, 7 from its top. Put RegularTabItem
// tabs in tabs and one page per tab as children; the page of the current tab shows.
T.Control {
    id: control

    property alias currentIndex: bar.currentIndex
    property alias tabs: bar.contentData
    default property alias pages: stack.data

    implicitWidth: layout.implicitWidth + leftPadding + rightPadding
    implicitHeight: layout.implicitHeight + topPadding + bottomPadding
    padding: 0
    topPadding: 7

    background: Rectangle {
        objectName: "Background"
        color: "#00ffffff"
        border.color: "#00ffffff"
        border.width: 0
    }

    ColumnLayout {
        id: layout

        x: control.leftPadding
        y: control.topPadding
        width: control.availableWidth
        height: control.availableHeight
        spacing: 0

        T.TabBar {
            id: bar

            implicitWidth: contentWidth
            implicitHeight: contentHeight
            Layout.fillWidth: true

            contentItem: ListView {
                model: bar.contentModel
                currentIndex: bar.currentIndex
                orientation: ListView.Horizontal
                boundsBehavior: Flickable.StopAtBounds
                flickableDirection: Flickable.AutoFlickIfNeeded
                highlightMoveDuration: 0
            }
        }

        StackLayout {
            id: stack

            currentIndex: bar.currentIndex
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
    }
}
