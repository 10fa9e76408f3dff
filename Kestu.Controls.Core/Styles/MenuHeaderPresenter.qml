import QtQuick
import Kestu.Controls.Core

// A menu item's header presenter: its text without the access-key marker, the access key
// underlined ("&File" shows "File", F underlined); never a highlight behind it. Too narrow, it
// ends in an ellipsis.
Text {
    property string accessKeyText

    objectName: "PART_HeaderPresenter"
    text: ControlInput.accessKeyText(accessKeyText)
    textFormat: Text.StyledText
    elide: Text.ElideRight
    verticalAlignment: Text.AlignVCenter
}
