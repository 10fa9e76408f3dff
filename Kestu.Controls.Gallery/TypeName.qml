import QtQuick
import QtQuick.Layouts
import Kestu.Controls.Core

// The name at the start of a row.
RegularLabel {
    Layout.preferredWidth: 150
}
