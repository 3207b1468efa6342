// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.7
import QtQuick.Controls 1.4
import "."
import "focuschain.js" as FocusChain

// The connection popup of "Save to device": asks the user to check the
// cable, opens the switch, waits 2000 ms and hands over to the editor's
// checkDeviceNum().
Item {
    id: upload_item
    objectName: "uploadKvm"
    width: parent ? parent.width : 1280
    height: parent ? parent.height : 720

    // Opens the device; on success waits, on failure says so and lets the
    // user try again with the same button.
    function connectDevice() {
        if (rv480.open(main.vid, main.pid)) {
            // The button goes: the keyboard stays in the popup, whose
            // Escape still hides it.
            if (nextButton.activeFocus)
                box.forceActiveFocus(Qt.OtherFocusReason)
            waiting.visible = true
            picture.visible = false
            nextButton.visible = false
            message.visible = false
            waitTimer.start()
            console.log("connection popup: waiting", waitTimer.interval, "ms")
        } else {
            picture.source = "../Images/img-check-f.png"
            message.text = qsTr("Device connection is not ready, Please try again.")
        }
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onPressed: mouse.accepted = true
        onWheel: wheel.accepted = true
    }

    Mask {}

    Timer {
        id: waitTimer
        objectName: "waitTimer"
        interval: 2000
        repeat: false
        running: false
        onTriggered: mainlist.checkDeviceNum()
    }

    DialogFrame {
        id: box
        width: 380
        height: 195
        accessibleName: qsTr("Save to device")
        defaultButton: nextButton
        description: message.visible ? message.text : qsTr("Connecting to the device, please wait.")
        // Only hides the popup: a wait already started still ends in the
        // upload and its result.
        onCloseClicked: {
            console.log("connection popup: closed")
            upload_Qml.visible = false
        }

        Text {
            id: message
            objectName: "message"
            x: 25
            y: 15
            width: 350
            height: 100
            font.family: Style.fontFamily
            font.pixelSize: Style.fontNormal
            font.bold: false
            color: Style.blue
            wrapMode: Text.WordWrap
            elide: Text.ElideRight
            text: qsTr("Please check connection before saving to device.")
        }

        Image {
            id: picture
            objectName: "picture"
            x: message.x
            y: 60
            width: 260
            height: 86
            source: "../Images/img-check-s.png"
        }

        AnimatedImage {
            id: waiting
            objectName: "waiting"
            width: 200
            height: 200
            anchors.centerIn: parent
            visible: false
            playing: visible
            source: "../Images/img-uploading.gif"
        }

        Image {
            id: nextButton
            objectName: "nextButton"
            width: 32
            height: 32
            anchors.right: parent.right
            anchors.rightMargin: 20
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 20
            source: nextArea.containsMouse ? "../Images/btn-next-h.png" : "../Images/btn-next-n.png"
            signal clicked()
            onClicked: upload_item.connectDevice()
            activeFocusOnTab: true
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Next")
            Accessible.description: message.text
            Accessible.focusable: true
            Accessible.onPressAction: upload_item.connectDevice()
            Keys.onPressed: FocusChain.press(event, function () { upload_item.connectDevice() })
            Keys.onTabPressed: FocusChain.step(nextButton, true)
            Keys.onBacktabPressed: FocusChain.step(nextButton, false)
            FocusMark {}
            MouseArea {
                id: nextArea
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onPressed: upload_item.connectDevice()
            }
        }
    }
}
