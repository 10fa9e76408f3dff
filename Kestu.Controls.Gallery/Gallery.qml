import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestu.Controls.Core
import Kestu.Controls.Core.Style as Styled
import Kestu.Controls.Gallery
import Kestu.DialogServices

// Every type of the control module side by side in its states, each column one state, with a
// light/dark switch. The hover, focus, pressed and open looks are shown through the types'
// preview properties; the lists, menus and tabs at the end of each section are live.
Window {
    id: gallery

    // One entry per column; every entry names every flag.
    readonly property var buttonStates: [{
            "name": "Resting",
            "hover": false,
            "focus": false,
            "pressed": false,
            "disabled": false
        }, {
            "name": "Hover",
            "hover": true,
            "focus": false,
            "pressed": false,
            "disabled": false
        }, {
            "name": "Focus",
            "hover": false,
            "focus": true,
            "pressed": false,
            "disabled": false
        }, {
            "name": "Pressed",
            "hover": true,
            "focus": true,
            "pressed": true,
            "disabled": false
        }, {
            "name": "Disabled",
            "hover": false,
            "focus": false,
            "pressed": false,
            "disabled": true
        }]
    readonly property var fieldStates: [{
            "name": "Resting",
            "hover": false,
            "focus": false,
            "open": false,
            "disabled": false
        }, {
            "name": "Hover",
            "hover": true,
            "focus": false,
            "open": false,
            "disabled": false
        }, {
            "name": "Focus",
            "hover": false,
            "focus": true,
            "open": false,
            "disabled": false
        }, {
            "name": "Open",
            "hover": false,
            "focus": false,
            "open": true,
            "disabled": false
        }, {
            "name": "Disabled",
            "hover": false,
            "focus": false,
            "open": false,
            "disabled": true
        }]
    readonly property var cardStates: [{
            "name": "Resting",
            "hover": false,
            "selected": false
        }, {
            "name": "Hover",
            "hover": true,
            "selected": false
        }, {
            "name": "Selected",
            "hover": false,
            "selected": true
        }, {
            "name": "Selected, hover",
            "hover": true,
            "selected": true
        }]
    readonly property var checkStates: [{
            "name": "Unchecked",
            "state": Qt.Unchecked
        }, {
            "name": "Checked",
            "state": Qt.Checked
        }, {
            "name": "Indeterminate",
            "state": Qt.PartiallyChecked
        }]
    readonly property var glyphTypes: [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12]

    component SectionTitle: TitleLabel {
        font.pixelSize: 16
        Layout.topMargin: 18
        Layout.columnSpan: 6
    }

    component TypeName: RegularLabel {
        Layout.preferredWidth: 150
    }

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
                    text: ThemeToggle.dark ? "Dark" : "Light"
                }

                ThemeSwitch {
                    objectName: "VariantSwitch"
                    checked: ThemeToggle.dark
                    onToggled: ThemeToggle.dark = checked
                }
            }

            SectionTitle {
                text: "Buttons"
            }

            GridLayout {
                columns: 6
                columnSpacing: 12
                rowSpacing: 8

                TypeName {
                }

                Repeater {
                    model: gallery.buttonStates

                    delegate: RegularLabel {
                        required property var modelData

                        text: modelData.name
                    }
                }

                TypeName {
                    text: "RegularButton"
                }

                Repeater {
                    model: gallery.buttonStates

                    delegate: RegularButton {
                        required property var modelData

                        text: "Close"
                        pointerOver: modelData.hover
                        focused: modelData.focus
                        down: modelData.pressed
                        enabled: !modelData.disabled
                    }
                }

                TypeName {
                    text: "ToolbarButton"
                }

                Repeater {
                    model: gallery.buttonStates

                    delegate: ToolbarButton {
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

                TypeName {
                    text: "InlineButton"
                }

                Repeater {
                    model: gallery.buttonStates

                    delegate: InlineButton {
                        required property var modelData

                        iconGeometry: IconGeometries.exitApplicationGeometry
                        pointerOver: modelData.hover
                        focused: modelData.focus
                        down: modelData.pressed
                        enabled: !modelData.disabled
                    }
                }

                TypeName {
                    text: "EditButton"
                }

                Repeater {
                    model: gallery.buttonStates

                    delegate: EditButton {
                        required property var modelData

                        text: "E"
                        pointerOver: modelData.hover
                        focused: modelData.focus
                        down: modelData.pressed
                        enabled: !modelData.disabled
                    }
                }

                TypeName {
                    text: "TextBoxButton"
                }

                Repeater {
                    model: gallery.buttonStates

                    delegate: TextBoxButton {
                        required property var modelData

                        text: "…"
                        pointerOver: modelData.hover
                        focused: modelData.focus
                        down: modelData.pressed
                        enabled: !modelData.disabled
                    }
                }

                TypeName {
                    text: "LayoutButton"
                }

                Repeater {
                    model: gallery.buttonStates

                    delegate: LayoutButton {
                        required property var modelData

                        pointerOver: modelData.hover
                        focused: modelData.focus
                        down: modelData.pressed
                        enabled: !modelData.disabled
                    }
                }

                TypeName {
                    text: "PresetButton"
                }

                Repeater {
                    model: gallery.buttonStates

                    delegate: PresetButton {
                        required property var modelData

                        text: "1"
                        pointerOver: modelData.hover
                        focused: modelData.focus
                        down: modelData.pressed
                        enabled: !modelData.disabled
                    }
                }

                TypeName {
                    text: "MenuItemButton"
                }

                Repeater {
                    model: gallery.buttonStates

                    delegate: MenuItemButton {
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

            SectionTitle {
                text: "Text and input fields"
            }

            GridLayout {
                columns: 6
                columnSpacing: 12
                rowSpacing: 8

                TypeName {
                }

                Repeater {
                    model: gallery.fieldStates

                    delegate: RegularLabel {
                        required property var modelData

                        text: modelData.name
                    }
                }

                TypeName {
                    text: "RegularLabel"
                }

                Repeater {
                    model: gallery.fieldStates

                    delegate: RegularLabel {
                        required property var modelData

                        text: "Description"
                        enabled: !modelData.disabled
                    }
                }

                TypeName {
                    text: "TitleLabel"
                }

                Repeater {
                    model: gallery.fieldStates

                    delegate: TitleLabel {
                        required property var modelData

                        text: "Title"
                        enabled: !modelData.disabled
                    }
                }

                TypeName {
                    text: "RegularTextBox"
                }

                Repeater {
                    model: gallery.fieldStates

                    delegate: RegularTextBox {
                        required property var modelData

                        text: "Text"
                        Layout.preferredWidth: 130
                        pointerOver: modelData.hover
                        focused: modelData.focus
                        enabled: !modelData.disabled
                    }
                }

                TypeName {
                    text: "RegularComboBox"
                }

                Repeater {
                    model: gallery.fieldStates

                    delegate: RegularComboBox {
                        required property var modelData

                        model: ["Light", "Dark"]
                        Layout.preferredWidth: 130
                        pointerOver: modelData.hover
                        focused: modelData.focus
                        dropDownOpen: modelData.open
                        enabled: !modelData.disabled
                    }
                }

                TypeName {
                    text: "DropdownComboBox"
                }

                Repeater {
                    model: gallery.fieldStates

                    delegate: DropdownComboBox {
                        required property var modelData

                        model: ["Light", "Dark"]
                        Layout.preferredWidth: 130
                        pointerOver: modelData.hover
                        focused: modelData.focus
                        dropDownOpen: modelData.open
                        enabled: !modelData.disabled
                    }
                }

                TypeName {
                    text: "nonSearchable"
                }

                Repeater {
                    model: gallery.fieldStates

                    delegate: DropdownComboBox {
                        required property var modelData

                        nonSearchable: true
                        model: ["Light", "Dark"]
                        Layout.preferredWidth: 130
                        pointerOver: modelData.hover
                        focused: modelData.focus
                        dropDownOpen: modelData.open
                        enabled: !modelData.disabled
                    }
                }

                TypeName {
                    text: "accentHold"
                }

                Repeater {
                    model: gallery.fieldStates

                    delegate: DropdownComboBox {
                        required property var modelData

                        nonSearchable: true
                        accentHold: true
                        model: ["Light", "Dark"]
                        Layout.preferredWidth: 130
                        pointerOver: modelData.hover
                        focused: modelData.focus
                        dropDownOpen: modelData.open
                        enabled: !modelData.disabled
                    }
                }

                TypeName {
                    text: "DropdownTextBox"
                }

                Repeater {
                    model: gallery.fieldStates

                    delegate: DropdownTextBox {
                        required property var modelData

                        text: "Text"
                        Layout.preferredWidth: 130
                        focused: modelData.focus
                        enabled: !modelData.disabled
                    }
                }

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

            SectionTitle {
                text: "Lists"
            }

            GridLayout {
                columns: 5
                columnSpacing: 12
                rowSpacing: 8

                TypeName {
                }

                Repeater {
                    model: gallery.cardStates

                    delegate: RegularLabel {
                        required property var modelData

                        text: modelData.name
                    }
                }

                TypeName {
                    text: "ApplicationPanel"
                }

                Repeater {
                    model: gallery.cardStates

                    delegate: ApplicationPanel {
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
                id: cards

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
                                text: "One sentence about " + entry.modelData + ", cut short when it does not fit."
                            }
                        }
                    }
                }
            }

            SectionTitle {
                text: "Menus"
            }

            GridLayout {
                columns: 6
                columnSpacing: 12
                rowSpacing: 8

                TypeName {
                }

                Repeater {
                    model: gallery.buttonStates

                    delegate: RegularLabel {
                        required property var modelData

                        text: modelData.name
                    }
                }

                TypeName {
                    text: "MainMenuItem"
                }

                Repeater {
                    model: gallery.buttonStates

                    delegate: MainMenuItem {
                        required property var modelData

                        text: "&File"
                        down: modelData.pressed
                        enabled: !modelData.disabled
                    }
                }

                TypeName {
                    text: "DialogMenuItem"
                }

                Repeater {
                    model: gallery.buttonStates

                    delegate: DialogMenuItem {
                        required property var modelData

                        text: "&Edit"
                        down: modelData.pressed
                        enabled: !modelData.disabled
                    }
                }

                TypeName {
                    text: "ParentMenuItem"
                }

                Repeater {
                    model: gallery.buttonStates

                    delegate: ParentMenuItem {
                        required property var modelData

                        text: "&Recent"
                        Layout.preferredWidth: 130
                        pointerOver: modelData.hover
                        down: modelData.pressed
                        enabled: !modelData.disabled
                    }
                }

                TypeName {
                    text: "SubMenuItem"
                }

                Repeater {
                    model: gallery.buttonStates

                    delegate: SubMenuItem {
                        required property var modelData

                        text: "E&xit"
                        iconGeometry: IconGeometries.exitApplicationGeometry
                        Layout.preferredWidth: 130
                        pointerOver: modelData.hover
                        down: modelData.pressed
                        enabled: !modelData.disabled
                    }
                }

                TypeName {
                    text: "SubMenuItem, checked"
                }

                Repeater {
                    model: gallery.buttonStates

                    delegate: SubMenuItem {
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

                TypeName {
                    text: "ContextMenuItem"
                }

                Repeater {
                    model: gallery.buttonStates

                    delegate: ContextMenuItem {
                        required property var modelData

                        text: "&Copy"
                        iconGeometry: IconGeometries.questionGeometry
                        Layout.preferredWidth: 130
                        pointerOver: modelData.hover
                        down: modelData.pressed
                        enabled: !modelData.disabled
                    }
                }

                TypeName {
                    text: "ShortcutMenuItem"
                }

                Repeater {
                    model: gallery.buttonStates

                    delegate: ShortcutMenuItem {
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

            MenuBar {
                Layout.preferredWidth: 420

                background: Rectangle {
                    color: Theme.solidBackgroundFillColorBase
                }

                MainMenuItem {
                    text: "&File"

                    menu: Menu {
                        SubMenuItem {
                            text: "E&xit"
                            iconGeometry: IconGeometries.exitApplicationGeometry
                        }
                    }
                }

                MainMenuItem {
                    text: "&View"

                    menu: Menu {
                        SubMenuItem {
                            text: "&Toggle Theme"
                            glyphType: 8
                            iconGeometry: IconGeometries.toggleGeometry
                            onTriggered: ThemeToggle.dark = !ThemeToggle.dark
                        }

                        ShortcutMenuItem {
                            text: "&Refresh"
                            inputGestureText: "F5"
                        }
                    }
                }
            }

            SectionTitle {
                text: "Tabs"
            }

            GridLayout {
                columns: 5
                columnSpacing: 12
                rowSpacing: 8

                TypeName {
                }

                Repeater {
                    model: ["Resting", "Selected", "Focus", "Disabled"]

                    delegate: RegularLabel {
                        required property string modelData

                        text: modelData
                        Layout.preferredWidth: 90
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

                    delegate: RowLayout {
                        id: tabRow

                        required property var modelData

                        spacing: 12
                        Layout.columnSpan: 5

                        TypeName {
                            text: tabRow.modelData.name
                        }

                        RegularTabItem {
                            text: "Tab"
                            Layout.preferredWidth: 90
                            large: tabRow.modelData.large
                            medium: tabRow.modelData.medium
                        }

                        RegularTabItem {
                            text: "Tab"
                            Layout.preferredWidth: 90
                            checked: true
                            large: tabRow.modelData.large
                            medium: tabRow.modelData.medium
                        }

                        RegularTabItem {
                            text: "Tab"
                            Layout.preferredWidth: 90
                            focused: true
                            large: tabRow.modelData.large
                            medium: tabRow.modelData.medium
                        }

                        RegularTabItem {
                            text: "Tab"
                            Layout.preferredWidth: 90
                            enabled: false
                            large: tabRow.modelData.large
                            medium: tabRow.modelData.medium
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

            SectionTitle {
                text: "Check boxes"
            }

            GridLayout {
                columns: 5
                columnSpacing: 12
                rowSpacing: 8

                TypeName {
                }

                Repeater {
                    model: ["Resting", "Hover", "Focus", "Disabled"]

                    delegate: RegularLabel {
                        required property string modelData

                        text: modelData
                        Layout.preferredWidth: 90
                    }
                }

                Repeater {
                    model: gallery.checkStates

                    delegate: RowLayout {
                        id: checkRow

                        required property var modelData

                        spacing: 12
                        Layout.columnSpan: 5

                        TypeName {
                            text: checkRow.modelData.name
                        }

                        Styled.CheckBox {
                            text: "Option"
                            Layout.preferredWidth: 90
                            tristate: true
                            checkState: checkRow.modelData.state
                        }

                        Styled.CheckBox {
                            text: "Option"
                            Layout.preferredWidth: 90
                            tristate: true
                            checkState: checkRow.modelData.state
                            pointerOver: true
                        }

                        Styled.CheckBox {
                            text: "Option"
                            Layout.preferredWidth: 90
                            tristate: true
                            checkState: checkRow.modelData.state
                            focused: true
                        }

                        Styled.CheckBox {
                            text: "Option"
                            Layout.preferredWidth: 90
                            tristate: true
                            checkState: checkRow.modelData.state
                            enabled: false
                        }
                    }
                }

                TypeName {
                    text: "CheckBox (live)"
                }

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

            SectionTitle {
                text: "Switches and icons"
            }

            GridLayout {
                columns: 5
                columnSpacing: 12
                rowSpacing: 8

                TypeName {
                }

                RegularLabel {
                    text: "Off"
                }

                RegularLabel {
                    text: "On"
                }

                RegularLabel {
                    text: "Disabled"
                }

                RegularLabel {
                    text: "Disabled, on"
                }

                TypeName {
                    text: "ThemeSwitch"
                }

                ThemeSwitch {
                }

                ThemeSwitch {
                    checked: true
                }

                ThemeSwitch {
                    enabled: false
                }

                ThemeSwitch {
                    checked: true
                    enabled: false
                }

                TypeName {
                    text: "ToggleSwitch"
                }

                ToggleSwitch {
                    text: "Option"
                }

                ToggleSwitch {
                    text: "Option"
                    checked: true
                }

                ToggleSwitch {
                    text: "Option"
                    enabled: false
                }

                ToggleSwitch {
                    text: "Option"
                    checked: true
                    enabled: false
                }
            }

            RowLayout {
                spacing: 10

                TypeName {
                    text: "StyledPathIcon"
                }

                Repeater {
                    model: gallery.glyphTypes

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
                    geometry: IconGeometries.questionGeometry
                }

                PathIcon {
                    width: 16
                    height: 16
                    foreground: Theme.textFillColorSecondary
                    geometry: IconGeometries.appIconGeometry
                }
            }

            Item {
                implicitHeight: 20
            }
        }
    }
}
