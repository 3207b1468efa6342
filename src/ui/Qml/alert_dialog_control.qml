// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.7
import "."

// Alert with one button. Parameters: main.alert_dialog_info. The host
// (DialogHost.qml) runs the callback of the button pressed and closes it.
Item {
    id: alert_item
    width: parent ? parent.width : 1280
    height: parent ? parent.height : 720

    property var info: main.alert_dialog_info
    readonly property bool iconShown: !!info && info.showicon === 1
    signal answered(int button)

    function callbackFor(button) {
        if (!info)
            return null
        return button === DialogHost.OkButton ? info.okfunc : info.closefunc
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
        height: 200
        alert: true
        defaultButton: okButton
        accessibleName: qsTr("Message")
        description: message.text
        onCloseClicked: alert_item.answered(DialogHost.CloseMark)

        Image {
            id: icon
            x: 25
            y: 15
            width: 45
            height: 45
            visible: alert_item.iconShown
            source: (alert_item.info && alert_item.info.icon === 0) ? "../Images/img-fail.png"
                                                                     : "../Images/img-successfully.png"
        }

        Text {
            id: message
            objectName: "message"
            x: alert_item.iconShown ? icon.x + icon.width + 20 : 25
            y: 15
            width: alert_item.iconShown ? 250 : 290
            height: 120
            font.family: Style.fontFamily
            font.pixelSize: Style.fontNormal
            color: Style.blue
            lineHeight: 1.4
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignTop
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            elide: Text.ElideRight
            text: (alert_item.info && alert_item.info.msg !== undefined) ? alert_item.info.msg : ""
        }

        DialogButton {
            id: okButton
            objectName: "okButton"
            width: 65
            anchors.right: parent.right
            anchors.rightMargin: 20
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 20
            text: qsTr("OK")
            onClicked: alert_item.answered(DialogHost.OkButton)
        }
    }
}
