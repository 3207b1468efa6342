// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.7
import "."

// The strip above the grid with the name of the file being edited. It
// only watches the pointer (for the path tip); presses go through to what
// lies below, so the window can be dragged by it.
Rectangle {
    id: strip
    property alias text: name_text.text
    // The folder of the file, said after the name ("" when there is none).
    property string folder: ""
    // The pointer came onto the strip or left it.
    signal entered()
    signal exited()

    objectName: "name_strip"
    height: 25
    color: Style.nameStrip

    Accessible.role: Accessible.StaticText
    Accessible.name: text
    Accessible.description: folder

    Text {
        id: name_text
        objectName: "name_text"
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideMiddle
        font.family: Style.fontFamily
        font.pixelSize: Style.fontNormal
        color: Style.blue
        Accessible.ignored: true
    }
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
        onEntered: strip.entered()
        onExited: strip.exited()
    }
}
