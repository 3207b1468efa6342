// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.7

// Blocking layer of the dialogs: takes every press, hover and wheel event
// so that nothing below a dialog can be used. It does not darken.
Rectangle {
    id: mask
    color: "transparent"
    opacity: 0.5
    z: 4

    Component.onCompleted: anchors.fill = parent

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onPressed: function (mouse) { mouse.accepted = true }
        onWheel: function (wheel) { wheel.accepted = true }
    }
}
