import QtQuick
import QtQuick.Layouts
import Kestu.Controls.Core

// A path icon with the module's icon looks, the one place of the glyph colouring rule:
// - glyphType 1 to 12 fills it with that glyph colour, or GlyphDisabledColor while disabled;
// - listPathIcon makes it a 14 x 14 list icon, 8 from the left, in TextFillColorPrimary, or
//   TextFillColorDisabled while disabled (a glyph type wins over these colours);
// - otherwise it takes inheritedForeground.
// Disabled follows the icon's own state, which includes a disabled button that holds it.
PathIcon {
    id: icon

    property int glyphType: 0
    property bool listPathIcon: false
    property color inheritedForeground: Theme.textFillColorPrimary

    function glyphColor(type: int): color {
        switch (type) {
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

    implicitWidth: listPathIcon ? 14 : 16
    implicitHeight: listPathIcon ? 14 : 16
    Layout.leftMargin: listPathIcon ? 8 : 0
    Layout.alignment: listPathIcon ? Qt.AlignCenter : 0

    foreground: {
        if (glyphType >= 1 && glyphType <= 12)
            return enabled ? glyphColor(glyphType) : Theme.glyphDisabledColor;
        if (listPathIcon)
            return enabled ? Theme.textFillColorPrimary : Theme.textFillColorDisabled;
        return inheritedForeground;
    }
}
