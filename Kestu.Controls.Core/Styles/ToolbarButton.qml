import QtQuick
import Kestu.Controls.Core

// "toolbarButton": a 28 by 28 icon button that never takes focus; its border stays 1 thick. A
// glyphType colours its path icon in that glyph colour, GlyphDisabledColor while disabled.
ButtonBase {
    implicitWidth: 28
    implicitHeight: 28
    leftPadding: 3
    rightPadding: 3
    topPadding: 2
    bottomPadding: 2
    focusPolicy: Qt.NoFocus
    opacity: enabled ? 1 : 0.9
    pathLeftMargin: 0
    iconColor: enabled ? Theme.textFillColorSecondary : Theme.textFillColorDisabled
    pathColor: enabled ? Theme.textFillColorSecondary : Theme.textFillColorDisabled
}
