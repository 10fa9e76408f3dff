import QtQuick
import Kestu.Controls.Core

// A path icon with the module's icon looks (colours by PathIconStyles):
// - glyphType 1 to 12 (0 for none) picks one of the twelve glyph colours;
// - listPathIcon makes it a 14 x 14 list icon in the text colour (its list sets it 8 from the left);
// - otherwise it takes inheritedForeground.
// Disabled follows the icon's own state, which includes a disabled button that holds it.
PathIcon {
    property int glyphType: 0
    property bool listPathIcon: false
    property color inheritedForeground: Theme.textFillColorPrimary

    implicitWidth: listPathIcon ? 14 : 16
    implicitHeight: listPathIcon ? 14 : 16
    foreground: PathIconStyles.foreground(glyphType, listPathIcon, enabled, inheritedForeground)
}
