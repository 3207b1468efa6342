// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.7
import Qt.Quick.RV480Data 1.0
import "."

// The connection popup of "Save to device": asks the user to check the
// cable; its next button asks for the switch to be opened (nextPressed),
// after which the upload waits 2000 ms and goes on. It shows the upload's
// state: asking, not ready, or the waiting animation.
Item {
    id: upload_item
    objectName: "uploadKvm"
    width: parent ? parent.width : 1280
    height: parent ? parent.height : 720

    property Uploader uploader
    // The next button was pressed; the close mark was pressed (the popup is
    // only hidden: a wait already started still ends in the upload).
    signal nextPressed()
    signal closeRequested()

    readonly property int uploadState: uploader ? uploader.state : Uploader.Idle
    // Before the switch opened: the text, the picture and the next button.
    readonly property bool asking: uploadState === Uploader.Idle || uploadState === Uploader.NotReady

    onAskingChanged: {
        if (!asking)
            console.log("connection popup: waiting", uploader.waitMs, "ms")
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
        height: 195
        accessibleName: qsTr("Save to device")
        defaultButton: nextButton
        description: message.visible ? message.text : qsTr("Connecting to the device, please wait.")
        onCloseClicked: {
            console.log("connection popup: closed")
            upload_item.closeRequested()
        }

        Text {
            id: message
            objectName: "message"
            visible: upload_item.asking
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
            text: upload_item.uploadState === Uploader.NotReady ? qsTr("Device connection is not ready, Please try again.")
                                                           : qsTr("Please check connection before saving to device.")
        }

        Image {
            id: picture
            objectName: "picture"
            visible: upload_item.asking
            x: message.x
            y: 60
            width: 260
            height: 86
            source: upload_item.uploadState === Uploader.NotReady ? "../Images/img-check-f.png" : "../Images/img-check-s.png"
        }

        AnimatedImage {
            id: waiting
            objectName: "waiting"
            width: 200
            height: 200
            anchors.centerIn: parent
            visible: !upload_item.asking
            playing: visible
            source: "../Images/img-uploading.gif"
        }

        Pressable {
            id: nextButton
            objectName: "nextButton"
            visible: upload_item.asking
            width: 32
            height: 32
            anchors.right: parent.right
            anchors.rightMargin: 20
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 20
            name: qsTr("Next")
            description: message.text
            hoverEnabled: true
            pressOnPress: true
            signal clicked()
            onClicked: nextButton.activated(true)
            onActivated: {
                // The button goes once the switch is open: the keyboard
                // stays in the popup, whose Escape still hides it.
                var hadFocus = nextButton.activeFocus
                upload_item.nextPressed()
                if (hadFocus && !upload_item.asking)
                    box.forceActiveFocus(Qt.OtherFocusReason)
            }
            Image {
                anchors.fill: parent
                source: nextButton.hovered ? "../Images/btn-next-h.png" : "../Images/btn-next-n.png"
            }
        }
    }
}
