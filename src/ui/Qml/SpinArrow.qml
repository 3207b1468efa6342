// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.15

// One of a spin box's two arrows: a small arrow picture in the middle of
// its button, `offset` pixels below it, shown faint until pressed.
Item {
    property alias source: arrow.source
    property int offset: 0
    property bool pressed: false

    Image {
        id: arrow
        anchors.centerIn: parent
        anchors.verticalCenterOffset: parent.offset
        opacity: parent.enabled ? (parent.pressed ? 1 : 0.6) : 0.5
    }
}
