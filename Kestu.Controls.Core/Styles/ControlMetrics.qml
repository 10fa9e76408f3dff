pragma Singleton
import QtQuick
import Kestu.Controls.Core

// Shared metrics and geometries of the style types, read once from the application's resources.
QtObject {
    readonly property real dataEntryControlHeight: Theme.resource("DataEntryControlHeight")
    // The stock corner radius of text boxes, combo boxes and check boxes.
    readonly property real controlCornerRadius: 4
    readonly property StreamGeometry chevronDownGeometry: Theme.resource("ChevronPathDataDown")
    readonly property StreamGeometry chevronRightGeometry: Theme.resource("ChevronPathDataRight")
}
