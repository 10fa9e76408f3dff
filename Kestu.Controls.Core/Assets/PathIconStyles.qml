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
            return enabled ? Theme.glyphTypeColors[glyphType - 1] : Theme.glyphDisabledColor;
        if (listPathIcon)
            return enabled ? Theme.textFillColorPrimary : Theme.textFillColorDisabled;
        return inherited;
    }
}
