// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.15
import QtQuick.Templates 2.15 as T

Rectangle {
    width: 1280
    height: 720
    color: "transparent"

    T.Button {
        anchors.centerIn: parent
        implicitWidth: 80
        implicitHeight: 24
        text: "OK"
        background: Rectangle {
            color: "#eeeeee"
            border.color: "#999999"
        }
        contentItem: Text {
            text: "OK"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }
}
