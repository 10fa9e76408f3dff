import QtQuick

// The layout button's content presenter: a ButtonPresenter rounded at its bottom corners only
// (radius 2); a square copy of its top edge covers the top corners, so it hangs like a tab from
// the top of its container.
ButtonPresenter {
    id: presenter

    radius: 2

    Item {
        width: presenter.width
        height: presenter.radius
        clip: true

        Rectangle {
            width: presenter.width
            height: presenter.height
            color: presenter.color
            border.color: presenter.border.color
            border.width: presenter.border.width
        }
    }
}
