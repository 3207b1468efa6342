// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.7
import "."

// The dialogs' push button: light fill, dark blue frame and label, the
// label turns light blue while the pointer is over it. Reached with Tab
// (within its dialog only), pressed with Enter or Space.
Pressable {
    id: button
    property alias text: label.text
    property alias pixelSize: label.font.pixelSize
    signal clicked()

    name: text
    hoverEnabled: true
    onActivated: button.clicked()

    width: 65
    height: 30
    radius: 10
    color: Style.paper
    border.width: 1
    border.color: Style.blue

    Text {
        id: label
        anchors.centerIn: parent
        font.family: Style.fontFamily
        font.pixelSize: Style.fontNormal
        font.bold: true
        color: button.hovered ? Style.hoverBlue : Style.blue
    }
}
