// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.15
import QtQuick.Templates 2.15 as T

// The box of a check box: a white square with a light shadow under it,
// edged blue while the box has the keyboard, and the tick while checked.
Item {
    property T.AbstractButton control

    readonly property real cornerRadius: height * 0.16

    Rectangle {
        anchors.fill: parent
        anchors.bottomMargin: -1
        color: "#44ffffff"
        radius: parent.cornerRadius
    }
    Rectangle {
        anchors.fill: parent
        radius: parent.cornerRadius
        border.color: control.activeFocus ? "#47b" : "#999"
        gradient: Gradient {
            GradientStop { color: "#eee"; position: 0 }
            GradientStop { color: control.pressed ? "#eee" : "#fff"; position: 0.1 }
            GradientStop { color: "#fff"; position: 1 }
        }
    }
    Image {
        source: "../Images/controls/check.png"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 1
        opacity: control.checked ? (control.enabled ? 1 : 0.5) : 0
        Behavior on opacity { NumberAnimation { duration: 80 } }
    }
}
