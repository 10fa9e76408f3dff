import QtQuick

// A menu item's header presenter: the item's text as its AccessKey's styled text, without the
// access-key marker, the access key underlined ("&File" shows "File", F underlined); never a
// highlight behind it. Too narrow, it ends in an ellipsis.
Text {
    objectName: "PART_HeaderPresenter"
    textFormat: Text.StyledText
    elide: Text.ElideRight
    verticalAlignment: Text.AlignVCenter
}
