// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.7
import QtQuick.Controls 1.4

Rectangle {
    width: 1280
    height: 720
    color: "transparent"

    Button {
        anchors.centerIn: parent
        text: "OK"
    }
}
