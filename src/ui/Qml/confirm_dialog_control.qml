// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.7
import "."

// Confirmation with two buttons. Parameters: main.comfirm_dialog_info. The
// host (DialogHost.qml) runs the callback of the button pressed and closes
// it.
Item {
    id: confirm_item
    width: parent ? parent.width : 1280
    height: parent ? parent.height : 720

    property var info: main.comfirm_dialog_info
    readonly property bool iconShown: !!info && info.showicon === 1
    signal answered(int button)

    function callbackFor(button) {
        if (!info)
            return null
        switch (button) {
        case DialogHost.LeftButton: return info.dofunc
        case DialogHost.RightButton: return info.cancelfunc
        default: return info.closefunc
        }
    }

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
        height: 190
        accessibleName: qsTr("Question")
        // The left button, the one that does what was asked.
        defaultButton: doButton
        description: message.text
        // Escape, like the close mark, runs "closefunc": every caller gives
        // it the cancelling answer (or nothing), never the action.
        onCloseClicked: confirm_item.answered(DialogHost.CloseMark)

        Item {
            id: questionArea
            x: 1
            y: 1
            width: 378
            height: 90

            Image {
                id: icon
                x: 25
                y: 15
                width: 45
                height: 45
                visible: confirm_item.iconShown
                source: "../Images/img-caveat.png"
            }

            Text {
                id: message
                objectName: "message"
                x: confirm_item.iconShown ? icon.x + icon.width + 20 : 25
                y: 15
                width: confirm_item.iconShown ? 288 : 328
                height: 110
                font.family: Style.fontFamily
                font.pixelSize: Style.fontNormal
                color: Style.blue
                lineHeight: 1.4
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignTop
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                elide: Text.ElideRight
                text: (confirm_item.info && confirm_item.info.msg !== undefined) ? confirm_item.info.msg : ""
            }
        }

        DialogButton {
            id: doButton
            objectName: "doButton"
            width: 150
            x: 25
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 25
            text: (confirm_item.info && confirm_item.info.dobtn !== undefined) ? confirm_item.info.dobtn : ""
            onClicked: confirm_item.answered(DialogHost.LeftButton)
        }

        DialogButton {
            objectName: "cancelButton"
            width: 150
            anchors.right: parent.right
            anchors.rightMargin: 25
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 25
            text: (confirm_item.info && confirm_item.info.cancelbtn !== undefined) ? confirm_item.info.cancelbtn : ""
            onClicked: confirm_item.answered(DialogHost.RightButton)
        }
    }
}
