import QtQuick
import Kestu.Controls.Core

// A state's name at the head of its column: a row's `control` above the rows of a page.
RegularLabel {
    required property var modelData

    text: modelData.name
}
