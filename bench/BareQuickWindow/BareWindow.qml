import QtQuick

Window {
    width: 640
    height: 450
    visible: true
    title: "Bare"

    Text {
        anchors.centerIn: parent
        text: "Hello"
    }
}
