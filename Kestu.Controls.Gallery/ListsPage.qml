import QtQuick
import QtQuick.Layouts
import Kestu.Controls.Core
import Kestu.Controls.Gallery

// The application panel in its states, then a live list of panel cards.
ColumnLayout {
    component CardRow: StateRow {
        states: GalleryStates.cards
        cellWidth: 170
    }

    spacing: 4

    SectionTitle {
        text: "Lists"
    }

    ColumnLayout {
        spacing: 8

        CardRow {
            control: StateName {
            }
        }

        CardRow {
            name: "ApplicationPanel"

            control: ApplicationPanel {
                required property var modelData

                Layout.preferredWidth: 170
                pointerOver: modelData.hover
                selected: modelData.selected

                contentItem: ColumnLayout {
                    spacing: 0

                    PanelTitle {
                        text: "Corvantis"
                    }

                    PanelDescription {
                        Layout.fillWidth: true
                        text: "A description that is too long to fit on one line"
                    }
                }
            }
        }
    }

    RegularLabel {
        text: "PanelListBox with PanelListBoxItem cards (live)"
    }

    PanelListBox {
        Layout.preferredWidth: 420
        Layout.preferredHeight: 250
        model: ["Corvantis", "Brindlepad", "Wexholm"]
        currentIndex: 0

        delegate: PanelListBoxItem {
            id: entry

            required property string modelData

            minimumHeight: 70

            contentItem: ApplicationPanel {
                selected: entry.ListView.isCurrentItem

                contentItem: ColumnLayout {
                    spacing: 0

                    PanelTitle {
                        text: entry.modelData
                    }

                    PanelDescription {
                        Layout.fillWidth: true
                        text: "One sentence about " + entry.modelData + ", cut short when it does not fit."
                    }
                }
            }
        }
    }
}
