import QtQuick 2.7

// The editor's "Settings" menu: the two mouse dialogs.
EditorMenu {
    width: 160
    entries: [
        { "text": qsTr("Mouse Acceleration"), "command": 5 },
        { "text": qsTr("Mouse Position"), "command": 6 }
    ]
}
