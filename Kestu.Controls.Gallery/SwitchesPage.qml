import QtQuick
import QtQuick.Layouts
import Kestu.Controls.Core
import Kestu.Controls.Gallery
import Kestu.Tarnwick.ResourceDictionaries

// The switches in their states, then the path icon in every glyph type.
ColumnLayout {
    component SwitchRow: StateRow {
        states: GalleryStates.switches
        cellWidth: 100
    }

    spacing: 4

    SectionTitle {
        text: "Switches and icons"
    }

    ColumnLayout {
        spacing: 8

        SwitchRow {
            control: StateName {
            }
        }

        SwitchRow {
            name: "ThemeSwitch"

            control: ThemeSwitch {
                required property var modelData

                checked: modelData.checked
                enabled: !modelData.disabled
            }
        }

        SwitchRow {
            name: "ToggleSwitch"

            control: ToggleSwitch {
                required property var modelData

                text: "Option"
                checked: modelData.checked
                enabled: !modelData.disabled
            }
        }
    }

    RowLayout {
        spacing: 10

        TypeName {
            text: "StyledPathIcon"
        }

        Repeater {
            model: [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12]

            delegate: StyledPathIcon {
                required property int modelData

                glyphType: modelData
                geometry: IconGeometries.downloadGeometry
            }
        }

        StyledPathIcon {
            glyphType: 3
            enabled: false
            geometry: IconGeometries.downloadGeometry
        }

        StyledPathIcon {
            listPathIcon: true
            Layout.leftMargin: 8
            Layout.alignment: Qt.AlignCenter
            geometry: IconGeometries.questionGeometry
        }

        PathIcon {
            width: 16
            height: 16
            foreground: Theme.textFillColorSecondary
            geometry: IconGeometries.appIconGeometry
        }
    }
}
