// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.7
import QtTest 1.2

// Placing, the effective range, ports, resolutions, orientation, deleting
// and validation, driven by pointer clicks on the grid's cells.
Item {
    id: root
    width: 1280
    height: 720

    EditorTestCase {
        name: "Grid"

        function enabledAt(row, col) {
            return cellOf(row, col).enable
        }

        // Every cell's `enable` against the expected rule.
        function checkRange(rule) {
            for (var r = 1; r <= 11; r++)
                for (var c = 1; c <= 11; c++)
                    compare(enabledAt(r, c), rule(r, c), "cell " + r + "," + c)
        }

        function test_first_placement_data() {
            return [
                { tag: "zoom 100, entry 0, h", zoom: 100, row: 2, col: 3, entry: "", vertical: false, w: 0, h: 0 },
                { tag: "zoom 40, 1920 * 1080", zoom: 40, row: 6, col: 6, entry: "1920 * 1080", vertical: false, w: 1920, h: 1080 },
                { tag: "zoom 150, vertical", zoom: 150, row: 11, col: 1, entry: "1280 * 1024", vertical: true, w: 1024, h: 1280 },
                { tag: "zoom 1, corner", zoom: 1, row: 1, col: 11, entry: "", vertical: false, w: 0, h: 0 }
            ]
        }

        function test_first_placement(data) {
            openNewEditor()
            setZoom(data.zoom)
            if (data.vertical) {
                mouseClick(child("vertical_button"))
                compare(editor.s_orientation, "v")
            }
            if (data.entry !== "")
                chooseResolution(data.vertical ? data.entry.split(" * ").reverse().join(" * ") : data.entry)
            compare(main.is_saved, 1)
            clickCell(data.row, data.col)
            var m = cellOf(data.row, data.col)
            verify(m.display)
            compare(m.portnum, 1)
            compare(m.portname, "P1")
            compare(m.width, data.w)
            compare(m.height, data.h)
            compare(m.orientation, data.vertical ? "v" : "h")
            compare(editor.curmonitornum, 1)
            compare(editor.m_index, (data.row - 1) * 11 + data.col - 1)
            compare(main.is_saved, 0)
            verify(!editor.gridModel.portModel.get(1).enable)
            compare(editor.status_port, 1)
            verify(Qt.colorEqual(child("status_marker_1").color, "#F89B0A"))
            verify(Qt.colorEqual(child("status_marker_2").border.color, "#CBCBCB"))
            checkRange(function (r, c) {
                return Math.abs(r - data.row) <= 7 && Math.abs(c - data.col) <= 7
            })
        }

        function test_span_limits_data() {
            return [
                { tag: "columns 3 and 10", a: [2, 3], b: [2, 10], blocked: [[2, 1], [2, 2], [5, 11]],
                  rule: function (r, c) { return c >= 3 && c <= 10 && r <= 9 } },
                { tag: "rows 2 and 9", a: [2, 5], b: [9, 5], blocked: [[1, 5], [10, 4], [11, 6]],
                  rule: function (r, c) { return r >= 2 && r <= 9 } }
            ]
        }

        function test_span_limits(data) {
            openNewEditor()
            place(data.a[0], data.a[1], "1920 * 1080")
            place(data.b[0], data.b[1])
            checkRange(data.rule)
            for (var i = 0; i < data.blocked.length; i++) {
                var p = data.blocked[i]
                clickCell(p[0], p[1])
                verify(!cellOf(p[0], p[1]).display, "grey cell " + p)
                compare(editor.curmonitornum, 2)
            }
            // The range also reads as grey on screen.
            verify(Qt.colorEqual(cellItem(data.blocked[0][0], data.blocked[0][1]).children[0].color, "#c0c0c0"))
        }

        function test_no_ninth_monitor() {
            openNewEditor()
            setZoom(60)
            var cols = [2, 3, 4, 5]
            place(2, 2, "1920 * 1080")
            for (var i = 1; i < 8; i++)
                place(2 + Math.floor(i / 4), cols[i % 4])
            compare(editor.curmonitornum, 8)
            var ports = placedCells().map(function (c) { return c.portnum })
            compare(ports, [1, 2, 3, 4, 5, 6, 7, 8])
            // No add tile over a free cell, and a press places nothing.
            reveal(5 * 155, 4 * 155)
            mouseMove(child("grid"), 5 * 155 + 40, 4 * 155 + 40)
            verify(!cellItem(5, 6).showAddHint)
            clickCell(5, 6)
            verify(!cellOf(5, 6).display)
            compare(editor.curmonitornum, 8)
        }

        function test_add_hint() {
            openNewEditor()
            reveal(0, 0)
            mouseMove(child("grid"), 155 + 40, 155 + 40)
            tryVerify(function () { return cellItem(2, 2).showAddHint })
            mousePress(child("grid"), 155 + 40, 155 + 40)
            verify(!cellItem(2, 2).showAddHint)
            mouseRelease(child("grid"), 155 + 40, 155 + 40)
        }

        function test_freed_port_reused_data() {
            return [
                { tag: "Unselected then S1", how: "unselect", expect: 2 },
                { tag: "deleted", how: "delete", expect: 2 }
            ]
        }

        function test_freed_port_reused(data) {
            openNewEditor()
            place(3, 3, "1920 * 1080")
            place(3, 4)
            place(3, 5)
            if (data.how === "unselect") {
                clickPortButton(3, 4)
                clickPortRow(0)
                compare(cellOf(3, 4).portnum, 0)
                compare(cellOf(3, 4).portname, "Unselected")
                verify(editor.gridModel.portModel.get(2).enable)
                verify(editor.gridModel.portModel.get(0).enable)
                compare(editor.status_port, 0)
                // The monitor on no port must get one before the next is placed.
                clickCell(4, 4)
                verify(!cellOf(4, 4).display)
                compare(dialogFile(), "selectDialog.qml")
                compare(main.select_dialog_type, 0)
                closeDialog()
                clickPortButton(3, 4)
                clickPortRow(5)
                compare(cellOf(3, 4).portnum, 5)
                compare(cellOf(3, 4).portname, "S1")
                compare(editor.status_port, 5)
            } else {
                clickDeleteIcon(3, 4)
                mouseClick(child("del_ok"))
                verify(!cellOf(3, 4).display)
            }
            place(4, 4)
            compare(cellOf(4, 4).portnum, data.expect)
        }

        function test_port_list_rows() {
            openNewEditor()
            place(2, 2, "1920 * 1080")
            place(2, 3)
            clickPortButton(2, 3)
            var list = child("port_list")
            verify(list.visible)
            compare(list.height, 9 * 28)
            compare(child("layout_grid").port_list_row, 2)
            // P1 is taken by the other monitor: its row is grey and ignores a press.
            verify(Qt.colorEqual(child("port_row_1").children[0].color, "#CBCBCB"))
            clickPortRow(1)
            compare(cellOf(2, 3).portnum, 2)
            verify(list.visible)
            // A press on the grid closes it.
            clickCell(5, 5, 40, 20)
            verify(!list.visible)
        }

        // On opening, the row of the monitor's own port is lit, also when
        // that port is taken (by this very monitor) and its row is grey.
        function test_port_list_lights_current_port_data() {
            return [
                { tag: "P2, taken by the monitor", port: 2 },
                { tag: "S3, taken by the monitor", port: 7 },
                { tag: "Unselected", port: 0 }
            ]
        }

        function test_port_list_lights_current_port(data) {
            openNewEditor()
            place(2, 2, "1920 * 1080")
            place(2, 3)
            clickPortButton(2, 3)
            clickPortRow(data.port)
            compare(cellOf(2, 3).portnum, data.port)
            // The pointer rests on the port button, away from the list.
            clickPortButton(2, 3)
            verify(child("port_list").visible)
            for (var p = 0; p <= 8; p++) {
                var row = child("port_row_" + p)
                compare(Qt.colorEqual(row.color, "#084576"), p === data.port, "row " + p + " lit")
            }
            // Hovering another free row moves the light there.
            var list = child("port_list")
            mouseMove(child("grid"), list.x + 50, list.y + 28 * 5 + 14)
            verify(Qt.colorEqual(child("port_row_5").color, "#084576"))
            verify(!Qt.colorEqual(child("port_row_" + data.port).color, "#084576"))
        }

        function test_port_list_position_data() {
            return [
                { tag: "row 1", row: 1, col: 2, above: false, zoom: 100 },
                { tag: "row 9", row: 9, col: 4, above: false, zoom: 100 },
                { tag: "row 10", row: 10, col: 5, above: true, zoom: 100 },
                { tag: "row 11", row: 11, col: 11, above: true, zoom: 100 },
                { tag: "row 11 zoom 70", row: 11, col: 6, above: true, zoom: 70 }
            ]
        }

        function test_port_list_position(data) {
            openNewEditor()
            setZoom(data.zoom)
            place(data.row, data.col, "1920 * 1080")
            clickPortButton(data.row, data.col)
            var list = child("port_list")
            verify(list.visible)
            var r = data.row - 1
            compare(list.x, (data.col - 1) * 155 + 27)
            compare(list.y, data.above ? r * 155 + 85 - 9 * 28 : r * 155 + 85 + 28)
            // The rows are reachable by the pointer where they are drawn.
            clickPortRow(3)
            compare(cellOf(data.row, data.col).portnum, 3)
            verify(!list.visible)
        }

        function test_resolution_fills_monitors_without_one() {
            openTemplate(1)
            var before = placedCells()
            compare(before.length, 4)
            before.forEach(function (c) { compare(c.width, 0) })
            chooseResolution("1920 * 1080")
            placedCells().forEach(function (c) {
                compare(c.width, 1920, "col " + c.col)
                compare(c.height, 1080, "col " + c.col)
            })
            compare(main.is_saved, 0)
            // A second choice changes only the selected monitor.
            clickCell(2, 4)
            chooseResolution("1280 * 720")
            compare(cellOf(2, 4).width, 1280)
            compare(cellOf(2, 3).width, 1920)
            compare(cellOf(2, 5).width, 1920)
        }

        function test_orientation_swap() {
            openNewEditor()
            place(3, 3, "1920 * 1080")
            var box = child("resolution_box")
            var position = box.currentIndex
            mouseClick(child("vertical_button"))
            compare(cellOf(3, 3).width, 1080)
            compare(cellOf(3, 3).height, 1920)
            compare(cellOf(3, 3).orientation, "v")
            compare(box.currentIndex, position)
            compare(box.currentText, "1080 * 1920")
            compare(editor.s_orientation, "v")
            mouseClick(child("horizontal_button"))
            compare(cellOf(3, 3).width, 1920)
            compare(cellOf(3, 3).height, 1080)
            compare(box.currentText, "1920 * 1080")
            // Selecting another monitor shows its own orientation.
            mouseClick(child("vertical_button"))
            place(3, 4)
            compare(cellOf(3, 4).orientation, "v")
            mouseClick(child("horizontal_button"))
            compare(cellOf(3, 4).width, 1920)
            clickCell(3, 3)
            compare(editor.s_orientation, "v")
            compare(box.currentText, "1080 * 1920")
        }

        function test_validation_order_data() {
            return [
                { tag: "resolution missing in row 1 before port missing in row 2",
                  monitors: [[1, 5, 2, 0, 0], [2, 3, 0, 1920, 1080]], kind: 1, at: [1, 5],
                  text: "Please select a resolution." },
                { tag: "port missing in row 1 before resolution missing in row 2",
                  monitors: [[2, 3, 1, 0, 0], [1, 5, 0, 1920, 1080]], kind: 0, at: [1, 5],
                  text: "Please select a number." },
                { tag: "left to right within a row",
                  monitors: [[3, 2, 1, 0, 0], [3, 6, 0, 800, 600]], kind: 1, at: [3, 2],
                  text: "Please select a resolution." }
            ]
        }

        function documentOf(monitors, extra) {
            var list = monitors.map(function (m) {
                return { "row": String(m[0]), "col": String(m[1]), "width": String(m[3]),
                         "height": String(m[4]), "portnum": String(m[2]) }
            })
            var doc = { "acceleration": "0", "speed": "0", "position": "4", "monitorlist": list }
            for (var k in extra)
                doc[k] = extra[k]
            return JSON.stringify([doc])
        }

        function test_validation_order(data) {
            openDocument("profiles/validation.dl", documentOf(data.monitors))
            verify(!editor.checkDataValid(0))
            compare(editor.monitor_list, [])
            var id = (data.at[0] - 1) * 11 + data.at[1] - 1
            compare(editor.m_index, id)
            verify(cellOf(data.at[0], data.at[1]).showborder)
            compare(cellOf(data.at[0], data.at[1]).bordercolor, 0)
            compare(dialogFile(), "selectDialog.qml")
            compare(main.select_dialog_type, data.kind)
            compare(findChild(dialogItem(), "message").text, data.text)
        }

        function test_validation_passes_in_grid_order() {
            openDocument("profiles/order.dl",
                         documentOf([[4, 2, 3, 800, 600], [1, 6, 1, 800, 600], [1, 2, 2, 800, 600], [4, 1, 4, 800, 600]]))
            verify(editor.checkDataValid(0))
            compare(editor.monitor_list, [1, 5, 33, 34])
            compare(dialogFile(), "")
        }

        function test_validation_without_monitors_data() {
            return [
                { tag: "save", mode: 0, text: "No data to be saved." },
                { tag: "upload", mode: 1, text: "No data to be upload." }
            ]
        }

        function test_validation_without_monitors(data) {
            openNewEditor()
            verify(!editor.checkDataValid(data.mode))
            compare(dialogFile(), "alert_dialog_control.qml")
            compare(main.alert_dialog_info.msg, data.text)
            compare(main.alert_dialog_info.icon, 0)
        }

        function test_relative_positions() {
            openDocument("profiles/relative.dl", documentOf([[3, 4, 1, 800, 600], [5, 2, 2, 800, 600]]))
            verify(editor.checkDataValid(0))
            editor.reCalculationPosition()
            compare([cellOf(3, 4).relative_row, cellOf(3, 4).relative_col], [1, 3])
            compare([cellOf(5, 2).relative_row, cellOf(5, 2).relative_col], [3, 1])
        }

        function test_delete_popup_data() {
            return [
                { tag: "zoom 100", zoom: 100, row: 3, col: 3 },
                { tag: "zoom 1", zoom: 1, row: 4, col: 5 },
                { tag: "zoom 150 right edge", zoom: 150, row: 2, col: 11 },
                { tag: "zoom 100 right edge", zoom: 100, row: 6, col: 11 }
            ]
        }

        function test_delete_popup(data) {
            openNewEditor()
            setZoom(data.zoom)
            place(data.row, data.col, "1920 * 1080")
            var other = data.col > 1 ? data.col - 1 : data.col + 1
            place(data.row, other)
            clickDeleteIcon(data.row, data.col)
            var popup = child("del_dialog")
            verify(popup.visible)
            compare(editor.m_index, (data.row - 1) * 11 + data.col - 1)
            var z = editor.zoom
            var gx = (data.col - 1) * 155 + 128, gy = (data.row - 1) * 155 + 25
            // The press point, in unscaled grid coordinates.
            verify(Math.abs(child("layout_grid").mouse_x - gx) <= 1, child("layout_grid").mouse_x + " ~ " + gx)
            verify(Math.abs(child("layout_grid").mouse_y - gy) <= 1, child("layout_grid").mouse_y + " ~ " + gy)
            var mx = child("layout_grid").mouse_x, my = child("layout_grid").mouse_y
            fuzzyCompare(popup.y, (my - 5) * z, 1e-6)
            if (mx * z + 180 > 1705 * z)
                fuzzyCompare(popup.x, 1705 * z - 182, 1e-6)
            else
                fuzzyCompare(popup.x, (mx - 5) * z, 1e-6)
            verify(data.col !== 11 || popup.x === 1705 * z - 182, "right edge rule")
            // Cancel keeps the monitor.
            mouseClick(child("del_cancel"))
            verify(!popup.visible)
            verify(cellOf(data.row, data.col).display)
            // OK deletes the selected one.
            clickDeleteIcon(data.row, data.col)
            mouseClick(child("del_ok"))
            verify(!popup.visible)
            var gone = cellOf(data.row, data.col)
            verify(!gone.display)
            compare(gone.portnum, 0)
            compare(gone.portname, "Unselected")
            compare(editor.m_index, -1)
            compare(editor.status_port, 0)
            compare(editor.curmonitornum, 1)
            verify(editor.gridModel.portModel.get(1).enable)
            compare(main.is_saved, 0)
            checkRange(function (r, c) {
                return Math.abs(r - data.row) <= 7 && Math.abs(c - other) <= 7
            })
            // Deleting the last one enables every cell again.
            clickDeleteIcon(data.row, other)
            mouseClick(child("del_ok"))
            compare(editor.curmonitornum, 0)
            checkRange(function () { return true })
        }

        // The delete popup opens as the delete mark is pressed, before the
        // release, and the release leaves it open.
        function test_delete_popup_opens_on_press_data() {
            return [
                { tag: "zoom 100", zoom: 100, row: 3, col: 3 },
                { tag: "zoom 60 right edge", zoom: 60, row: 5, col: 11 }
            ]
        }

        function test_delete_popup_opens_on_press(data) {
            openNewEditor()
            setZoom(data.zoom)
            place(data.row, data.col, "1920 * 1080")
            var gx = (data.col - 1) * 155 + 128, gy = (data.row - 1) * 155 + 25
            reveal(gx, gy)
            var popup = child("del_dialog")
            mousePress(child("grid"), gx, gy)
            verify(popup.visible, "open while the button is still down")
            compare(editor.m_index, (data.row - 1) * 11 + data.col - 1)
            mouseRelease(child("grid"), gx, gy)
            verify(popup.visible)
            mouseClick(child("del_ok"))
            verify(!cellOf(data.row, data.col).display)
        }

        function test_delete_popup_closes() {
            openNewEditor()
            place(3, 3, "1920 * 1080")
            var popup = child("del_dialog")
            clickDeleteIcon(3, 3)
            verify(popup.visible)
            setZoom(90)
            verify(!popup.visible)
            clickDeleteIcon(3, 3)
            verify(popup.visible)
            // Moving the pointer out of it closes it.
            mouseMove(popup, 90, 30)
            mouseMove(popup, 90, 90)
            verify(!popup.visible)
            clickDeleteIcon(3, 3)
            verify(popup.visible)
            clickPortButton(3, 3)
            verify(!popup.visible)
            verify(child("port_list").visible)
            clickDeleteIcon(3, 3)
            verify(!child("port_list").visible)
            verify(cellOf(3, 3).display)
        }

        function test_status_list_selects() {
            openTemplate(12)
            compare(editor.m_index, (1 - 1) * 11 + 3 - 1)
            mouseClick(child("status_marker_7"))
            compare(editor.m_index, (3 - 1) * 11 + 4 - 1)
            compare(editor.status_port, 7)
            verify(cellOf(3, 4).showborder)
            verify(!cellOf(1, 3).showborder)
            verify(Qt.colorEqual(child("status_dot_7").color, "#AEC452"))
            verify(Qt.colorEqual(child("status_dot_1").color, "#CBCBCB"))
            // A port without a monitor changes nothing.
            clickPortButton(3, 4)
            clickPortRow(0)
            mouseClick(child("status_marker_7"))
            compare(editor.m_index, (3 - 1) * 11 + 4 - 1)
            compare(editor.status_port, 0)
        }

        function test_single_unit_phase() {
            main.phase = "R0"
            openNewEditor()
            compare(main.ismain, 0)
            compare(editor.maxPort, 4)
            verify(!child("status_marker_5").parent.parent.parent.parent.visible)
            place(3, 3, "800 * 600")
            checkRange(function (r, c) { return Math.abs(r - 3) <= 3 && Math.abs(c - 3) <= 3 })
            place(3, 4)
            place(3, 5)
            place(3, 6)
            compare(placedCells().map(function (c) { return c.portnum }), [1, 2, 3, 4])
            clickCell(4, 4)
            verify(!cellOf(4, 4).display)
            clickPortButton(3, 6)
            compare(child("port_list").height, 5 * 28)
        }

        function test_zoom_data() {
            return [
                { tag: "150", value: 150, z: 1.2015, by: "slider" },
                { tag: "1 typed", value: 1, z: 0.60103, by: "typing" },
                { tag: "100", value: 100, z: 1, by: "slider" }
            ]
        }

        function test_zoom(data) {
            openNewEditor()
            if (data.value === 100)
                setZoom(50)
            var slider = child("ratio_slider"), box = child("ratio_box")
            if (data.by === "typing") {
                mouseClick(box, 15, box.height / 2)
                box.forceActiveFocus()
                tryVerify(function () { return box.activeFocus })
                keyClick(Qt.Key_A, Qt.ControlModifier)
                keyClick(Qt.Key_1)
                keyClick(Qt.Key_Return)
            } else {
                slider.value = data.value
            }
            compare(box.value, data.value)
            compare(slider.value, data.value)
            fuzzyCompare(editor.zoom, data.z, 1e-9)
            fuzzyCompare(child("grid").scale, data.z, 1e-9)
            fuzzyCompare(child("grid_content").width, 1705 * data.z, 1e-6)
            // A click lands on the cell drawn under the pointer at this zoom.
            place(2, 2, "800 * 600")
            compare(cellOf(2, 2).portnum, 1)
        }

        // The zoom box's text field.
        function boxField() {
            var search = function (item) {
                if (item.selectedText !== undefined && item.cursorPosition !== undefined)
                    return item
                for (var i = 0; i < item.children.length; i++) {
                    var found = search(item.children[i])
                    if (found)
                        return found
                }
                return null
            }
            return search(child("ratio_box"))
        }

        // Typing into the zoom box: a number within 1 to 150 is taken at
        // once; a key that would leave the range or is no digit is refused;
        // a number below the range is taken as the bottom, which Enter
        // writes in the box.
        function test_zoom_typing_data() {
            return [
                { tag: "within the range", keys: [Qt.Key_4, Qt.Key_2], text: "42", value: 42 },
                { tag: "the top", keys: [Qt.Key_1, Qt.Key_5, Qt.Key_0], text: "150", value: 150 },
                { tag: "a digit past the top is refused", keys: [Qt.Key_1, Qt.Key_5, Qt.Key_1], text: "15", value: 15 },
                { tag: "a fourth digit is refused", keys: [Qt.Key_9, Qt.Key_9, Qt.Key_9], text: "99", value: 99 },
                { tag: "a minus and letters are refused", keys: [Qt.Key_Minus, Qt.Key_A, Qt.Key_7], text: "7", value: 7 },
                { tag: "zero is taken as the bottom, Enter shows it", keys: [Qt.Key_0], text: "0", value: 1, entered: 1 }
            ]
        }

        function test_zoom_typing(data) {
            openNewEditor()
            var box = child("ratio_box")
            compare(box.value, 100)
            mouseClick(box, 15, box.height / 2)
            tryVerify(function () { return box.activeFocus })
            // The box takes the keyboard with its number chosen whole.
            compare(boxField().selectedText, "100")
            for (var i = 0; i < data.keys.length; i++)
                keyClick(data.keys[i])
            compare(boxField().text, data.text)
            compare(box.value, data.value)
            compare(child("ratio_slider").value, data.value)
            fuzzyCompare(editor.zoom_value, data.value, 1e-9)
            keyClick(Qt.Key_Return)
            var entered = data.entered || data.value
            compare(boxField().text, String(entered))
            compare(box.value, entered)
            compare(child("ratio_slider").value, entered)
        }

        // The zoom's keys and wheel: the slider's arrows and the box's step
        // by one, a notch of the wheel moves the slider by twenty pixels'
        // worth (the desktop style's handle runs 105 pixels for 149 values)
        // and the box by one; the ends hold.
        function test_zoom_steps_data() {
            return [
                { tag: "Right on the slider", item: "ratio_slider", key: Qt.Key_Right, value: 101 },
                { tag: "Left on the slider", item: "ratio_slider", key: Qt.Key_Left, value: 99 },
                { tag: "Up on the slider does nothing", item: "ratio_slider", key: Qt.Key_Up, value: 100 },
                { tag: "Right at the slider's top", item: "ratio_slider", from: 150, key: Qt.Key_Right, value: 150 },
                { tag: "Up on the box", item: "ratio_box", key: Qt.Key_Up, value: 101 },
                { tag: "Down on the box", item: "ratio_box", key: Qt.Key_Down, value: 99 },
                { tag: "Down at the box's bottom", item: "ratio_box", from: 1, key: Qt.Key_Down, value: 1 },
                { tag: "wheel up on the slider", item: "ratio_slider", wheel: 120, value: 128 },
                { tag: "wheel down on the slider", item: "ratio_slider", wheel: -120, value: 72 },
                { tag: "wheel down at the slider's bottom", item: "ratio_slider", from: 10, wheel: -120, value: 1 },
                { tag: "wheel up on the box", item: "ratio_box", wheel: 120, value: 101 },
                { tag: "a small wheel turn on the box", item: "ratio_box", wheel: -15, value: 99 }
            ]
        }

        function test_zoom_steps(data) {
            openNewEditor()
            if (data.from)
                setZoom(data.from)
            var item = child(data.item)
            if (data.wheel) {
                mouseWheel(item, 3, item.height / 2, 0, data.wheel)
            } else {
                item.forceActiveFocus(Qt.TabFocusReason)
                keyClick(data.key)
            }
            compare(child("ratio_slider").value, data.value)
            compare(child("ratio_box").value, data.value)
            fuzzyCompare(editor.zoom_value, data.value, 1e-9)
            if (data.item === "ratio_box" && !data.wheel)
                compare(boxField().selectedText, String(data.value))
        }

        // The grid's scroll bars, drawn and worked by the desktop's style:
        // an arrow steps twenty pixels, the groove beside the handle pages
        // by the bar's length, the handle drags the content in proportion,
        // the wheel over the grid scrolls three steps a notch and over a
        // bar one step (a page with Ctrl); the ends hold.
        function test_scroll_bars_data() {
            return [
                { tag: "down arrow", bar: "vertical", part: "down", y: 20 },
                { tag: "up arrow at the top", bar: "vertical", part: "up", y: 0 },
                { tag: "right arrow", bar: "horizontal", part: "down", x: 20 },
                { tag: "left arrow at the end", bar: "horizontal", from: "end", part: "up", x: "end-20" },
                { tag: "below the handle", bar: "vertical", part: "downPage", y: "page" },
                { tag: "right of the handle", bar: "horizontal", part: "downPage", x: "page" },
                { tag: "dragging the handle", bar: "vertical", drag: 30, y: "drag" },
                { tag: "dragging the handle past the end", bar: "horizontal", drag: 2000, x: "end" },
                { tag: "wheel down over the grid", wheelOn: "grid", dy: -120, y: 60 },
                { tag: "wheel right over the grid", wheelOn: "grid", dx: -120, x: 60 },
                { tag: "wheel up over the grid at the top", wheelOn: "grid", dy: 120, y: 0 },
                { tag: "wheel down over the bar", wheelOn: "vertical", dy: -120, y: 20 },
                { tag: "Ctrl and wheel over the bar", wheelOn: "vertical", dy: -120, modifiers: Qt.ControlModifier, y: "page" }
            ]
        }

        function test_scroll_bars(data) {
            openNewEditor()
            var area = child("grid_area")
            var flick = area.flickableItem
            var bars = { horizontal: area.horizontalScrollBar, vertical: area.verticalScrollBar }
            verify(bars.horizontal.visible && bars.vertical.visible)
            var endX = flick.contentWidth - area.viewport.width
            var endY = flick.contentHeight - area.viewport.height
            if (data.from === "end")
                flick.contentX = endX
            var bar = bars[data.bar || data.wheelOn]
            var expected = function (v, page, end) {
                if (v === "end")
                    return end
                if (v === "end-20")
                    return end - 20
                if (v === "page")
                    return Math.min(page, end)
                return v
            }
            var page = bar ? (bar.horizontal ? bar.width : bar.height) : 0
            if (data.part) {
                var r = bar.styleItem.subControlRect(data.part)
                verify(r.width > 0 && r.height > 0, data.part + " drawn")
                mouseClick(bar, r.x + r.width / 2, r.y + r.height / 2)
            } else if (data.drag) {
                var h = bar.styleItem.subControlRect("handle")
                var g = bar.styleItem.subControlRect("groove")
                var px = h.x + h.width / 2, py = h.y + h.height / 2
                mousePress(bar, px, py)
                mouseMove(bar, px + (bar.horizontal ? data.drag / 2 : 0), py + (bar.horizontal ? 0 : data.drag / 2))
                mouseMove(bar, px + (bar.horizontal ? data.drag : 0), py + (bar.horizontal ? 0 : data.drag))
                mouseRelease(bar, px + (bar.horizontal ? data.drag : 0), py + (bar.horizontal ? 0 : data.drag))
                if (data.y === "drag") {
                    var travel = g.height - h.height
                    fuzzyCompare(flick.contentY, data.drag * (flick.contentHeight - area.viewport.height) / travel, 1e-6)
                    return
                }
            } else {
                var on = data.wheelOn === "grid" ? area.viewport : bar
                mouseWheel(on, on.width / 2, on.height / 2, data.dx || 0, data.dy || 0, Qt.NoButton,
                           data.modifiers || Qt.NoModifier)
            }
            fuzzyCompare(flick.contentX, expected(data.x === undefined ? (data.from === "end" ? "end" : 0) : data.x, page, endX), 1e-6)
            fuzzyCompare(flick.contentY, expected(data.y === undefined ? 0 : data.y, page, endY), 1e-6)
        }

        // Held, an arrow steps again and again; a grid zoomed out keeps the
        // view within it and needs no scroll bar across.
        function test_scroll_bar_repeat_and_shrink() {
            openNewEditor()
            var area = child("grid_area")
            var flick = area.flickableItem
            var bar = area.verticalScrollBar
            var r = bar.styleItem.subControlRect("down")
            mousePress(bar, r.x + r.width / 2, r.y + r.height / 2)
            tryVerify(function () { return flick.contentY >= 60 }, 5000, "the arrow repeats")
            mouseRelease(bar, r.x + r.width / 2, r.y + r.height / 2)
            var held = flick.contentY
            wait(200)
            compare(flick.contentY, held, "no step after the release")

            flick.contentX = flick.contentWidth - area.viewport.width
            flick.contentY = flick.contentHeight - area.viewport.height
            setZoom(1)
            verify(!area.horizontalScrollBar.visible, "the grid fits across")
            compare(flick.contentX, 0)
            verify(area.verticalScrollBar.visible)
            compare(flick.contentY, flick.contentHeight - area.viewport.height)
        }
    }
}
