import QtQuick 2.7

// The editor's "Settings" menu: the two mouse dialogs.
Rectangle {
    id: mouse_menu
    width: 160
    height: 2 + 28 + 1 + 28 + 2
    radius: 5
    color: "#F1F1F1"
    border.width: 1
    border.color: "#084576"

    // Any press on the menu closes it; an entry's press runs its command
    // first and then reaches this area.
    MouseArea {
        anchors.fill: parent
        onPressed: mainlist.closeMenuBar()
    }

    Column {
        x: 1
        y: 2
        spacing: 1
        Repeater {
            model: [
                { "text": qsTr("Mouse Acceleration"), "command": 5 },
                { "text": qsTr("Mouse Position"), "command": 6 }
            ]
            delegate: Rectangle {
                width: mouse_menu.width - 2
                height: 28
                radius: 5
                color: entry_mouse.containsMouse ? "#084576" : "transparent"
                Text {
                    anchors.centerIn: parent
                    text: modelData.text
                    font.family: "Arial"
                    font.pixelSize: 14
                    font.weight: Font.Thin
                    color: entry_mouse.containsMouse ? "#F1F1F1" : "#084576"
                }
                MouseArea {
                    id: entry_mouse
                    objectName: "menuEntry" + modelData.command
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onPressed: {
                        mainlist.doMenuEvent(modelData.command)
                        mouse.accepted = false
                    }
                }
            }
        }
    }
}
