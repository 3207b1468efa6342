// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.7
import "."

// A rounded button of the home page and of the editor's side panel: an
// icon and a bold label that turn orange, with the frame, under the pointer.
// Reached with Tab, pressed with Enter or Space.
Pressable {
    id: button
    // Stem of the icon: Images/<iconName>-n.png, -h.png under the pointer.
    property string iconName
    property alias text: buttonLabel.text
    signal clicked()

    name: text
    hoverEnabled: true
    onActivated: button.clicked()

    width: 180
    height: 30
    radius: 15
    border.width: 1
    border.color: button.hovered ? Style.hoverOrange : Style.white

    Image {
        x: 20
        anchors.verticalCenter: parent.verticalCenter
        source: "../Images/" + button.iconName + (button.hovered ? "-h.png" : "-n.png")
    }
    Text {
        id: buttonLabel
        anchors.centerIn: parent
        font.family: Style.fontFamily
        font.pixelSize: Style.fontNormal
        font.bold: true
        color: button.hovered ? Style.hoverOrange : Style.white
    }
}
