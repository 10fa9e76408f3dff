import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestu.Controls.Core
import Kestu.Controls.Core.QuickControlsStyle as Styled
import Kestu.Controls.Gallery

// The module's check box in each check state, hover and focus shown through its preview
// properties; then a live check box of the application style and the check glyphs.
ColumnLayout {
    component CheckRow: StateRow {
        states: GalleryStates.checkBoxes
        cellWidth: 90
    }

    spacing: 4

    SectionTitle {
        text: "Check boxes"
    }

    ColumnLayout {
        spacing: 8

        CheckRow {
            control: StateName {
            }
        }

        Repeater {
            model: GalleryStates.checks

            delegate: CheckRow {
                required property var modelData

                name: modelData.name
                shared: modelData

                control: Styled.CheckBox {
                    required property var modelData

                    text: "Option"
                    Layout.preferredWidth: 90
                    tristate: true
                    checkState: modelData.state
                    pointerOver: modelData.hover
                    focused: modelData.focus
                    enabled: !modelData.disabled
                }
            }
        }

        CheckRow {
            name: "CheckBox (live)"

            CheckBox {
                text: "Every check box"
                Layout.columnSpan: 2
            }

            CheckGlyph {
                fill: Theme.textFillColorPrimary
                width: 16
            }

            CheckGlyph {
                fill: Theme.textFillColorPrimary
                indeterminate: true
                width: 16
            }
        }
    }
}
