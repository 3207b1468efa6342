import QtQuick 2.7
import "Qml"

// The window's own title bar: minimise and close.
Rectangle {
    id: head
    height: 33
    color: Style.windowBlue

    Image {
        id: closeImage
        width: 10
        height: 10
        anchors.right: parent.right
        anchors.rightMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        source: "Images/close.png"

        MouseArea {
            anchors.fill: parent
            anchors.margins: -6
            cursorShape: Qt.PointingHandCursor
            onClicked: main.showExitWindow()
        }
    }

    Item {
        id: minimise
        width: 11
        height: 10
        anchors.top: closeImage.top
        anchors.right: closeImage.left
        anchors.rightMargin: 35

        Image {
            width: 11
            height: 1
            anchors.centerIn: parent
            source: "Images/min.png"
        }

        MouseArea {
            anchors.fill: parent
            anchors.margins: -6
            cursorShape: Qt.PointingHandCursor
            onClicked: minimized.visibility = 3
        }
    }
}
