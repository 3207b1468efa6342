import QtQuick 2.7
import "."

// The strip above the grid with the name of the file being edited.
Rectangle {
    id: strip
    property alias text: name_text.text
    // The pointer came onto the strip or left it.
    signal entered()
    signal exited()

    objectName: "name_strip"
    height: 25
    color: Style.nameStrip

    Text {
        id: name_text
        objectName: "name_text"
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideMiddle
        font.family: Style.fontFamily
        font.pixelSize: Style.fontNormal
        color: Style.blue
    }
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onEntered: strip.entered()
        onExited: strip.exited()
    }
}
