// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.7
import "."

// One switch unit of the status list: its name over its picture, with a
// marker for each of its four ports; the port the editor shows is lit, and
// a click on a marker selects the monitor on that port. The keys of the
// markers are the status list's (StatusList.qml).
Item {
    id: unit
    property Item editor
    // The status list: the marker that is the Tab stop, the arrow keys.
    property Item list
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
                    readonly property bool lit: unit.editor.status_port === port
                    Rectangle {
                        id: marker
                        objectName: "status_marker_" + parent.port
                        readonly property int port: parent.port
                        activeFocusOnTab: unit.list.keyPort === port
                        Accessible.role: Accessible.ListItem
                        Accessible.name: unit.editor.getProtName(port)
                        Accessible.focusable: true
                        Accessible.selectable: true
                        Accessible.selected: parent.lit
                        Accessible.onPressAction: unit.editor.selectMonitor(port)
                        Keys.onPressed: {
                            if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter
                                    || event.key === Qt.Key_Space) {
                                unit.list.keyPort = port
                                unit.editor.selectMonitor(port)
                                event.accepted = true
                            } else {
                                unit.list.markerKey(port, event)
                            }
                        }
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
                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: unit.editor.selectMonitor(marker.port)
                        }
                        FocusMark {}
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
