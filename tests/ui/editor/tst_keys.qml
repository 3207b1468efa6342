// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.7
import QtTest 1.2
import QtQuick.Window 2.2

// The editor with the keyboard alone: the Tab chain, the arrow keys over
// the grid, Enter/Space/Delete on cells, the port list, the delete popup,
// the menus and the file shortcuts.
Item {
    id: root
    width: 1280
    height: 720

    EditorTestCase {
        name: "Keys"

        function cellIndex(row, col) {
            return (row - 1) * 11 + col - 1
        }

        // The keyboard in the grid, on cell (row, col).
        function focusCellAt(row, col) {
            // The pointer rests on an empty part of the side panel, so that
            // it lights no row of a port list.
            mouseMove(root, 1100, 520)
            child("layout_grid").key_index = cellIndex(row, col)
            child("grid").forceActiveFocus()
            verify(cellItem(row, col).activeFocus, "cell " + row + "," + col + " has the keyboard")
        }

        function keys(list) {
            for (var i = 0; i < list.length; i++) {
                var k = list[i]
                if (Array.isArray(k))
                    keyClick(k[0], k[1])
                else
                    keyClick(k)
            }
        }

        function focused() {
            return root.Window.activeFocusItem
        }

        // The Tab chain of the editor, in reading order, both ways: the
        // port markers are one stop (the lit port's), as is the pair of
        // orientation buttons (the lit one's).
        function test_tab_order() {
            openTemplate(12)
            var order = ["about_logo", "file_button", "settings_button", "cell_" + editor.m_index,
                         "status_marker_1", "resolution_box", "horizontal_button", "ratio_slider", "ratio_box"]
            child("about_logo").forceActiveFocus()
            for (var i = 1; i < order.length; i++) {
                keyClick(Qt.Key_Tab)
                var expected = child(order[i])
                verify(expected.activeFocus, "Tab " + i + " reaches " + order[i] + ", not " + focused())
            }
            for (i = order.length - 2; i >= 0; i--) {
                keyClick(Qt.Key_Tab, Qt.ShiftModifier)
                verify(child(order[i]).activeFocus, "Shift+Tab reaches " + order[i] + ", not " + focused())
            }
        }

        // A new editor has the keyboard, where no mark shows; the first Tab
        // reaches its first control.
        function test_editor_starts_with_the_keyboard_data() {
            return [
                { tag: "new arrangement", template: 0 },
                { tag: "template", template: 3 }
            ]
        }

        function test_editor_starts_with_the_keyboard(data) {
            if (data.template)
                openTemplate(data.template)
            else
                openNewEditor()
            verify(editor.activeFocus, "focus on " + focused())
            keyClick(Qt.Key_Tab)
            verify(child("about_logo").activeFocus, "focus on " + focused())
            // Shift+Tab from the editor leaves it backwards.
            editor.forceActiveFocus()
            keyClick(Qt.Key_Tab, Qt.ShiftModifier)
            verify(focused() !== editor && focused() !== null, "focus on " + focused())
        }

        // Open popups of the grid come right after it in the chain.
        function test_tab_reaches_open_port_list() {
            openNewEditor()
            place(3, 3, "1920 * 1080")
            clickPortButton(3, 3)
            focusCellAt(3, 3)
            keyClick(Qt.Key_Tab)
            verify(child("port_row_1").activeFocus, "the lit row of the list")
            keyClick(Qt.Key_Tab)
            verify(child("status_marker_1").activeFocus)
            keyClick(Qt.Key_Tab, Qt.ShiftModifier)
            verify(child("port_row_1").activeFocus)
            keyClick(Qt.Key_Tab, Qt.ShiftModifier)
            verify(cellItem(3, 3).activeFocus)
        }

        function test_arrows_data() {
            return [
                { tag: "right and down", from: [1, 1], keys: [Qt.Key_Right, Qt.Key_Right, Qt.Key_Down], to: [2, 3] },
                { tag: "stops at the top left", from: [1, 1], keys: [Qt.Key_Left, Qt.Key_Up], to: [1, 1] },
                { tag: "stops at the bottom right", from: [11, 11], keys: [Qt.Key_Right, Qt.Key_Down], to: [11, 11] },
                { tag: "up and left", from: [6, 6], keys: [Qt.Key_Up, Qt.Key_Up, Qt.Key_Left], to: [4, 5] },
                { tag: "far corner, zoomed in", from: [1, 1], zoom: 150,
                  keys: [Qt.Key_Right, Qt.Key_Right, Qt.Key_Right, Qt.Key_Right, Qt.Key_Right, Qt.Key_Right,
                         Qt.Key_Right, Qt.Key_Right, Qt.Key_Right, Qt.Key_Right, Qt.Key_Down], to: [2, 11] }
            ]
        }

        function test_arrows(data) {
            openNewEditor()
            if (data.zoom)
                setZoom(data.zoom)
            reveal(0, 0)
            focusCellAt(data.from[0], data.from[1])
            keys(data.keys)
            compare(child("layout_grid").key_index, cellIndex(data.to[0], data.to[1]))
            var cell = cellItem(data.to[0], data.to[1])
            verify(cell.activeFocus)
            // Moving places nothing.
            compare(editor.curmonitornum, 0)
            // The cell is scrolled into view.
            var area = child("grid_area")
            var p = cell.mapToItem(area, 0, 0)
            verify(p.x >= 0 && p.y >= 0, "cell at " + p.x + "," + p.y)
            verify(p.x + cell.width * editor.zoom <= area.viewport.width + 1)
            verify(p.y + cell.height * editor.zoom <= area.viewport.height + 1)
        }

        // Moving onto a monitor selects it as a press does; moving onto an
        // empty cell keeps the selection.
        function test_arrows_select_monitors() {
            openNewEditor()
            place(2, 2, "1920 * 1080")
            place(2, 4)
            // Only the selected monitor takes this one.
            chooseResolution("1280 * 720")
            compare(editor.m_index, cellIndex(2, 4))
            focusCellAt(2, 4)
            keyClick(Qt.Key_Left)
            compare(editor.m_index, cellIndex(2, 4))
            verify(cellOf(2, 4).showborder)
            keyClick(Qt.Key_Left)
            compare(editor.m_index, cellIndex(2, 2))
            verify(cellOf(2, 2).showborder)
            verify(!cellOf(2, 4).showborder)
            compare(editor.status_port, 1)
            compare(child("resolution_box").currentText, "1920 * 1080")
            compare(editor.curmonitornum, 2)
            // A mouse selection moves the keyboard's cell too.
            clickCell(2, 4)
            compare(child("layout_grid").key_index, cellIndex(2, 4))
        }

        function test_enter_and_space_on_cells_data() {
            return [
                { tag: "Enter places on an empty cell", key: Qt.Key_Return, at: [3, 3], filled: false },
                { tag: "Space places on an empty cell", key: Qt.Key_Space, at: [3, 3], filled: false },
                { tag: "keypad Enter places", key: Qt.Key_Enter, at: [5, 7], filled: false },
                { tag: "Enter opens the port list of a monitor", key: Qt.Key_Return, at: [2, 2], filled: true },
                { tag: "Space opens the port list of a monitor", key: Qt.Key_Space, at: [2, 2], filled: true },
                { tag: "a grey cell does nothing", key: Qt.Key_Return, at: [11, 11], filled: false, grey: true }
            ]
        }

        function test_enter_and_space_on_cells(data) {
            openNewEditor()
            chooseResolution("1920 * 1080")
            place(2, 2)
            place(2, 3)
            clickCell(2, 2)
            compare(main.is_saved, 0)
            var before = editor.curmonitornum
            focusCellAt(data.at[0], data.at[1])
            keyClick(data.key)
            var cell = cellOf(data.at[0], data.at[1])
            var list = child("port_list")
            if (data.grey) {
                verify(!cell.enable)
                compare(editor.curmonitornum, before)
                verify(!list.visible)
                verify(cellItem(data.at[0], data.at[1]).activeFocus)
            } else if (!data.filled) {
                compare(editor.curmonitornum, before + 1)
                verify(cell.display)
                compare(cell.portnum, 3)
                compare([cell.width, cell.height], [1920, 1080])
                compare(editor.m_index, cellIndex(data.at[0], data.at[1]))
                verify(!list.visible)
                verify(cellItem(data.at[0], data.at[1]).activeFocus)
            } else {
                verify(list.visible)
                compare(editor.m_index, cellIndex(2, 2))
                compare(child("layout_grid").port_list_row, 1)
                verify(child("port_row_1").activeFocus, "the keyboard is on the monitor's own port")
            }
        }

        // Placing by keyboard goes through the same check as a click: a
        // monitor without a resolution stops it with the select notice.
        function test_enter_places_only_after_validation() {
            openNewEditor()
            place(4, 4)
            compare(cellOf(4, 4).width, 0)
            focusCellAt(4, 6)
            keyClick(Qt.Key_Return)
            compare(editor.curmonitornum, 1)
            compare(dialogFile(), "selectDialog.qml")
            closeDialog()
        }

        function test_port_list_keys_data() {
            return [
                // P1 is taken by the monitor at (2,2); the monitor at (2,3) has P2.
                { tag: "down skips the taken port", keys: [Qt.Key_Down, Qt.Key_Return], port: 3, open: false, modified: true },
                { tag: "up skips the taken port", keys: [Qt.Key_Up, Qt.Key_Return], port: 0, open: false, modified: true },
                { tag: "up stops at Unselected", keys: [Qt.Key_Up, Qt.Key_Up, Qt.Key_Up, Qt.Key_Space], port: 0, open: false, modified: true },
                { tag: "down stops at the last port", keys: [Qt.Key_Down, Qt.Key_Down, Qt.Key_Down, Qt.Key_Down, Qt.Key_Down,
                                                             Qt.Key_Down, Qt.Key_Down, Qt.Key_Down, Qt.Key_Return], port: 8, open: false, modified: true },
                { tag: "Enter on the own port changes nothing", keys: [Qt.Key_Return], port: 2, open: false, modified: false },
                { tag: "Escape closes", keys: [Qt.Key_Down, Qt.Key_Escape], port: 2, open: false, modified: false },
                { tag: "arrows only move", keys: [Qt.Key_Down, Qt.Key_Down], port: 2, open: true, modified: false, lit: 4 }
            ]
        }

        function test_port_list_keys(data) {
            openNewEditor()
            place(2, 2, "1920 * 1080")
            place(2, 3)
            compare(cellOf(2, 3).portnum, 2)
            main.is_saved = 1
            focusCellAt(2, 3)
            keyClick(Qt.Key_Return)
            var list = child("port_list")
            verify(list.visible)
            keys(data.keys)
            compare(cellOf(2, 3).portnum, data.port)
            compare(list.visible, data.open)
            compare(main.is_saved, data.modified ? 0 : 1)
            if (data.open) {
                compare(child("layout_grid").port_list_row, data.lit)
                verify(child("port_row_" + data.lit).activeFocus)
            } else {
                // The keyboard is back on the cell.
                verify(cellItem(2, 3).activeFocus, "focus on " + focused())
                compare(editor.status_port, data.port)
            }
        }

        function test_delete_key_data() {
            return [
                { tag: "Escape keeps the monitor", keys: [Qt.Key_Escape], deleted: false },
                { tag: "Enter on Cancel keeps it", keys: [Qt.Key_Return], deleted: false },
                { tag: "OK with the left arrow and Enter deletes", keys: [Qt.Key_Left, Qt.Key_Return], deleted: true },
                { tag: "OK with Shift+Tab and Space deletes", keys: [[Qt.Key_Tab, Qt.ShiftModifier], Qt.Key_Space], deleted: true }
            ]
        }

        function test_delete_key(data) {
            openNewEditor()
            place(4, 4, "1920 * 1080")
            place(4, 5)
            focusCellAt(4, 4)
            keyClick(Qt.Key_Delete)
            var popup = child("del_dialog")
            verify(popup.visible)
            compare(editor.m_index, cellIndex(4, 4))
            verify(child("del_cancel").activeFocus, "the keyboard starts on Cancel")
            // Next to the delete mark, as after a press on it.
            fuzzyCompare(popup.x, (3 * 155 + 128 - 5) * editor.zoom, 1)
            fuzzyCompare(popup.y, (3 * 155 + 25 - 5) * editor.zoom, 1)
            keys(data.keys)
            verify(!popup.visible)
            compare(cellOf(4, 4).display, !data.deleted)
            compare(editor.curmonitornum, data.deleted ? 1 : 2)
            verify(cellItem(4, 4).activeFocus, "focus on " + focused())
        }

        function test_delete_key_on_empty_cell() {
            openNewEditor()
            place(4, 4, "1920 * 1080")
            focusCellAt(4, 6)
            keyClick(Qt.Key_Delete)
            verify(!child("del_dialog").visible)
            compare(editor.curmonitornum, 1)
        }

        function test_menu_keys_data() {
            return [
                { tag: "Enter opens, Escape closes", button: "file_button", open: Qt.Key_Return,
                  keys: [Qt.Key_Down, Qt.Key_Escape], focus: "file_button", dialog: "" },
                { tag: "Space opens, Tab leaves", button: "file_button", open: Qt.Key_Space,
                  keys: [Qt.Key_Tab], focus: "settings_button", dialog: "" },
                { tag: "Down opens, up goes round to the last entry", button: "settings_button", open: Qt.Key_Down,
                  keys: [Qt.Key_Up, Qt.Key_Return], focus: "", dialog: "mouse_position_setting.qml" },
                { tag: "second entry of the settings menu", button: "settings_button", open: Qt.Key_Return,
                  keys: [Qt.Key_Down, Qt.Key_Space], focus: "", dialog: "mouse_position_setting.qml" },
                { tag: "first entry of the settings menu", button: "settings_button", open: Qt.Key_Return,
                  keys: [Qt.Key_Return], focus: "", dialog: "mouse_speed_setting.qml" },
                { tag: "an entry without a dialog gives the keyboard back", button: "file_button", open: Qt.Key_Return,
                  keys: [Qt.Key_Return], focus: "file_button", dialog: "" }
            ]
        }

        function test_menu_keys(data) {
            openNewEditor()
            var loader = child("menu_loader")
            child(data.button).forceActiveFocus()
            keyClick(data.open)
            verify(loader.visible)
            var first = findChild(loader.item, "menuItem" + (data.button === "file_button" ? 1 : 5))
            verify(first.activeFocus, "the keyboard is on the first entry")
            keys(data.keys)
            verify(!loader.visible)
            if (data.focus !== "")
                verify(child(data.focus).activeFocus, "focus on " + focused())
            compare(dialogFile(), data.dialog)
            if (data.dialog !== "")
                closeDialog()
        }

        function test_resolution_drop_down_data() {
            return [
                { tag: "the pointer opens, Down Return takes the next entry", open: 0,
                  keys: [Qt.Key_Down, Qt.Key_Return], step: 1 },
                { tag: "Space opens, Up Up Space takes the entry two above", open: Qt.Key_Space,
                  keys: [Qt.Key_Up, Qt.Key_Up, Qt.Key_Space], step: -2 },
                { tag: "Return opens, Down Escape changes nothing", open: Qt.Key_Return,
                  keys: [Qt.Key_Down, Qt.Key_Escape], step: 0 },
            ]
        }

        // The resolution list opens inside the window under its field, at
        // most 200 pixels high with rows of 19, its current entry lit and
        // in view however far down it lies; the keys of the open list choose
        // an entry for the selected monitor.
        function test_resolution_drop_down(data) {
            openNewEditor()
            place(2, 2, "1920 * 1080")
            var box = child("resolution_box")
            var entry = box.currentIndex
            verify(box.count * 19 > 200, "enough entries to scroll: " + box.count)
            if (data.open === 0) {
                mouseClick(box)
            } else {
                box.forceActiveFocus(Qt.TabFocusReason)
                keyClick(data.open)
            }
            tryVerify(function () { return box.popup.opened }, 2000, "the list opened")
            compare(box.entryList.Window.window, box.Window.window)
            var frame = box.popup.background.mapToItem(null, 0, 0)
            var field = box.mapToItem(null, 0, 0)
            compare([frame.x, frame.y], [field.x, field.y + box.height])
            compare(box.popup.height, 200)
            var lit = box.entryList.itemAtIndex(entry)
            verify(lit !== null, "the current entry is made")
            compare(lit.height, 19)
            compare(lit.color, box.frameColor)
            var top = lit.mapToItem(box.entryList, 0, 0).y
            verify(top >= 0 && top + lit.height <= box.entryList.height, "the current entry is in view: " + top)
            keys(data.keys)
            verify(!box.popup.visible, "the list closed")
            compare(box.currentIndex, entry + data.step)
            var c = cellOf(2, 2)
            compare(c.width + " * " + c.height, box.textAt(entry + data.step))
            // Opened by the keyboard, the field keeps it; opened by the
            // pointer, it lets go of it.
            compare(box.activeFocus, data.open !== 0, "the keyboard is on " + focused())
        }

        // The side panel's controls with the keyboard do what the pointer
        // does on them.
        function test_side_panel_keys_data() {
            return [
                { tag: "Down on the resolution list", item: "resolution_box", key: Qt.Key_Down, check: "resolution" },
                { tag: "Enter on the portrait button", item: "vertical_button", key: Qt.Key_Return, check: "portrait" },
                { tag: "Space on the portrait button", item: "vertical_button", key: Qt.Key_Space, check: "portrait" },
                { tag: "Enter on the landscape button changes nothing", item: "horizontal_button", key: Qt.Key_Return, check: "unchanged" },
                { tag: "an arrow on the landscape button chooses portrait", item: "horizontal_button", key: Qt.Key_Right, check: "portrait" },
                { tag: "Enter on the first port's marker", item: "status_marker_1", key: Qt.Key_Return, check: "marker" },
                { tag: "Right on the ratio slider", item: "ratio_slider", key: Qt.Key_Right, check: "zoom" }
            ]
        }

        function test_side_panel_keys(data) {
            openNewEditor()
            place(2, 2, "1920 * 1080")
            place(2, 3)
            main.is_saved = 1
            var box = child("resolution_box")
            var entry = box.currentIndex
            child(data.item).forceActiveFocus()
            keyClick(data.key)
            var c = cellOf(2, 3)
            if (data.check === "resolution") {
                compare(box.currentIndex, entry + 1)
                compare(c.width + " * " + c.height, box.textAt(entry + 1))
                compare(main.is_saved, 0)
            } else if (data.check === "portrait") {
                compare(editor.s_orientation, "v")
                verify(child("vertical_button").activeFocus, "focus on " + focused())
                compare([c.width, c.height, c.orientation], [1080, 1920, "v"])
                compare(main.is_saved, 0)
            } else if (data.check === "unchanged") {
                compare([c.width, c.height, c.orientation], [1920, 1080, "h"])
                compare(main.is_saved, 1)
            } else if (data.check === "marker") {
                compare(editor.m_index, cellIndex(2, 2))
                compare(editor.status_port, 1)
            } else if (data.check === "zoom") {
                compare(editor.zoom_value, 101)
                compare(child("ratio_box").value, 101)
            }
        }

        function test_shortcuts_data() {
            return [
                { tag: "Ctrl+N asks with unsaved monitors", seq: [Qt.Key_N, Qt.ControlModifier], place: true,
                  dialog: "confirm_dialog_control.qml", message: "Are you sure you want to create a new list without saving?" },
                { tag: "Ctrl+N starts a new arrangement", seq: [Qt.Key_N, Qt.ControlModifier], place: false, renewed: true,
                  dialog: "" },
                { tag: "Ctrl+O asks with unsaved monitors", seq: [Qt.Key_O, Qt.ControlModifier], place: true,
                  dialog: "confirm_dialog_control.qml", message: "Are you sure you want to load a file without saving?" },
                { tag: "Ctrl+O opens the file dialog", seq: [Qt.Key_O, Qt.ControlModifier], place: false,
                  dialog: "", fileDialog: "Select a file" },
                { tag: "Ctrl+S asks Save or Save as", seq: [Qt.Key_S, Qt.ControlModifier], place: true,
                  dialog: "confirm_dialog_control.qml", message: "Save Profle" },
                { tag: "Ctrl+S validates first", seq: [Qt.Key_S, Qt.ControlModifier], place: false,
                  dialog: "alert_dialog_control.qml", message: "No data to be saved." },
                { tag: "Ctrl+Shift+S asks for a name at once", seq: [Qt.Key_S, Qt.ControlModifier | Qt.ShiftModifier], place: true,
                  dialog: "", fileDialog: "Input the file name" },
                { tag: "Ctrl+Shift+S validates first", seq: [Qt.Key_S, Qt.ControlModifier | Qt.ShiftModifier], place: false,
                  dialog: "alert_dialog_control.qml", message: "No data to be saved." }
            ]
        }

        function test_shortcuts(data) {
            // A file dialog of an earlier case took the window's activation
            // (without a window manager nothing gives it back), and the
            // shortcuts work in the active window only.
            var w = root.Window.window
            w.requestActivate()
            tryVerify(function () { return w.active })
            openNewEditor()
            if (data.place)
                place(3, 3, "1920 * 1080")
            main.mouse_position = 2
            child("file_button").forceActiveFocus()
            keyClick(Qt.Key_Return)
            verify(child("menu_loader").visible)
            keyClick(data.seq[0], data.seq[1])
            // The shortcuts close the menu as the buttons and entries do.
            verify(!child("menu_loader").visible)
            compare(dialogFile(), data.dialog)
            if (data.message)
                compare(dialogMessage(), data.message)
            if (data.renewed)
                compare(main.mouse_position, 4)
            if (data.fileDialog) {
                var dialog = fileDialog(data.fileDialog)
                tryVerify(function () { return dialog.visible })
                dialog.close()
            }
            if (data.dialog !== "") {
                // With a dialog over the editor the shortcuts do nothing.
                var shown = dialogItem()
                keyClick(Qt.Key_N, Qt.ControlModifier)
                keyClick(Qt.Key_S, Qt.ControlModifier)
                compare(dialogItem(), shown)
                compare(dialogFile(), data.dialog)
                closeDialog()
            }
        }
    }
}
