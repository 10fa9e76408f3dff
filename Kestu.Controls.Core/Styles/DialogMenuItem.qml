import QtQuick
import Kestu.Controls.Core

// "dialogMenuItem": a main menu entry for dialogs, on SolidBackgroundFillColorSecondary.
MainMenuItem {
    itemBackground: Theme.solidBackgroundFillColorSecondary
}
