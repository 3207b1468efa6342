// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.7
import "."

// One cell of the editor's grid, the delegate of the arrangement model (its
// roles come as `model`): empty, out of reach (grey), or a monitor with its
// delete mark and port button. The pointer over an empty cell in reach
// shows the add tile while the grid allows it (`hinted`).
// The cell under the keyboard cursor takes the focus (not through Tab: the
// grid is one stop of the Tab chain, and the arrow keys move in it); its
// keys are reported (keyPressed).
// Points are reported in grid coordinates.
Item {
    id: cell
    // Pitch of the grid's cells and size of the tile drawn in one.
    property int pitch: 155
    property int tileSize: 153
    // This cell may show the add tile under the pointer.
    property bool hinted: false
    // What a screen reader says the cell holds.
    property string content

    // A press on the cell's body, its delete mark or its port button.
    signal bodyPressed(real gx, real gy)
    signal deletePressed(real gx, real gy)
    signal portPressed(real gx, real gy)
    // A click on the port button (the press came first).
    signal portClicked()
    // The pointer came over the cell, or left it.
    signal pointerOver()
    signal pointerLeft()
    // Enter or Space, or a screen reader's press of the cell or its port
    // button; a screen reader's press of its delete mark.
    signal activated()
    signal deleteAsked()
    signal keyPressed(var event)

    objectName: "cell_" + model.id
    x: (model.col - 1) * pitch
    y: (model.row - 1) * pitch
    width: tileSize
    height: tileSize

    readonly property bool showAddHint: cell_mouse.containsMouse && cell.hinted && !model.display && model.enable

    Accessible.role: Accessible.Cell
    Accessible.name: qsTranslate("mainWidget", "Row %1, column %2: %3").arg(model.row).arg(model.col).arg(cell.content)
    Accessible.focusable: true
    Accessible.selectable: model.display
    Accessible.selected: model.display && model.showborder
    // Press: as Enter on the cell (place a monitor, or open the port list).
    Accessible.onPressAction: cell.activated()

    Keys.onPressed: function (event) { cell.keyPressed(event) }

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
        onEntered: cell.pointerOver()
        onPositionChanged: if (!pressed) cell.pointerOver()
        onExited: cell.pointerLeft()
        onPressed: function (mouse) { cell.bodyPressed(cell.x + mouse.x, cell.y + mouse.y) }
    }

    Image {
        id: monitor_picture
        visible: model.display
        anchors.centerIn: parent
        width: cell.tileSize - 20
        height: cell.tileSize - 20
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
        Accessible.onPressAction: cell.deleteAsked()
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            // The question opens as the mark is pressed.
            onPressed: function (mouse) { cell.deletePressed(cell.x + parent.x + mouse.x, cell.y + parent.y + mouse.y) }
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
        Accessible.onPressAction: cell.activated()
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
            onPressed: function (mouse) { cell.portPressed(cell.x + parent.x + mouse.x, cell.y + parent.y + mouse.y) }
            onClicked: cell.portClicked()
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
