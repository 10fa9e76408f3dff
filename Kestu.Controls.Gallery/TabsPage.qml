import QtQuick
import QtQuick.Layouts
import Kestu.Controls.Core
import Kestu.Controls.Gallery

// The tab item and its size modifiers in their states, then a live tab control.
ColumnLayout {
    component TabRow: StateRow {
        states: GalleryStates.tabs
        cellWidth: 90
    }

    spacing: 4

    SectionTitle {
        text: "Tabs"
    }

    ColumnLayout {
        spacing: 8

        TabRow {
            control: StateName {
            }
        }

        Repeater {
            model: [{
                    "name": "RegularTabItem",
                    "large": false,
                    "medium": false
                }, {
                    "name": "largeTabItem",
                    "large": true,
                    "medium": false
                }, {
                    "name": "mediumTabItem",
                    "large": false,
                    "medium": true
                }]

            delegate: TabRow {
                required property var modelData

                name: modelData.name
                shared: modelData

                control: RegularTabItem {
                    required property var modelData

                    text: "Tab"
                    Layout.preferredWidth: 90
                    checked: modelData.checked
                    focused: modelData.focus
                    enabled: !modelData.disabled
                    large: modelData.large
                    medium: modelData.medium
                }
            }
        }
    }

    RegularLabel {
        text: "RegularTabControl (live)"
    }

    RegularTabControl {
        Layout.preferredWidth: 420
        Layout.preferredHeight: 90
        tabs: [
            RegularTabItem {
                text: "General"
            },
            RegularTabItem {
                text: "Appearance"
            },
            RegularTabItem {
                text: "About"
            }
        ]

        RegularLabel {
            text: "The general page."
        }

        RegularLabel {
            text: "The appearance page."
        }

        RegularLabel {
            text: "The about page."
        }
    }
}
