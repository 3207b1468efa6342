import QtQuick 2.7
import "."

// The question of the delete mark: "Delete this setting." with "OK" and
// "Cancel"; leaving it with the pointer closes it. Placed by the editor in
// scaled (content) coordinates.
Rectangle {
    id: del_dialog
    signal accepted()
    signal dismissed()

    objectName: "del_dialog"
    width: 180
    height: 60
    color: Style.paper
    border.width: 1
    border.color: Style.blue

    MouseArea {
        id: del_area
        anchors.fill: parent
        hoverEnabled: true
        onExited: del_dialog.dismissed()

        Text {
            x: 10
            y: 6
            // The editor's texts keep the editor's translation context.
            text: qsTranslate("mainWidget", "Delete this setting.")
            font.family: Style.fontFamily
            font.pixelSize: Style.fontNormal
            color: Style.blue
        }
        DialogButton {
            objectName: "del_ok"
            x: 35
            y: 30
            width: 60
            height: 24
            radius: 5
            pixelSize: Style.fontSmall
            text: qsTranslate("mainWidget", "OK")
            onClicked: del_dialog.accepted()
        }
        DialogButton {
            objectName: "del_cancel"
            x: 105
            y: 30
            width: 60
            height: 24
            radius: 5
            pixelSize: Style.fontSmall
            text: qsTranslate("mainWidget", "Cancel")
            onClicked: del_dialog.dismissed()
        }
    }
}
