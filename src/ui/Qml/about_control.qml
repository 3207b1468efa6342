// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.7
import "."

// About box: company, product, web address and legal name.
Item {
    id: about_item
    width: parent ? parent.width : 1280
    height: parent ? parent.height : 720

    readonly property string webAddress: "https://www.orva.example/rv480dl"

    // "OK" and the close mark only hide the box (DialogHost.qml).
    signal hideRequested()

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onPressed: function (mouse) { mouse.accepted = true }
        onWheel: function (wheel) { wheel.accepted = true }
    }

    Mask {}

    DialogFrame {
        id: box
        width: 400
        height: 200
        accessibleName: qsTr("About")
        defaultButton: okButton
        description: [company.text, product.text, web.text, legal.text].join("\n")
        onCloseClicked: about_item.hideRequested()

        Column {
            x: 25
            y: 15
            spacing: 10

            Text {
                id: company
                objectName: "company"
                font.family: Style.fontFamily
                font.pixelSize: Style.fontNormal
                lineHeight: 1
                color: Style.blue
                text: "ORVA"
            }
            Text {
                id: product
                width: 300
                font.family: Style.fontFamily
                font.pixelSize: Style.fontNormal
                lineHeight: 1
                color: Style.blue
                wrapMode: Text.WordWrap
                elide: Text.ElideRight
                text: qsTr("RV480DL Driftway Switching Utility")
            }
            Pressable {
                width: web.implicitWidth
                height: web.implicitHeight
                role: Accessible.Link
                name: web.text
                onActivated: Qt.openUrlExternally(about_item.webAddress)
                Text {
                    id: web
                    objectName: "webAddress"
                    font.family: Style.fontFamily
                    font.pixelSize: Style.fontNormal
                    lineHeight: 1
                    color: Style.linkBlue
                    text: about_item.webAddress
                }
            }
            Text {
                id: legal
                width: 300
                font.family: Style.fontFamily
                font.pixelSize: Style.fontNormal
                lineHeight: 1
                color: Style.blue
                wrapMode: Text.WordWrap
                elide: Text.ElideRight
                text: "ORVA Technology Co., Ltd."
            }
        }

        DialogButton {
            id: okButton
            objectName: "okButton"
            anchors.right: parent.right
            anchors.rightMargin: 20
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 20
            text: qsTr("OK")
            onClicked: about_item.hideRequested()
        }
    }
}
