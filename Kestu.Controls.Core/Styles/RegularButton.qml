import QtQuick
import Kestu.Controls.Core

// "regularButton": an 80 by 26 text button; hover, focus and pressed turn its text medium
// weight, focus thickens its border to 1.5, a press shrinks it to 95 %. Its own icon colours win
// over a glyph type.
ButtonBase {
    implicitWidth: 80
    implicitHeight: 26
    padding: 2
    font.weight: emphasized ? Font.Medium : Font.Normal
    opacity: enabled ? 1 : 0.9
    presenterBorderWidth: focused ? 1.5 : 1
    glyphColours: false
    iconColor: enabled ? Theme.textFillColorSecondary : Theme.textFillColorDisabled
    pathColor: enabled ? Theme.textFillColorSecondary : Theme.textFillColorDisabled
}
