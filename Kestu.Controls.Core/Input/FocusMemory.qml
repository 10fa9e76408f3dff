import QtQuick
import QtQuick.Templates as T

// An item that had the keyboard focus and why the focus had come to it, kept to give the focus back
// to it later for the same reason.
QtObject {
    // The item kept; null when none is.
    property Item item: null
    // Why the focus had come to it: a control's own reason, else fallbackReason.
    property int reason: Qt.OtherFocusReason
    property int fallbackReason: Qt.OtherFocusReason

    function keep(focused: Item) {
        item = focused;
        reason = (focused as T.Control)?.focusReason ?? fallbackReason;
    }

    // Whether the kept item can take the focus: it is shown and enabled.
    function canRestore(): bool {
        return item !== null && item.visible && item.enabled;
    }

    // Gives the focus back to the kept item when it can take it.
    function restore() {
        if (canRestore())
            item.forceActiveFocus(reason);
    }
}
