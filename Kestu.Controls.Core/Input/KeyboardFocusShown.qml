import QtQuick

// Whether a control shows its keyboard focus: from the focus that Tab, Backtab or a shortcut
// brings until a click moves it. Focus that comes back with its window or after a menu keeps
// the look it had; Qt's visualFocus, which such a return clears, does not.
QtObject {
    property bool shown: false

    // The focus has reached the control for this reason.
    function focusArrived(reason: int) {
        if (reason === Qt.TabFocusReason || reason === Qt.BacktabFocusReason || reason === Qt.ShortcutFocusReason)
            shown = true;
        else if (reason === Qt.MouseFocusReason)
            shown = false;
    }
}
