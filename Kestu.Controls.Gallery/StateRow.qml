import QtQuick
import QtQuick.Layouts
import Kestu.Controls.Gallery

// One type in each of its states: the name, then one `control` per entry of `states`, given the
// entry, with the flags of `shared` added, as its required `modelData`. Each state column is at
// least `cellWidth` wide, so the rows of a page line up; with `fill` the columns share the page's
// width. Cells given as children follow the name instead of the controls.
GridLayout {
    id: stateRow

    property alias name: label.text
    property var states: []
    property var shared: ({})
    property Component control
    property real cellWidth
    property bool fill: false

    columns: states.length + 1
    columnSpacing: 12
    rowSpacing: 0
    Layout.fillWidth: fill

    // A row of no height that holds the column widths.
    Item {
    }

    Repeater {
        model: stateRow.states.map(() => ({
                        "width": stateRow.cellWidth,
                        "fill": stateRow.fill
                    }))

        delegate: Item {
            required property var modelData

            Layout.preferredWidth: modelData.width
            Layout.fillWidth: modelData.fill
        }
    }

    TypeName {
        id: label
    }

    Repeater {
        model: stateRow.states.map(state => Object.assign({}, stateRow.shared, state))
        delegate: stateRow.control
    }
}
