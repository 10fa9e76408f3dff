import QtQuick
import QtQuick.Layouts
import Kestu.Controls.Core

// "layoutButton": a 17 by 12 tab-like button at the top right of its container, rounded at its
// bottom corners only. Hover and focus change its colours, a press only shrinks it; disabled,
// its presenter fades to 44 %.
ButtonBase {
    id: control

    implicitWidth: 17
    implicitHeight: 12
    padding: 2
    presenterColor: !enabled ? Theme.controlFillColorDisabled : focused || pointerOver ? Theme.controlFillColorSecondary : Theme.controlFillColorDefault
    presenterBorderColor: !enabled ? Theme.controlStrokeColorDisabled : focused || pointerOver ? Theme.controlStrokeColorSecondary : Theme.controlStrokeColorDefault
    presenterOpacity: enabled ? 1 : 0.44
    Layout.alignment: Qt.AlignRight | Qt.AlignTop

    background: LayoutButtonPresenter {
        color: control.presenterColor
        border.color: control.presenterBorderColor
        border.width: control.presenterBorderWidth
        opacity: control.presenterOpacity
        foreground: control.foreground
        fontWeight: control.font.weight
    }
}
