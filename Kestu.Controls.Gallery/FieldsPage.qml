import QtQuick
import QtQuick.Layouts
import Kestu.Controls.Core
import Kestu.Controls.Gallery

// The labels, text boxes and combo boxes; hover, focus and open shown through their preview
// properties, then a live drop-down pair.
ColumnLayout {
    component FieldRow: StateRow {
        states: GalleryStates.fields
        cellWidth: 130
    }

    component DropdownCell: DropdownComboBox {
        required property var modelData

        model: ["Light", "Dark"]
        Layout.preferredWidth: 130
        pointerOver: modelData.hover
        focused: modelData.focus
        dropDownOpen: modelData.open
        enabled: !modelData.disabled
    }

    spacing: 4

    SectionTitle {
        text: "Text and input fields"
    }

    ColumnLayout {
        spacing: 8

        FieldRow {
            control: StateName {
            }
        }

        FieldRow {
            name: "RegularLabel"

            control: RegularLabel {
                required property var modelData

                text: "Description"
                enabled: !modelData.disabled
            }
        }

        FieldRow {
            name: "TitleLabel"

            control: TitleLabel {
                required property var modelData

                text: "Title"
                enabled: !modelData.disabled
            }
        }

        FieldRow {
            name: "RegularTextBox"

            control: RegularTextBox {
                required property var modelData

                text: "Text"
                Layout.preferredWidth: 130
                pointerOver: modelData.hover
                focused: modelData.focus
                enabled: !modelData.disabled
            }
        }

        FieldRow {
            name: "RegularComboBox"

            control: RegularComboBox {
                required property var modelData

                model: ["Light", "Dark"]
                Layout.preferredWidth: 130
                pointerOver: modelData.hover
                focused: modelData.focus
                dropDownOpen: modelData.open
                enabled: !modelData.disabled
            }
        }

        FieldRow {
            name: "DropdownComboBox"

            control: DropdownCell {
            }
        }

        FieldRow {
            name: "nonSearchable"

            control: DropdownCell {
                nonSearchable: true
            }
        }

        FieldRow {
            name: "accentHold"

            control: DropdownCell {
                nonSearchable: true
                accentHold: true
            }
        }

        FieldRow {
            name: "DropdownTextBox"

            control: DropdownTextBox {
                required property var modelData

                text: "Text"
                Layout.preferredWidth: 130
                focused: modelData.focus
                enabled: !modelData.disabled
            }
        }

        RowLayout {
            spacing: 12

            TypeName {
                text: "Drop-down pair (live)"
            }

            Item {
                implicitWidth: 130
                implicitHeight: pairCombo.implicitHeight

                DropdownComboBox {
                    id: pairCombo

                    anchors.fill: parent
                    model: ["Corvantis", "Brindlepad", "Wexholm"]
                }

                DropdownTextBox {
                    anchors.fill: parent
                    anchors.rightMargin: 20
                    text: pairCombo.currentText
                }
            }
        }
    }
}
