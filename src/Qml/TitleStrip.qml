import QtQuick 2.7
import "."

// The editor's part of the window's head bar: the small logo (the about
// box) and the "File" and "Settings" menu buttons.
Item {
    id: strip
    // A menu button was clicked: the editor opens `file`, `menuWidth` wide,
    // under `button`.
    signal menuRequested(Item button, string file, int menuWidth)
    signal logoClicked()

    width: 300
    height: 33

    // A head bar button: light under the pointer.
    component StripButton: Rectangle {
        id: button
        property alias text: label.text
        signal clicked()
        anchors.verticalCenter: parent.verticalCenter
        height: 30
        color: area.containsMouse ? Style.paper : Style.blue
        Text {
            id: label
            anchors.centerIn: parent
            font.family: Style.fontFamily
            font.pixelSize: Style.fontNormal
            color: area.containsMouse ? Style.blue : Style.paper
        }
        MouseArea {
            id: area
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: button.clicked()
        }
    }

    Image {
        id: logo
        x: 15
        anchors.verticalCenter: parent.verticalCenter
        width: 55
        height: 16
        source: "../logo_s.png"
        fillMode: Image.PreserveAspectFit
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: strip.logoClicked()
        }
    }

    StripButton {
        id: file_button
        objectName: "file_button"
        x: 85
        width: 80
        text: qsTranslate("mainWidget", "File")
        onClicked: strip.menuRequested(file_button, "menu.qml", 130)
    }

    StripButton {
        id: settings_button
        objectName: "settings_button"
        x: file_button.x + file_button.width + 5
        width: 90
        text: qsTranslate("mainWidget", "Settings")
        onClicked: strip.menuRequested(settings_button, "mouse_menu.qml", 160)
    }
}
