import QtQuick
import QtQuick.Layouts
import Kestu.Controls.Core
import Kestu.Controls.Gallery
import Kestu.Tarnwick.ResourceDictionaries

// The menu item types; hover and pressed shown through their preview properties, then a live
// menu bar.
ColumnLayout {
    component MenuRow: StateRow {
        states: GalleryStates.buttons
        cellWidth: 130
    }

    spacing: 4

    SectionTitle {
        text: "Menus"
    }

    ColumnLayout {
        spacing: 8

        MenuRow {
            control: StateName {
            }
        }

        MenuRow {
            name: "MainMenuItem"

            control: MainMenuItem {
                required property var modelData

                text: "&File"
                down: modelData.pressed
                enabled: !modelData.disabled
            }
        }

        MenuRow {
            name: "DialogMenuItem"

            control: DialogMenuItem {
                required property var modelData

                text: "&Edit"
                down: modelData.pressed
                enabled: !modelData.disabled
            }
        }

        MenuRow {
            name: "ParentMenuItem"

            control: ParentMenuItem {
                required property var modelData

                text: "&Recent"
                Layout.preferredWidth: 130
                pointerOver: modelData.hover
                down: modelData.pressed
                enabled: !modelData.disabled
            }
        }

        MenuRow {
            name: "SubMenuItem"

            control: SubMenuItem {
                required property var modelData

                text: "E&xit"
                iconGeometry: IconGeometries.exitApplicationGeometry
                Layout.preferredWidth: 130
                pointerOver: modelData.hover
                down: modelData.pressed
                enabled: !modelData.disabled
            }
        }

        MenuRow {
            name: "SubMenuItem, checked"

            control: SubMenuItem {
                required property var modelData

                text: "&Toggle"
                checkable: true
                checked: true
                Layout.preferredWidth: 130
                pointerOver: modelData.hover
                down: modelData.pressed
                enabled: !modelData.disabled
            }
        }

        MenuRow {
            name: "ContextMenuItem"

            control: ContextMenuItem {
                required property var modelData

                text: "&Copy"
                iconGeometry: IconGeometries.questionGeometry
                Layout.preferredWidth: 130
                pointerOver: modelData.hover
                down: modelData.pressed
                enabled: !modelData.disabled
            }
        }

        MenuRow {
            name: "ShortcutMenuItem"

            control: ShortcutMenuItem {
                required property var modelData

                text: "&Quit"
                inputGestureText: "Ctrl+Q"
                Layout.preferredWidth: 130
                pointerOver: modelData.hover
                down: modelData.pressed
                enabled: !modelData.disabled
            }
        }
    }

    RegularLabel {
        text: "A menu bar (live)"
    }

    // The live menu's Exit item draws the geometry of its action, as a program's menus do.
    PathIconAction {
        id: exitAction

        text: "E&xit"
        iconGeometry: IconGeometries.exitApplicationGeometry
    }

    MainMenuBar {
        Layout.preferredWidth: 420

        MainMenuItem {
            text: "&File"

            menu: DropdownMenu {
                SubMenuItem {
                    action: exitAction
                }
            }
        }

        MainMenuItem {
            text: "&View"

            menu: DropdownMenu {
                SubMenuItem {
                    text: "&Toggle Theme"
                    glyphType: 8
                    iconGeometry: IconGeometries.toggleGeometry
                    onTriggered: GalleryAppearance.dark = !GalleryAppearance.dark
                }

                ShortcutMenuItem {
                    text: "&Refresh"
                    inputGestureText: "F5"
                }
            }
        }
    }
}
