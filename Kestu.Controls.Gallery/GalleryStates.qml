pragma Singleton
import QtQuick

// The states the pages show, one entry per column; every entry of a list names every flag.
QtObject {
    readonly property var buttons: [{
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
    readonly property var fields: [{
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
    readonly property var cards: [{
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
    readonly property var checks: [{
            "name": "Unchecked",
            "state": Qt.Unchecked
        }, {
            "name": "Checked",
            "state": Qt.Checked
        }, {
            "name": "Indeterminate",
            "state": Qt.PartiallyChecked
        }]
    readonly property var tabs: [{
            "name": "Resting",
            "checked": false,
            "focus": false,
            "disabled": false
        }, {
            "name": "Selected",
            "checked": true,
            "focus": false,
            "disabled": false
        }, {
            "name": "Focus",
            "checked": false,
            "focus": true,
            "disabled": false
        }, {
            "name": "Disabled",
            "checked": false,
            "focus": false,
            "disabled": true
        }]
    readonly property var checkBoxes: [{
            "name": "Resting",
            "hover": false,
            "focus": false,
            "disabled": false
        }, {
            "name": "Hover",
            "hover": true,
            "focus": false,
            "disabled": false
        }, {
            "name": "Focus",
            "hover": false,
            "focus": true,
            "disabled": false
        }, {
            "name": "Disabled",
            "hover": false,
            "focus": false,
            "disabled": true
        }]
    readonly property var switches: [{
            "name": "Off",
            "checked": false,
            "disabled": false
        }, {
            "name": "On",
            "checked": true,
            "disabled": false
        }, {
            "name": "Disabled",
            "checked": false,
            "disabled": true
        }, {
            "name": "Disabled, on",
            "checked": true,
            "disabled": true
        }]
}
