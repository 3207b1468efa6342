import QtQuick 2.7
import "."

// The frame of every dialog: a dark blue title bar with the close mark and
// a light body with a thin frame, centred on the dialog's host. What is
// declared inside a DialogFrame goes into its body. Presses on the frame
// stop here.
Rectangle {
    id: frame
    default property alias content: body.data
    // False: no close mark (the small-screen notice).
    property bool closable: true
    // How far around the mark a press still counts.
    property real closeReach: 5
    property alias closeName: closeArea.objectName
    signal closeClicked()

    anchors.centerIn: parent
    z: 5
    color: "transparent"

    MouseArea {
        anchors.fill: parent
    }

    Rectangle {
        id: titleBar
        width: parent.width
        height: Style.titleBarHeight
        color: Style.blue

        Image {
            visible: frame.closable
            width: Style.closeMarkSize
            height: Style.closeMarkSize
            y: 7
            anchors.right: parent.right
            anchors.rightMargin: 10
            source: "../Images/close.png"
            MouseArea {
                id: closeArea
                objectName: "closeControl"
                anchors.fill: parent
                anchors.margins: -frame.closeReach
                enabled: frame.closable
                cursorShape: Qt.PointingHandCursor
                onClicked: frame.closeClicked()
            }
        }
    }

    Rectangle {
        id: body
        y: titleBar.height
        width: parent.width
        height: parent.height - titleBar.height
        color: Style.paper
        border.width: 1
        border.color: Style.blue
    }
}
