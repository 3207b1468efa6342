import QtQuick 2.7
import "."

// A drop-down menu of the editor's head bar: a column of entries, each
// running an editor command (mainlist.doMenuEvent) when pressed.
Rectangle {
    id: menu
    // [{ "text": ..., "command": n }, ...]
    property var entries: []
    // Fill of an entry not under the pointer.
    property color entryColor: "transparent"

    height: 2 + entries.length * 28 + (entries.length - 1) + 2
    radius: 5
    color: Style.paper
    border.width: 1
    border.color: Style.blue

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
            model: menu.entries
            delegate: Rectangle {
                width: menu.width - 2
                height: 28
                radius: 5
                color: entry_mouse.containsMouse ? Style.blue : menu.entryColor
                Text {
                    anchors.centerIn: parent
                    text: modelData.text
                    font.family: Style.fontFamily
                    font.pixelSize: Style.fontNormal
                    font.weight: Font.Thin
                    color: entry_mouse.containsMouse ? Style.paper : Style.blue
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
