pragma Singleton
import QtQuick
import Kestu.Controls.Core

// The colouring rule of path icons, in one place for every icon look (StyledPathIcon, menu and
// toolbar icons): glyph type 1 to 12 gives that glyph colour, or GlyphDisabledColor while
// disabled; otherwise a list icon is TextFillColorPrimary, or TextFillColorDisabled while
// disabled; otherwise the icon keeps the inherited colour. Called from a binding, it follows the
// palette's variant.
QtObject {
    function foreground(glyphType: int, listPathIcon: bool, enabled: bool, inherited: color): color {
        if (glyphType >= 1 && glyphType <= 12)
            return enabled ? glyphColor(glyphType) : Theme.glyphDisabledColor;
        if (listPathIcon)
            return enabled ? Theme.textFillColorPrimary : Theme.textFillColorDisabled;
        return inherited;
    }

    function glyphColor(glyphType: int): color {
        switch (glyphType) {
        case 1:
            return Theme.glyphType1Color;
        case 2:
            return Theme.glyphType2Color;
        case 3:
            return Theme.glyphType3Color;
        case 4:
            return Theme.glyphType4Color;
        case 5:
            return Theme.glyphType5Color;
        case 6:
            return Theme.glyphType6Color;
        case 7:
            return Theme.glyphType7Color;
        case 8:
            return Theme.glyphType8Color;
        case 9:
            return Theme.glyphType9Color;
        case 10:
            return Theme.glyphType10Color;
        case 11:
            return Theme.glyphType11Color;
        default:
            return Theme.glyphType12Color;
        }
    }
}
