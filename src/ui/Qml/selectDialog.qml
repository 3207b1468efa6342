// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.7
import "."

// Tells which value of a monitor is missing: main.select_dialog_type is
// 0 for the port number, 1 for the resolution.
Item {
    id: select_item
    width: parent ? parent.width : 1280
    height: parent ? parent.height : 720

    readonly property bool resolutionMissing: main.select_dialog_type === 1

    // "OK" and the close mark only close it (DialogHost.qml).
    signal answered(int button)

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onPressed: function (mouse) { mouse.accepted = true }
        onWheel: function (wheel) { wheel.accepted = true }
    }

    Mask {}

    DialogFrame {
        id: box
        width: 380
        height: 195
        alert: true
        defaultButton: okButton
        accessibleName: qsTr("Missing value")
        description: message.text
        onCloseClicked: select_item.answered(DialogHost.CloseMark)

        Image {
            id: icon
            x: 25
            y: 15
            width: 45
            height: 45
            source: "../Images/img-fail.png"
        }

        Text {
            id: message
            objectName: "message"
            x: icon.x + icon.width + 20
            y: icon.y
            width: 230
            font.family: Style.fontFamily
            font.pixelSize: Style.fontNormal
            color: Style.blue
            lineHeight: 1
            wrapMode: Text.WordWrap
            text: select_item.resolutionMissing ? qsTr("Please select a resolution.") : qsTr("Please select a number.")
        }

        // Where to act: the resolution list, or the port button.
        Rectangle {
            id: resolutionPicture
            visible: select_item.resolutionMissing
            x: message.x
            anchors.top: message.bottom
            anchors.topMargin: 20
            width: 150
            height: 25
            color: Style.white
            border.width: 1
            border.color: Style.blue
            enabled: false

            Text {
                x: 6
                anchors.verticalCenter: parent.verticalCenter
                font.family: Style.fontFamily
                font.pixelSize: Style.fontSmall
                color: Style.blue
                horizontalAlignment: Text.AlignLeft
                text: qsTr("Select Resolution")
            }
            DropDownArrow {}
        }

        Image {
            id: portPicture
            visible: !select_item.resolutionMissing
            x: message.x
            anchors.top: message.bottom
            anchors.topMargin: 20
            source: "../Images/img-checknumber.png"
        }

        DialogButton {
            id: okButton
            objectName: "okButton"
            anchors.right: parent.right
            anchors.rightMargin: 20
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 20
            text: qsTr("OK")
            onClicked: select_item.answered(DialogHost.OkButton)
        }
    }
}
