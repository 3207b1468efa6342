// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.7
import "."

// The small triangle at the right end of a drop-down field.
Canvas {
    id: arrow
    property color color: Style.blue

    width: 12
    height: 14
    anchors.right: parent.right
    anchors.rightMargin: 5
    anchors.verticalCenter: parent.verticalCenter

    onColorChanged: requestPaint()
    onPaint: {
        var ctx = getContext("2d")
        ctx.reset()
        ctx.fillStyle = arrow.color
        ctx.beginPath()
        ctx.moveTo(2, 4)
        ctx.lineTo(6, 11)
        ctx.lineTo(10, 4)
        ctx.closePath()
        ctx.fill()
    }
}
