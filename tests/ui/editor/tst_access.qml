// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.7
import QtTest 1.2
import Qt.Quick.LangSwitch 1.0

// What a screen reader is told of the editor: roles, names and states of
// the cells, the port list and the other controls, and the press actions
// it can run on them (the signal an assistive technology's action emits).
Item {
    id: root
    width: 1280
    height: 720

    LangSwitch { id: lang }

    EditorTestCase {
        name: "Access"

        function test_cell_names_data() {
            return [
                { tag: "empty cell", at: [2, 4], name: "Row 2, column 4: empty", selected: false },
                { tag: "selected monitor", at: [2, 3], name: "Row 2, column 3: P1, 1920 × 1080, landscape", selected: true },
                { tag: "monitor without resolution", at: [5, 5], name: "Row 5, column 5: P2, no resolution, landscape", selected: false },
                { tag: "selected monitor without resolution", at: [5, 5], click: true, name: "Row 5, column 5: P2, no resolution, landscape", selected: true },
                { tag: "portrait monitor", at: [2, 3], portrait: true, name: "Row 2, column 3: P1, 1080 × 1920, portrait", selected: true },
                { tag: "monitor without port", at: [2, 3], unselect: true, name: "Row 2, column 3: Unselected, 1920 × 1080, landscape", selected: true },
                { tag: "out of reach", at: [11, 11], name: "Row 11, column 11: not available", selected: false },
                { tag: "first cell", at: [1, 1], name: "Row 1, column 1: empty", selected: false }
            ]
        }

        function test_cell_names(data) {
            openDocument("profiles/names.dl",
                         '[{"acceleration":"0","speed":"0","position":"4","monitorlist":['
                         + '{"row":"2","col":"3","width":"1920","height":"1080","portnum":"1"},'
                         + '{"row":"5","col":"5","width":"0","height":"0","portnum":"2"}]}]')
            if (data.click)
                clickCell(data.at[0], data.at[1])
            if (data.portrait)
                mouseClick(child("vertical_button"))
            if (data.unselect) {
                clickPortButton(2, 3)
                clickPortRow(0)
            }
            var cell = cellItem(data.at[0], data.at[1])
            compare(cell.Accessible.role, Accessible.Cell)
            compare(cell.Accessible.name, data.name)
            compare(cell.Accessible.selected, data.selected)
        }

        // The names come in the chosen language, numbers where its
        // sentence puts them.
        function test_cell_names_translated_data() {
            return [
                { tag: "German", index: 4, monitor: "Zeile 2, Spalte 3: P1, 1920 × 1080, Querformat", empty: "Zeile 2, Spalte 4: leer" },
                { tag: "Japanese", index: 3, monitor: "2 行目、3 列目: P1, 1920 × 1080, 横向き", empty: "2 行目、4 列目: 空き" }
            ]
        }

        function test_cell_names_translated(data) {
            lang.changeLang(data.index)
            try {
                openNewEditor()
                place(2, 3, "1920 * 1080")
                compare(cellItem(2, 3).Accessible.name, data.monitor)
                compare(cellItem(2, 4).Accessible.name, data.empty)
            } finally {
                lang.changeLang(0)
            }
        }

        // A screen reader's press on a cell does what Enter does.
        function test_cell_press_action() {
            openNewEditor()
            chooseResolution("1920 * 1080")
            cellItem(3, 3).Accessible.pressAction()
            compare(editor.curmonitornum, 1)
            verify(cellOf(3, 3).display)
            verify(cellItem(3, 3).Accessible.selected)
            cellItem(3, 3).Accessible.pressAction()
            verify(child("port_list").visible)
            child("port_row_4").Accessible.pressAction()
            compare(cellOf(3, 3).portnum, 4)
            verify(!child("port_list").visible)
            // The delete mark asks, as a press on it does.
            child("delete_icon", cellItem(3, 3)).Accessible.pressAction()
            verify(child("del_dialog").visible)
            compare(child("del_dialog").Accessible.role, Accessible.Dialog)
            compare(child("del_dialog").Accessible.description, "Delete this setting.")
        }

        // The rows of the port list: the monitor's own port is the selected
        // one; ports other monitors use are said to be in use and cannot
        // be pressed.
        function test_port_rows_data() {
            return [
                { tag: "own port", port: 2, name: "P2", selected: true, description: "" },
                { tag: "port of another monitor", port: 1, name: "P1", selected: false, description: "in use" },
                { tag: "free port", port: 5, name: "S1", selected: false, description: "" },
                { tag: "Unselected", port: 0, name: "Unselected", selected: false, description: "" }
            ]
        }

        function test_port_rows(data) {
            openNewEditor()
            place(2, 2, "1920 * 1080")
            place(2, 3)
            clickPortButton(2, 3)
            var list = child("port_list")
            compare(list.Accessible.role, Accessible.List)
            compare(list.Accessible.name, "Ports")
            var row = child("port_row_" + data.port)
            compare(row.Accessible.role, Accessible.ListItem)
            compare(row.Accessible.name, data.name)
            compare(row.Accessible.selected, data.selected)
            compare(row.Accessible.description, data.description)
            row.Accessible.pressAction()
            compare(cellOf(2, 3).portnum, data.port === 1 ? 2 : data.port)
            compare(list.visible, data.port === 1)
            compare(main.is_saved === 0, true)
        }

        // Every other control of the editor: role, name, and for the
        // status markers and orientation buttons their state.
        function test_controls_data() {
            return [
                { tag: "logo", item: "about_logo", role: Accessible.Button, name: "About" },
                { tag: "File", item: "file_button", role: Accessible.ButtonMenu, name: "File" },
                { tag: "Settings", item: "settings_button", role: Accessible.ButtonMenu, name: "Settings" },
                { tag: "grid", item: "grid", role: Accessible.Grouping, name: "Monitor layout" },
                { tag: "port button", item: "port_button", in: [2, 3], role: Accessible.ButtonDropDown, name: "Port: P2" },
                { tag: "delete mark", item: "delete_icon", in: [2, 3], role: Accessible.Button, name: "Delete", ignored: false },
                { tag: "an empty cell's hidden delete mark is left out", item: "delete_icon", in: [2, 4], ignored: true },
                { tag: "an empty cell's hidden port button is left out", item: "port_button", in: [2, 4], ignored: true },
                { tag: "status marker lit", item: "status_marker_2", role: Accessible.ListItem, name: "P2", selected: true },
                { tag: "status marker", item: "status_marker_6", role: Accessible.ListItem, name: "S2", selected: false },
                { tag: "resolution list", item: "resolution_box", role: Accessible.ComboBox, name: "Resolution", description: "1920 * 1080" },
                { tag: "landscape", item: "horizontal_button", role: Accessible.RadioButton, name: "Landscape", checked: true },
                { tag: "portrait", item: "vertical_button", role: Accessible.RadioButton, name: "Portrait", checked: false },
                { tag: "zoom slider", item: "ratio_slider", role: Accessible.Slider, name: "Ratio" },
                { tag: "zoom box", item: "ratio_box", role: Accessible.SpinBox, name: "Ratio" },
                { tag: "file name", item: "name_strip", role: Accessible.StaticText, name: "New Object", description: "" },
                { tag: "grid's horizontal scroll bar", item: "grid_area", bar: "horizontalScrollBar", role: Accessible.ScrollBar, name: "Horizontal scroll bar" },
                { tag: "grid's vertical scroll bar", item: "grid_area", bar: "verticalScrollBar", role: Accessible.ScrollBar, name: "Vertical scroll bar" }
            ]
        }

        function test_controls(data) {
            openNewEditor()
            place(2, 2, "1920 * 1080")
            place(2, 3)
            var item = child(data.item, data.in ? cellItem(data.in[0], data.in[1]) : editor)
            if (data.bar)
                item = item[data.bar]
            if (data.ignored !== undefined)
                compare(item.Accessible.ignored, data.ignored)
            if (data.role === undefined)
                return
            compare(item.Accessible.role, data.role)
            compare(item.Accessible.name, data.name)
            if (data.selected !== undefined)
                compare(item.Accessible.selected, data.selected)
            if (data.checked !== undefined)
                compare(item.Accessible.checked, data.checked)
            if (data.description !== undefined)
                compare(item.Accessible.description, data.description)
        }

        // The file-name strip tells the folder without the pointer's tip.
        function test_name_strip_of_a_file() {
            var url = openDocument("profiles/said/arrangement.dl",
                                   '[{"acceleration":"0","speed":"0","position":"4","monitorlist":[{"row":"2","col":"3","width":"800","height":"600","portnum":"1"}]}]')
            var strip = child("name_strip")
            compare(strip.Accessible.name, "arrangement.dl")
            var path = main.urlToPath(url)
            compare(strip.Accessible.description, path.substring(0, path.lastIndexOf("/")))
            compare(child("path_tip").Accessible.role, Accessible.ToolTip)
        }

        // Menus: entries are menu items that run their command when
        // pressed by an assistive technology.
        function test_menu_entries_data() {
            return [
                { tag: "New", button: "file_button", command: 1, name: "New", dialog: "" },
                { tag: "Mouse Acceleration", button: "settings_button", command: 5, name: "Mouse Acceleration", dialog: "mouse_speed_setting.qml" },
                { tag: "Mouse Position", button: "settings_button", command: 6, name: "Mouse Position", dialog: "mouse_position_setting.qml" }
            ]
        }

        function test_menu_entries(data) {
            openNewEditor()
            main.mouse_position = 2
            child(data.button).Accessible.pressAction()
            var loader = child("menu_loader")
            verify(loader.visible)
            compare(loader.item.Accessible.role, Accessible.PopupMenu)
            var entry = findChild(loader.item, "menuItem" + data.command)
            compare(entry.Accessible.role, Accessible.MenuItem)
            compare(entry.Accessible.name, data.name)
            entry.Accessible.pressAction()
            verify(!loader.visible)
            compare(dialogFile(), data.dialog)
            if (data.command === 1)
                compare(main.mouse_position, 4)
            if (data.dialog !== "")
                closeDialog()
        }
    }
}
