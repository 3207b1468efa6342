// SPDX-FileCopyrightText: The RV480DL utility authors
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick 2.7
import QtQuick.Window 2.2
import Orva.Arrangement 1.0
import "."
import "focuschain.js" as FocusChain

// The editor's grid area: the 11 x 11 cells of the arrangement model in a
// scroll view, scaled by `zoom` about their top-left corner, with the port
// list and the delete popup, and the pointer's and the keyboard's ways over
// them. What the cells show is the model's; every edit is the model's
// (place, choosePort, remove). The grid keeps only what the view needs:
// the last press point, the cell under the pointer and the keyboard's.
Item {
    id: layout
    objectName: "layout_grid"

    property ArrangementModel model
    property real zoom: 1

    // A press on a cell's body: the editor closes its menu.
    signal bodyPressed()

    // Pitch of a cell and size of the tile drawn in it, in grid pixels.
    readonly property int cellPitch: 155
    readonly property int tileSize: 153
    readonly property int gridSize: model.matrix_Column * cellPitch

    // The last point at which the grid was pressed, in grid coordinates.
    property real mouse_x: 0
    property real mouse_y: 0
    // Hides the add tile after a press until the pointer moves again.
    property bool add_hint_suppressed: false
    // The cell the pointer last entered or moved over (-1: none), the only
    // one that may show the add tile: a cell that the grid's scaling moved
    // away from under a resting pointer gets no leave event.
    property int hover_cell: -1
    // The cell under the keyboard cursor; it follows the selection.
    property int key_index: 0
    // Row of the port list under the pointer or the keyboard cursor (on
    // opening: the monitor's own port), and the port of the monitor whose
    // list is open.
    property int port_list_row: -1
    property int port_list_current: -1
    onPort_list_rowChanged: if (focusInside(port_list)) focusPortRow()

    Connections {
        target: layout.model
        function onM_indexChanged() {
            if (layout.model.m_index >= 0)
                layout.key_index = layout.model.m_index
        }
    }

    // The cells move under the pointer (a zoom): no add tile until the
    // pointer moves over one again.
    function forgetPointer() {
        hover_cell = -1
    }

    // True when the item with the keyboard is `item` or inside it.
    function focusInside(item) {
        return FocusChain.isInside(layout.Window.activeFocusItem, item)
    }

    // Hides a popup of the grid; the keyboard it held goes back to the
    // cell it belongs to.
    function hideForKey(item) {
        var hadFocus = focusInside(item)
        item.visible = false
        if (hadFocus)
            focusCell(key_index)
    }

    function hidePortList() {
        hideForKey(port_list)
    }

    function hideDeletePopup() {
        hideForKey(del_dialog)
    }

    // What a monitor is, as a screen reader says it: "P1, 1920 × 1080,
    // landscape".
    function monitorDescription(portname, w, h, orientation) {
        var res = w > 0 && h > 0 ? w + " \u00d7 " + h : qsTranslate("mainWidget", "no resolution")
        var orient = orientation === "v" ? qsTranslate("mainWidget", "portrait") : qsTranslate("mainWidget", "landscape")
        return portname + ", " + res + ", " + orient
    }

    // ---------------------------------------------------------------
    // The pointer
    // ---------------------------------------------------------------

    function cellPressed(index, gx, gy) {
        add_hint_suppressed = true
        // The pressed cell takes the keyboard, as any control does when
        // clicked (before a dialog of the placing takes it in turn); the
        // grid does not scroll under the pointer for it.
        var item = cells.itemAt(index)
        key_index = index
        if (item && !item.activeFocus)
            item.forceActiveFocus(Qt.MouseFocusReason)
        model.place(index)
        mouse_x = gx
        mouse_y = gy
    }

    function gridBodyPressed() {
        hideDeletePopup()
        hidePortList()
        bodyPressed()
    }

    function openPortList(index) {
        hideDeletePopup()
        var cell = model.get(index)
        var r = cell.row - 1
        port_list.x = (cell.col - 1) * cellPitch + 27
        port_list.y = (r + 2 >= model.matrix_Row) ? r * cellPitch + 85 - port_list.height
                                                  : r * cellPitch + 85 + 28
        port_list_row = cell.portnum
        port_list_current = cell.portnum
        port_list.visible = true
    }

    function choosePort(p) {
        if (model.choosePort(p))
            hidePortList()
    }

    function openDelDialog() {
        hidePortList()
        var z = zoom
        var left = (mouse_x - 5) * z
        if (mouse_x * z + 180 > gridSize * z)
            left = gridSize * z - 180 - 2
        del_dialog.x = left
        del_dialog.y = (mouse_y - 5) * z
        del_dialog.visible = true
    }

    // ---------------------------------------------------------------
    // The keyboard and screen readers
    // ---------------------------------------------------------------

    // Gives the keyboard to cell i and scrolls it into view.
    function focusCell(i) {
        var item = cells.itemAt(i)
        if (!item)
            return
        key_index = i
        revealCell(i)
        item.forceActiveFocus(Qt.OtherFocusReason)
    }

    function revealCell(i) {
        var item = cells.itemAt(i)
        var flick = grid_area.flickableItem
        var z = zoom
        var vw = grid_area.viewport.width, vh = grid_area.viewport.height
        var left = item.x * z, top = item.y * z
        var right = (item.x + item.width) * z, bottom = (item.y + item.height) * z
        if (left < flick.contentX)
            flick.contentX = left
        else if (right > flick.contentX + vw)
            flick.contentX = Math.min(right - vw, Math.max(0, flick.contentWidth - vw))
        if (top < flick.contentY)
            flick.contentY = top
        else if (bottom > flick.contentY + vh)
            flick.contentY = Math.min(bottom - vh, Math.max(0, flick.contentHeight - vh))
    }

    // Enter or Space on cell i (and a screen reader's press): as a press
    // on an empty cell, a monitor is placed; on a monitor, it is selected
    // and its port list opens with the keyboard in it.
    function activateCell(i) {
        focusCell(i)
        var item = cells.itemAt(i)
        var filled = model.get(i).display
        cellPressed(i, item.x + tileSize / 2, item.y + tileSize / 2)
        if (!filled) {
            gridBodyPressed()
        } else if (model.m_index === i) {
            openPortList(i)
            port_list.forceActiveFocus(Qt.OtherFocusReason)
        }
    }

    // Delete on cell i (and a screen reader's press of its delete mark):
    // as a press on the monitor's delete mark, with the keyboard in the
    // question.
    function askDeleteCell(i) {
        if (!model.get(i).display)
            return
        focusCell(i)
        var item = cells.itemAt(i)
        // The middle of the delete mark.
        cellPressed(i, item.x + tileSize - 25, item.y + 25)
        if (model.m_index !== i)
            return
        openDelDialog()
        del_dialog.takeFocus()
    }

    // Keys of the cell with the keyboard: the arrows move over the grid
    // (selecting the monitors they reach, as a press does, but placing
    // none), Enter or Space and Delete as above, Tab and Shift+Tab leave
    // the grid.
    function cellKey(i, event) {
        var columns = model.matrix_Column
        var row = Math.floor(i / columns), col = i % columns
        switch (event.key) {
        case Qt.Key_Left: col = Math.max(0, col - 1); break
        case Qt.Key_Right: col = Math.min(columns - 1, col + 1); break
        case Qt.Key_Up: row = Math.max(0, row - 1); break
        case Qt.Key_Down: row = Math.min(model.matrix_Row - 1, row + 1); break
        case Qt.Key_Return:
        case Qt.Key_Enter:
        case Qt.Key_Space:
            activateCell(i)
            event.accepted = true
            return
        case Qt.Key_Delete:
            askDeleteCell(i)
            event.accepted = true
            return
        case Qt.Key_Tab:
        case Qt.Key_Backtab:
            FocusChain.moveFrom(grid, FocusChain.tabStep(event) > 0)
            event.accepted = true
            return
        default:
            return
        }
        event.accepted = true
        var next = row * columns + col
        if (next === i)
            return
        gridBodyPressed()
        focusCell(next)
        if (model.get(next).display)
            model.select(next)
    }

    // The keyboard goes to the lit row of the open port list.
    function focusPortRow() {
        var row = port_list.rowItem(port_list_row)
        if (row)
            row.forceActiveFocus(Qt.OtherFocusReason)
    }

    // Rows the keyboard can stop on: free ports and the monitor's own.
    function portRowOpen(p) {
        return p === port_list_current || model.portModel.get(p).enable
    }

    // Enter or Space on port row p (and a screen reader's press): as a
    // press on a free row; the monitor's own port closes the list.
    function choosePortByKey(p) {
        if (p === port_list_current)
            hidePortList()
        else if (model.portModel.get(p).enable)
            choosePort(p)
    }

    function portListKey(event) {
        var p = port_list_row
        switch (event.key) {
        case Qt.Key_Up:
            for (p = p - 1; p >= 0 && !portRowOpen(p); p--) {}
            if (p >= 0)
                port_list_row = p
            focusPortRow()
            break
        case Qt.Key_Down:
            for (p = p + 1; p < port_list.model.count && !portRowOpen(p); p++) {}
            if (p < port_list.model.count)
                port_list_row = p
            focusPortRow()
            break
        case Qt.Key_Return:
        case Qt.Key_Enter:
        case Qt.Key_Space:
            choosePortByKey(p)
            break
        case Qt.Key_Escape:
            hidePortList()
            break
        case Qt.Key_Tab:
        case Qt.Key_Backtab:
            FocusChain.moveFrom(port_list, FocusChain.tabStep(event) > 0)
            break
        default:
            return
        }
        event.accepted = true
    }

    // ---------------------------------------------------------------
    // The view
    // ---------------------------------------------------------------

    Image {
        anchors.fill: grid_area
        source: "../Images/img-line.png"
        fillMode: Image.Stretch
    }

    StyledScrollView {
        id: grid_area
        objectName: "grid_area"
        anchors.fill: parent
        horizontalScrollBar.name: qsTranslate("mainWidget", "Horizontal scroll bar")
        verticalScrollBar.name: qsTranslate("mainWidget", "Vertical scroll bar")

        Item {
            id: grid_content
            objectName: "grid_content"
            width: layout.gridSize * layout.zoom
            height: layout.gridSize * layout.zoom

            Item {
                id: grid
                objectName: "grid"
                width: layout.gridSize
                height: layout.gridSize
                transformOrigin: Item.TopLeft
                scale: layout.zoom

                // One stop of the Tab chain: the keyboard goes on to the
                // cell under the cursor.
                activeFocusOnTab: true
                onActiveFocusChanged: if (activeFocus) layout.focusCell(layout.key_index)
                Accessible.role: Accessible.Grouping
                Accessible.name: qsTranslate("mainWidget", "Monitor layout")

                Repeater {
                    id: cells
                    model: layout.model
                    delegate: GridCell {
                        pitch: layout.cellPitch
                        tileSize: layout.tileSize
                        hinted: layout.hover_cell === index && !layout.add_hint_suppressed
                                && layout.model.curmonitornum < layout.model.maxPort
                        content: model.display ? layout.monitorDescription(model.portname, model.width, model.height,
                                                                           model.orientation)
                                 : model.enable ? qsTranslate("mainWidget", "empty")
                                 : qsTranslate("mainWidget", "not available")
                        onBodyPressed: function (gx, gy) {
                            layout.cellPressed(index, gx, gy)
                            layout.gridBodyPressed()
                        }
                        onDeletePressed: function (gx, gy) {
                            layout.cellPressed(index, gx, gy)
                            layout.openDelDialog()
                        }
                        onPortPressed: function (gx, gy) { layout.cellPressed(index, gx, gy) }
                        onPortClicked: layout.openPortList(index)
                        onPointerOver: {
                            layout.hover_cell = index
                            layout.add_hint_suppressed = false
                        }
                        onPointerLeft: if (layout.hover_cell === index) layout.hover_cell = -1
                        onActivated: layout.activateCell(index)
                        onDeleteAsked: layout.askDeleteCell(index)
                        onKeyPressed: function (event) { layout.cellKey(index, event) }
                    }
                }

                // In grid coordinates.
                PortList {
                    id: port_list
                    visible: false
                    z: 10
                    model: layout.model.portModel
                    litRow: layout.port_list_row
                    currentPort: layout.port_list_current
                    onRowEntered: function (port) { layout.port_list_row = port }
                    onRowPressed: function (port) { layout.choosePort(port) }
                    onRowActivated: function (port) { layout.choosePortByKey(port) }
                    onKeyPressed: function (event) { layout.portListKey(event) }
                    onFocusEntered: layout.focusPortRow()
                }
            }

            // In scaled (content) coordinates.
            DeletePopup {
                id: del_dialog
                visible: false
                z: 20
                onAccepted: {
                    if (layout.model.m_index !== -1)
                        layout.model.remove(layout.model.m_index)
                    layout.hideDeletePopup()
                }
                onDismissed: layout.hideDeletePopup()
            }
        }
    }
}
