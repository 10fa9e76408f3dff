import QtQuick
import QtQuick.Templates as T
import Kestu.Controls.Core

// The template the button style types share: a ButtonPresenter behind the content (text, a child
// path icon, a child vector path), the look of the state in force held in the presenter* and
// icon properties, and the standard transition set (scale 75 ms sine ease-out; foreground,
// background, border brush and border thickness 75 ms). The defaults are the regular button's
// colours; when several states hold the later wins: hover, focus, pressed, disabled. Icons take
// the foreground unless a style type colours them. Keyboard focus also rings the button.
T.Button {
    id: control

    // The hover and focus looks follow the control's state; a preview may set them.
    property bool pointerOver: hovered
    property bool focused: activeFocus
    property color foreground: enabled ? Theme.textFillColorPrimary : Theme.textFillColorDisabled
    // Hover, focus or pressed, and not disabled.
    readonly property bool emphasized: enabled && (down || focused || pointerOver)
    property color presenterColor: !enabled ? Theme.controlFillColorDisabled : down ? Theme.controlFillColorTertiary : emphasized ? Theme.controlFillColorSecondary : Theme.controlFillColorDefault
    property color presenterBorderColor: !enabled ? Theme.controlStrokeColorDisabled : emphasized ? Theme.controlStrokeColorSecondary : Theme.controlStrokeColorDefault
    property real presenterBorderWidth: 1
    property real presenterRadius: 5
    property real presenterOpacity: 1
    property real pressedScale: 0.95
    property bool standardTransitions: true
    property int contentAlignment: Qt.AlignHCenter
    // The child path icon and the child vector path (a geometry filled uniformly).
    property StreamGeometry iconGeometry: null
    property real iconWidth: 16
    property real iconHeight: 16
    property color iconColor: foreground
    // The glyph class of the child path icon (1 to 12, 0 for none); with glyphColours it colours
    // the icon (GlyphTypeNColor, GlyphDisabledColor while disabled) over iconColor.
    property int glyphType: 0
    property bool glyphColours: true
    property StreamGeometry pathGeometry: null
    property real pathSize: 16
    property real pathLeftMargin: 1
    property color pathColor: foreground

    hoverEnabled: true
    font.family: ControlMetrics.controlFont.family
    font.pixelSize: ControlMetrics.controlFont.pixelSize
    scale: down ? pressedScale : 1
    // Return and Enter press a focused button as Space does; so does a screen reader's Press.
    Keys.onReturnPressed: ControlInput.click(control)
    Keys.onEnterPressed: ControlInput.click(control)
    Accessible.onPressAction: ControlInput.click(control)

    Behavior on scale  {
        enabled: control.standardTransitions

        NumberAnimation {
            duration: 75
            easing.type: Easing.OutSine
        }
    }

    Behavior on foreground  {
        enabled: control.standardTransitions

        ColorAnimation {
            duration: 75
        }
    }

    background: ButtonPresenter {
        color: control.presenterColor
        border.color: control.presenterBorderColor
        border.width: control.presenterBorderWidth
        radius: control.presenterRadius
        opacity: control.presenterOpacity
        foreground: control.foreground
        fontWeight: control.font.weight
        backgroundTransitionOnly: !control.standardTransitions
    }

    FocusRing {
        control: control
        targetRadius: control.presenterRadius
    }

    contentItem: ButtonContent {
        text: control.text
        font: control.font
        color: control.foreground
        opacity: control.presenterOpacity
        horizontalAlignment: control.contentAlignment
        iconGeometry: control.iconGeometry
        iconWidth: control.iconWidth
        iconHeight: control.iconHeight
        iconColor: control.iconColor
        iconGlyphType: control.glyphColours ? control.glyphType : 0
        pathGeometry: control.pathGeometry
        pathSize: control.pathSize
        pathLeftMargin: control.pathLeftMargin
        pathColor: control.pathColor
    }
}
