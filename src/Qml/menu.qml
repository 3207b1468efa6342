import QtQuick 2.7

// The editor's "File" menu.
Rectangle {
    id: menu
    width: 130
    height: 119
    radius: 5
    color: "#F1F1F1"
    border.width: 1
    border.color: "#084576"

    // Any press on the menu closes it; an entry's press reaches this area
    // after the entry has run its command.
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
                { "text": qsTr("New"), "command": 1 },
                { "text": qsTr("Load File"), "command": 2 },
                { "text": qsTr("Save as"), "command": 3 },
                { "text": qsTr("Quit"), "command": 4 }
            ]
            delegate: Rectangle {
                width: 128
                height: 28
                radius: 5
                color: entryArea.containsMouse ? "#084576" : "#F1F1F1"

                Text {
                    anchors.centerIn: parent
                    font.family: "Arial"
                    font.pixelSize: 14
                    font.weight: Font.Thin
                    color: entryArea.containsMouse ? "#F1F1F1" : "#084576"
                    text: modelData.text
                }

                MouseArea {
                    id: entryArea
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
