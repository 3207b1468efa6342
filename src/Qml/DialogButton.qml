import QtQuick 2.7

// The dialogs' push button: light fill, dark blue frame and label, the
// label turns light blue while the pointer is over it.
Rectangle {
    id: button
    property alias text: label.text
    signal clicked()

    width: 65
    height: 30
    radius: 10
    color: "#F1F1F1"
    border.width: 1
    border.color: "#084576"

    Text {
        id: label
        anchors.centerIn: parent
        font.family: "Arial"
        font.pixelSize: 14
        font.bold: true
        color: area.containsMouse ? "#449ABE" : "#084576"
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }
}
