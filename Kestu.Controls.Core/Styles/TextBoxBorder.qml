import QtQuick

// A text field's or combo box's border part; fill, border brush and thickness cross-fade over
// transitionDuration (none when 0).
Rectangle {
    id: border

    property int transitionDuration: 100

    Behavior on color  {
        enabled: border.transitionDuration > 0

        ColorAnimation {
            duration: border.transitionDuration
        }
    }

    Behavior on border.color  {
        enabled: border.transitionDuration > 0

        ColorAnimation {
            duration: border.transitionDuration
        }
    }

    Behavior on border.width  {
        enabled: border.transitionDuration > 0

        NumberAnimation {
            duration: border.transitionDuration
        }
    }
}
