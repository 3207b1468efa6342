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

    Item {
        id: minimise
        objectName: "headMinimise"
        width: 11
        height: 10
        anchors.top: closeImage.top
        anchors.right: closeImage.left
        anchors.rightMargin: 35

        function minimiseWindow() {
            minimized.visibility = 3
        }

        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.name: main.languageGeneration, qsTr("Minimize")
        Accessible.focusable: true
        Accessible.onPressAction: minimise.minimiseWindow()
        Keys.onReturnPressed: minimise.minimiseWindow()
        Keys.onEnterPressed: minimise.minimiseWindow()
        Keys.onSpacePressed: minimise.minimiseWindow()
        FocusMark {}

        Image {
            width: 11
            height: 1
            anchors.centerIn: parent
            source: "Images/min.png"
        }

        MouseArea {
            anchors.fill: parent
            anchors.margins: -6
            cursorShape: Qt.PointingHandCursor
            onClicked: minimise.minimiseWindow()
        }
    }

    Image {
        id: closeImage
        objectName: "headClose"
        width: 10
        height: 10
        anchors.right: parent.right
        anchors.rightMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        source: "Images/close.png"

        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.name: main.languageGeneration, qsTr("Close")
        Accessible.focusable: true
        Accessible.onPressAction: main.showExitWindow()
        Keys.onReturnPressed: main.showExitWindow()
        Keys.onEnterPressed: main.showExitWindow()
        Keys.onSpacePressed: main.showExitWindow()
        FocusMark {}

        MouseArea {
            anchors.fill: parent
            anchors.margins: -6
            cursorShape: Qt.PointingHandCursor
            onClicked: main.showExitWindow()
        }
    }
}
