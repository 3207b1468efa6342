import QtQuick 2.7
import "."

// The port list of the port button: "Unselected" and the ports, taken
// ones greyed. Placed by the editor in grid coordinates.
Rectangle {
    id: port_list
    // The editor (mainWidget.qml) and its port model.
    property Item editor
    property alias model: rows.model

    objectName: "port_list"
    width: 100
    height: 28 * rows.count
    color: Style.white
    border.width: 1
    border.color: Style.blue

    // Presses on grey rows stop here.
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
    }
    Column {
        Repeater {
            id: rows
            delegate: Rectangle {
                objectName: "port_row_" + index
                width: 100
                height: 28
                color: model.enable && port_list.editor.port_list_row === index ? Style.blue : "transparent"
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    x: 10
                    text: model.name
                    font.family: Style.fontFamily
                    font.pixelSize: Style.fontNormal
                    color: !model.enable ? Style.grey
                           : port_list.editor.port_list_row === index ? Style.paper : Style.blue
                }
                MouseArea {
                    anchors.fill: parent
                    enabled: model.enable
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onEntered: port_list.editor.port_list_row = index
                    onPressed: port_list.editor.choosePort(index)
                }
            }
        }
    }
}
