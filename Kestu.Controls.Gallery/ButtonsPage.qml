import QtQuick
import QtQuick.Layouts
import Kestu.Controls.Core
import Kestu.Controls.Gallery
import Kestu.Tarnwick.ResourceDictionaries

// The button types; hover, focus and pressed shown through their preview properties.
ColumnLayout {
    // Every row's columns share the page's width.
    component ButtonRow: StateRow {
        states: GalleryStates.buttons
        cellWidth: 110
        fill: true
    }

    spacing: 4

    SectionTitle {
        text: "Buttons"
    }

    ColumnLayout {
        spacing: 8

        ButtonRow {
            control: StateName {
            }
        }

        ButtonRow {
            name: "RegularButton"

            control: RegularButton {
                required property var modelData

                text: "Close"
                pointerOver: modelData.hover
                focused: modelData.focus
                down: modelData.pressed
                enabled: !modelData.disabled
            }
        }

        ButtonRow {
            name: "ToolbarButton"

            control: ToolbarButton {
                required property var modelData

                iconGeometry: IconGeometries.downloadGeometry
                iconWidth: 13
                iconHeight: 13
                glyphType: 2
                pointerOver: modelData.hover
                focused: modelData.focus
                down: modelData.pressed
                enabled: !modelData.disabled
            }
        }

        ButtonRow {
            name: "InlineButton"

            control: InlineButton {
                required property var modelData

                iconGeometry: IconGeometries.exitApplicationGeometry
                pointerOver: modelData.hover
                focused: modelData.focus
                down: modelData.pressed
                enabled: !modelData.disabled
            }
        }

        ButtonRow {
            name: "EditButton"

            control: EditButton {
                required property var modelData

                text: "E"
                pointerOver: modelData.hover
                focused: modelData.focus
                down: modelData.pressed
                enabled: !modelData.disabled
            }
        }

        ButtonRow {
            name: "TextBoxButton"

            control: TextBoxButton {
                required property var modelData

                text: "…"
                pointerOver: modelData.hover
                focused: modelData.focus
                down: modelData.pressed
                enabled: !modelData.disabled
            }
        }

        ButtonRow {
            name: "LayoutButton"

            control: LayoutButton {
                required property var modelData

                pointerOver: modelData.hover
                focused: modelData.focus
                down: modelData.pressed
                enabled: !modelData.disabled
            }
        }

        ButtonRow {
            name: "PresetButton"

            control: PresetButton {
                required property var modelData

                text: "1"
                pointerOver: modelData.hover
                focused: modelData.focus
                down: modelData.pressed
                enabled: !modelData.disabled
            }
        }

        ButtonRow {
            name: "MenuItemButton"

            control: MenuItemButton {
                required property var modelData

                text: "Menu entry"
                Layout.preferredWidth: 110
                Layout.preferredHeight: 26
                pointerOver: modelData.hover
                focused: modelData.focus
                down: modelData.pressed
                enabled: !modelData.disabled
            }
        }
    }

    // A toolbar button with its tooltip open, as the update notice shows it; room above for it.
    RowLayout {
        spacing: 10
        Layout.topMargin: 36

        TypeName {
            text: "PlainTextToolTip"
        }

        ToolbarButton {
            Layout.preferredWidth: 23
            Layout.preferredHeight: 23
            iconGeometry: IconGeometries.downloadGeometry
            iconWidth: 13
            iconHeight: 13
            glyphType: 2

            PlainTextToolTip {
                text: "Version 1.1.0 <b>beta</b> is available"
                visible: true
            }
        }
    }
}
