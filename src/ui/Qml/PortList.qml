// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.7
import "."

// The port list of the port button: "Unselected" and the ports, taken
// ones greyed. Placed by the grid in grid coordinates.
// The lit row (the monitor's own port on opening, then the row under the
// pointer or the keyboard cursor) is `litRow`; the list is one stop of the
// Tab chain and its keys are reported (keyPressed).
Rectangle {
    id: port_list
    // The port records (roles name, enable).
    property alias model: rows.model
    property int litRow: -1
    // The port of the monitor whose list this is.
    property int currentPort: -1
    // The pointer came over an enabled row; a row was pressed by the
    // pointer, or pressed from the keyboard or by a screen reader.
    signal rowEntered(int port)
    signal rowPressed(int port)
    signal rowActivated(int port)
    signal keyPressed(var event)
    // The list took the keyboard: it goes on to the lit row.
    signal focusEntered()

    objectName: "port_list"
    width: 100
    height: 28 * rows.count
    color: Style.white
    border.width: 1
    border.color: Style.blue

    activeFocusOnTab: true
    // The focus goes on to the lit row, which a screen reader then reads.
    onActiveFocusChanged: if (activeFocus) port_list.focusEntered()

    Accessible.role: Accessible.List
    Accessible.name: qsTranslate("mainWidget", "Ports")

    // The row item of port p.
    function rowItem(p) {
        return rows.itemAt(p)
    }

    // Presses on grey rows stop here.
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
    }
    Column {
        Repeater {
            id: rows
            delegate: Rectangle {
                id: row
                readonly property bool lit: port_list.litRow === index
                objectName: "port_row_" + index
                width: 100
                height: 28
                color: lit ? Style.blue : "transparent"

                Accessible.role: Accessible.ListItem
                Accessible.name: model.name
                // A taken port is said to be in use (only the monitor's own
                // port can be chosen among them, which changes nothing).
                Accessible.description: model.enable || index === port_list.currentPort
                                        ? "" : qsTranslate("mainWidget", "in use")
                Accessible.focusable: true
                Accessible.selectable: true
                Accessible.selected: index === port_list.currentPort
                Accessible.onPressAction: port_list.rowActivated(index)
                Keys.onPressed: function (event) { port_list.keyPressed(event) }

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    x: 10
                    text: model.name
                    font.family: Style.fontFamily
                    font.pixelSize: Style.fontNormal
                    color: row.lit ? Style.paper : !model.enable ? Style.grey : Style.blue
                    Accessible.ignored: true
                }
                MouseArea {
                    anchors.fill: parent
                    enabled: model.enable
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onEntered: port_list.rowEntered(index)
                    onPressed: port_list.rowPressed(index)
                }
                FocusMark {
                    anchors.margins: 2
                }
            }
        }
    }
}
