import QtQuick
import QtQuick.Templates as T
import Kestu.Controls.Core

// "panelListBox": a vertical list of cards, each with itemBottomMargin (6) below it, the last one
// too, that draws no hover or selection highlight of its own; each delegate is a PanelListBoxItem
// holding an ApplicationPanel. It scrolls vertically only; the arrow keys, Home, End, Page Up and
// Page Down move the current (selected) item.
ListView {
    id: list

    // The space below each item.
    property real itemBottomMargin: 6
    // The list has the keyboard focus and shows it: the keyboard brought it or has moved the
    // current item since the pointer last pressed in the list.
    readonly property bool visualFocus: activeFocus && keyboardFocus.shown

    // Called by the items as the focus reaches one of them, and on a pointer press.
    function focusArrived(reason: int) {
        keyboardFocus.focusArrived(reason);
    }

    // Moves the current item for Home, End, Page Up and Page Down: to the first or last item, or on
    // by as many items as the view shows at once (at least one), and scrolls it into view. False
    // for any other key, which is left to the view.
    function navigate(key: int): bool {
        const step = currentItem ? currentItem.height + spacing : 0;
        const page = step > 0 ? Math.max(1, Math.floor(height / step)) : 1;
        let target = 0;
        switch (key) {
        case Qt.Key_Home:
            target = 0;
            break;
        case Qt.Key_End:
            target = count - 1;
            break;
        case Qt.Key_PageUp:
            target = currentIndex - page;
            break;
        case Qt.Key_PageDown:
            target = currentIndex + page;
            break;
        default:
            return false;
        }
        if (count === 0)
            return true;
        currentIndex = Math.max(0, Math.min(target, count - 1));
        positionViewAtIndex(currentIndex, ListView.Contain);
        return true;
    }

    spacing: itemBottomMargin
    bottomMargin: itemBottomMargin
    clip: true
    activeFocusOnTab: true
    keyNavigationEnabled: true
    highlightFollowsCurrentItem: false
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds
    Keys.onPressed: event => {
        if ([Qt.Key_Up, Qt.Key_Down, Qt.Key_Left, Qt.Key_Right, Qt.Key_Home, Qt.Key_End, Qt.Key_PageUp, Qt.Key_PageDown].includes(event.key))
            keyboardFocus.shown = true;
        event.accepted = list.navigate(event.key);
    }

    KeyboardFocusShown {
        id: keyboardFocus
    }

    // A thin handle in ControlStrokeColorSecondary (MenuFlyoutPresenterBorderBrush while pressed)
    // while the list scrolls, fading out 450 ms after.
    T.ScrollBar.vertical: T.ScrollBar {
        id: scrollBar

        implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, implicitContentWidth + leftPadding + rightPadding)
        implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, implicitContentHeight + topPadding + bottomPadding)
        padding: 2
        visible: policy !== T.ScrollBar.AlwaysOff
        // Not one of the list's items: a screen reader counts the list's children as its items
        // ("1 of 3").
        Accessible.ignored: true
        minimumSize: orientation === Qt.Horizontal ? height / width : width / height

        contentItem: Rectangle {
            implicitWidth: scrollBar.interactive ? 6 : 2
            implicitHeight: scrollBar.interactive ? 6 : 2
            radius: width / 2
            color: scrollBar.pressed ? Theme.menuFlyoutPresenterBorderBrush : Theme.controlStrokeColorSecondary
            opacity: 0.0

            states: State {
                name: "active"
                when: scrollBar.policy === T.ScrollBar.AlwaysOn || (scrollBar.active && scrollBar.size < 1.0)

                PropertyChanges {
                    scrollBar.contentItem.opacity: 0.75
                }
            }

            transitions: Transition {
                from: "active"

                SequentialAnimation {
                    PauseAnimation {
                        duration: 450
                    }

                    NumberAnimation {
                        target: scrollBar.contentItem
                        duration: 200
                        property: "opacity"
                        to: 0.0
                    }
                }
            }
        }
    }
}
