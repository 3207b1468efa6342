import QtQuick 2.7
import "."

// The dialogs' push button: light fill, dark blue frame and label, the
// label turns light blue while the pointer is over it.
Rectangle {
    id: button
    property alias text: label.text
    property alias pixelSize: label.font.pixelSize
    signal clicked()

    width: 65
    height: 30
    radius: 10
    color: Style.paper
    border.width: 1
    border.color: Style.blue

    Text {
        id: label
        anchors.centerIn: parent
        font.family: Style.fontFamily
        font.pixelSize: Style.fontNormal
        font.bold: true
        color: area.containsMouse ? Style.hoverBlue : Style.blue
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }
}
