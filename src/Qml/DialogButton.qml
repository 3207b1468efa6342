// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.7
import "."
import "focuschain.js" as FocusChain

// The dialogs' push button: light fill, dark blue frame and label, the
// label turns light blue while the pointer is over it. Reached with Tab
// (within its dialog only), pressed with Enter or Space.
Rectangle {
    id: button
    property alias text: label.text
    property alias pixelSize: label.font.pixelSize
    signal clicked()

    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.focusable: true
    Accessible.onPressAction: button.clicked()
    Keys.onPressed: FocusChain.press(event, function () { button.clicked() })
    Keys.onTabPressed: event.accepted = FocusChain.step(button, true)
    Keys.onBacktabPressed: event.accepted = FocusChain.step(button, false)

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
        color: area.containsMouse ? Style.hoverBlue : Style.blue
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }

    FocusMark {}
}
