// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.7
import "."

// The tip under the file-name strip with the folder of the file, as wide
// as its text up to `maxWidth`.
Rectangle {
    id: path_tip
    property alias text: path_tip_text.text
    property real maxWidth: 0

    objectName: "path_tip"
    width: Math.min(path_metrics.width + 10, maxWidth)
    height: 22
    color: Style.white
    Accessible.role: Accessible.ToolTip
    Accessible.name: text
    border.width: 1
    border.color: Style.grey
    TextMetrics {
        id: path_metrics
        font: path_tip_text.font
        text: path_tip_text.text
    }
    Text {
        id: path_tip_text
        objectName: "path_tip_text"
        anchors.fill: parent
        anchors.leftMargin: 5
        anchors.rightMargin: 5
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        font.family: Style.fontFamily
        font.pixelSize: Style.fontSmall
        color: Style.placedBlue
        Accessible.ignored: true
    }
}
