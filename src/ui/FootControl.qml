// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.7
import "Qml"

// Footer with the copyright notice.
Rectangle {
    height: 20
    color: Style.windowBlue

    Text {
        anchors.centerIn: parent
        font.family: Style.fontFamily
        font.pixelSize: Style.fontFoot
        color: Style.paper
        text: qsTr("Copyright © 2026 %1. All rights reserved.").arg(com.getCompanyName())
    }
}
