import QtQuick

// A button's content presenter: paints background, border and corner radius, and carries the
// foreground and font weight of the content it shows. Background and border cross-fade over
// transitionDuration; with backgroundTransitionOnly only the background does.
Rectangle {
    id: presenter

    property color foreground
    property int fontWeight: Font.Normal
    property int transitionDuration: 75
    property bool backgroundTransitionOnly: false

    objectName: "PART_ContentPresenter"

    Behavior on color  {
        ColorAnimation {
            duration: presenter.transitionDuration
        }
    }

    Behavior on border.color  {
        enabled: !presenter.backgroundTransitionOnly

        ColorAnimation {
            duration: presenter.transitionDuration
        }
    }

    Behavior on border.width  {
        enabled: !presenter.backgroundTransitionOnly

        NumberAnimation {
            duration: presenter.transitionDuration
        }
    }
}
