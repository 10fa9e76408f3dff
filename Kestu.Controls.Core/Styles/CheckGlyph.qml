import QtQuick
import QtQuick.Shapes

// A check mark, or a dash when indeterminate, filled with fill and scaled to the item's width.
Shape {
    id: glyph

    property color fill
    property bool indeterminate: false

    implicitWidth: 10
    implicitHeight: indeterminate ? width * 0.2 : width * 0.78

    ShapePath {
        fillColor: glyph.fill
        strokeColor: "#00ffffff"
        strokeWidth: 0
        scale: Qt.size(glyph.width / 10, glyph.width / 10)

        PathSvg {
            path: glyph.indeterminate ? "M 0 0 L 10 0 L 10 2 L 0 2 Z" : "M 0 4.2 L 1.2 3 L 3.6 5.4 L 8.8 0.2 L 10 1.4 L 3.6 7.8 Z"
        }
    }
}
