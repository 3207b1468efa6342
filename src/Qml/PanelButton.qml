// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.7
import "."
import "focuschain.js" as FocusChain

// A rounded button of the home page and of the editor's side panel: an
// icon and a bold label that turn orange, with the frame, under the pointer.
// Reached with Tab, pressed with Enter or Space.
Rectangle {
    id: button
    // Stem of the icon: Images/<iconName>-n.png, -h.png under the pointer.
    property string iconName
    property alias text: buttonLabel.text
    signal clicked()

    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.focusable: true
    Accessible.onPressAction: button.clicked()
    Keys.onPressed: FocusChain.press(event, function () { button.clicked() })

    width: 180
    height: 30
    radius: 15
    color: "transparent"
    border.width: 1
    border.color: buttonArea.containsMouse ? Style.hoverOrange : Style.white

    Image {
        x: 20
        anchors.verticalCenter: parent.verticalCenter
        source: "../Images/" + button.iconName + (buttonArea.containsMouse ? "-h.png" : "-n.png")
    }
    Text {
        id: buttonLabel
        anchors.centerIn: parent
        font.family: Style.fontFamily
        font.pixelSize: Style.fontNormal
        font.bold: true
        color: buttonArea.containsMouse ? Style.hoverOrange : Style.white
    }
    MouseArea {
        id: buttonArea
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }

    FocusMark {}
}
