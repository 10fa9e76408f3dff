import QtQuick
import QtQuick.Layouts
import Kestu.Controls.Core

// "menuItemButton": a borderless, transparent, left-aligned button that looks like a menu entry.
// Hover and focus show a fill (fading in over 75 ms), a press clears it; it never shrinks.
ButtonBase {
    padding: 0
    contentAlignment: Qt.AlignLeft
    standardTransitions: false
    presenterColor: enabled && !down && (focused || pointerOver) ? Theme.controlFillColorSecondary : "#00ffffff"
    presenterBorderColor: "#00ffffff"
    presenterBorderWidth: 0
    presenterRadius: 0
    pressedScale: 1
    Layout.fillWidth: true
    Layout.fillHeight: true
}
