import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestu.Controls.Core
import Kestu.Controls.Gallery

// Every type of the control module side by side in its states, one page per kind of control, each
// column one state, with a light/dark switch. The hover, focus, pressed and open looks are shown
// through the types' preview properties; the lists, menus and tabs at the end of their pages are
// live.
Window {
    objectName: "Gallery"
    title: "Kestu.Controls.Gallery"
    width: 1000
    height: 760
    color: Theme.solidBackgroundFillColorBase

    ScrollView {
        anchors.fill: parent
        contentWidth: availableWidth

        ColumnLayout {
            x: 20
            y: 10
            width: parent.width - 40
            spacing: 4

            RowLayout {
                Layout.fillWidth: true

                TitleLabel {
                    text: "Kestu.Controls.Gallery"
                    font.pixelSize: 20
                    Layout.fillWidth: true
                }

                RegularLabel {
                    text: GalleryAppearance.dark ? "Dark" : "Light"
                }

                ThemeSwitch {
                    objectName: "VariantSwitch"
                    checked: GalleryAppearance.dark
                    onToggled: GalleryAppearance.dark = checked
                }
            }

            ButtonsPage {
                Layout.fillWidth: true
            }

            FieldsPage {
            }

            ListsPage {
            }

            MenusPage {
            }

            TabsPage {
            }

            CheckBoxesPage {
            }

            SwitchesPage {
            }

            Item {
                implicitHeight: 20
            }
        }
    }
}
