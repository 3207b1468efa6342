// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.7
import "."

// One cell of the editor's grid, the delegate of its cell model: empty,
// out of reach (grey), or a monitor with its delete mark and port button.
// The pointer over an empty cell in reach shows the add tile.
// The cell under the keyboard cursor takes the focus (not through Tab: the
// grid is one stop of the Tab chain, and the arrow keys move in it); its
// keys go to the editor (mainlist.cellKey).
Item {
    id: cell
    // The editor (mainWidget.qml) whose grid this cell belongs to.
    property Item editor

    objectName: "cell_" + model.id
    x: (model.col - 1) * editor.gridview_cell_w
    y: (model.row - 1) * editor.gridview_cell_h
    width: editor.monitor_w
    height: editor.monitor_h

    readonly property bool showAddHint: cell_mouse.containsMouse
                                        && editor.hover_cell === index
                                        && !editor.add_hint_suppressed
                                        && !model.display && model.enable
                                        && editor.curmonitornum < editor.maxPort

    // What a screen reader says of the cell: its place as the user counts
    // (row and column from 1) and what it holds.
    readonly property string content: model.display
        ? cell.editor.monitorDescription(model.portname, model.width, model.height, model.orientation)
        : model.enable ? qsTranslate("mainWidget", "empty") : qsTranslate("mainWidget", "not available")

    Accessible.role: Accessible.Cell
    Accessible.name: qsTranslate("mainWidget", "Row %1, column %2: %3").arg(model.row).arg(model.col).arg(cell.content)
    Accessible.focusable: true
    Accessible.selectable: model.display
    Accessible.selected: model.display && model.showborder
    // Press: as Enter on the cell (place a monitor, or open the port list).
    Accessible.onPressAction: cell.editor.activateCell(index)

    Keys.onPressed: cell.editor.cellKey(index, event)

    Rectangle {
        anchors.fill: parent
        color: cell.showAddHint ? Style.paper
               : model.bgcolor ? Style.placedBlue
               : model.enable ? Style.white : Style.disabledCell
    }

    MouseArea {
        id: cell_mouse
        anchors.fill: parent
        hoverEnabled: true
        onEntered: cell.editor.pointerOverCell(index)
        onPositionChanged: if (!pressed) cell.editor.pointerOverCell(index)
        onExited: if (cell.editor.hover_cell === index) cell.editor.hover_cell = -1
        onPressed: {
            cell.editor.cellPressed(index, cell.x + mouse.x, cell.y + mouse.y)
            cell.editor.gridBodyPressed()
        }
    }

    Image {
        id: monitor_picture
        visible: model.display
        anchors.centerIn: parent
        width: cell.editor.monitor_w - 20
        height: cell.editor.monitor_h - 20
        source: "../Images/img-monitor-b.png"
    }

    Image {
        id: delete_icon
        objectName: "delete_icon"
        visible: model.display
        x: monitor_picture.x + monitor_picture.width - width
        y: monitor_picture.y
        width: 30
        height: 30
        source: "../Images/btn-monitordelete-b.png"
        // Only a monitor's controls are told of.
        Accessible.ignored: !model.display
        Accessible.role: Accessible.Button
        Accessible.name: qsTranslate("mainWidget", "Delete")
        Accessible.onPressAction: cell.editor.askDeleteCell(index)
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            // The question opens as the mark is pressed.
            onPressed: {
                cell.editor.cellPressed(index, cell.x + parent.x + mouse.x,
                                        cell.y + parent.y + mouse.y)
                cell.editor.openDelDialog()
            }
        }
    }

    Rectangle {
        objectName: "port_button"
        visible: model.display
        y: 85
        anchors.horizontalCenter: parent.horizontalCenter
        width: 100
        height: 28
        radius: 3
        color: Style.white
        border.width: 1
        border.color: Style.blue
        Accessible.ignored: !model.display
        Accessible.role: Accessible.ButtonDropDown
        Accessible.name: qsTranslate("mainWidget", "Port: %1").arg(model.portname)
        Accessible.onPressAction: cell.editor.activateCell(index)
        Text {
            anchors.verticalCenter: parent.verticalCenter
            x: 10
            width: parent.width - 30
            text: model.portname
            elide: Text.ElideRight
            font.family: Style.fontFamily
            font.pixelSize: Style.fontNormal
            color: Style.blue
            Accessible.ignored: true
        }
        DropDownArrow {}
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onPressed: cell.editor.cellPressed(index, cell.x + parent.x + mouse.x,
                                               cell.y + parent.y + mouse.y)
            onClicked: cell.editor.openPortList(index)
        }
    }

    Image {
        visible: cell.showAddHint
        anchors.centerIn: parent
        width: 34
        height: 34
        source: "../Images/btn-addamonitor.png"
    }

    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border.width: 4
        border.color: cell.showAddHint ? Style.selectOrange
                      : model.bordercolor === 1 ? Style.selectOrange : Style.errorRed
        visible: cell.showAddHint || (model.display && model.showborder)
    }

    // Inside the cell and inside its selection frame (the cells stand 2
    // pixels apart, a ring outside would hide under the next cell).
    FocusMark {
        anchors.margins: 6
    }
}
