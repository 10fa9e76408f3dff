import QtQuick

// "regularComboBox": a combo box as high as a data-entry row. Hover lightens it, focus gives it a
// 1.5 accent border, disabled greys it and its text.
ComboBoxBase {
}
