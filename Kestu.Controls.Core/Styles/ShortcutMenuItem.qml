import QtQuick

// "shortcutMenuItem": an entry that shows its shortcut (inputGestureText), 24 after the header
// and 12 before the item's end.
MenuItemBase {
    inputGestureLeftMargin: 24
    inputGestureRightMargin: 12
}
