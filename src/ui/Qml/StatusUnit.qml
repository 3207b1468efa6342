// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.7
import Orva.Arrangement 1.0
import "."

// One switch unit of the status list: its name over its picture, with a
// marker for each of its four ports; the list's lit port is lit, and a
// click on a marker selects the monitor on that port. The keys of the
// markers are the status list's (StatusList.qml).
Item {
    id: unit
    // The port lit, and the port whose marker is the Tab stop.
    property int litPort: 0
    property int keyPort: 1
    // A marker was clicked or pressed (byKey: from the keyboard or by a
    // screen reader); another key reached a marker.
    signal markerActivated(int port, bool byKey)
    signal markerKey(int port, var event)
    property alias label: name.text
    property alias source: picture.source
    property int firstPort: 1

    width: 176
    height: 20 + picture.height

    function marker(port) {
        var row = markers.itemAt(port - firstPort)
        return row ? row.markerItem : null
    }

    Accessible.role: Accessible.Grouping
    Accessible.name: label

    Text {
        id: name
        Accessible.ignored: true
        font.family: Style.fontFamily
        font.pixelSize: Style.fontNormal
        color: Style.white
    }

    Image {
        id: picture
        y: 20
        width: 176
        height: 29
        Row {
            x: 86
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            Repeater {
                id: markers
                model: 4
                delegate: Row {
                    spacing: 2
                    readonly property int port: unit.firstPort + index
                    readonly property Item markerItem: marker
                    readonly property bool lit: unit.litPort === port
                    Pressable {
                        id: marker
                        objectName: "status_marker_" + parent.port
                        readonly property int port: parent.port
                        activeFocusOnTab: unit.keyPort === port
                        role: Accessible.ListItem
                        name: Arrangement.portName(port)
                        Accessible.selectable: true
                        Accessible.selected: parent.lit
                        onActivated: function (byKey) { unit.markerActivated(port, byKey) }
                        onOtherKey: function (event) { unit.markerKey(port, event) }
                        width: 14
                        height: 14
                        radius: 3
                        color: parent.lit ? Style.statusOrange : "transparent"
                        border.width: 1
                        border.color: parent.lit ? Style.statusOrange : Style.grey
                        Text {
                            anchors.centerIn: parent
                            text: String(index + 1)
                            font.family: Style.fontFamily
                            font.pixelSize: Style.fontTiny
                            color: Style.white
                            Accessible.ignored: true
                        }
                    }
                    Rectangle {
                        objectName: "status_dot_" + parent.port
                        anchors.verticalCenter: parent.verticalCenter
                        width: 4
                        height: 4
                        color: parent.lit ? Style.statusGreen : Style.grey
                    }
                }
            }
        }
    }
}
