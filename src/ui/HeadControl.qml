// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.7
import "Qml"

// The window's own title bar: minimise and close.
//
// Both hit areas reach 6 px beyond the drawn marks (22 x 22 and 23 x 22
// instead of 10 x 10 and 11 x 10): the marks are tiny, and a larger target
// is easier to hit for everyone, above all for people with limited control
// of the pointer. The two areas stay far apart (35 px between the marks).
// Minimise comes first, so that Tab reaches them in reading order.
Rectangle {
    id: head
    height: 33
    color: Style.windowBlue

    Pressable {
        id: minimise
        objectName: "headMinimise"
        width: 11
        height: 10
        anchors.top: closeImage.top
        anchors.right: closeImage.left
        anchors.rightMargin: 35
        name: main.languageGeneration, qsTr("Minimize")
        reach: 6
        // The framework's minimised window state.
        onActivated: minimized.visibility = 3

        Image {
            width: 11
            height: 1
            anchors.centerIn: parent
            source: "Images/min.png"
        }
    }

    Pressable {
        id: closeImage
        objectName: "headClose"
        width: 10
        height: 10
        anchors.right: parent.right
        anchors.rightMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        name: main.languageGeneration, qsTr("Close")
        reach: 6
        onActivated: main.showExitWindow()

        Image {
            anchors.fill: parent
            source: "Images/close.png"
        }
    }
}
