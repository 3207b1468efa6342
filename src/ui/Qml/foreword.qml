// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.7
import "."

// Shown first on a screen smaller than 1440 x 900. "OK" grows the window
// to the main window's size, loads it inside and centres the window.
Item {
    id: resolution_item
    width: 380
    height: 150

    DialogFrame {
        id: info_rec
        width: 380
        height: 150
        closable: false
        defaultButton: okButton
        accessibleName: qsTr("Screen resolution")
        description: message.text

        Text {
            id: message
            objectName: "message"
            width: 230
            anchors.horizontalCenter: parent.horizontalCenter
            y: 15
            font.family: Style.fontFamily
            font.pixelSize: Style.fontNormal
            color: Style.blue
            lineHeight: 1
            wrapMode: Text.WordWrap
            elide: Text.ElideRight
            maximumLineCount: 3
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("We recommend video resolution should not be less than 1440 x 900.")
        }

        DialogButton {
            id: okButton
            objectName: "okButton"
            anchors.right: parent.right
            anchors.rightMargin: 20
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 20
            text: qsTr("OK")
            onClicked: resolution_item.start()
        }
    }

    Loader {
        id: mainQml
        x: 0
        y: 0
        width: 1280
        height: 720
        z: 5
        visible: false
    }

    function start() {
        info_rec.visible = false
        windowFrame.setFixedSize(1280, 720)
        resolution_item.width = 1280
        resolution_item.height = 720
        mainQml.source = "main.qml"
        mainQml.visible = true
        windowFrame.centre()
    }
}
